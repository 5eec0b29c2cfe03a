/*
 * Shows one byte as a value label with a row of eight bit labels above it and turns label presses
 * into a selection. One event filter serves the nine labels and hands the pressed label's object
 * name to bitClicked, which toggles the selection and then reports the mask. New data arrives
 * through setByte or updateByte; updateByte compares it with the label texts, which serve as the
 * record of the previous value.
 */
#include "can/byteitem.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

// The plain styles carry no colour and serve only for creation. From the first updateByte on, the
// value label gets black or red each time, so a red value turns black again with the first
// unchanged frame.
const char kByteStyle[] = "font: 9pt \"Courier New\";";
const char kByteSame[] = "font: 9pt \"Courier New\"; color: rgb(0, 0, 0);";
const char kByteChanged[] = "font: 9pt \"Courier New\"; color: rgb(255, 0, 0);";
const char kBitStyle[] = "font: 7pt \"Courier New\";";
const char kBitSame[] = "font: 7pt \"Courier New\"; color: rgb(0, 0, 0);";
const char kBitToOne[] = "font: 7pt \"Courier New\"; color: rgb(255, 0, 0);";
const char kBitToZero[] = "font: 7pt;  color: rgb(255, 0, 0);";

// The byte's text as a number: hexadecimal with or without "0x", low 8 bits;
// 0 when it does not read.
uint byteValue(const QString &text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 16);
    return ok ? value & 0xFF : 0;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const char *style, QSize size)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setStyleSheet(QLatin1String(style));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Equal minimum and maximum pin the size, so a new text cannot shift the layout.
    label->setMinimumSize(size);
    label->setMaximumSize(size);
    label->setFrameShape(QFrame::NoFrame);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

bool MouseClickEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        emit objClicked(watched->objectName());
        // Returning true ends delivery here: the label itself does not receive the press.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

ByteItem::ByteItem(QWidget *parent)
    : QWidget(parent)
{
    setGeometry(0, 0, 140, 46);
    auto *widgetLayout = new QGridLayout(this);
    widgetLayout->setContentsMargins(2, 0, 2, 0);
    auto *byteLayout = new QGridLayout;
    auto *bitsLayout = new QHBoxLayout;
    bitsLayout->setSpacing(1);

    byteLabel = makeLabel(this, QStringLiteral("byteLabel"), QStringLiteral("0x00"), kByteStyle, QSize(28, 12));
    byteLayout->addWidget(byteLabel, 0, 0);
    bitLabels.resize(8);
    // Created from bit 7 down so that the most significant bit stands leftmost, while the vector
    // stays indexed by bit number.
    for (int bit = 7; bit >= 0; --bit) {
        QLabel *label = makeLabel(this, QString::number(bit), QStringLiteral("0"), kBitStyle, QSize(bitSize, bitSize));
        label->hide();
        bitsLayout->addWidget(label);
        bitLabels[bit] = label;
    }
    widgetLayout->addLayout(bitsLayout, 0, 0);
    widgetLayout->addLayout(byteLayout, 1, 0);

    auto *clicks = new MouseClickEventFilter(this);
    byteLabel->installEventFilter(clicks);
    for (QLabel *label : qAsConst(bitLabels))
        label->installEventFilter(clicks);
    connect(clicks, &MouseClickEventFilter::objClicked, this, &ByteItem::bitClicked);
}

bool ByteItem::isSelected() const
{
    // The frame of the value label is the only record of the selection, so changing that frame
    // elsewhere would also change the state.
    return byteLabel->frameShape() == QFrame::Panel;
}

QLabel *ByteItem::label(int bit) const
{
    // A bit above 7 gives a null pointer, since value() returns a default for an index out of
    // range.
    return bit < 0 ? byteLabel : bitLabels.value(bit);
}

void ByteItem::setByteInfo(QString _id, int _num)
{
    id = _id;
    byteNum = _num;
}

void ByteItem::setByte(QString byte)
{
    byteLabel->setText(byte);
    const uint value = byteValue(byte);
    for (int bit = 0; bit < 8; ++bit) {
        if (value & (1u << bit))
            bitLabels[bit]->setText(QStringLiteral("1"));
    }
}

void ByteItem::updateByte(QString byte)
{
    // The comparison is between texts, not numbers: "0x0F" after "0x0f" counts as a change.
    if (byteLabel->text() == byte) {
        byteLabel->setStyleSheet(QLatin1String(kByteSame));
    } else {
        byteLabel->setText(byte);
        byteLabel->setStyleSheet(QLatin1String(kByteChanged));
    }
    if (!isSelected())
        return;
    // With bits showing 0x05, a new 0x04 turns bit 0 to "0" in red and leaves the other seven in
    // black.
    const uint value = byteValue(byte);
    for (int bit = 0; bit < 8; ++bit) {
        QLabel *label = bitLabels[bit];
        const QString text = (value & (1u << bit)) ? QStringLiteral("1") : QStringLiteral("0");
        if (label->text() == text) {
            label->setStyleSheet(QLatin1String(kBitSame));
        } else {
            label->setText(text);
            label->setStyleSheet(QLatin1String(text == QLatin1String("1") ? kBitToOne : kBitToZero));
        }
    }
}

void ByteItem::setSelected(bool selected)
{
    byteLabel->setFrameShape(selected ? QFrame::Panel : QFrame::NoFrame);
    for (QLabel *label : qAsConst(bitLabels)) {
        label->setFrameShape(selected ? QFrame::Panel : QFrame::NoFrame);
        label->setVisible(selected);
    }
    // Set before the signal, so a receiver that reads byteMask() or isSelected() already sees the
    // new state.
    mask = selected ? 0xFF : 0x00;
    emit resizeCanScanTable();
}

void ByteItem::bitClicked(QString objName)
{
    // Only the value label toggles; a press on a bit label reports the current mask again. The
    // mask is sent from here and not from setSelected, which is what lets deselect() stay silent
    // about it.
    if (objName == QLatin1String("byteLabel") && findChild<QLabel *>(objName))
        setSelected(!isSelected());
    emit updateByteMask(id, byteNum, mask);
}

void ByteItem::deselect()
{
    // The check keeps an unselected byte from emitting resizeCanScanTable for nothing.
    if (isSelected())
        setSelected(false);
}
