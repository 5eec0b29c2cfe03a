#include "config/modbustable.h"

#include "config/configform.h"
#include "config/devicepagerules.h"
#include "config/fieldcorrections.h"
#include "shell/cellwidgetgrid.h"
#include "shell/eventfilters.h"
#include "shell/formstyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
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

const char kRequestName[] = "modbusReqType_";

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
    // The form's retranslation gives the header its one-line text back.
    table->installEventFilter(this);
    const QVector<QCheckBox *> sendBoxes = build();
    for (int row = 0; row < DevicePageRules::kModbusRows; ++row) {
        const QString group = QStringLiteral("mdb_param_%1").arg(row);
        for (const Editor &editor : kEditors) {
            if (*editor.field == '\0')
                continue;
            BindingRow cell;
            cell.widget = QLatin1String(editor.name) + QString::number(row);
            cell.group = group;
            cell.field = QLatin1String(editor.field);
            cell.kind = FieldKind::Text;
            cell.validator = QLatin1String(editor.pattern);
            cell.ownGroup = true;
            form.binding().bind(cell, table->cellWidget(row, editor.column));
        }
        BindingRow request;
        request.widget = QLatin1String(kRequestName) + QString::number(row);
        request.widgetClass = BindingRow::WidgetClass::ComboBox;
        request.signal = BindingRow::Signal::CurrentIndexChanged;
        request.group = group;
        request.field = QStringLiteral("type");
        request.kind = FieldKind::ComboIntOrZero; // no entry: "0", unless the value read is kept
        request.ownGroup = true;
        form.binding().bind(request, table->cellWidget(row, RequestColumn));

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
    form.addFillHook({QStringLiteral("mdb_param_"), true, [this](const QString &key, const QJsonObject &values) {
        noteClampedAddress(key, values);
    }});
    form.addFillEndHook([this] { storeClampedAddresses(); });
}

// The float column's caption on two lines, as narrow as its editors.
void ModbusTable::showFloatHeader()
{
    if (QTableWidgetItem *header = table->horizontalHeaderItem(FloatColumn))
        header->setText(tr("Точность\nfloat"));
}

bool ModbusTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == table && event->type() == QEvent::LanguageChange) {
        showFloatHeader();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (QWidget *request = table->cellWidget(row, RequestColumn))
                request->setToolTip(tr("Функция Тип регистра Порядок байт"));
        }
    }
    return QObject::eventFilter(watched, event);
}

QVector<QCheckBox *> ModbusTable::build()
{
    QVector<QCheckBox *> sendBoxes;
    CellWidgetGrid::install(table);
    table->setRowCount(DevicePageRules::kModbusRows);
    table->setSortingEnabled(false);
    showFloatHeader();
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
            if (editor.column == AddressColumn)
                connect(edit, &QLineEdit::textChanged, this, [this, row] { addressEdited(row); });
        }

        auto *request = new QComboBox(table->viewport());
        request->setObjectName(QLatin1String(kRequestName) + QString::number(row));
        request->installEventFilter(new MouseWheelEventFilterCanFilterTypeComboBox(request));
        request->setMinimumWidth(100);
        request->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        request->setStyleSheet(QLatin1String(FormStyles::comboBoxCellNormal));
        request->setToolTip(tr("Функция Тип регистра Порядок байт"));
        table->setCellWidget(row, RequestColumn, request);
    }
    table->resizeColumnsToContents();
    table->setColumnWidth(0, 27);
    return sendBoxes;
}

// A device address above the highest one is replaced as it is typed; the
// replacement is a change of the cell like any other (the form rebuilds the
// row's group from the cells it binds).
void ModbusTable::addressEdited(int row)
{
    if (clearing)
        return;
    auto *address = qobject_cast<QLineEdit *>(table->cellWidget(row, AddressColumn));
    const QString clamped = FieldCorrections::applied(QStringLiteral("mdb_param_%1").arg(row), QStringLiteral("devAddr"), address->text());
    if (clamped != address->text())
        address->setText(clamped);
}

// The fill set the row's address cell; an address above the highest one
// shows clamped.
void ModbusTable::noteClampedAddress(const QString &key, const QJsonObject &values)
{
    const int row = DevicePageRules::rowOfKey(key, QStringLiteral("mdb_param_"));
    auto *address = row < 0 || row >= table->rowCount()
                        ? nullptr
                        : qobject_cast<QLineEdit *>(table->cellWidget(row, AddressColumn));
    const QString held = values.value(QLatin1String("devAddr")).toString();
    const QString clamped = FieldCorrections::applied(key, QStringLiteral("devAddr"), held);
    if (!address || clamped == held || clampedRows.contains(row))
        return;
    // An address longer than the cell was cut as it was set: the cell shows the clamped one too.
    if (address->text() != clamped)
        address->setText(clamped);
    clampedRows.append(row);
}

// A clamped address is what the row holds and writes, not the one the
// tracker (or a file) gave: once the fill is done the row is stored with
// what its cells show, the address marked where it differs from the tracker.
void ModbusTable::storeClampedAddresses()
{
    const QVector<int> rows = std::exchange(clampedRows, {});
    for (int row : rows) {
        auto *address = qobject_cast<QLineEdit *>(table->cellWidget(row, AddressColumn));
        form.binding().rememberShown(address->objectName(), address->text());
        form.changeGroup(QStringLiteral("mdb_param_%1").arg(row));
    }
}

void ModbusTable::clear()
{
    // Emptied cells are no edit: nothing reaches the working copy or the changed set.
    const bool tracking = form.tracking();
    form.setTracking(false);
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
    form.setTracking(tracking);
}

void ModbusTable::prepareRow(const QString &key)
{
    const int row = DevicePageRules::rowOfKey(key, QStringLiteral("mdb_param_"));
    auto *request = row < 0 || row >= table->rowCount() ? nullptr
                                                        : qobject_cast<QComboBox *>(table->cellWidget(row, RequestColumn));
    if (!request)
        return;
    const QSignalBlocker quiet(request); // the fill selects the entry next
    // The catalogue's request types, filled only when the box lacks them.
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
        // The column grows to the longest request type.
        QHeaderView *header = table->horizontalHeader();
        header->resizeSection(RequestColumn, qMax(header->sectionSize(RequestColumn), request->sizeHint().width()));
    }
    request->setCurrentIndex(-1);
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
