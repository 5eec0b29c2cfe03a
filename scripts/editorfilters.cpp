/*
 * Turns events of the script editor's widgets into signals, icon changes, window opacity or system
 * resizes and moves. FrameResizer installs itself on the whole application and picks out its own
 * window's events; the other filters have to be installed on the objects they watch. The return
 * value matters: true stops an event, false lets it go on to its receiver.
 */
#include "scripts/editorfilters.h"

#include "scripts/editorframe.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>

bool MouseMenuBarFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        emit changeFormSize();
        break;
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            emit menuPressEvent(mouse->x(), mouse->y());
        break;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A move event carries no button of its own, so the held buttons are read; the exact
        // comparison ignores a drag with a second button down.
        if (mouse->buttons() == Qt::LeftButton)
            emit menuMoveEvent(mouse->x(), mouse->y());
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QString ButtonHoverWatcher::iconFor(const QString &buttonName, bool hovered)
{
    struct Icons
    {
        const char *button;
        const char *normal;
        const char *light;
    };
    static const Icons table[] = {
        {"newScriptBtn", ":/pict/svg/new_file.svg", ":/pict/svg/new_file_light.svg"},
        {"openScriptBtn", ":/pict/svg/open_dark.svg", ":/pict/svg/open_light.svg"},
        {"saveScriptBtn", ":/pict/svg/save_dark.svg", ":/pict/svg/save_light.svg"},
        {"buildScriptBtn", ":/pict/svg/build.svg", ":/pict/svg/build_light.svg"},
        {"runScriptBtn", ":/pict/svg/run.svg", ":/pict/svg/run_light.svg"},
        {"stopScriptBtn", ":/pict/svg/stop.svg", ":/pict/svg/stop_light.svg"},
    };
    for (const Icons &icons : table) {
        if (buttonName == QLatin1String(icons.button))
            return QString::fromLatin1(hovered ? icons.light : icons.normal);
    }
    return QString();
}

bool ButtonHoverWatcher::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QToolButton *>(watched);
    if (!button || (event->type() != QEvent::Enter && event->type() != QEvent::Leave))
        return false;
    const QString icon = iconFor(button->objectName(), event->type() == QEvent::Enter);
    if (!icon.isEmpty())
        button->setIcon(QIcon(icon));
    // Enter and Leave stop here, so the button's own handling of them does not run, even for a
    // name that has no icon.
    return true;
}

bool LineClickedFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        // Mouse events of a QTextEdit arrive at its viewport, so the watched object is the
        // viewport, its parent is the view, and pos() is in the coordinates anchorAt expects.
        if (auto *view = qobject_cast<QTextEdit *>(watched->parent())) {
            const QString anchor = view->anchorAt(static_cast<QMouseEvent *>(event)->pos());
            if (!anchor.isEmpty())
                emit lineClicked(anchor.toInt());
        }
    }
    return QObject::eventFilter(watched, event);
}

bool ActiveWindowWatcher::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget && event->type() == QEvent::Paint) {
        if (widget->isActiveWindow())
            widget->setWindowOpacity(1.0);
        else
            emit rePaintEvent();
    }
    return QObject::eventFilter(watched, event);
}

FrameResizer::FrameResizer(QWidget *window) : QObject(window), window(window)
{
    // Mouse events go to the child under the pointer, so a filter on the window alone would miss
    // the band where children cover it.
    qApp->installEventFilter(this);
}

FrameResizer::~FrameResizer()
{
    // Without this a resize cursor still shown would stay over the whole application. The window
    // may already be in its own destruction here, so it is not touched.
    showCursor({});
}

Qt::Edges FrameResizer::edgesAt(const QPoint &globalPos) const
{
    const QSize minimum = window->minimumSize(), maximum = window->maximumSize();
    return EditorFrame::resizeEdges(window->mapFromGlobal(globalPos), window->size(),
                                    minimum.width() != maximum.width(), minimum.height() != maximum.height(),
                                    window->isMaximized());
}

// Override cursors form a stack, so the old one is popped before a new one is pushed; empty edges
// only pop.
void FrameResizer::showCursor(Qt::Edges edges)
{
    // An override cursor beats the text cursors of the editors under the band.
    if (cursorShown)
        QApplication::restoreOverrideCursor();
    cursorShown = edges != Qt::Edges();
    if (cursorShown)
        QApplication::setOverrideCursor(EditorFrame::cursorFor(edges));
}

bool FrameResizer::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress && type != QEvent::Leave)
        return false;
    // Native window objects also pass an application filter and fail the cast; widgets of other
    // windows and dialogs fail the second test.
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != window)
        return false;
    // A child's Leave may only mean that the pointer went on to another widget, so just the
    // window's own clears the cursor.
    if (type == QEvent::Leave) {
        if (widget == window)
            showCursor({});
        return false;
    }
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const Qt::Edges edges = edgesAt(mouse->globalPos());
    if (type == QEvent::MouseMove) {
        if (mouse->buttons() == Qt::NoButton)
            showCursor(edges);
        return false;
    }
    if (mouse->button() != Qt::LeftButton || !window->windowHandle())
        return false;
    // True stops the press before the child under the band gets it; if the system resize cannot
    // start, false lets it through.
    if (edges)
        return window->windowHandle()->startSystemResize(edges);
    // A spot of the window that no child covers moves it like a title bar.
    if (widget == window && !window->isMaximized())
        return window->windowHandle()->startSystemMove();
    return false;
}
