#pragma once

#include <QObject>
#include <QString>
#include <QVector>
#include <QWidget>

class QLabel;

// A left-button press on a watched label is announced with the label's
// object name and consumed; every other event passes on.
class MouseClickEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void objClicked(QString objName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// One data byte of a scanned CAN message: its value as text, red when a new
// frame changed it, and, while the user has selected it by a click on the
// value, its eight bits above the value. Each click reports the byte's mask
// (255 selected, 0 not) for the scanner's value.
class ByteItem : public QWidget
{
    Q_OBJECT

public:
    static constexpr int bitSize = 11;

    explicit ByteItem(QWidget *parent = nullptr);

    bool isSelected() const;
    uchar byteMask() const { return mask; }
    QString canId() const { return id; }
    int byteNumber() const { return byteNum; }
    // The label of bit n (0 = least significant), or of the value (-1).
    QLabel *label(int bit) const;

public slots:
    void setByteInfo(QString _id, int _num);
    void setByte(QString byte);
    void updateByte(QString byte);
    void bitClicked(QString objName);
    // Shows the byte unselected without reporting a mask (the scanner has
    // taken it out of a selection).
    void deselect();

signals:
    void updateByteMask(QString canId, int byteNum, uchar mask);
    void resizeCanScanTable();

private:
    void setSelected(bool selected);

    QLabel *byteLabel = nullptr;
    QVector<QLabel *> bitLabels; // index = bit number
    QString id;
    int byteNum = -1;
    uchar mask = 0;
};
