/*
 * Shows a decoded status word on one of two stacked pages and keeps the event and priority masks
 * in step with the check boxes. A derived form hands over its widgets through attach(), then the
 * texts, support mask and server flags are set, and only then can decode() fill a page. Check
 * boxes are found again by object names made from the bit number, so no list of them is kept.
 * Clicks change the masks and end in virtual hooks, through which a derived class can react.
 */
#include "monitor/statusdecoderdialog.h"

#include "shell/framelessdrag.h"

#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

const char kScrollBarStyle[] =
    "QScrollBar::handle:vertical{ background: rgba(61, 108, 138, 77); min-height: 50px; width: 5px; } "
    "QScrollBar::handle:vertical:hover{ background: rgba(61, 108, 138, 255); min-height: 50px; width: 5px; } "
    "QScrollBar:vertical { border: none; background: rgb(193, 200, 211); width: 10px; margin: 0 0 0 0; } "
    "QScrollBar::add-line:vertical { height: 0px; } QScrollBar::sub-line:vertical { height: 0px; } "
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border:none; width: 0; height: 0; "
    "background: white; } QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; "
    "height: 0px; } ";

} // namespace

StatusDecoderDialog::StatusDecoderDialog(QWidget *parent, quint32 statusMask, quint32 priorityMask)
    : ProgramDialog(parent), statusMask(statusMask), priorityMask(priorityMask)
{
    // Qt::Window keeps this a top-level window of its own although it has a parent.
    setWindowFlags((Qt::Window | Qt::FramelessWindowHint) & ~Qt::WindowContextHelpButtonHint);
    FramelessDrag::install(this, 24);
}

// Must run before decode() or clearTable(), which use these pointers without a check. The dialog
// only refers to the widgets and does not take ownership.
void StatusDecoderDialog::attach(QTableWidget *terminal, QTableWidget *lines, QStackedWidget *pages)
{
    terminalTable = terminal;
    lineTable = lines;
    pageStack = pages;
    terminalTable->verticalScrollBar()->setStyleSheet(QLatin1String(kScrollBarStyle));
}

// Only stored: rows already shown stay as they are until the next decode of a terminal code.
void StatusDecoderDialog::setSupportStatusMask(uint statMask)
{
    supportMask = statMask;
    qDebug().noquote() << "Support status mask: " + QString::number(statMask);
}

void StatusDecoderDialog::setServSettings(bool mainEmpty, bool altEmpty, bool thirdEmpty)
{
    servers = {mainEmpty, altEmpty, thirdEmpty};
}

void StatusDecoderDialog::decode(quint32 word, StatusCode::Mode mode)
{
    if (mode == StatusCode::Terminal) {
        pageStack->setCurrentIndex(0);
        // The source is asked on each decode, and one that was not set counts as an empty map,
        // which gives no rows.
        const QMap<int, STATUS_STRUCT> bits = textSource.statusBits ? textSource.statusBits() : QMap<int, STATUS_STRUCT>();
        showTerminalRows(StatusCode::terminalRows(word, bits, supportMask, servers));
        return;
    }
    // Modem and Wi-Fi codes share this page, so the list is emptied and rebuilt each time.
    pageStack->setCurrentIndex(1);
    const auto &lines = mode == StatusCode::Modem ? textSource.modemStatus : textSource.wifiStatus;
    const QMap<int, QString> texts = lines ? lines() : QMap<int, QString>();
    clearTable();
    // Walks the bits itself instead of using setBitTexts, because the colour depends on the bit
    // number, which a plain list of texts no longer carries.
    for (int n = 0; n < 32; ++n) {
        const QString text = texts.value(n);
        if (!((word >> n) & 1u) || text.isEmpty())
            continue;
        const int row = lineTable->rowCount();
        lineTable->insertRow(row);
        auto *item = new QTableWidgetItem(text);
        if (const QColor colour = StatusCode::rowColour(mode, n); colour.isValid())
            item->setBackground(colour);
        lineTable->setItem(row, 0, item);
    }
}

// The first decode builds the rows and their check boxes; later ones only
// change the texts and weights.
void StatusDecoderDialog::showTerminalRows(const QVector<StatusCode::Row> &rows)
{
    if (terminalTable->rowCount() < rows.size())
        terminalTable->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const StatusCode::Row &row = rows.at(r);
        auto *name = new QTableWidgetItem(row.name);
        name->setToolTip(row.toolTip);
        // setItem deletes the item it replaces. The check boxes are cell widgets in columns 2 and
        // 3, so refreshing the texts leaves their state alone.
        terminalTable->setItem(r, 0, name);
        auto *value = new QTableWidgetItem(row.value);
        value->setToolTip(row.toolTip);
        QFont font = value->font();
        font.setBold(row.bold);
        value->setFont(font);
        terminalTable->setItem(r, 1, value);
        addHolders(r, row.bitNumber);
    }
}

// The holder's name marks a bit as done, so calling this on every decode adds its two boxes once.
// Bit 5 gets the holders "bitN_5" and "priorityBitN_5".
void StatusDecoderDialog::addHolders(int row, int bit)
{
    if (terminalTable->findChild<QWidget *>(QStringLiteral("bitN_%1").arg(bit)))
        return;
    const auto makeHolder = [&](const QString &name, int column, void (StatusDecoderDialog::*onClick)()) {
        auto *holder = new QWidget(terminalTable);
        holder->setObjectName(name);
        auto *layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setAlignment(Qt::AlignCenter);
        auto *box = new QCheckBox(holder);
        // The box itself bears the bare bit number, which changePriorityMask reads back from the
        // clicked box.
        box->setObjectName(QString::number(bit));
        layout->addWidget(box);
        // clicked fires for the user but not for setChecked(), so loading a mask into the boxes
        // does not start the change slots.
        connect(box, &QCheckBox::clicked, this, onClick);
        terminalTable->setCellWidget(row, column, holder);
    };
    makeHolder(QStringLiteral("bitN_%1").arg(bit), 2, &StatusDecoderDialog::changeStatusMask);
    makeHolder(QStringLiteral("priorityBitN_%1").arg(bit), 3, &StatusDecoderDialog::changePriorityMask);
}

// Returns null before attach(), for a bit without a row, and for a holder without a box, so
// callers can try all 32 bits.
QCheckBox *StatusDecoderDialog::holderBox(const QString &holderName) const
{
    const QWidget *holder = terminalTable ? terminalTable->findChild<QWidget *>(holderName) : nullptr;
    if (!holder || !holder->layout() || !holder->layout()->itemAt(0))
        return nullptr;
    return qobject_cast<QCheckBox *>(holder->layout()->itemAt(0)->widget());
}

QCheckBox *StatusDecoderDialog::eventBox(int bit) const
{
    return holderBox(QStringLiteral("bitN_%1").arg(bit));
}

QCheckBox *StatusDecoderDialog::priorityBox(int bit) const
{
    return holderBox(QStringLiteral("priorityBitN_%1").arg(bit));
}

// New boxes start unchecked, so this has to run after the rows are built and before the user
// clicks; changeStatusMask reads all boxes and would otherwise clear bits that were never shown as
// set.
void StatusDecoderDialog::setCheckBoxses()
{
    for (int n = 0; n < 32; ++n) {
        if (QCheckBox *box = eventBox(n)) {
            box->setChecked((statusMask >> n) & 1u);
            styleEventBox(box);
        }
    }
}

void StatusDecoderDialog::setPriorityCheckBoxses()
{
    for (int n = 0; n < 32; ++n) {
        if (QCheckBox *box = priorityBox(n)) {
            box->setChecked((priorityMask >> n) & 1u);
            stylePriorityBox(box);
        }
    }
}

// Rebuilds the mask from the boxes, but bits without a box keep their value: with 0x80000001, no
// box for bit 31 and box 0 cleared, the result is 0x80000000.
void StatusDecoderDialog::changeStatusMask()
{
    for (int n = 0; n < 32; ++n) {
        if (QCheckBox *box = eventBox(n)) {
            if (box->isChecked())
                statusMask |= 1u << n;
            else
                statusMask &= ~(1u << n);
            styleEventBox(box);
        }
    }
    eventMaskChanged();
}

// A priority always comes with its event; clearing an event leaves its priority.
void StatusDecoderDialog::changePriorityMask()
{
    // sender() is null when this is called directly and not through a click; the masks then stay
    // as they are and only the hook runs.
    auto *box = qobject_cast<QCheckBox *>(sender());
    if (box) {
        const int n = box->objectName().toInt();
        if (box->isChecked()) {
            priorityMask |= 1u << n;
            if (QCheckBox *event = eventBox(n)) {
                event->setChecked(true);
                // setChecked() raises no click, so the event mask is brought up to date by hand.
                // The priority bit is already set by now, so eventMaskChanged() sees both new
                // values, and priorityMaskChanged() follows later.
                changeStatusMask();
            }
        } else {
            priorityMask &= ~(1u << n);
        }
        stylePriorityBox(box);
    }
    priorityMaskChanged();
}

// Empties the modem and Wi-Fi list only; the terminal table keeps its rows and check boxes.
void StatusDecoderDialog::clearTable()
{
    lineTable->setRowCount(0);
}
