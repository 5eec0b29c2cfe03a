#include "monitor/blesensorscontroller.h"

#include "config/configcontroller.h"
#include "config/configform.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "monitor/blescancontroller.h"
#include "monitor/tablegroups.h"
#include "shell/eventfilters.h"
#include "shell/formstyles.h"
#include "shell/mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

enum Column { NumberColumn, TypeColumn, MacColumn, LevelColumn, TempColumn, FirstParamColumn };
constexpr int ParamCount = 8;

QString groupOf(int row)
{
    return QStringLiteral("llsble_%1").arg(row);
}

QTableWidgetItem *centred(const QString &text = QString())
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// An editor with its input mask shows ":::::" when empty: that is no MAC.
QString macText(const QLineEdit *editor)
{
    const QString text = editor->text();
    return QString(text).remove(QLatin1Char(':')).isEmpty() ? QString() : text;
}

} // namespace

BleSensorsController::BleSensorsController(const WindowContext &context, ConfigController &config,
                                           BleScanController &bleScan)
    : FeatureController(context, QStringLiteral("bleSensors")),
      config(config),
      bleScan(bleScan)
{
    QTableWidget *table = ui->bleSensorsTableWidget;
    auto *wheelFilter = new MouseWheelEventFilterCanFilterTypeComboBox(this);
    for (int row = 0; row < SlotCount; ++row) {
        table->insertRow(row);
        table->setItem(row, NumberColumn, centred(QString::number(row)));

        // Cells are made on the viewport, where the table keeps them, and in
        // their normal style: neither moves nor polishes them a second time.
        auto *mac = new QLineEdit(table->viewport());
        mac->setInputMask(QStringLiteral("HH:HH:HH:HH:HH:HH"));
        mac->setFrame(false);
        mac->setMaxLength(17);
        mac->setStyleSheet(QLatin1String(FormStyles::cellNormal));
        mac->setObjectName(QStringLiteral("mac%1").arg(row));
        table->setCellWidget(row, MacColumn, mac);

        auto *type = new QComboBox(table->viewport());
        type->installEventFilter(wheelFilter);
        type->setMinimumWidth(220);
        type->setStyleSheet(QLatin1String(FormStyles::comboBoxCellNormal));
        type->setObjectName(QStringLiteral("sensType%1").arg(row));
        table->setCellWidget(row, TypeColumn, type);

        for (int column = LevelColumn; column < FirstParamColumn + ParamCount; ++column)
            table->setItem(row, column, centred());
    }
    table->resizeColumnsToContents();
}

void BleSensorsController::wire()
{
    connect(link, &DeviceInterface::updateBleSensors, this, &BleSensorsController::updateBleSensors);
    connect(&bleScan, &BleScanController::macAssigned, this, &BleSensorsController::assignMac);
    // Numbers 57 to 64 rebuild one sensor's group each.
    for (int row = 0; row < SlotCount; ++row) {
        ConfigForm::ChangeHooks hooks;
        hooks.rebuild = [this, row] { rebuildRow(row); };
        config.pages().setChangeHooks(FirstSensorNumber + row, hooks);
    }
    for (int row = 0; row < SlotCount; ++row) {
        connect(macEditor(row), &QLineEdit::textChanged, this, &BleSensorsController::cellChanged);
        connect(typeBox(row), qOverload<int>(&QComboBox::currentIndexChanged), this,
                &BleSensorsController::cellChanged);
    }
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
    return ui->bleSensorsTableWidget->isRowHidden(4) ? 4 : SlotCount;
}

void BleSensorsController::cellChanged()
{
    // Before the first read (type lists filled at model set-up) there is
    // nothing an edit could differ from.
    if (clearing || !sender() || !config.pages().tracking())
        return;
    rebuildRow(TableGroups::rowOf(sender()->objectName()));
}

void BleSensorsController::rebuildRow(int row)
{
    const QString group = groupOf(row);
    TableGroups::Group rebuilt([this, &group](const QString &field) { return config.getCurConfigParam(group, field); });
    if (QLineEdit *mac = macEditor(row))
        rebuilt.add(QStringLiteral("mac"), macText(mac), mac);
    if (QComboBox *type = typeBox(row))
        rebuilt.add(QStringLiteral("type"), QString::number(type->currentData().toInt()), type);
    TableGroups::store(config, group, rebuilt);
}

void BleSensorsController::assignMac(int slot, const QString &mac)
{
    QLineEdit *editor = macEditor(slot);
    if (!editor)
        return;
    // Only this slot's group (its own number): rebuilding the others would
    // put the groups of slots the model lacks into the changed set.
    editor->setText(mac);
    config.pages().changeConfig(FirstSensorNumber + slot);
}

void BleSensorsController::reset()
{
    clearing = true;
    for (int row = 0; row < SlotCount; ++row) {
        macEditor(row)->clear();
        TableGroups::markNormal(macEditor(row));
        typeBox(row)->clear();
        TableGroups::markNormal(typeBox(row));
    }
    clearing = false;
}

// Values the answer no longer carries disappear.
void BleSensorsController::updateBleSensors(QMap<int, QString> fuels, QMap<int, QString> temps,
                                            QMap<int, QString> bleParams)
{
    QTableWidget *table = ui->bleSensorsTableWidget;
    for (int row = 0; row < usedRows(); ++row) {
        table->item(row, LevelColumn)->setText(fuels.value(row));
        table->item(row, TempColumn)->setText(temps.value(row));
        for (int param = 0; param < ParamCount; ++param)
            table->item(row, FirstParamColumn + param)->setText(bleParams.value(row * ParamCount + param));
    }
}
