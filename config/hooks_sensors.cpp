/*
 * Keeps the sensor pages and the status page in step with the sensors a configuration holds, and
 * binds the cells of the two BLE tables. While a form is filled, the fill hooks show a status row
 * for each sensor found and count the rows; when the fill ends, layOutStatusBoxes() sizes and
 * stacks the status boxes from those counts. Some counts only grow, so reset() has to run before
 * another configuration is filled. The BLE cells are described in constant tables, and bindCells()
 * turns them into one group per table row, whose hooks installBleTableHooks() adds.
 */
#include "config/hooks_sensors.h"

#include "services/combotexts.h"

#include "catalogue/modelsetup.h"
#include "catalogue/pageenums.h"
#include "config/configform.h"
#include "config/fuelsources.h"
#include "core/settings.h"
#include "shell/formstyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

using PageHooks::find;
using PageHooks::setShown;

// Positions run from 0, so ow_adr0 to ow_adr3 are looked at.
constexpr int kOneWireSensors = 4;
constexpr int kReaders = 4;
// In pixels, like the gap below; layOutStatusBoxes() computes box heights as whole multiples of
// it.
constexpr int kRowHeight = 20;
constexpr int kGap = 5;

QString name(const char *pattern, int n)
{
    return QString::fromLatin1(pattern).arg(n);
}

// A missing key gives an empty text, and so does a value that is not a JSON string: a bare number
// 1 would read as empty, "1" as "1".
QString field(const QJsonObject &values, const char *key)
{
    return values.value(QLatin1String(key)).toString();
}

// Gives null for a missing table, a row outside it, an empty cell or a widget of another type, so
// one test at the caller covers them all. It sees only the cell's own widget, not one nested
// inside it.
template <typename T>
T *cell(const QTableWidget *table, int row, int column)
{
    return table && row >= 0 && row < table->rowCount() ? qobject_cast<T *>(table->cellWidget(row, column)) : nullptr;
}

// Only ever enables; names that are not on the page are passed over.
void enableAll(const QWidget *root, const QStringList &names)
{
    for (const QString &widget : names) {
        if (QWidget *w = find<QWidget>(root, widget))
            w->setEnabled(true);
    }
}

// ---- The cells of the BLE tables ----

constexpr char kBleSensorGroup[] = "llsble_";
constexpr char kListenerGroup[] = "ble_id_listen_";
// As many consecutive change numbers, counted from FirstBleSensorNumber, get the sensor hooks.
constexpr int kBleSensorSlots = 8;
constexpr int kListenerSlots = 4;

// One cell of a table row bound to a field of the row's group.
struct TableCell
{
    // The tables below are not sorted by column; this number alone decides where a cell is looked
    // for.
    int column;
    const char *name;   // object name before the row number
    const char *field;
    BindingRow::WidgetClass widgetClass;
    BindingRow::Signal signal;
    FieldKind kind;
    const char *validator; // what the editor lets through (its input mask for a MAC)
};

using C = BindingRow::WidgetClass;
using S = BindingRow::Signal;

// The MAC pattern wants six pairs of hexadecimal digits with colons between them, as in
// 0A:1B:2C:3D:4E:5F.
const TableCell kBleSensorCells[] = {
    {2, "mac", "mac", C::LineEdit, S::TextChanged, FieldKind::Text, "[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}"},
    // No entry (no type list from the catalogue) stores "0", unless the value read is kept.
    {1, "sensType", "type", C::ComboBox, S::CurrentIndexChanged, FieldKind::ComboIntOrZero, ""},
};

// The distance pattern takes two digits with an optional 1 before them: "05" and "150" pass, "250"
// does not. The uuid pattern limits the characters but neither the length nor the grouping. The
// upper bounds of distance, major and minor are applied by the listener's prepare hook.
const TableCell kListenerCells[] = {
    {1, "bleIdBeaconMode", "mode", C::ComboBox, S::CurrentIndexChanged, FieldKind::ComboIntOrZero, ""},
    {2, "bleIdBeaconMaxDist", "maxdist", C::LineEdit, S::TextChanged, FieldKind::Text, "1?\\d{2}"},
    {6, "bleIdBeaconDefEn", "defen", C::CheckBox, S::Toggled, FieldKind::Check, ""},
    {7, "bleIdBeaconEventEn", "eventen", C::CheckBox, S::Toggled, FieldKind::Check, ""},
    {3, "bleIdBeaconUuid", "uuid", C::LineEdit, S::TextChanged, FieldKind::Text, "[0-9a-fA-F\\-]+"},
    {4, "bleIdBeaconMajor", "major", C::LineEdit, S::TextChanged, FieldKind::Text, "\\d+"},
    {5, "bleIdBeaconMinor", "minor", C::LineEdit, S::TextChanged, FieldKind::Text, "\\d+"},
};

struct ListenerBound
{
    const char *name;
    // The largest value that is still accepted as typed.
    int most;
};

const ListenerBound kListenerBounds[] = {
    {"bleIdBeaconMaxDist", SensorPageHooks::MaxListenerDistance},
    {"bleIdBeaconMajor", SensorPageHooks::MaxListenerIdentifier},
    {"bleIdBeaconMinor", SensorPageHooks::MaxListenerIdentifier},
};

// The cell widget of that name: the cell's own widget, or one inside it (a
// check box centred in its cell).
QWidget *cellWidget(const QTableWidget *table, int row, int column, const QString &name)
{
    // An empty cell gives null here. A widget with the wanted name is returned at once; otherwise
    // it is taken for a container and searched.
    QWidget *held = table->cellWidget(row, column);
    if (!held || held->objectName() == name)
        return held;
    return held->findChild<QWidget *>(name);
}

// Row k of the table bound to group prefix + k: by number first + k, or,
// with no number, as a group of its own.
template <size_t N>
void bindCells(FormBinding &binding, const QTableWidget *table, const TableCell (&cells)[N], const QString &prefix,
               int firstNumber)
{
    // Binds the rows the table has at the time of the call, so the rows and their cell widgets
    // have to be in place first. Without a table nothing is bound.
    for (int row = 0; table && row < table->rowCount(); ++row) {
        for (const TableCell &cell : cells) {
            BindingRow bound;
            // The object name is the cell's name plus the row, "mac2" for row 2, and the widget in
            // the cell must carry exactly this name to be found.
            bound.widget = QLatin1String(cell.name) + QString::number(row);
            bound.widgetClass = cell.widgetClass;
            // With a first number N, row 2 gets number N + 2. A first number of 0 gives every row
            // number 0 and marks it as a group of its own, so its hooks are set by group name.
            bound.number = firstNumber > 0 ? firstNumber + row : 0;
            bound.ownGroup = firstNumber == 0;
            bound.signal = cell.signal;
            bound.group = prefix + QString::number(row);
            bound.field = QLatin1String(cell.field);
            bound.kind = cell.kind;
            bound.validator = QLatin1String(cell.validator);
            binding.bind(bound, cellWidget(table, row, cell.column, bound.widget));
        }
    }
}

} // namespace

// Compared exactly, so the same identifier written in lower case does not count as the fixed one.
const QString SensorPageHooks::FixedUuid = QStringLiteral("D595A152-A7E9-4A1F-A65D-CCA4C719D2DF");

SensorPageHooks::SensorPageHooks(QWidget *root, ConfigForm &form, PageServices services)
    : root(root), form(form), services(std::move(services))
{
}

// The hooks capture this object, so it has to live as long as the form can run them.
void SensorPageHooks::install()
{
    using Hook = ConfigForm::FillHook;
    form.addFillHook({QStringLiteral("ow_adr_settings"), false,
                      [this](const QString &, const QJsonObject &values) { fillOneWire(values); }});
    // The iButton switch is on for anything that reads as the number 1.
    form.addFillHook({QStringLiteral("owbtn_upload"), false, [this](const QString &, const QJsonObject &values) {
        if (auto *box = find<QCheckBox>(root, QStringLiteral("owBtnCheckBox")))
            box->setChecked(field(values, "param").toInt() == 1);
    }});
    form.addFillHook({QStringLiteral("lls_adreses"), false,
                      [this](const QString &, const QJsonObject &values) { fillSensorLists(values); }});

    // A fuel source's row is usable once the tracker reports its group.
    const auto enableRow = [this](const QString &prefix, QStringList patterns) {
        return Hook{prefix, true, [this, prefix, patterns](const QString &key, const QJsonObject &) {
            QStringList names;
            // The number after the prefix picks the row: "llsFilters_2" enables ffMode2ComboBox,
            // ffLevel2LineEdit and ffStep2LineEdit.
            for (const QString &pattern : patterns)
                names << pattern.arg(key.mid(prefix.size()).toInt());
            enableAll(root, names);
        }};
    };
    form.addFillHook(enableRow(QStringLiteral("llsFilters_"), {QStringLiteral("ffMode%1ComboBox"),
                                                               QStringLiteral("ffLevel%1LineEdit"),
                                                               QStringLiteral("ffStep%1LineEdit")}));
    form.addFillHook(enableRow(QStringLiteral("llsDetector_"), {QStringLiteral("refuel%1LineEdit"),
                                                                QStringLiteral("drain%1LineEdit")}));

    form.addFillHook({QStringLiteral("rfid"), false,
                      [this](const QString &, const QJsonObject &values) { fillRfid(values); }});
    // The temperature and mode columns appear for trackers that report them.
    form.addFillHook({QStringLiteral("rfid_temp"), false, [this](const QString &, const QJsonObject &) {
        QStringList names{QStringLiteral("rfidTempLabel")};
        for (int k = 0; k < kReaders; ++k)
            names << name("rfid_temp%1", k);
        setShown(root, names, true);
    }});
    form.addFillHook({QStringLiteral("rfid_mode"), false, [this](const QString &, const QJsonObject &) {
        QStringList names{QStringLiteral("rfidModeLabel")};
        for (int k = 0; k < kReaders; ++k)
            names << name("rfid%1ModeComboBox", k);
        setShown(root, names, true);
    }});

    installBleTableHooks();
    ConfigForm::ChangeHooks beacon;
    beacon.adjustWithWidgets = [this](const QString &group, const QVector<BoundWidget> &widgets,
                                      GroupRebuild &rebuild) {
        keepIdsUnderFixedUuid(group, widgets, form.document(), rebuild);
    };
    form.setChangeHooks(118, beacon);

    // Waits for the end of the fill, because the counts and the iButton switch are complete only
    // when all groups have been handled.
    form.addFillEndHook([this] { layOutStatusBoxes(); });
}

// fillOneWire(), showListener() and the iButton step only add to their counts, so without this a
// second fill would count the same sensors again and make the 1-Wire box too tall.
void SensorPageHooks::reset()
{
    oneWire = 0;
    rfid = 0;
    bleBeacons = 0;
    llsFls = 0;
    sourceMap.clear();
}

// A slot holding anything but "0" (nothing included) has a sensor: its status row is shown.
void SensorPageHooks::fillOneWire(const QJsonObject &values)
{
    for (int k = 0; k < kOneWireSensors; ++k) {
        if (values.value(name("ow_adr%1", k)).toString() == QLatin1String("0"))
            continue;
        // With ow_adr1 holding an address and the other three "0", the count grows by 1 and the
        // labels of tSensor1 are shown.
        ++oneWire;
        setShown(root, {QStringLiteral("oneWireStatGroupBox"), name("tSensor%1Name_lbl", k), name("tSensor%1_lbl", k)},
                 true);
    }
}

void SensorPageHooks::fillSensorLists(const QJsonObject &values)
{
    // Translated on each call, so the entries are in the language in use when the lists are
    // filled.
    const FuelSources::Texts texts{tr("LLS"), tr(" (адр: "), tr("ДУТ ")};
    // Without a rowShown service the page counts as shown.
    const bool pageShown = !services.rowShown || services.rowShown(RS485_PAGE);
    // The function tells the builder whether the page has an address line for sensor n.
    const FuelSources::Lists lists = FuelSources::build(values, pageShown, texts, [this](int n) {
        return find<QLineEdit>(root, name("lls_adr%1", n)) != nullptr;
    });
    for (const char *source : {"fls1Source", "fls2Source", "fls1SpillSource", "fls2SpillSource"}) {
        auto *box = find<QComboBox>(root, QLatin1String(source));
        if (!box)
            continue;
        // All four boxes get the same entries afresh. The selection is lost on the way, and the
        // first entry added becomes current.
        box->clear();
        for (const FuelSources::Entry &entry : lists.sources)
            box->addItem(entry.text, entry.data);
    }
    if (auto *sensors = find<QComboBox>(root, QStringLiteral("flsComboBox"))) {
        sensors->clear();
        for (const FuelSources::Entry &entry : lists.sensors)
            sensors->addItem(entry.text, entry.data);
    }
    llsFls = lists.count;
    sourceMap = lists.sourceMap;

    // Called without a test, unlike rowShown and showRow, so this service always has to be set.
    const bool connected = services.isConnected();
    // Read (and written with its default when missing) only when it decides.
    const bool disabled = lists.listed && connected
                          && settingValue(QStringLiteral("TankCalibration"), QStringLiteral("TankCalibrationDisable")).toBool();
    // An empty result means no decision, and the calibration row then stays as it is. A value goes
    // to showRow when that service is set.
    const std::optional<bool> rowShown = FuelSources::calibrationRowShown(lists.listed, connected, disabled);
    if (rowShown && services.showRow)
        services.showRow(TANK_CALIBRATION_PAGE, *rowShown);
}

// Every reader with an address counts and has its status row, whatever
// position it holds: a reader behind an empty first position stays shown
// (and is written back) rather than being dropped from the page.
void SensorPageHooks::fillRfid(const QJsonObject &values)
{
    // Starts from zero itself, so filling this group again does not add up.
    rfid = 0;
    // A "-" in the first position stands for no readers at all: the other positions are not looked
    // at and the count stays 0.
    if (field(values, "rfid_adr0") == QLatin1String("-"))
        return;
    // Addresses "5", "", "7", "" give a count of 2 and show the rows 0 and 2, so the count cannot
    // be used as the number of the last row.
    for (int k = 0; k < kReaders; ++k) {
        if (values.value(name("rfid_adr%1", k)).toString().isEmpty())
            continue;
        ++rfid;
        setShown(root, {QStringLiteral("rfidGroupBox"), name("rfidN%1_lbl", k), name("rfid%1Key_lbl", k),
                        name("rfid%1Label_lbl", k)},
                 true);
    }
}

// ---- The BLE tables ----

void SensorPageHooks::bindBleSensorCells(QTableWidget *table)
{
    // The rows take consecutive numbers from FirstBleSensorNumber on, the same ones
    // installBleTableHooks() sets its sensor hooks for.
    bindCells(form.binding(), table, kBleSensorCells, QLatin1String(kBleSensorGroup), FirstBleSensorNumber);
}

void SensorPageHooks::bindListenerCells(QTableWidget *table)
{
    // The 0 makes each row a group without a number, which is why the hooks of these rows are set
    // with setGroupHooks().
    bindCells(form.binding(), table, kListenerCells, QLatin1String(kListenerGroup), 0);
}

void SensorPageHooks::installBleTableHooks()
{
    // An empty MAC editor shows the separators of its input mask: no address.
    ConfigForm::ChangeHooks sensor;
    sensor.review = [](const QString &, QVector<BoundWidget> &widgets) {
        for (BoundWidget &widget : widgets) {
            const bool mac = widget.row->field == QLatin1String("mac");
            // The test works on a copy, so a half-typed address keeps its colons. A text of
            // nothing but ":::::" becomes empty.
            if (mac && QString(widget.value.text).remove(QLatin1Char(':')).isEmpty())
                widget.value.text.clear();
        }
    };
    for (int slot = 0; slot < kBleSensorSlots; ++slot)
        form.setChangeHooks(FirstBleSensorNumber + slot, sensor);

    for (int row = 0; row < kListenerSlots; ++row) {
        // Made anew for each row, because the lambdas hold the row number.
        ConfigForm::ChangeHooks listener;
        // A typed radius or identifier above its bound becomes the bound (the
        // change runs again, nested); a value the tracker or a file gave stays.
        listener.prepare = [this, row](const QString &) {
            // The nested run started by setText() finds the text equal to the bound, which is no
            // longer above it, so it stops there. An empty editor reads as 0 and is left alone.
            for (const ListenerBound &bound : kListenerBounds) {
                const QString name = QLatin1String(bound.name) + QString::number(row);
                auto *editor = qobject_cast<QLineEdit *>(form.binding().widget(name));
                if (editor && !form.binding().kept(name) && editor->text().toInt() > bound.most)
                    editor->setText(QString::number(bound.most));
            }
        };
        // The table's own picture of a ticked box that matches the tracker.
        listener.after = [this, row](const QString &, const GroupRebuild &) {
            // The style is swapped only if it is exactly the one for a ticked, unchanged box; a
            // box marked in another way keeps its mark. This has to run after the rebuild, which
            // sets the marks.
            for (const char *name : {"bleIdBeaconDefEn", "bleIdBeaconEventEn"}) {
                QWidget *box = form.binding().widget(QLatin1String(name) + QString::number(row));
                if (box && box->styleSheet() == QLatin1String(FormStyles::checkBoxCheckedNormal))
                    box->setStyleSheet(QLatin1String(FormStyles::checkBoxUncheckedCheck));
            }
        };
        form.setGroupHooks(QLatin1String(kListenerGroup) + QString::number(row), listener);
    }

    const QString listeners = QLatin1String(kListenerGroup);
    // A key without a usable number is caught by the row checks in the two methods that receive
    // the result.
    const auto rowOf = [listeners](const QString &key) { return PageHooks::indexOf(key, listeners); };
    ConfigForm::FillHook modes{listeners, true, [this, rowOf](const QString &key, const QJsonObject &) {
        prepareListenerModes(rowOf(key));
    }};
    // Two hooks serve the same groups, one on each side of the widget fill. If the entries were
    // made afterwards, clearing the box would drop the mode just selected.
    modes.beforeWidgets = true;
    form.addFillHook(modes);
    form.addFillHook({listeners, true, [this, rowOf](const QString &key, const QJsonObject &values) {
        showListener(rowOf(key), values);
    }});
}

// The mode entries of a receiver row made afresh from the catalogue, before
// the fill selects the row's mode.
void SensorPageHooks::prepareListenerModes(int row)
{
    auto *table = find<QTableWidget>(root, QStringLiteral("bleIdBeaconRecvTableWidget"));
    auto *mode = cell<QComboBox>(table, row, 1);
    if (!mode)
        return;
    // The mode cell is bound to currentIndexChanged, which clearing and refilling would send out
    // as if the user had chosen a mode.
    const QSignalBlocker quiet(mode);
    mode->clear();
    // Without a catalogue the box stays empty.
    const QStringList modes =
        services.formElements ? services.formElements(QStringLiteral("bleIdListenModeComboBox")) : QStringList();
    for (const ComboEntry &entry : ModelEntries::textData(modes))
        mode->addItem(entry.text, entry.data);
    // The first entry added to an empty box becomes current. Undoing that keeps a mode that the
    // fill cannot find from showing up as the first entry.
    mode->setCurrentIndex(-1);
}

// Entries are matched by their data and given new texts. prepareListenerModes() would not do here,
// since it clears the box and with it the selected mode.
void SensorPageHooks::retranslate()
{
    auto *table = find<QTableWidget>(root, QStringLiteral("bleIdBeaconRecvTableWidget"));
    if (!table || !services.formElements)
        return;
    QList<QPair<QVariant, QString>> names;
    for (const ComboEntry &entry : ModelEntries::textData(services.formElements(QStringLiteral("bleIdListenModeComboBox"))))
        names.append({entry.data, entry.text});
    for (int row = 0; row < table->rowCount(); ++row)
        ComboTexts::retitle(cell<QComboBox>(table, row, 1), names);
}

// A receiver with an active mode counts and has its status row.
void SensorPageHooks::showListener(int row, const QJsonObject &values)
{
    auto *table = find<QTableWidget>(root, QStringLiteral("bleIdBeaconRecvTableWidget"));
    // The row comes from a group key and may lie outside the table.
    if (!table || row < 0 || row >= table->rowCount())
        return;
    table->resizeColumnsToContents();
    // An empty mode or one that is no number reads as 0 and counts as inactive.
    if (field(values, "mode").toInt() > 0) {
        ++bleBeacons;
        setShown(root, {QStringLiteral("bleBeaconGroupBox"), name("ibSensNum%1_lbl", row),
                        name("bleBeaconDist%1_lbl", row), name("bleBeaconId%1_lbl", row)},
                 true);
    }
}

// Under the fixed uuid, major and minor do not count as edits. If only major goes from 1 to 5, the
// group is reported as unchanged and the field is marked normal; if the mode differs too, the
// group is changed. The key/value list itself is not touched.
void SensorPageHooks::keepIdsUnderFixedUuid(const QString &group, const QVector<BoundWidget> &widgets,
                                            const ConfigDocument &document, GroupRebuild &rebuild)
{
    const QString uuid = QStringLiteral("uuid");
    const int at = rebuild.keyValues.indexOf(uuid);
    // Names stand at even positions and values at odd ones, so an odd hit is a value that happens
    // to read "uuid". Only the first hit is looked at.
    if (at < 0 || at % 2 != 0 || rebuild.keyValues.value(at + 1) != FixedUuid)
        return;
    const QStringList ids{QStringLiteral("major"), QStringLiteral("minor")};
    // widgets and marks run in parallel, so the same index means the same field; the loop ends
    // with the shorter list. A mark of Keep is left as it is.
    for (int i = 0; i < widgets.size() && i < rebuild.marks.size(); ++i) {
        if (widgets.at(i).row && ids.contains(widgets.at(i).row->field) && rebuild.marks.at(i) != WidgetMark::Keep)
            rebuild.marks[i] = WidgetMark::Normal;
    }
    // Worked out again from nothing, since the earlier answer may rest on major or minor alone.
    rebuild.changed = false;
    for (int i = 0; i + 1 < rebuild.keyValues.size(); i += 2) {
        const QString &key = rebuild.keyValues.at(i);
        if (!ids.contains(key) && document.differsFromRead(group, key, rebuild.keyValues.at(i + 1)))
            rebuild.changed = true;
    }
}

// The status page's boxes one under the other, each as tall as its rows.
void SensorPageHooks::layOutStatusBoxes()
{
    // The iButton takes one more row in the 1-Wire box. It is counted here rather than in its own
    // fill hook, on every run, so the count must have been reset before the fill.
    if (auto *iButton = find<QCheckBox>(root, QStringLiteral("owBtnCheckBox")); iButton && iButton->isChecked()) {
        ++oneWire;
        setShown(root, {QStringLiteral("oneWireStatGroupBox"), QStringLiteral("iButtonName_lbl"),
                        QStringLiteral("iButton_lbl")},
                 true);
    }
    QWidget *oneWireBox = find<QWidget>(root, QStringLiteral("oneWireStatGroupBox"));
    QWidget *rfidBox = find<QWidget>(root, QStringLiteral("rfidGroupBox"));
    QWidget *beaconBox = find<QWidget>(root, QStringLiteral("bleBeaconGroupBox"));
    if (!oneWireBox || !rfidBox || !beaconBox)
        return;
    // Moves and resizes vertically only; the left edge and the width stay.
    const auto place = [](QWidget *box, int y, int height) { box->setGeometry(box->x(), y, box->width(), height); };
    const bool oneWireShown = !oneWireBox->isHidden();
    // One row more than the sensors: 3 sensors give (3 + 1) * 20 = 80. The box's own y never
    // changes, so repeated runs do not make the boxes wander.
    if (oneWireShown)
        place(oneWireBox, oneWireBox->y(), (oneWire + 1) * kRowHeight);
    // With y 10 and height 80 the next box starts at 10 + 80 + 5 = 95. A hidden 1-Wire box gives
    // up its place, and the next one starts at its y.
    const int belowOneWire = oneWireShown ? oneWireBox->y() + oneWireBox->height() + kGap : oneWireBox->y();
    place(rfidBox, belowOneWire, rfidBox->height());
    if (!rfidBox->isHidden()) {
        // Two rows more than the readers: 2 readers give (2 + 2) * 20 = 80. This must come before
        // the beacon box is placed, which needs the new height.
        place(rfidBox, rfidBox->y(), (rfid + 2) * kRowHeight);
        place(beaconBox, rfidBox->y() + rfidBox->height() + kGap, beaconBox->height());
    } else {
        // With no readers shown the beacon box takes the place of the RFID box. Its height is kept
        // in both branches.
        place(beaconBox, belowOneWire, beaconBox->height());
    }
}
