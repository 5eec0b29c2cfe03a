/*
 * Makes the navigation, SIM and server widgets follow each other and the values of a tracker or a
 * file. PageRules holds the rules, and the install functions put lambdas on the form that apply
 * them. Fill hooks set widgets from a group's values; among the change hooks, prepare adjusts
 * widgets before the group reads them, review alters the values already read, and leave runs when
 * the editing of a field is over. The lambdas look their widgets up by name on each run, so a rule
 * whose widget is not on the page does nothing.
 */
#include "config/hooks_pages.h"

#include "config/configform.h"
#include "config/fieldcorrections.h"
#include "shell/widgetindex.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTime>
#include <QTimeEdit>
#include <QWidget>

namespace PageRules {

// The limits are kept in the FieldCorrections table under this group and field. The caller
// compares the result with its input to see whether anything was corrected.
QString registrationPause(const QString &text)
{
    return FieldCorrections::applied(QStringLiteral("net_reg_pause"), QStringLiteral("time"), text);
}

// The match is exact, capital and full stop included; any other text, also an empty one, counts as
// supported.
bool unsupported(const QString &value)
{
    return value == QLatin1String("Not supported.");
}

int entryByNumber(const QStringList &data, const QString &value)
{
    // Comparing numbers lets "02" find the entry with data "2". Of several equal entries the first
    // one wins.
    const int wanted = value.toInt();
    for (int i = 0; i < data.size(); ++i) {
        bool ok = false;
        // Without ok, an entry whose data is plain text would read as 0 and match a wanted 0.
        if (data.at(i).toInt(&ok) == wanted && ok)
            return i;
    }
    return -1;
}

// The name depends on the server number, not on a row of a list. The texts are only marked for
// translation in the arrays and translated on each call, so a later call gives the language then
// in use.
QString recipientText(int data, bool withMemory)
{
    // Short names for the tachograph list, box titles for the camera list.
    static const char *const shortNames[] = {QT_TRANSLATE_NOOP("PageRules", "Основной"),
                                             QT_TRANSLATE_NOOP("PageRules", "Альтернативный"),
                                             QT_TRANSLATE_NOOP("PageRules", "Дополнительный")};
    static const char *const boxNames[] = {QT_TRANSLATE_NOOP("PageRules", "Основной сервер"),
                                           QT_TRANSLATE_NOOP("PageRules", "Альтернативный сервер"),
                                           QT_TRANSLATE_NOOP("PageRules", "Дополнительный сервер")};
    // Any negative number means the memory, whatever withMemory says.
    if (data < 0)
        return QCoreApplication::translate("PageRules", "Память терминала");
    // Both arrays have three names and are indexed by data, so a larger number must not get past
    // this line.
    if (data > 2)
        return QString();
    return QCoreApplication::translate("PageRules", withMemory ? boxNames[data] : shortNames[data]);
}

QVector<Recipient> serverRecipients(const QStringList &hosts, bool withMemory)
{
    QVector<Recipient> recipients;
    if (withMemory)
        recipients.append({recipientText(-1, true), -1});
    // Each entry carries its server number, since its row may differ: hosts "a", "", "c" without
    // memory give rows 0 and 1 with data 0 and 2. A list shorter than three is fine, as value()
    // returns an empty text past the end.
    for (int server = 0; server < 3; ++server) {
        if (!hosts.value(server).isEmpty())
            recipients.append({recipientText(server, withMemory), server});
    }
    return recipients;
}

// Only the texts change, so the selection and the data stay. withMemory has to be the same as when
// the list was filled, or the entries switch to the other set of names.
void retranslateRecipients(QComboBox *box, bool withMemory)
{
    for (int i = 0; i < box->count(); ++i)
        box->setItemText(i, recipientText(box->itemData(i).toInt(), withMemory));
}

} // namespace PageRules

namespace {

template<typename T>
T *widget(QWidget *root, const char *name)
{
    return WidgetIndex::of(root).find<T>(QLatin1String(name));
}

bool elementTrue(const PageHooks::FormElements &formElements, const QString &element)
{
    // Only the first entry counts, and an element without entries is not true.
    const QStringList answer = formElements(element);
    return !answer.isEmpty() && answer.first() == QLatin1String("true");
}

// The list is in row order, so an index found in it can be used directly as the box's row.
QStringList itemData(const QComboBox *box)
{
    QStringList data;
    for (int i = 0; i < box->count(); ++i)
        data << box->itemData(i).toString();
    return data;
}

// The accelerometer fields follow the fixation box; the operation count
// only where the model has it.
void enableAccelerometer(QWidget *root, bool on, const PageHooks::FormElements &formElements)
{
    for (const char *name : {"accSens_line", "accDelay_line"}) {
        if (auto *line = widget<QLineEdit>(root, name))
            line->setEnabled(on);
    }
    auto *count = widget<QLineEdit>(root, "accOperationCountLineEdit");
    if (!count)
        return;
    // Switching off needs no answer from the catalogue. Switching on without a "true" from it
    // leaves the field as it was.
    if (!on)
        count->setEnabled(false);
    else if (elementTrue(formElements, count->objectName()))
        count->setEnabled(true);
}

// Compares the object names in the binding rows, so each entry must have its row set.
void removeWidget(QVector<BoundWidget> &widgets, const QString &name)
{
    widgets.erase(std::remove_if(widgets.begin(), widgets.end(),
                                 [&name](const BoundWidget &w) { return w.row->widget == name; }),
                  widgets.end());
}

void installNavigation(ConfigForm &form, QWidget *root, const PageHooks::FormElements &formElements)
{
    // The stop fixation box counts only while the model offers it.
    ConfigForm::ChangeHooks quality;
    // Taking the box out of the list keeps its tick from being read into the rebuilt group.
    quality.review = [root](const QString &, QVector<BoundWidget> &widgets) {
        auto *box = widget<QCheckBox>(root, "pointsForMinSpeedCheckBox");
        if (box && !box->isEnabled())
            removeWidget(widgets, box->objectName());
    };
    form.setChangeHooks(6, quality);

    ConfigForm::ChangeHooks fixation;
    fixation.prepare = [root, formElements](const QString &) {
        if (auto *box = widget<QCheckBox>(root, "pstatic_checkBox"))
            enableAccelerometer(root, box->isChecked(), formElements);
    };
    form.setChangeHooks(8, fixation);

    form.addFillHook({QStringLiteral("pstatic"), false, [root, formElements](const QString &, const QJsonObject &values) {
        auto *box = widget<QCheckBox>(root, "pstatic_checkBox");
        if (!box)
            return;
        const QString value = values.value(QStringLiteral("param")).toString();
        // Hidden for a tracker without it, shown again for one that has it.
        box->setVisible(!PageRules::unsupported(value));
        // Must come before the number is read: this text gives 0 from toInt() and would pass for a
        // fixation that is switched off.
        if (PageRules::unsupported(value))
            return;
        const int number = value.toInt();
        // Numbers other than 0 and 1 leave the accelerometer fields as they are.
        if (number == 0 || number == 1)
            enableAccelerometer(root, number == 1, formElements);
    }});

    // The receiver mode is found by number but read back as its own text.
    form.addFillHook({QStringLiteral("gnss_mode"), false, [root](const QString &, const QJsonObject &values) {
        // A number found in no entry gives -1, which leaves the box without a selection instead of
        // showing a wrong mode.
        if (auto *box = widget<QComboBox>(root, "gnssModeComboBox"))
            box->setCurrentIndex(PageRules::entryByNumber(itemData(box),
                                                          values.value(QStringLiteral("param")).toString()));
    }});
}

void installSim(ConfigForm &form, QWidget *root)
{
    ConfigForm::ChangeHooks simMode;
    // The interval as it is to be written (what the tracker gave while the
    // edit still shows it, else the time typed), raised by the table's rule.
    simMode.prepare = [root, &form](const QString &) {
        auto *edit = widget<QTimeEdit>(root, "switchTimeEdit");
        if (!edit)
            return;
        // The typed time counts as seconds from midnight: 00:05:00 gives "300". The kept text
        // comes first, so a value the user has not touched goes to the rule as it was read.
        const QString seconds = form.binding().kept(edit->objectName())
                                    .value_or(QString::number(QTime(0, 0).secsTo(edit->time())));
        const QString raised = FieldCorrections::applied(QStringLiteral("sim_mode"), QStringLiteral("switch_time"), seconds);
        if (raised != seconds) {
            // Without the blocker, setting the time would report another edit from inside the
            // rebuild it belongs to.
            const QSignalBlocker quiet(edit); // this rebuild reads it next
            edit->setTime(QTime(0, 0).addSecs(raised.toInt()));
        }
    };
    form.setChangeHooks(11, simMode);

    // Corrected once the typing is over (120 can be typed through 1 and 12),
    // and only what the user brought (typed, or a file's): the pause the
    // tracker holds is written as it stands.
    ConfigForm::ChangeHooks pause;
    pause.leave = [root, &form] {
        auto *line = widget<QLineEdit>(root, "netRegPauseLineEdit");
        if (!line)
            return;
        // What the field writes: the text the fill gave while the line still shows it, else the typed one.
        const QString value = form.binding().kept(line->objectName()).value_or(line->text());
        // A pause equal to the one read ends here, even if the rule would change it. A different
        // one, typed or from a file, goes on to the correction.
        if (value == form.document().readValue(QStringLiteral("net_reg_pause"), QStringLiteral("time")))
            return;
        // The line is set only when the rule changed something, and its signals stay on: no
        // rebuild is waiting to read it here, so the new text has to reach the form as an edit.
        const QString corrected = PageRules::registrationPause(value);
        if (corrected != value)
            line->setText(corrected);
    };
    form.setChangeHooks(146, pause);

    for (int sim : {0, 1}) {
        const QString name = QStringLiteral("usePin%1CheckBox").arg(sim);
        form.addFillHook({QStringLiteral("pin%1").arg(sim), false, [root, name](const QString &, const QJsonObject &values) {
            auto *box = WidgetIndex::of(root).find<QCheckBox>(name);
            const QString status = values.value(QStringLiteral("status")).toString();
            // Any other status, such as an empty one, leaves the box as it is.
            if (box && (status == QLatin1String("SET") || status == QLatin1String("CLEAR")))
                box->setChecked(status == QLatin1String("SET"));
        }});
    }
}

// An empty alt or third protocol: the box shows the main protocol, disabled.
void installServers(ConfigForm &form, QWidget *root)
{
    // Static, because the lambdas below use the list without capturing it, long after this
    // function has returned.
    static const char *const others[] = {"altServProtoComboBox", "thirdServProtoComboBox"};
    form.addFillHook({QStringLiteral("protocol"), false, [root](const QString &, const QJsonObject &values) {
        auto *main = widget<QComboBox>(root, "mainServProtoComboBox");
        if (!main)
            return;
        const QString mainValue = values.value(QStringLiteral("main")).toString();
        for (const char *name : others) {
            auto *box = widget<QComboBox>(root, name);
            if (!box)
                continue;
            const QString value = values.value(QLatin1String(name).startsWith(QLatin1String("alt"))
                                                   ? QStringLiteral("alt") : QStringLiteral("third")).toString();
            // From here on a disabled box stands for an empty protocol: the change hooks of number
            // 16 test this state and not the entry shown.
            box->setEnabled(!value.isEmpty());
            if (value.isEmpty())
                box->setCurrentIndex(box->findData(mainValue));
        }
    }});

    // The file recipients follow the addresses of the document shown (not later edits).
    form.addFillHook({QStringLiteral("server_params"), false, [root](const QString &, const QJsonObject &) {
        // The position is the server number, so a line that is not on the page still adds an empty
        // host and does not shift the servers after it.
        QStringList hosts;
        for (const char *name : {"host0_ip_line", "url_line", "url_line_3"}) {
            auto *line = widget<QLineEdit>(root, name);
            hosts << (line ? line->text() : QString());
        }
        for (const auto &list : {std::make_pair("dddServerComboBox", false), std::make_pair("camServerComboBox", true)}) {
            auto *box = widget<QComboBox>(root, list.first);
            if (!box)
                continue;
            // Clearing drops the selection and the first entry added becomes current, so a choice
            // made before this hook does not survive it.
            box->clear();
            for (const PageRules::Recipient &recipient : PageRules::serverRecipients(hosts, list.second))
                box->addItem(recipient.text, recipient.data);
        }
    }});

    ConfigForm::ChangeHooks protocol;
    // A disabled box shows the main protocol, so it has to follow when the main one changes. Its
    // signals are blocked because it belongs to the group that is being rebuilt.
    protocol.prepare = [root](const QString &) {
        auto *main = widget<QComboBox>(root, "mainServProtoComboBox");
        for (const char *name : others) {
            auto *box = widget<QComboBox>(root, name);
            if (main && box && !box->isEnabled()) {
                const QSignalBlocker quiet(box);
                box->setCurrentIndex(box->findData(main->currentData()));
            }
        }
    };
    protocol.review = [root](const QString &, QVector<BoundWidget> &widgets) {
        for (BoundWidget &w : widgets) {
            auto *box = WidgetIndex::of(root).find<QComboBox>(w.row->widget);
            // The main box is exempt even when disabled. Fields that are no combo box find nothing
            // here and keep their value.
            if (box && box != widget<QComboBox>(root, "mainServProtoComboBox") && !box->isEnabled())
                w.value.index = -1; // stored empty: the tracker uses the main protocol
        }
    };
    form.setChangeHooks(16, protocol);
}

} // namespace

namespace PageHooks {

// formElements is copied into the navigation hooks and called without a test, so it must hold a
// function.
void install(ConfigForm &form, QWidget *root, FormElements formElements)
{
    installNavigation(form, root, formElements);
    installSim(form, root);
    installServers(form, root);
}

} // namespace PageHooks
