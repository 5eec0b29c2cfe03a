/*
 * Builds the editors of the beacon receiver table in code and shows the beacons the tracker hears.
 * The constructor makes one set of cells per slot, hands the filled table to the configuration for
 * binding, and looks up the status labels by name. All pointers go into rows, which the accessors,
 * reset() and updateBleIdValues() share, so nothing is searched for again later. After wire(),
 * each answer from the link goes straight to the labels and does not touch the table's cells.
 */
#include "monitor/beaconscontroller.h"

#include "shell/cellwidgetgrid.h"
#include "shell/configaccess.h"
#include "commands/deviceinterface.h"
#include "shell/eventfilters.h"
#include "shell/formstyles.h"
#include "shell/mainwindow.h"
#include "shell/widgetindex.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

namespace {

// Table column numbers, starting at 1: column 0 gets no cell widget here.
enum Column { ModeColumn = 1, DistanceColumn, UuidColumn, MajorColumn, MinorColumn, DefaultColumn, EventColumn };

// What sets one text column apart from the others; the constructor makes one line edit per entry
// and row.
struct CellEditor
{
    Column column;
    const char *name;
    const char *pattern;
    int maxLength;
    int minWidth;
    int maxWidth;
};

// The patterns filter what can be typed, not what it means: "1?\d{2}" takes 50 or 150 but not 250,
// and the UUID's 36 characters are room for 32 hex digits and 4 hyphens, whose places are not
// checked. Five digits of major or minor reach 99999.
const CellEditor kEditors[] = {
    {DistanceColumn, "bleIdBeaconMaxDist", "1?\\d{2}", 3, 0, 60},
    {UuidColumn, "bleIdBeaconUuid", "[0-9a-fA-F\\-]+", 36, 262, QWIDGETSIZE_MAX},
    {MajorColumn, "bleIdBeaconMajor", "\\d+", 5, 0, 40},
    {MinorColumn, "bleIdBeaconMinor", "\\d+", 5, 0, 40},
};

} // namespace

BeaconsController::BeaconsController(const WindowContext &context, ConfigAccess &config)
    : FeatureController(context, QStringLiteral("beacons")),
      ui(context.ui),
      config(config)
{
    QTableWidget *table = ui->bleIdBeaconRecvTableWidget;
    CellWidgetGrid::install(table);
    // One filter serves the mode lists of all rows; as a child of the controller it lives as long
    // as the controller does.
    auto *wheelFilter = new MouseWheelEventFilterCanFilterTypeComboBox(this);
    // Cells are made on the table's viewport, where the table keeps them, and
    // with their normal style: neither moves nor polishes them a second time.
    for (int row = 0; row < SlotCount; ++row) {
        Row &cells = rows[row];
        cells.mode = new QComboBox(table->viewport());
        cells.mode->installEventFilter(wheelFilter);
        cells.mode->setMinimumWidth(116);
        cells.mode->setStyleSheet(QLatin1String(FormStyles::comboBoxCellNormal));
        cells.mode->setObjectName(QStringLiteral("bleIdBeaconMode%1").arg(row));
        table->setCellWidget(row, ModeColumn, cells.mode);

        for (const CellEditor &cell : kEditors) {
            auto *editor = new QLineEdit(table->viewport());
            editor->setAlignment(Qt::AlignCenter);
            editor->setMinimumWidth(cell.minWidth);
            editor->setMaximumWidth(cell.maxWidth);
            editor->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QLatin1String(cell.pattern)), window));
            editor->setFrame(false);
            editor->setMaxLength(cell.maxLength);
            editor->setStyleSheet(QLatin1String(FormStyles::cellNormal));
            // The row number ends the name, so the UUID editor of row 2 is "bleIdBeaconUuid2". The
            // mode lists and check boxes are named the same way.
            editor->setObjectName(QLatin1String(cell.name) + QString::number(row));
            table->setCellWidget(row, cell.column, editor);
            // Minor is the default branch: a further entry in kEditors needs a case of its own, or
            // its editor would replace the minor one in rows.
            switch (cell.column) {
            case DistanceColumn: cells.distance = editor; break;
            case UuidColumn: cells.uuid = editor; break;
            case MajorColumn: cells.major = editor; break;
            default: cells.minor = editor; break;
            }
        }
        cells.byDefault = centredCheckBox(row, DefaultColumn, QStringLiteral("bleIdBeaconDefEn"));
        cells.event = centredCheckBox(row, EventColumn, QStringLiteral("bleIdBeaconEventEn"));
    }
    // Done after the loop, so that the widths take every row's cell widgets into account.
    table->resizeColumnsToContents();
    config.bindListenerCells(table);

    // The heard beacons' identifiers come from the tracker.
    const WidgetIndex &index = WidgetIndex::of(window);
    for (int slot = 0; slot < SlotCount; ++slot) {
        Row &labels = rows[slot];
        // A label that is not found stays null; both the loop below and updateBleIdValues() allow
        // for that.
        labels.heardId = index.find<QLabel>(QStringLiteral("bleBeaconId%1_lbl").arg(slot));
        labels.heardDistance = index.find<QLabel>(QStringLiteral("bleBeaconDist%1_lbl").arg(slot));
        for (QLabel *label : {labels.heardId, labels.heardDistance}) {
            if (label)
                label->setTextFormat(Qt::PlainText);
        }
    }
}

// A cell widget is stretched over its whole cell, so the box sits in a holder whose layout centres
// it. The table owns the holder and the holder owns the box; the caller gets the box, as that is
// what carries the state.
QCheckBox *BeaconsController::centredCheckBox(int row, int column, const QString &name)
{
    auto *holder = new QWidget(ui->bleIdBeaconRecvTableWidget->viewport());
    auto *layout = new QHBoxLayout(holder);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *box = new QCheckBox(holder);
    box->setStyleSheet(QLatin1String(FormStyles::checkBoxNormal));
    box->setObjectName(name + QString::number(row));
    layout->addWidget(box);
    ui->bleIdBeaconRecvTableWidget->setCellWidget(row, column, holder);
    return box;
}

void BeaconsController::wire()
{
    connect(link, &DeviceInterface::updateBleIdValues, this, &BeaconsController::updateBleIdValues);
}

// This and the other accessors index rows directly: row must be from 0 to SlotCount - 1.
QComboBox *BeaconsController::modeBox(int row) const
{
    return rows[row].mode;
}

QLineEdit *BeaconsController::distanceEditor(int row) const
{
    return rows[row].distance;
}

QLineEdit *BeaconsController::uuidEditor(int row) const
{
    return rows[row].uuid;
}

QLineEdit *BeaconsController::majorEditor(int row) const
{
    return rows[row].major;
}

QLineEdit *BeaconsController::minorEditor(int row) const
{
    return rows[row].minor;
}

QCheckBox *BeaconsController::defaultBox(int row) const
{
    return rows[row].byDefault;
}

QCheckBox *BeaconsController::eventBox(int row) const
{
    return rows[row].event;
}

// The two switches keep their state and look.
void BeaconsController::reset()
{
    // Emptied cells are no edit: nothing reaches the working copy or the changed set.
    QList<QWidget *> cells;
    for (int row = 0; row < SlotCount; ++row)
        cells << modeBox(row) << distanceEditor(row) << uuidEditor(row) << majorEditor(row) << minorEditor(row);
    // The labels of the heard beacons are not in the list, so they keep their last texts until the
    // next answer.
    config.emptyCells(cells);
}

// The answer is first gathered per slot and shown only afterwards, so each label is set at most
// once. If slot 1 comes twice, first with A and then with B, only B is shown, and slots 0, 2 and 3
// go blank.
void BeaconsController::updateBleIdValues(QList<BLE_ID_VALUE> values)
{
    // A later value for the same slot wins; a slot without labels is ignored;
    // a slot the answer leaves out is shown empty.
    QString heardIds[SlotCount];
    QString heardDistances[SlotCount];
    for (const BLE_ID_VALUE &value : values) {
        for (int slot = 0; slot < SlotCount; ++slot) {
            // The slot number is compared as text: "2" is slot 2, while "02" or "7" matches no
            // slot and the value is dropped.
            if (value.num == QString::number(slot)) {
                heardIds[slot] = value.beaconId;
                heardDistances[slot] = value.distance;
            }
        }
    }
    // Only a text that changes is set: the labels are selectable, and each
    // new text makes a label build its text control again.
    const auto show = [](QLabel *label, const QString &text) {
        if (label && label->text() != text)
            label->setText(text);
    };
    for (int slot = 0; slot < SlotCount; ++slot) {
        show(rows[slot].heardId, heardIds[slot]);
        show(rows[slot].heardDistance, heardDistances[slot]);
    }
}
