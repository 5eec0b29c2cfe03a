#include "config/modbustable.h"

#include "config/configform.h"
#include "config/devicepagerules.h"
#include "shell/eventfilters.h"
#include "shell/formstyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableWidget>

namespace {

enum Column { ValueColumn = 1, SendColumn = 2, AddressColumn = 3, RequestColumn = 4, FloatColumn = 5,
              RegisterColumn = 6, FormulaColumn = 7, DescriptionColumn = 8 };

constexpr int kSendNumber = 119; // the transmit mask "mdb_send_params"

struct Editor
{
    Column column;
    const char *name;   // object name before the row number
    const char *field;  // empty: the editor stores nothing
    int width;
    int length;
    const char *pattern;
};

// The line edits of a row. "Точность float" stores nothing on the tracker:
// its editor stays disabled so that nothing typed is silently lost.
const Editor kEditors[] = {
    {AddressColumn, "modbusDevAddr_", "devAddr", 55, 3, "\\d+"},
    {FloatColumn, "modbusFloatAccur_", "", 57, 1, "[0-8]+"},
    {RegisterColumn, "modbusStartAddr_", "regAddr", 57, 5, "\\d+"},
    {FormulaColumn, "modbusFormula_", "formula", 100, 10, "[0-9XxBbVv+\\-\\*/\\(\\)\\.\\^\\%]+|^$"},
    {DescriptionColumn, "modbusDescription_", "description", 100, 10, "[0-9a-zA-Z]+|^$"},
};

} // namespace

ModbusTable::ModbusTable(QTableWidget *table, ConfigForm &form, std::function<QStringList()> requestTypes,
                         QObject *parent)
    : QObject(parent), table(table), form(form), requestTypes(std::move(requestTypes))
{
    const QVector<QCheckBox *> sendBoxes = build();
    for (int row = 0; row < DevicePageRules::kModbusRows; ++row) {
        BindingRow send;
        send.widget = QStringLiteral("modbusSend_%1").arg(row);
        send.widgetClass = BindingRow::WidgetClass::CheckBox;
        send.number = kSendNumber;
        send.signal = BindingRow::Signal::Toggled;
        send.group = QStringLiteral("mdb_send_params");
        send.field = QStringLiteral("mask");
        send.kind = FieldKind::MaskBit;
        send.arg = row;
        form.binding().bind(send, sendBoxes.at(row));
    }
}

QVector<QCheckBox *> ModbusTable::build()
{
    QVector<QCheckBox *> sendBoxes;
    table->setRowCount(DevicePageRules::kModbusRows);
    table->setSortingEnabled(false);
    if (QTableWidgetItem *header = table->horizontalHeaderItem(FloatColumn))
        header->setText(tr("Точность\nfloat"));
    for (int row = 0; row < DevicePageRules::kModbusRows; ++row) {
        // Cells are made on the viewport, where the table keeps them, and in
        // their normal style: neither moves nor polishes them a second time.
        auto *holder = new QWidget(table->viewport());
        auto *layout = new QHBoxLayout(holder);
        auto *send = new QCheckBox(holder);
        send->setStyleSheet(QLatin1String(FormStyles::checkBoxNormal));
        send->setObjectName(QStringLiteral("modbusSend_%1").arg(row));
        sendBoxes.append(send);
        layout->addWidget(send);
        layout->setAlignment(Qt::AlignCenter);
        layout->setContentsMargins(0, 0, 0, 0);
        table->setCellWidget(row, SendColumn, holder);

        for (const Editor &editor : kEditors) {
            auto *edit = new QLineEdit(table->viewport());
            edit->setObjectName(QLatin1String(editor.name) + QString::number(row));
            edit->setAlignment(Qt::AlignCenter);
            edit->setMaximumWidth(editor.width);
            edit->setMaxLength(editor.length);
            edit->setFrame(false);
            edit->setStyleSheet(QLatin1String(FormStyles::cellNormal));
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(editor.pattern)), edit));
            if (*editor.field == '\0')
                edit->setEnabled(false);
            table->setCellWidget(row, editor.column, edit);
            connect(edit, &QLineEdit::textChanged, this, [this, row] { rowEdited(row); });
        }

        auto *request = new QComboBox(table->viewport());
        request->setObjectName(QStringLiteral("modbusReqType_%1").arg(row));
        request->installEventFilter(new MouseWheelEventFilterCanFilterTypeComboBox(request));
        request->setMinimumWidth(100);
        request->setStyleSheet(QLatin1String(FormStyles::comboBoxCellNormal));
        request->setToolTip(tr("Функция Тип регистра Порядок байт"));
        table->setCellWidget(row, RequestColumn, request);
        connect(request, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, row] { rowEdited(row); });
    }
    table->resizeColumnsToContents();
    table->setColumnWidth(0, 27);
    return sendBoxes;
}

void ModbusTable::rowEdited(int row)
{
    if (clearing)
        return;
    auto *address = qobject_cast<QLineEdit *>(table->cellWidget(row, AddressColumn));
    if (const auto clamped = DevicePageRules::clampedModbusAddress(address->text())) {
        address->setText(*clamped); // runs this again with the clamped address
        return;
    }
    const QString group = QStringLiteral("mdb_param_%1").arg(row);
    QStringList keyValues;
    bool changed = false;
    const auto compare = [&](QWidget *cell, const QString &field, const QString &value, bool combo) {
        keyValues << field << value;
        const bool differs = form.document().differsFromRead(group, field, value);
        changed = changed || differs;
        using namespace FormStyles;
        const char *style = combo ? (differs ? comboBoxCellChanged : comboBoxCellNormal)
                                  : (differs ? cellChanged : cellNormal);
        FormStyles::apply(cell, style);
    };
    compare(address, QStringLiteral("devAddr"), address->text(), false);
    auto *request = qobject_cast<QComboBox *>(table->cellWidget(row, RequestColumn));
    compare(request, QStringLiteral("type"), QString::number(request->currentData().toInt()), true);
    for (const Editor &editor : kEditors) {
        if (editor.column == AddressColumn || *editor.field == '\0')
            continue;
        auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(row, editor.column));
        compare(edit, QLatin1String(editor.field), edit->text(), false);
    }
    form.storeGroup(group, keyValues, changed);
}

void ModbusTable::clear()
{
    clearing = true;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (const Editor &editor : kEditors) {
            if (auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(row, editor.column))) {
                edit->clear();
                FormStyles::apply(edit, FormStyles::cellNormal);
            }
        }
        if (auto *request = qobject_cast<QComboBox *>(table->cellWidget(row, RequestColumn))) {
            request->clear();
            FormStyles::apply(request, FormStyles::comboBoxCellNormal);
        }
    }
    clearing = false;
}

void ModbusTable::fillRow(const QString &key, const QJsonObject &values)
{
    const int row = DevicePageRules::rowOfKey(key, QStringLiteral("mdb_param_"));
    if (row < 0 || row >= table->rowCount())
        return;
    // The editors are set quietly and the row is stored once, from what they
    // show at the end, instead of once per editor and combo box entry.
    QVector<QWidget *> quiet;
    for (int column = AddressColumn; column <= DescriptionColumn; ++column) {
        if (QWidget *cell = table->cellWidget(row, column)) {
            if (!cell->signalsBlocked()) {
                cell->blockSignals(true);
                quiet.append(cell);
            }
        }
    }
    const auto setText = [&](Column column, const char *field) {
        if (auto *edit = qobject_cast<QLineEdit *>(table->cellWidget(row, column)))
            edit->setText(values.value(QLatin1String(field)).toString());
    };
    setText(AddressColumn, "devAddr");
    if (auto *request = qobject_cast<QComboBox *>(table->cellWidget(row, RequestColumn))) {
        // The catalogue's request types, filled when the box lacks them.
        QVector<QPair<QString, QString>> entries;
        for (const QString &entry : requestTypes()) {
            const QStringList parts = entry.split(QLatin1Char(':'));
            entries.append({parts.value(0), parts.value(1)});
        }
        bool same = request->count() == entries.size();
        for (int i = 0; same && i < entries.size(); ++i)
            same = request->itemText(i) == entries.at(i).first && request->itemData(i) == QVariant(entries.at(i).second);
        if (!same) {
            request->clear();
            for (const auto &entry : qAsConst(entries))
                request->addItem(entry.first, entry.second);
        }
        bool ok = false;
        const int type = values.value(QLatin1String("type")).toString().toInt(&ok);
        request->setCurrentIndex(ok ? request->findData(QString::number(type)) : -1);
    }
    setText(RegisterColumn, "regAddr");
    setText(FormulaColumn, "formula");
    setText(DescriptionColumn, "description");
    for (QWidget *cell : qAsConst(quiet))
        cell->blockSignals(false);
    rowEdited(row);
}

void ModbusTable::showValues(const QMap<int, QString> &values)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QTableWidgetItem *item = table->item(row, ValueColumn))
            item->setText(QString());
    }
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (it.key() < 0 || it.key() >= table->rowCount())
            continue;
        if (QTableWidgetItem *item = table->item(it.key(), ValueColumn)) {
            qDebug().noquote() << QStringLiteral("MDB param num: %1 value: %2").arg(it.key()).arg(it.value());
            item->setText(it.value());
        } else {
            table->setItem(it.key(), ValueColumn, new QTableWidgetItem(it.value()));
        }
    }
}
