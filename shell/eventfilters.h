#pragma once

#include <QObject>

class QWidget;

// Small event filters of the main window's widgets. Each does one thing and
// reports through a signal; the window decides what follows.

// Up and Down keys on the history table page it by one record; the key is
// passed on.
class KeyUpDownEventFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void scrollUp();
    void scrollDown();
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// A wheel turn over the history table pages it, one signal per notch; the
// wheel event itself is consumed.
class MouseWheelEventFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Notches of a vertical angle delta (in eighths of a degree): positive up.
    static int wheelSteps(int angleDelta);
signals:
    void scrollUp();
    void scrollDown();
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Combo boxes inside the CAN tables ignore the wheel, so that scrolling a
// table never changes a value.
class MouseWheelEventFilterCanFilterTypeComboBox : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// A double click on a label copies its text to the clipboard.
class MouseDoubleClickCopyFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Every mouse button press on the watched widget is announced (the second of
// two quick presses, which arrives as a double click, too); the press is
// passed on.
class LogoMouseClickEventFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void mouseClick();
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Every resize of a group box is announced, so that its table and buttons
// can be laid out again.
class ResizeGroupBoxFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void resizeGropBox();
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Lays out a table and its button box inside their group box: the table
// fills the box below its title, the buttons keep their place and size and
// follow the table's bottom edge.
void layoutTableGroupBox(QWidget *box, QWidget *table, QWidget *buttons);

// Shift+Delete in the command line removes the highlighted history entry
// from the combo box (the popup's current row, else the current item).
// Installed on the combo box and on its list view, which takes the keys
// while the list is open.
class DeleteHighlightedItemWhenShiftDelPressedEventFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The command buttons of the title strip show a lighter icon under the mouse.
// Both link buttons follow their "isConnected" property.
class ToolButtonHoverWatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The icon a watched button shows: hovered or not; empty for an unknown
    // button (and for logo_button, which changes its cursor instead).
    static QString iconFor(const QString &buttonName, bool hovered, bool connected);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
