// What the tracker holds goes back unchanged, for every model and every
// bound field. The cases are generated, not picked: the binding table names
// the fields and their kinds, the catalogue (through the window's own fills)
// the entries of every combo box, and the read parser which value of which
// answer lands in which field. Each field gets the values its kind calls for
// (empty, range limits and one past them, a blank inside, the separators the
// protocol keeps inside a value, the longest the tracker may send, every
// catalogue entry and one the catalogue lacks); one read carries one value
// for every field at once, pass after pass, the fields of one group each a
// value of their own (an empty one before a filled one, a time past a day
// beside another). After each read:
// - the screen shows each held value, or draws its widget as held (the
//   dashed frame) with the whole value in the tool tip; a catalogue entry is
//   always shown;
// - nothing is to be written but the corrections the fill makes, and a
//   write with no edit sends nothing; saved and opened again, the same;
// - a neighbouring field of the same group edited (or emptied with the
//   keys, as a user empties it) keeps every other field as held, or as a
//   correction of the one table of corrections; put back, nothing is left
//   to write;
// - written with those edits, every echo of the tracker is taken without a
//   question, and the tracker, read again, holds every field as it held it
//   but the edited ones and the corrections that table names. The simulated
//   tracker takes each line apart by its read answer's layout, so a line
//   that moves, cuts or swaps a value shows here.
#include "catalogue/db_worker.h"
#include "commands/commandid.h"
#include "config/bindingtable.h"
#include "config/configcontroller.h"
#include "config/configform.h"
#include "config/fieldcorrections.h"
#include "config/formbinding.h"
#include "config/groupbinding.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "config/fieldkinds.h"
#include "services/masktext.h"
#include "shell/formstyles.h"
#include "shell/mainwindow.h"

#include "answerrig.h"
#include "fileopen.h"
#include "promptscript.h"
#include "readwindow.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QEventLoop>
#include <QtTest>

#include <map>

namespace {

using FieldKey = QPair<QString, QString>; // group, field

struct Slot
{
    QString request;
    int index = 0;
};

// A field of the document, the widgets that show it and the values it is given.
struct Field
{
    FieldKey key;
    QStringList widgets; // the widgets that show it (their rows: BindingTable::form().row())
    Slot slot;
    QStringList values;
    QStringList catalogueValues; // values that are entries of the catalogue: always shown
};

QString text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A widget drawn as holding a value it cannot show: the dashed frame, the
// whole value in its tool tip.
bool drawnAsHeld(const QWidget *widget, const QString &value)
{
    return widget->styleSheet().contains(QLatin1String("dashed")) && widget->toolTip() == value;
}

// A widget drawn as edited (the marking colour of its kind).
bool drawnAsEdited(const QWidget *widget)
{
    const QString style = widget->styleSheet();
    for (const char *edited : {FormStyles::editError, FormStyles::cellChanged, FormStyles::checkBoxChecked,
                               FormStyles::checkBoxUncheckedEdit, FormStyles::comboBoxChanged,
                               FormStyles::comboBoxCellChanged}) {
        if (style == QLatin1String(edited))
            return true;
    }
    return false;
}

// The read id of each configuration read the simulated tracker answers.
QHash<QString, quint16> readIds()
{
    QHash<QString, quint16> ids;
    const QStringList requests = SimConfiguration::requests();
    for (const CommandInfo &info : CommandIds::table()) {
        if (info.kind == CommandKind::Read && requests.contains(QLatin1String(info.keyword)))
            ids.insert(QLatin1String(info.keyword), info.id);
    }
    return ids;
}

// The read parser, alone: what it stores for one answer.
class Parser
{
public:
    Parser() : rig(AnswerRig::Mode::Injected), ids(readIds()) {}

    QJsonObject parse(const QString &request, const QString &answer)
    {
        rig.readCopy = QJsonObject();
        rig.answer(ids.value(request), false, answer);
        return rig.readCopy;
    }

    // The answer of `request` with value `index` replaced by `value`, the others plain.
    static QString answerWith(const QString &request, int index, const QString &value)
    {
        return SimConfiguration::answerWith(request, [&](int i, const QString &plain) {
            return i == index ? value : plain;
        });
    }

    // Which value of which answer lands in which field.
    QHash<FieldKey, Slot> answerPlaces()
    {
        QHash<FieldKey, Slot> found;
        for (const QString &request : SimConfiguration::requests()) {
            if (!ids.contains(request))
                continue;
            for (int index = 0;; ++index) {
                const QString marker = QStringLiteral("q%1x").arg(index);
                int count = 0;
                SimConfiguration::answerWith(request, [&count](int, const QString &) { return QString::number(++count); });
                if (index >= count)
                    break;
                const QJsonObject read = parse(request, answerWith(request, index, marker));
                for (auto group = read.constBegin(); group != read.constEnd(); ++group) {
                    const QJsonObject fields = group.value().toObject();
                    for (auto field = fields.constBegin(); field != fields.constEnd(); ++field) {
                        if (field.value().toString() == marker)
                            found.insert({group.key(), field.key()}, {request, index});
                    }
                }
            }
        }
        return found;
    }

private:
    AnswerRig rig;
    QHash<QString, quint16> ids;
};

// What a widget shows, read back by its kind; for a widget that shares its
// field with another (days and time of day), its share.
bool screenShows(const BindingRow &row, QWidget *widget, const QString &value)
{
    WidgetValue shown;
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        shown.text = edit->text();
    } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        shown.checked = box->isChecked();
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        shown.index = combo->currentIndex();
        shown.text = combo->currentText();
        shown.data = combo->currentData();
    } else if (auto *time = qobject_cast<QTimeEdit *>(widget)) {
        shown.number = QTime(0, 0).secsTo(time->time());
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        shown.number = spin->value();
    } else if (auto *slider = qobject_cast<QSlider *>(widget)) {
        shown.number = slider->value();
    }
    if (row.kind == FieldKind::MaskBit)
        return shown.checked == bool((MaskText::value(value, row.digits) >> row.arg) & 1u);
    if (row.kind == FieldKind::DaysPlusTime) {
        bool number = false;
        const qlonglong seconds = value.toLongLong(&number);
        return number && seconds >= 0 && QString::number(seconds) == value
               && shown.number == (row.arg == 0 ? seconds / 86400 : seconds % 86400);
    }
    return FieldKinds::read({{row.use(), shown}}) == value;
}

// The values a kind calls for on this widget.
QStringList valuesFor(const BindingRow &row, QWidget *widget, const QStringList &catalogue)
{
    QStringList values;
    switch (row.kind) {
    case FieldKind::Text: {
        const auto *edit = qobject_cast<QLineEdit *>(widget);
        const int length = edit && edit->maxLength() < 1000 ? edit->maxLength() : 40;
        if (row.validator.contains(QLatin1String("\\d")) || row.validator.contains(QLatin1String("0-9")))
            values << "0" << "1" << "-1" << "255" << "256" << "65535" << "65536" << "86400" << "86401"
                   << "100000" << "2147483648" << QString(length + 4, QLatin1Char('9'));
        values << "" << "a b" << "a:b" << "a=b" << "x.y-z" << "\"q\"" << QString(length + 4, QLatin1Char('w'));
        break;
    }
    case FieldKind::Check:
    case FieldKind::CheckKeep:
    case FieldKind::CheckNotZero:
    case FieldKind::CheckInverted:
    case FieldKind::CheckExactKeep:
        values << "0" << "1" << "2" << "" << "Not supported.";
        break;
    case FieldKind::ComboIntData:
    case FieldKind::ComboIntOrZero:
    case FieldKind::ComboTextData:
    case FieldKind::ComboItemText:
    case FieldKind::ComboTextKeep:
    case FieldKind::ComboIndex:
    case FieldKind::ComboIndexPlusOne:
    case FieldKind::ComboIndexIfSet:
        values << catalogue << "77" << "zz" << "";
        break;
    case FieldKind::Seconds:
        values << "0" << "1" << "86399" << "86400" << "90061" << "-1" << "";
        break;
    case FieldKind::DaysPlusTime: {
        values << "0" << "59" << "86399" << "86400" << "90061" << "-1" << "";
        if (const auto *spin = qobject_cast<QSpinBox *>(widget))
            values << QString::number((qlonglong(spin->maximum()) + 1) * 86400);
        break;
    }
    case FieldKind::Slider:
        if (const auto *slider = qobject_cast<QSlider *>(widget))
            values << QString::number(slider->minimum()) << QString::number(slider->maximum())
                   << QString::number(slider->minimum() - 1) << QString::number(slider->maximum() + 1);
        break;
    case FieldKind::MaskBit:
        values << MaskText::text(0, row.digits) << MaskText::text(0xffffffffu, row.digits)
               << MaskText::text(1u << row.arg, row.digits) << "";
        break;
    case FieldKind::None:
        break;
    }
    return values;
}

// The catalogue's entries of a combo box, as the values its field takes
// (the entry's data, or its text for the kinds that read the text); for a
// combo box the catalogue does not fill, the entries the window put there.
QStringList comboValues(const BindingRow &row, QComboBox *combo, const QHash<QString, QStringList> &catalogue)
{
    QStringList values;
    const QStringList entries = catalogue.value(row.widget);
    const bool byText = row.kind == FieldKind::ComboItemText || row.kind == FieldKind::ComboTextKeep;
    const bool byIndex = row.kind == FieldKind::ComboIndex || row.kind == FieldKind::ComboIndexIfSet
                         || row.kind == FieldKind::ComboIndexPlusOne;
    const int plusOne = row.kind == FieldKind::ComboIndexPlusOne ? 1 : 0;
    // The catalogue's entries the window put in the box (a model may fill it otherwise).
    QStringList filled;
    for (int i = 0; i < combo->count(); ++i)
        filled << combo->itemText(i);
    QStringList fromCatalogue;
    for (const QString &entry : entries) {
        if (filled.contains(entry.section(QLatin1Char(':'), 0, 0)))
            fromCatalogue << entry.section(QLatin1Char(':'), byText ? 0 : 1, byText ? 0 : 1);
    }
    if (!fromCatalogue.isEmpty() && !byIndex) {
        values = fromCatalogue;
    } else {
        for (int i = 0; i < combo->count(); ++i) {
            if (byIndex)
                values << QString::number(i + plusOne);
            else if (byText)
                values << combo->itemText(i);
            else if (combo->itemData(i).isValid())
                values << combo->itemData(i).toString();
        }
    }
    values.removeDuplicates();
    return values;
}

// Edits a widget as the user would, to another value its field accepts;
// gives back the action that puts it back, or nothing when it cannot be edited.
std::function<void()> editWidget(const BindingRow &row, QWidget *widget)
{
    if (!widget->isEnabled() || widget->isHidden())
        return nullptr;
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        const QRegularExpression accepted(QRegularExpression::anchoredPattern(row.validator));
        for (const char *candidate : {"5", "12", "7", "x", "1.5", "+79001234567", "AA:BB:CC:DD:EE:FF"}) {
            const QString typed = QLatin1String(candidate);
            if (typed == edit->text() || (!row.validator.isEmpty() && !accepted.match(typed).hasMatch()))
                continue;
            const QString before = edit->text();
            edit->setText(typed);
            return [edit, before] { edit->setText(before); };
        }
        return nullptr;
    }
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        const bool before = box->isChecked();
        box->setChecked(!before);
        return [box, before] { box->setChecked(before); };
    }
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (combo->count() < 2)
            return nullptr;
        const int before = combo->currentIndex();
        combo->setCurrentIndex(before < 0 ? 0 : (before + 1) % combo->count());
        return [combo, before] { combo->setCurrentIndex(before); };
    }
    if (auto *time = qobject_cast<QTimeEdit *>(widget)) {
        const QTime before = time->time();
        time->setTime(before.addSecs(before.hour() < 12 ? 3600 : -3600));
        return [time, before] { time->setTime(before); };
    }
    if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        const int before = spin->value();
        spin->setValue(before < spin->maximum() ? before + 1 : before - 1);
        return [spin, before] { spin->setValue(before); };
    }
    return nullptr;
}

// Empties a line edit as the user does (everything selected and erased, the
// field left for the navigation list, which takes the focus, so that no
// other field is entered and left on the way); gives back the action that
// puts the text back, or nothing when there is nothing to empty.
std::function<void()> emptyWidget(QWidget *widget, QWidget *elsewhere)
{
    auto *edit = qobject_cast<QLineEdit *>(widget);
    if (!edit || edit->text().isEmpty() || !widget->isEnabled() || widget->isHidden()
        || !UserInput::bringToScreen(edit))
        return nullptr;
    const QString before = edit->text();
    UserInput::typeOver(edit, QString());
    elsewhere->setFocus(Qt::MouseFocusReason);
    return [edit, before] { edit->setText(before); };
}

// Runs the event loop until `done` (checked after every turn of the loop,
// which the link's answers keep turning), or until `limitMs` have passed without it.
bool waitUntil(const std::function<bool()> &done, int limitMs = 60000)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(1); // every turn of the loop, without spinning it
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(limitMs);
    loop.exec();
    return done();
}

// Only the note of each model is shown of the informational lines.
bool writingNote = false;

struct Model
{
    QString name;
    QString firmware;
};

} // namespace

Q_DECLARE_METATYPE(Model)

class TestRoundTrip : public QObject
{
    Q_OBJECT

    ReadWindow rig;
    QHash<FieldKey, Slot> answerSlots;
    QHash<QString, QHash<QString, QStringList>> catalogueEntries; // by model and firmware, then element

    ConfigController *config() const { return rig.config; }
    FormBinding &binding() const { return rig.config->pages().binding(); }

    // The tracker answers every read with the plain values, but for the
    // fields given a value in this pass.
    void giveAnswers(const std::map<FieldKey, QString> &values)
    {
        QHash<QString, QHash<int, QString>> byRequest;
        for (const auto &value : values) {
            const Slot slot = answerSlots.value(value.first);
            byRequest[slot.request].insert(slot.index, value.second);
        }
        for (const QString &request : SimConfiguration::requests()) {
            const QHash<int, QString> given = byRequest.value(request);
            rig.tracker->setAnswer(request, SimConfiguration::answerWith(request, [&](int i, const QString &plain) {
                return given.value(i, plain);
            }));
        }
    }

    // The groups the fill itself corrects (held and marked from the read on).
    QJsonObject shownCorrections() const
    {
        QJsonObject expected;
        const QJsonObject read = config()->readCopy();
        for (auto group = read.constBegin(); group != read.constEnd(); ++group) {
            QJsonObject fields = group.value().toObject();
            bool corrected = false;
            for (auto field = fields.begin(); field != fields.end(); ++field) {
                const FieldCorrection *correction = FieldCorrections::of(group.key(), field.key());
                if (!correction || correction->when != FieldCorrection::When::Shown)
                    continue;
                if (const auto value = correction->corrected(field.value().toString())) {
                    *field = *value;
                    corrected = true;
                }
            }
            if (corrected)
                expected.insert(group.key(), fields);
        }
        return expected;
    }

    // The fields of the model's window: every bound field the read fills,
    // with its widgets and the values its kind calls for that the read keeps.
    QVector<Field> fieldsOfTheWindow(const QHash<QString, QStringList> &catalogue)
    {
        std::map<FieldKey, Field> fields;
        for (const BindingRow &row : BindingTable::form().rows()) {
            if (!row.bindsField() || !row.inForm || !binding().widget(row.widget))
                continue;
            const FieldKey key{row.group, row.field};
            if (!answerSlots.contains(key))
                continue; // no answer of the tracker carries it
            Field &field = fields[key];
            field.key = key;
            field.slot = answerSlots.value(key);
            field.widgets << row.widget;
        }
        QVector<Field> out;
        for (auto &entry : fields) {
            Field &field = entry.second;
            QStringList values;
            for (const QString &name : qAsConst(field.widgets)) {
                const BindingRow *row = BindingTable::form().row(name);
                QWidget *widget = binding().widget(name);
                QStringList catalogueValues;
                if (auto *combo = qobject_cast<QComboBox *>(widget))
                    catalogueValues = comboValues(*row, combo, catalogue);
                field.catalogueValues << catalogueValues;
                values << valuesFor(*row, widget, catalogueValues);
            }
            values.removeDuplicates();
            field.values = values;
            if (!field.values.isEmpty())
                out << field;
        }
        return out;
    }

    // The tracker read again as the read button reads it; a window whose
    // link has gone with the tracker's restart is made anew first.
    bool readAgain()
    {
        if (!rig.window || rig.window->state() == DEV_RELOAD || !rig.ready()) {
            rig.window.reset();
            auto tracker = std::move(rig.tracker);
            rig = ReadWindow();
            rig.tracker = std::move(tracker);
            rig.open();
        }
        int ended = 0;
        const QMetaObject::Connection onEnd =
            connect(rig.config, &ConfigController::configurationRead, this, [&ended] { ++ended; });
        rig.config->readConfig();
        const bool ready = waitUntil([&] { return ended > 0 && rig.ready(); });
        disconnect(onEnd);
        return ready;
    }

    // The lines that set something, sent since `from` (the reads and the login left out).
    QStringList setLinesSince(int from) const
    {
        const QStringList requests = SimConfiguration::requests();
        QStringList lines;
        for (const QString &line : rig.tracker->received.mid(from)) {
            if (line == QLatin1String("RELOAD")
                || (line.contains(QLatin1Char(' ')) && !line.startsWith(QLatin1String("USB "))
                    && !line.contains(QLatin1Char('|')) && !requests.contains(line)
                    && !requests.contains(line.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + rig.tracker->password)))
                lines << line;
        }
        return lines;
    }

    // The line of a group among those sent, found by its values (the group's
    // name is no keyword): the lines naming the group's first held value.
    QString lineOf(const QStringList &sent, const QString &group) const
    {
        const QJsonObject held = config()->readCopy().value(group).toObject();
        QStringList found;
        for (const QString &line : sent) {
            const QString keyword = line.section(QLatin1Char(' '), 0, 0).toLower();
            if (keyword.contains(group.left(4).toLower()) || group.contains(keyword.left(4)))
                found << line;
        }
        return found.join(QStringLiteral(" / ")).left(200);
    }

    // What the neighbour's edit may leave in field `f` of the rebuilt group:
    // the value held, or the correction of the one table.
    static bool heldOrCorrected(const Field &f, const QString &held, const QString &written, QWidget *)
    {
        if (sameOnTheTracker(f.key, held, written))
            return true;
        const FieldCorrection *correction = FieldCorrections::of(f.key.first, f.key.second);
        using When = FieldCorrection::When;
        return correction && (correction->when == When::GroupRebuilt || correction->when == When::Shown)
               && correction->corrected(held) == written;
    }

    // Whether emptying the field and leaving it changes nothing but the field:
    // the checks that leaving a field of the servers, the sensor and reader
    // addresses, the input thresholds, the packet size and the camera's
    // delays runs look at other fields of their group too (a port the
    // tracker holds out of range is refused along with the one typed); their
    // own tests show them.
    static bool emptiedAlone(const BindingRow &row)
    {
        // The fields the check of a number corrects when any field of it is left.
        static const QHash<int, QStringList> corrected = {
            {5, {"port0_line", "url_port_line", "url_port_line_3"}},
            {9, {"lls_adr0", "lls_adr1", "lls_adr2", "lls_adr3", "lls_adr4", "lls_adr5", "lls_adr6"}},
            {13, {"in0Log1Line", "in1Log1Line", "in2Log1Line", "in3Log1Line", "in4Log1Line", "in5Log1Line"}},
            {33, {"maxPackSizeLine"}},
            {37, {"rfid_adr0", "rfid_adr1", "rfid_adr2", "rfid_adr3"}},
            {135, {"powerCamOnDelayLineEdit", "powerCamOffDelayLineEdit"}},
        };
        if (!row.validated || !corrected.contains(row.number))
            return true;
        const QStringList fields = corrected.value(row.number);
        return fields == QStringList{row.widget};
    }

    // What a field the user did not edit holds once its group went to the
    // tracker: as held, or as the one table corrects it when its group is
    // written (or when it is shown).
    static QString afterTheWrite(const FieldKey &key, const QString &held, const QJsonObject &written)
    {
        const FieldCorrection *correction = FieldCorrections::of(key.first, key.second);
        if (!written.contains(key.first) || !correction || correction->when == FieldCorrection::When::Typed)
            return held;
        return correction->corrected(held).value_or(held);
    }

    // A field's two texts are the same setting on the tracker: equal, or a
    // mask of the same bits in another width, or the empty address list
    // ("-") and an empty first address.
    static bool sameOnTheTracker(const FieldKey &key, const QString &a, const QString &b)
    {
        if (a == b)
            return true;
        for (const BindingRow *row : BindingTable::form().fieldRows(key.first)) {
            if (row->field != key.second)
                continue;
            if (row->kind == FieldKind::MaskBit)
                return MaskText::value(a, row->digits) == MaskText::value(b, row->digits);
            break;
        }
        const QString dash = GroupBinding::dashField(key.first);
        const auto noList = [](const QString &v) { return v.isEmpty() || v == QLatin1String("-"); };
        return key.second == dash && noList(a) && noList(b);
    }

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        // The program's own log lines would be thousands a read.
        static QtMessageHandler testLog = nullptr;
        testLog = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (testLog && type != QtDebugMsg && (type != QtInfoMsg || writingNote))
                testLog(type, context, message);
        });
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
        Parser parser;
        answerSlots = parser.answerPlaces();
        QVERIFY(answerSlots.size() > 300);
    }

    void cleanup()
    {
        rig.window.reset(); // before its tracker
        rig = ReadWindow();
    }

    void everyFieldGoesBackAsHeld_data()
    {
        QTest::addColumn<Model>("model");
        DB_Worker catalogue;
        QVERIFY(catalogue.checkDb());
        // CTest runs the models in shares side by side: ROUNDTRIP_SHARE "k/n" takes every n-th from the k-th.
        const QStringList share = qEnvironmentVariable("ROUNDTRIP_SHARE", QStringLiteral("0/1")).split(QLatin1Char('/'));
        const int shareIndex = share.value(0).toInt();
        const int shareCount = qMax(1, share.value(1).toInt());
        int rowIndex = 0;
        const QMap<QString, int> names = catalogue.getDevNameList();
        for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
            QStringList groups;
            // The firmware the catalogue asks for at least, and an older one where it has a group of its own.
            for (const QString &firmware : {catalogue.getReqVerByName(it.key()), QStringLiteral("2.5.14")}) {
                // The model word without the family word, "." as "_" (as the identification gives it).
                const QString code = it.key().mid(QStringLiteral("Orvik").size()).replace(QLatin1Char('.'), QLatin1Char('_'));
                const QString group = catalogue.getFwGroup(firmware, code);
                if (group.isEmpty() || groups.contains(group))
                    continue;
                groups << group;
                // The catalogue's entries of the combo boxes, read before any window opens the catalogue.
                catalogue.setCurrentFwGroup(group);
                QHash<QString, QStringList> &entries = catalogueEntries[it.key() + firmware];
                for (const BindingRow &row : BindingTable::form().rows()) {
                    if (row.widgetClass == BindingRow::WidgetClass::ComboBox)
                        entries.insert(row.widget, catalogue.getFormElements(row.widget));
                }
                if (rowIndex++ % shareCount == shareIndex)
                    QTest::newRow(qPrintable(it.key() + QLatin1Char(' ') + firmware)) << Model{it.key(), firmware};
            }
        }
    }

    void everyFieldGoesBackAsHeld()
    {
        QFETCH(Model, model);
        PromptScript prompts; // questions Yes, boxes Ok
        rig.tracker->identity.model = model.name;
        rig.tracker->identity.firmware = model.firmware;
        rig.tracker->identity.options = QStringLiteral("CAN CAN1 RS485 RS232 1-Wire BLE WIFI SDCARD KEY Hosting");
        rig.tracker->configForm = SimConfiguration::Form::Plain;
        QVERIFY(readAgain());

        const QVector<Field> fields = fieldsOfTheWindow(catalogueEntries.value(model.name + model.firmware));
        QVERIFY(!fields.isEmpty());
        int passes = 0;
        for (const Field &field : fields)
            passes = qMax(passes, int(field.values.size()));
        int valueCount = 0;
        QMultiHash<FieldKey, QString> cases;

        QStringList faults;
        const auto fault = [&faults](int pass, const QString &what) {
            if (faults.size() < 200)
                faults << QStringLiteral("pass %1: %2").arg(pass).arg(what);
        };
        // The fields of a group, in the order of their answer's values: each takes
        // the value its place gives, so a group never holds one value throughout.
        QHash<FieldKey, int> place;
        {
            QHash<QString, QVector<const Field *>> groups;
            for (const Field &field : fields)
                groups[field.key.first] << &field;
            for (auto &group : groups) {
                std::sort(group.begin(), group.end(), [](const Field *a, const Field *b) { return a->slot.index < b->slot.index; });
                for (int i = 0; i < group.size(); ++i)
                    place.insert(group.at(i)->key, i);
            }
        }
        for (int pass = 0; pass < passes; ++pass) {
            std::map<FieldKey, QString> given;
            for (const Field &field : fields)
                given[field.key] = field.values.at((pass + place.value(field.key)) % field.values.size());
            giveAnswers(given);
            if (!readAgain()) {
                fault(pass, QStringLiteral("the read did not end"));
                break;
            }
            const QJsonObject read = config()->readCopy();

            // The screen: the held value, or marked as held with the whole value in its tool tip.
            // A value the read does not take as given (a separator of its answer, a field the
            // model does not read) is no case.
            for (const Field &field : fields) {
                const QString value = given.at(field.key);
                if (read.value(field.key.first).toObject().value(field.key.second).toString() != value)
                    continue;
                if (!cases.contains(field.key, value)) {
                    cases.insert(field.key, value);
                    ++valueCount;
                }
                for (const QString &name : field.widgets) {
                    const BindingRow *row = BindingTable::form().row(name);
                    QWidget *widget = binding().widget(name);
                    if (value.isEmpty() || screenShows(*row, widget, value))
                        continue;
                    // A value the fill shows corrected (the one table's) is shown so, marked as an edit.
                    const FieldCorrection *correction = FieldCorrections::of(field.key.first, field.key.second);
                    if (correction && correction->when == FieldCorrection::When::Shown && correction->corrected(value)
                        && screenShows(*row, widget, *correction->corrected(value)) && drawnAsEdited(widget))
                        continue;
                    if (field.catalogueValues.contains(value))
                        fault(pass, QStringLiteral("%1 does not show the catalogue entry %2").arg(row->widget, value));
                    else if (!drawnAsHeld(widget, value))
                        fault(pass, QStringLiteral("%1 shows another value for %2 unmarked (style %3, tip %4)")
                                        .arg(row->widget, value, widget->styleSheet().left(60), widget->toolTip()));
                }
            }

            // Nothing to write but what the fill corrects; saved and opened, the same.
            const QJsonObject corrected = shownCorrections();
            if (text(config()->changes()) != text(corrected))
                fault(pass, QStringLiteral("after the read: ") + text(config()->changes()));
            QTemporaryDir folder;
            const QString path = folder.filePath(QStringLiteral("held.json"));
            if (!config()->saveConfFile(path) || !openConfigFile(config(), path))
                fault(pass, QStringLiteral("save or open refused"));
            else if (text(config()->changes()) != text(corrected))
                fault(pass, QStringLiteral("after save and open: ") + text(config()->changes()));

            // A write without an edit sends nothing.
            if (corrected.isEmpty()) {
                const int before = rig.tracker->received.size();
                UserInput::click(rig.window->form()->writeConfigButton);
                if (!setLinesSince(before).isEmpty())
                    fault(pass, QStringLiteral("written without an edit: ") + setLinesSince(before).join(" / "));
            }

            // A neighbour edited: every other field as held or corrected; put back, nothing to write.
            QVector<std::function<void()>> edits;
            QSet<FieldKey> edited;
            QHash<QString, QVector<const Field *>> byGroup;
            for (const Field &field : fields) {
                if (read.value(field.key.first).toObject().contains(field.key.second))
                    byGroup[field.key.first] << &field;
            }
            for (auto group = byGroup.constBegin(); group != byGroup.constEnd(); ++group) {
                if (group.value().size() < 2 || corrected.contains(group.key()))
                    continue;
                for (int n = 0; n < 2 && n < group.value().size(); ++n) {
                    const Field *neighbour = group.value().at((pass + n) % group.value().size());
                    const QString neighbourWidget = neighbour->widgets.first();
                    const BindingRow &row = *BindingTable::form().row(neighbourWidget);
                    // Every third pass the user empties the field, where it is one to empty.
                    const bool emptied = pass % 3 == 2 && n == 0 && emptiedAlone(row)
                                         && emptyWidget(binding().widget(neighbourWidget), rig.window->form()->terminalMenu) != nullptr;
                    std::function<void()> undo;
                    if (emptied) {
                        auto *edit = qobject_cast<QLineEdit *>(binding().widget(neighbourWidget));
                        const QString before = read.value(group.key()).toObject().value(neighbour->key.second).toString();
                        undo = [edit, before] { edit->setText(before); };
                    } else {
                        undo = editWidget(row, binding().widget(neighbourWidget));
                    }
                    if (!undo)
                        continue;
                    const QJsonObject rebuilt = config()->changes().value(group.key()).toObject();
                    for (const Field *other : group.value()) {
                        if (other == neighbour || rebuilt.isEmpty())
                            continue;
                        const QString heldValue = read.value(group.key()).toObject().value(other->key.second).toString();
                        const QString written = rebuilt.value(other->key.second).toString();
                        QWidget *otherWidget = binding().widget(other->widgets.first());
                        if (!heldOrCorrected(*other, heldValue, written, otherWidget))
                            fault(pass, QStringLiteral("%1/%2 held %3, written %4 after an edit of %5 (%6)")
                                            .arg(group.key(), other->key.second, heldValue, written, neighbourWidget,
                                                 otherWidget->styleSheet().left(40)));
                    }
                    undo();
                    // Put back: nothing left to write but what a correction leaves.
                    const QJsonObject left = config()->changes().value(group.key()).toObject();
                    for (const Field *other : group.value()) {
                        const QString heldValue = read.value(group.key()).toObject().value(other->key.second).toString();
                        if (!left.isEmpty()
                            && !heldOrCorrected(*other, heldValue, left.value(other->key.second).toString(),
                                                binding().widget(other->widgets.first())))
                            fault(pass, QStringLiteral("%1 put back, still to write: %2").arg(neighbourWidget, text(left)));
                    }
                    if (n == 0 && !rebuilt.isEmpty()) {
                        edited.insert(neighbour->key);
                        edits << [this, neighbourWidget, emptied] {
                            QWidget *widget = binding().widget(neighbourWidget);
                            if (emptied)
                                emptyWidget(widget, rig.window->form()->terminalMenu);
                            else
                                editWidget(*BindingTable::form().row(neighbourWidget), widget);
                        };
                    }
                }
            }

            // Written with one neighbour edited in every group: each echo taken without a question.
            for (const auto &edit : qAsConst(edits))
                edit();
            // What is to be written now is all that may go: a write corrects nothing the user did not type.
            const QJsonObject toWrite = config()->changes();
            if (toWrite.isEmpty())
                continue;
            const int asked = prompts.asked.size();
            const int before = rig.tracker->received.size();
            UserInput::click(rig.window->form()->writeConfigButton);
            const auto reloaded = [&] { return rig.tracker->received.mid(before).contains(QStringLiteral("RELOAD")); };
            const auto ended = [&] {
                const DevStates state = rig.window->state();
                return reloaded() || state == DEV_WRITE_ERROR || state == DEV_NOT_RESPOND;
            };
            if (!waitUntil(ended, 10000) || !reloaded()) {
                QStringList askedNow;
                for (const Prompt::Request &question : prompts.asked.mid(asked))
                    askedNow << question.title + QLatin1Char(':') + question.text;
                fault(pass, QStringLiteral("the write did not end, state %1, sent %2, asked %3")
                                .arg(int(rig.window->state()))
                                .arg(setLinesSince(before).join(" / "), askedNow.join(" / ")));
                continue;
            }
            for (const Prompt::Request &question : prompts.asked.mid(asked)) {
                if (question.title == QStringLiteral("Ошибка записи конфигурации"))
                    fault(pass, QStringLiteral("asked: ") + question.text);
            }

            // The tracker read again holds what it held, but the edited fields and the corrections.
            const QStringList sent = setLinesSince(before);
            if (!readAgain()) {
                fault(pass, QStringLiteral("the read after the write did not end"));
                break;
            }
            const QJsonObject after = config()->readCopy();
            for (auto group = read.constBegin(); group != read.constEnd(); ++group) {
                const QJsonObject heldFields = group.value().toObject();
                const QJsonObject nowFields = after.value(group.key()).toObject();
                for (auto field = heldFields.constBegin(); field != heldFields.constEnd(); ++field) {
                    const FieldKey key{group.key(), field.key()};
                    if (edited.contains(key))
                        continue;
                    const QString expected = afterTheWrite(key, field.value().toString(), toWrite);
                    const QString now = nowFields.value(field.key()).toString();
                    if (!sameOnTheTracker(key, expected, now))
                        fault(pass, QStringLiteral("%1/%2 held %3, holds %4 after the write: %5")
                                        .arg(group.key(), field.key(), expected, now, lineOf(sent, group.key())));
                }
            }
        }
        QSet<FieldKey> fieldsRead;
        for (auto it = cases.constBegin(); it != cases.constEnd(); ++it)
            fieldsRead.insert(it.key());
        writingNote = true;
        qInfo().noquote() << QStringLiteral("%1 %2: %3 fields x %4 values in %5 reads")
                                 .arg(model.name, model.firmware)
                                 .arg(fieldsRead.size())
                                 .arg(valueCount)
                                 .arg(passes);
        writingNote = false;
        for (const QString &found : qAsConst(faults))
            qWarning().noquote() << found;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: %2").arg(faults.size()).arg(faults.value(0))));
    }
};

QTEST_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
