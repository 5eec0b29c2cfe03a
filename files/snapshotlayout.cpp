/*
 * Places the viewer's widgets by fixed offsets from the picture size: a 640 x 480 picture gives a
 * 661 x 551 dialog with the save button at (475, 520).
 */
#include "files/snapshotlayout.h"

SnapshotLayout SnapshotLayout::forPicture(const QSize &picture)
{
    const int width = 341 + picture.width() - 320;
    const int height = 311 + picture.height() - 240;
    SnapshotLayout layout;
    layout.dialog = QSize(width, height);
    layout.picture = QRect(QPoint(10, 30), picture);
    layout.saveButton = QRect(width - 186, height - 31, 75, 23);
    layout.closeButton = QRect(width - 91, height - 31, 75, 23);
    layout.title = QRect(0, 0, width, 24);
    layout.titleCloseButton = QRect(width - 21, 1, 22, 22);
    return layout;
}
