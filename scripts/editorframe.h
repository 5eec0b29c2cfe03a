#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

// The frameless script editor's own frame, without widgets: where its three
// buttons and the drag strip lie over the menu bar row, and which borders a
// point of the 8-pixel resize band grabs.
namespace EditorFrame {

constexpr int rowHeight = 21;  // the menu bar row
constexpr int stripLeft = 220; // the menu titles keep the row's left part
constexpr int resizeBand = 8;

struct Layout
{
    QRect minimizeButton;
    QRect maximizeButton;
    QRect closeButton;
    QRect dragStrip;
};

Layout layoutFor(int windowWidth);

// The borders that a press at `pos` (window coordinates) resizes: the 8-pixel
// band along each border a window may be resized across, corners where two
// bands meet. No edges while maximised.
Qt::Edges resizeEdges(const QPoint &pos, const QSize &size, bool resizableAcross, bool resizableUpDown,
                      bool maximised);

Qt::CursorShape cursorFor(Qt::Edges edges);

} // namespace EditorFrame
