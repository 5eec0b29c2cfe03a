#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// The small event filters of the script editor's window and dialogs. Each
// does one thing and reports through a signal; the window decides the rest.

// The drag strip over the editor's menu bar row: a double click (any button)
// asks to maximise or restore, a left press and moves with the left button
// drag the window. Events always go on.
class MouseMenuBarFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void changeFormSize();
    void menuPressEvent(int x, int y);
    void menuMoveEvent(int x, int y);
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The editor's tool buttons show a light icon under the mouse.
class ButtonHoverWatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The icon of a tool button by its object name; empty for an unknown one.
    static QString iconFor(const QString &buttonName, bool hovered);
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// A double click on a compiler message of the build log reports the line
// number the message links to; the click still selects as usual.
class LineClickedFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void lineClicked(int line);
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The find dialog painted while another window is active: it then turns
// translucent.
class ActiveWindowWatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void rePaintEvent();
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Resizing the frameless editor by an 8-pixel band along its border, and
// moving it by its uncovered spots, through the window system
// (QWindow::startSystemResize / startSystemMove). Watches every widget of
// the window; shows the resize cursor over the band.
class FrameResizer : public QObject
{
    Q_OBJECT
public:
    explicit FrameResizer(QWidget *window);
    ~FrameResizer() override;
protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
private:
    void showCursor(Qt::Edges edges);
    Qt::Edges edgesAt(const QPoint &globalPos) const;

    QWidget *window;
    bool cursorShown = false;
};
