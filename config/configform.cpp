/*
 * Drives a window's configuration pages in both directions. A fill pushes a document's groups
 * through conditions, hooks and bound widgets, then records what is shown as the baseline and
 * switches change tracking on. From then on the binding's signals lead to a rebuild: the affected
 * groups are read back from their widgets, marked and stored in the document. Leaving a field adds
 * a check whose corrections go into the widgets before the groups are rebuilt. Page-specific
 * behaviour comes from registered hooks, so the order in which they run is part of the contract.
 */
#include "config/configform.h"

#include "core/prompt.h"

#include <QDebug>
#include <QRegularExpression>

namespace {

constexpr int kLowestNumber = 1;
constexpr int kHighestNumber = 157;
constexpr int kSaveOnlyNumber = 65; // enables saving, rebuilds nothing

// A plain hook needs the exact key. A numbered one needs its prefix followed by digits alone:
// prefix "in_" takes "in_12" but neither "in_" nor "in_1a".
bool matches(const ConfigForm::FillHook &hook, const QString &key)
{
    if (!hook.numbered)
        return key == hook.group;
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return key.startsWith(hook.group) && digits.match(key.mid(hook.group.size())).hasMatch();
}

} // namespace

ConfigForm::ConfigForm(QWidget *root, ConfigDocument &document, BindingTable &table, QObject *parent)
    : QObject(parent), m_root(root), m_document(document), m_table(table), m_binding(root, table)
{
    connect(&m_binding, &FormBinding::changed, this, &ConfigForm::changeConfig);
    connect(&m_binding, &FormBinding::groupChanged, this, &ConfigForm::changeGroup);
    connect(&m_binding, &FormBinding::editFinished, this, &ConfigForm::editConfig);

    // Input thresholds: only the inputs the model has, and only while both
    // fields of an input are shown.
    ChangeHooks thresholds;
    thresholds.wholeGroupOnly = true;
    // The index is the text after the last underscore, counted from 0: with 6 inputs a group
    // ending in "_5" is rebuilt and one ending in "_6" is skipped. A suffix that is no number
    // converts to 0, so it is skipped only when there are no inputs at all.
    thresholds.skip = [this](const QString &group) {
        return group.mid(group.lastIndexOf(QLatin1Char('_')) + 1).toInt() >= m_inputsCount;
    };
    setChangeHooks(13, thresholds);
}

void ConfigForm::fill(const QJsonObject &document)
{
    qDebug().noquote() << "Start create or update GUI...";
    // With tracking on (a file shown over a tracker's configuration) the
    // groups the file changes are rebuilt once the fill is done, against
    // what it filled.
    m_binding.setDeferring(true);
    for (auto it = document.constBegin(); it != document.constEnd(); ++it) {
        const QString &key = it.key();
        const QJsonObject values = it.value().toObject();
        // The condition is evaluated before this key's hooks run, so nothing they change can
        // affect it for the same key.
        const auto condition = m_fillConditions.constFind(key);
        const bool allowed = condition == m_fillConditions.constEnd() || (*condition)();
        for (const FillHook &hook : qAsConst(m_fillHooks)) {
            if (hook.beforeWidgets && matches(hook, key))
                hook.fill(key, values);
        }
        if (allowed && !m_table.fieldRows(key).isEmpty()) {
            // Looked up only now, after the early hooks, so that widgets they have just prepared
            // are the ones filled.
            const QVector<BoundWidget> widgets = m_binding.boundWidgets(key);
            m_binding.show(widgets, GroupBinding::fill(key, values, widgets));
        }
        for (const FillHook &hook : qAsConst(m_fillHooks)) {
            if (!hook.beforeWidgets && matches(hook, key))
                hook.fill(key, values);
        }
    }
    // Once every hook has had its say: what the widgets show now stands for
    // the document's values (also where a widget cannot show one exactly,
    // or a condition kept it from being filled).
    for (auto it = document.constBegin(); it != document.constEnd(); ++it)
        m_binding.rememberFilled(it.key(), it.value().toObject());
    m_binding.setDeferring(false);
    // Texts accepted under the previous document must not come back as the fallback for a refused
    // value in this one.
    m_accepted.clear();
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        if (EditRules::checks(number))
            rememberAccepted(number);
    }
    // The end hooks below already run with tracking on, unlike the fill hooks of a first fill.
    setTracking(true);
    for (const auto &hook : qAsConst(m_fillEndHooks))
        hook();
    qDebug().noquote() << "Update GUI OK!/C:15";
}

void ConfigForm::reset()
{
    setTracking(false);
    m_binding.reset();
}

void ConfigForm::changeConfig(int number)
{
    // The signal follows even when the number rebuilds nothing, which is how the save-only number
    // has its effect.
    rebuildGroups(number);
    emit saveEnabled();
}

void ConfigForm::changeGroup(const QString &group)
{
    rebuildGroup(group, m_groupHooks.value(group));
    emit saveEnabled();
}

void ConfigForm::rebuildGroups(int number)
{
    if (number < kLowestNumber || number > kHighestNumber || number == kSaveOnlyNumber)
        return;
    const ChangeHooks hooks = m_changeHooks.value(number);
    // This hook replaces the generic path completely: the number's other rebuild hooks, such as
    // skip, adjust and after, are not called.
    if (hooks.rebuild) {
        hooks.rebuild();
        return;
    }
    for (const QString &group : m_table.groupsOf(number)) {
        if (hooks.skip && hooks.skip(group))
            continue;
        rebuildGroup(group, hooks);
    }
}

void ConfigForm::rebuildGroup(const QString &group, const ChangeHooks &hooks)
{
    if (hooks.prepare)
        hooks.prepare(group);
    // Read after the prepare hook, so its corrections are what gets stored.
    QVector<BoundWidget> widgets = m_binding.boundWidgets(group, hooks.wholeGroupOnly);
    if (widgets.isEmpty())
        return; // no field of this group is bound yet
    if (hooks.review)
        hooks.review(group, widgets);
    // Tested after the review hook, which may have altered the entries.
    if (hooks.wholeGroupOnly
        && std::any_of(widgets.cbegin(), widgets.cend(), [](const BoundWidget &w) { return !w.present; }))
        return;
    GroupRebuild rebuild = GroupBinding::rebuild(group, widgets, m_document);
    if (hooks.adjust)
        hooks.adjust(group, rebuild);
    if (hooks.adjustWithWidgets)
        hooks.adjustWithWidgets(group, widgets, rebuild);
    // Marks match widgets by position, so a hook that changes the marks must keep that order.
    m_binding.mark(widgets, rebuild.marks);
    storeGroup(group, rebuild.keyValues, rebuild.changed);
    if (hooks.after)
        hooks.after(group, rebuild);
}

void ConfigForm::storeGroup(const QString &group, const QStringList &keyValues, bool changed)
{
    m_document.storeGroup(group, keyValues, changed);
    // Emitted after storing, so a listener already finds the group in the document.
    emit groupStored(group);
}

void ConfigForm::editConfig(int number)
{
    // Runs even for numbers without checks, and before the texts are read, so the check sees what
    // the hook corrected.
    const auto hooks = m_changeHooks.constFind(number);
    if (hooks != m_changeHooks.constEnd() && hooks->leave)
        hooks->leave();
    if (!EditRules::checks(number))
        return;
    const EditRules::Outcome outcome =
        EditRules::check(number, m_binding.shownTexts(number), m_inputsCount, m_accepted);
    // Every correction first: each runs the change tracking at once, so a
    // check run again inside one of the boxes below finds the texts corrected.
    for (const auto &correction : outcome.corrections)
        m_binding.setText(correction.first, correction.second);
    // Recorded before the message boxes open, so a check run again meanwhile falls back to the
    // corrected texts.
    rememberAccepted(number);
    for (EditRules::Message message : outcome.messages)
        Prompt::warning(m_root, tr("Ошибка ввода"), messageText(message));
    rebuildGroups(number);
}

void ConfigForm::finishEditing()
{
    // The hash has no defined order, so these hooks must not depend on one another.
    for (const ChangeHooks &hooks : qAsConst(m_changeHooks)) {
        if (hooks.leave)
            hooks.leave();
    }
}

void ConfigForm::rememberAccepted(int number)
{
    const QHash<QString, QString> texts = m_binding.shownTexts(number);
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
        m_accepted.insert(it.key(), it.value());
}

QString ConfigForm::messageText(EditRules::Message message) const
{
    using M = EditRules::Message;
    switch (message) {
    case M::PortRange:
        return tr("Укажите номер порта от 0 до 65535");
    case M::EqualServers:
        return tr("Задание одинаковых серверов ни к чему хорошему не приведет!");
    case M::MissingMainServer:
        return tr("Необходимо задать настройки основного сервера, иначе настройки остальных записаны не будут!");
    case M::SensorAddressRange:
        return tr("Укажите адрес датчика от 0 до 254");
    case M::SensorAddressRepeated:
        return tr("Адреса ДУТ должны быть уникальны и не могут повторяться");
    case M::ReaderAddressRange:
        return tr("Укажите адрес считывателя от 0 до 254");
    }
    return QString();
}
