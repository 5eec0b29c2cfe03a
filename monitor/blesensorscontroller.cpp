/*
 * Builds and fills a table with one row per BLE sensor slot, where the user edits a type and a MAC
 * and the tracker's readings appear beside them. The constructor creates each cell once and then
 * hands the table to the configuration; later code looks the editors up by row and column instead
 * of keeping pointers. After wire(), data comes in two ways: readings from the link go into the
 * plain items, and a MAC picked in the scan goes into an editor, followed by a rebuild of that
 * slot's group.
 */
#include "monitor/blesensorscontroller.h"

#include "commands/deviceinterface.h"
#include "monitor/blescancontroller.h"
#include "shell/cellwidgetgrid.h"
#include "shell/eventfilters.h"
#include "shell/formstyles.h"
#include "shell/mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The order is the table's column order. FirstParamColumn has to stay last, since the ParamCount
// parameter columns are counted on from it: 5 to 12.
enum Column { NumberColumn, TypeColumn, MacColumn, LevelColumn, TempColumn, FirstParamColumn };
constexpr int ParamCount = 8;

QTableWidgetItem *centred(const QString &text = QString())
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

BleSensorsController::BleSensorsController(const WindowContext &context, ConfigAccess &config,
                                           BleScanController &bleScan)
    : FeatureController(context, QStringLiteral("bleSensors")),
      ui(context.ui),
      config(config),
      bleScan(bleScan)
{
    QTableWidget *table = ui->bleSensorsTableWidget;
    CellWidgetGrid::install(table);
    auto *wheelFilter = new MouseWheelEventFilterCanFilterTypeComboBox(this);
    for (int row = 0; row < SlotCount; ++row) {
        table->insertRow(row);
        table->setItem(row, NumberColumn, centred(QString::number(row)));

        // Cells are made on the viewport, where the table keeps them, and in
        // their normal style: neither moves nor polishes them a second time.
        auto *mac = new QLineEdit(table->viewport());
        // H demands a hex digit in each place. Six pairs and five colons make the 17 characters of
        // the length limit below.
        mac->setInputMask(QStringLiteral("HH:HH:HH:HH:HH:HH"));
        mac->setFrame(false);
        mac->setMaxLength(17);
        mac->setStyleSheet(QLatin1String(FormStyles::cellNormal));
        mac->setObjectName(QStringLiteral("mac%1").arg(row));
        table->setCellWidget(row, MacColumn, mac);

        auto *type = new QComboBox(table->viewport());
        // One filter object, owned by the controller, serves the type boxes of all the rows.
        type->installEventFilter(wheelFilter);
        type->setMinimumWidth(220);
        type->setStyleSheet(QLatin1String(FormStyles::comboBoxCellNormal));
        type->setObjectName(QStringLiteral("sensType%1").arg(row));
        table->setCellWidget(row, TypeColumn, type);

        for (int column = LevelColumn; column < FirstParamColumn + ParamCount; ++column)
            table->setItem(row, column, centred());
    }
    table->resizeColumnsToContents();
    // Comes last, when each row already has its MAC editor and type box in place.
    config.bindBleSensorCells(table);
}

void BleSensorsController::wire()
{
    connect(link, &DeviceInterface::updateBleSensors, this, &BleSensorsController::updateBleSensors);
    connect(&bleScan, &BleScanController::macAssigned, this, &BleSensorsController::assignMac);
}

QLineEdit *BleSensorsController::macEditor(int row) const
{
    return qobject_cast<QLineEdit *>(ui->bleSensorsTableWidget->cellWidget(row, MacColumn));
}

QComboBox *BleSensorsController::typeBox(int row) const
{
    return qobject_cast<QComboBox *>(ui->bleSensorsTableWidget->cellWidget(row, TypeColumn));
}

int BleSensorsController::usedRows() const
{
    // Row 4 answers for the whole group of rows 4 to 7, so these have to be hidden and shown
    // together.
    return ui->bleSensorsTableWidget->isRowHidden(4) ? 4 : SlotCount;
}

void BleSensorsController::assignMac(int slot, const QString &mac)
{
    // A slot outside the table has no cell widget, so the lookup gives null and nothing is changed
    // or rebuilt.
    QLineEdit *editor = macEditor(slot);
    if (!editor)
        return;
    // Only this slot's group (its own number): rebuilding the others would
    // put the groups of slots the model lacks into the changed set.
    editor->setText(mac);
    config.rebuildGroup(FirstSensorNumber + slot);
}

void BleSensorsController::reset()
{
    // Emptied cells are no edit: nothing reaches the working copy or the changed set.
    QList<QWidget *> cells;
    // Goes over all eight slots, not usedRows(), so that hidden rows keep no old values either.
    for (int row = 0; row < SlotCount; ++row)
        cells << macEditor(row) << typeBox(row);
    config.emptyCells(cells);
}

// Values the answer no longer carries disappear.
void BleSensorsController::updateBleSensors(QMap<int, QString> fuels, QMap<int, QString> temps,
                                            QMap<int, QString> bleParams)
{
    QTableWidget *table = ui->bleSensorsTableWidget;
    for (int row = 0; row < usedRows(); ++row) {
        // The items can be used unchecked because the constructor put one in each of these cells.
        // A key missing from the map gives an empty string, which clears the cell.
        table->item(row, LevelColumn)->setText(fuels.value(row));
        table->item(row, TempColumn)->setText(temps.value(row));
        // The parameters of all sensors share one map with running keys: row 2, parameter 3 is key
        // 2 * 8 + 3 = 19 and lands in column 5 + 3 = 8.
        for (int param = 0; param < ParamCount; ++param)
            table->item(row, FirstParamColumn + param)->setText(bleParams.value(row * ParamCount + param));
    }
}
