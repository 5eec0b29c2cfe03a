#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

// Dialogs open inside the screen: their title bar (the top of their frame)
// on it, and no larger than it where they can shrink.
namespace ScreenFit {

// Where a window goes. `geometry` is the window's own rectangle, `frame`
// the width of the decoration around it (the title bar is its top),
// `available` the screen's room and `minimum` the window's minimum size.
// The window shrinks to the room where its minimum allows and moves the
// least that puts its frame inside the room; a window larger than the
// room keeps its top left corner (title bar and close button) on it.
QRect fitted(const QRect &geometry, const QMargins &frame, const QRect &available, const QSize &minimum);

// Fits every dialog and message box to its screen as it is shown, while the
// watcher lives (an application-wide event filter).
class DialogWatcher : public QObject
{
public:
    explicit DialogWatcher(QObject *parent = nullptr);
    ~DialogWatcher() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace ScreenFit
