#include "shell/screenfit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QStyle>

namespace ScreenFit {

QRect fitted(const QRect &geometry, const QMargins &frame, const QRect &available, const QSize &minimum)
{
    const QRect room = available.marginsRemoved(frame);
    QRect result = geometry;
    result.setWidth(qMax(minimum.width(), qMin(geometry.width(), room.width())));
    result.setHeight(qMax(minimum.height(), qMin(geometry.height(), room.height())));
    // Right and bottom edges first, so that the left and top win when the
    // window is larger than the room.
    if (result.right() > room.right())
        result.moveRight(room.right());
    if (result.bottom() > room.bottom())
        result.moveBottom(room.bottom());
    if (result.left() < room.left())
        result.moveLeft(room.left());
    if (result.top() < room.top())
        result.moveTop(room.top());
    return result;
}

namespace {

// The decoration around a window: what the window system reports once it
// is shown, or, before that, a title bar of the style's height.
QMargins frameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    if (frame != inner)
        return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                frame.bottom() - inner.bottom()};
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    return {0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), 0, 0};
}

} // namespace

DialogWatcher::DialogWatcher(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

DialogWatcher::~DialogWatcher()
{
    qApp->removeEventFilter(this);
}

bool DialogWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    auto *dialog = qobject_cast<QDialog *>(watched);
    if (!dialog || !dialog->isWindow())
        return false;
    QScreen *screen = dialog->screen();
    if (!screen)
        return false;
    // move() and pos() place the frame; the window's own rectangle lies
    // inside it by the decoration.
    const QMargins frame = frameOf(dialog);
    const QPoint decoration(frame.left(), frame.top());
    const QRect inner(dialog->pos() + decoration, dialog->size());
    const QRect place = fitted(inner, frame, screen->availableGeometry(), dialog->minimumSize());
    if (place.size() != dialog->size())
        dialog->resize(place.size());
    if (place.topLeft() != inner.topLeft())
        dialog->move(place.topLeft() - decoration);
    return false;
}

} // namespace ScreenFit
