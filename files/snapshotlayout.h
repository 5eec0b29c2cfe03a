#pragma once

#include <QRect>
#include <QSize>

// Where the snapshot viewer puts its widgets for a picture: the dialog of
// 341 x 311 around a 320 x 240 picture grows (or shrinks) by the picture's
// difference, and the buttons and the title close button keep their distance
// to the right and bottom edges.
struct SnapshotLayout
{
    QSize dialog;
    QRect picture;
    QRect saveButton;
    QRect closeButton;
    QRect title;
    QRect titleCloseButton;

    static SnapshotLayout forPicture(const QSize &picture);
};
