#include "monitor/beaconscontroller.h"

#include "config/configcontroller.h"
#include "config/configform.h"
#include "config/hooks_sensors.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "shell/eventfilters.h"
#include "shell/mainwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>

namespace {

enum Column { ModeColumn = 1, DistanceColumn, UuidColumn, MajorColumn, MinorColumn, DefaultColumn, EventColumn };

struct CellEditor
{
    Column column;
    const char *name;
    const char *pattern;
    int maxLength;
    int minWidth;
    int maxWidth;
};

const CellEditor kEditors[] = {
    {DistanceColumn, "bleIdBeaconMaxDist", "1?\\d{2}", 3, 0, 60},
    {UuidColumn, "bleIdBeaconUuid", "[0-9a-fA-F\\-]+", 36, 262, QWIDGETSIZE_MAX},
    {MajorColumn, "bleIdBeaconMajor", "\\d+", 5, 0, 40},
    {MinorColumn, "bleIdBeaconMinor", "\\d+", 5, 0, 40},
};

} // namespace

BeaconsController::BeaconsController(const WindowContext &context, ConfigController &config)
    : FeatureController(context, QStringLiteral("beacons")),
      config(config)
{
    QTableWidget *table = ui->bleIdBeaconRecvTableWidget;
    auto *wheelFilter = new MouseWheelEventFilterCanFilterTypeComboBox(this);
    for (int row = 0; row < SlotCount; ++row) {
        auto *mode = new QComboBox(table);
        mode->installEventFilter(wheelFilter);
        mode->setMinimumWidth(116);
        mode->setStyleSheet(QStringLiteral("border : none"));
        mode->setObjectName(QStringLiteral("bleIdBeaconMode%1").arg(row));
        table->setCellWidget(row, ModeColumn, mode);

        for (const CellEditor &cell : kEditors) {
            auto *editor = new QLineEdit(table);
            editor->setAlignment(Qt::AlignCenter);
            editor->setMinimumWidth(cell.minWidth);
            editor->setMaximumWidth(cell.maxWidth);
            editor->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QLatin1String(cell.pattern)), window));
            editor->setFrame(false);
            editor->setMaxLength(cell.maxLength);
            editor->setStyleSheet(QStringLiteral("border : none"));
            editor->setObjectName(QLatin1String(cell.name) + QString::number(row));
            table->setCellWidget(row, cell.column, editor);
        }
        centredCheckBox(row, DefaultColumn, QStringLiteral("bleIdBeaconDefEn"));
        centredCheckBox(row, EventColumn, QStringLiteral("bleIdBeaconEventEn"));
    }
    table->resizeColumnsToContents();
    config.sensorPages().bindListenerCells(table);

    // The heard beacons' identifiers come from the tracker.
    for (int slot = 0; slot < SlotCount; ++slot) {
        for (const char *name : {"bleBeaconId%1_lbl", "bleBeaconDist%1_lbl"}) {
            if (auto *label = window->findChild<QLabel *>(QString::fromLatin1(name).arg(slot)))
                label->setTextFormat(Qt::PlainText);
        }
    }
}

QCheckBox *BeaconsController::centredCheckBox(int row, int column, const QString &name)
{
    auto *holder = new QWidget(ui->bleIdBeaconRecvTableWidget);
    auto *layout = new QHBoxLayout(holder);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *box = new QCheckBox(holder);
    box->setStyleSheet(QStringLiteral("border : none"));
    box->setObjectName(name + QString::number(row));
    layout->addWidget(box);
    ui->bleIdBeaconRecvTableWidget->setCellWidget(row, column, holder);
    return box;
}

void BeaconsController::wire()
{
    connect(link, &DeviceInterface::updateBleIdValues, this, &BeaconsController::updateBleIdValues);
}

QComboBox *BeaconsController::modeBox(int row) const
{
    return qobject_cast<QComboBox *>(ui->bleIdBeaconRecvTableWidget->cellWidget(row, ModeColumn));
}

QLineEdit *BeaconsController::distanceEditor(int row) const
{
    return qobject_cast<QLineEdit *>(ui->bleIdBeaconRecvTableWidget->cellWidget(row, DistanceColumn));
}

QLineEdit *BeaconsController::uuidEditor(int row) const
{
    return qobject_cast<QLineEdit *>(ui->bleIdBeaconRecvTableWidget->cellWidget(row, UuidColumn));
}

QLineEdit *BeaconsController::majorEditor(int row) const
{
    return qobject_cast<QLineEdit *>(ui->bleIdBeaconRecvTableWidget->cellWidget(row, MajorColumn));
}

QLineEdit *BeaconsController::minorEditor(int row) const
{
    return qobject_cast<QLineEdit *>(ui->bleIdBeaconRecvTableWidget->cellWidget(row, MinorColumn));
}

QCheckBox *BeaconsController::defaultBox(int row) const
{
    return ui->bleIdBeaconRecvTableWidget->findChild<QCheckBox *>(QStringLiteral("bleIdBeaconDefEn%1").arg(row));
}

QCheckBox *BeaconsController::eventBox(int row) const
{
    return ui->bleIdBeaconRecvTableWidget->findChild<QCheckBox *>(QStringLiteral("bleIdBeaconEventEn%1").arg(row));
}

// The two switches keep their state and look.
void BeaconsController::reset()
{
    // Emptied cells are no edit: nothing reaches the working copy or the changed set.
    ConfigForm &form = config.pages();
    const bool tracking = form.tracking();
    form.setTracking(false);
    for (int row = 0; row < SlotCount; ++row) {
        modeBox(row)->clear();
        FormBinding::markWidget(modeBox(row), WidgetMark::Normal);
        for (QLineEdit *editor : {distanceEditor(row), uuidEditor(row), majorEditor(row), minorEditor(row)}) {
            editor->clear();
            FormBinding::markWidget(editor, WidgetMark::Normal);
        }
    }
    form.setTracking(tracking);
}

void BeaconsController::updateBleIdValues(QList<BLE_ID_VALUE> values)
{
    auto label = [this](const char *pattern, const QString &slot) {
        return window->findChild<QLabel *>(QString::fromLatin1(pattern).arg(slot));
    };
    for (int slot = 0; slot < SlotCount; ++slot) {
        for (const char *pattern : {"bleBeaconId%1_lbl", "bleBeaconDist%1_lbl"}) {
            if (QLabel *shown = label(pattern, QString::number(slot)))
                shown->clear();
        }
    }
    // A later value for the same slot wins; a slot without labels is ignored.
    for (const BLE_ID_VALUE &value : values) {
        if (QLabel *id = label("bleBeaconId%1_lbl", value.num))
            id->setText(value.beaconId);
        if (QLabel *distance = label("bleBeaconDist%1_lbl", value.num))
            distance->setText(value.distance);
    }
}
