/*
 * Computes the frame's geometry in functions that keep no state. The edges from resizeEdges serve
 * both the resize itself and, through cursorFor, the cursor that announces it, so the two agree.
 */
#include "scripts/editorframe.h"

namespace EditorFrame {

// Places the buttons from the right: at width 800 they start at 779, 758 and 737, and the strip
// covers 220 to 736.
Layout layoutFor(int windowWidth)
{
    Layout layout;
    layout.closeButton = QRect(windowWidth - rowHeight, 0, rowHeight, rowHeight);
    layout.maximizeButton = QRect(windowWidth - 2 * rowHeight, 0, rowHeight, rowHeight);
    layout.minimizeButton = QRect(windowWidth - 3 * rowHeight, 0, rowHeight, rowHeight);
    layout.dragStrip = QRect(stripLeft, 0, windowWidth - 3 * rowHeight - stripLeft, rowHeight);
    return layout;
}

Qt::Edges resizeEdges(const QPoint &pos, const QSize &size, bool resizableAcross, bool resizableUpDown,
                      bool maximised)
{
    Qt::Edges edges;
    if (maximised || !QRect(QPoint(0, 0), size).contains(pos))
        return edges;
    if (resizableAcross) {
        // At width 100 the left band is x 0 to 7 and the right one 92 to 99; where they overlap
        // the left wins.
        if (pos.x() < resizeBand)
            edges |= Qt::LeftEdge;
        else if (pos.x() >= size.width() - resizeBand)
            edges |= Qt::RightEdge;
    }
    if (resizableUpDown) {
        if (pos.y() < resizeBand)
            edges |= Qt::TopEdge;
        else if (pos.y() >= size.height() - resizeBand)
            edges |= Qt::BottomEdge;
    }
    return edges;
}

Qt::CursorShape cursorFor(Qt::Edges edges)
{
    const bool left = edges & Qt::LeftEdge, right = edges & Qt::RightEdge;
    const bool top = edges & Qt::TopEdge, bottom = edges & Qt::BottomEdge;
    // Corners come first, since a corner also passes the single-side tests below.
    if ((left && top) || (right && bottom))
        return Qt::SizeFDiagCursor;
    if ((right && top) || (left && bottom))
        return Qt::SizeBDiagCursor;
    if (left || right)
        return Qt::SizeHorCursor;
    if (top || bottom)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

} // namespace EditorFrame
