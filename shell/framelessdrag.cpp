/*
 * Moves a frameless dialog by filtering its own mouse events: a left press inside the handle
 * stores the grab point, and later moves shift the dialog by the pointer's distance from it. The
 * filter returns false for every event, so the dialog still handles them itself.
 */
#include "shell/framelessdrag.h"

#include <QMouseEvent>
#include <QWidget>

FramelessDrag *FramelessDrag::install(QWidget *dialog, int bandHeight)
{
    return new FramelessDrag(dialog, bandHeight);
}

FramelessDrag::FramelessDrag(QWidget *dialog, int bandHeight)
    : QObject(dialog), dialog(dialog), bandHeight(bandHeight)
{
    dialog->installEventFilter(this);
}

bool FramelessDrag::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != dialog)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton && inBand(press->pos().y())) {
            pressPos = press->pos();
            dragEnabled = true;
        } else {
            dragEnabled = false;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto *move = static_cast<QMouseEvent *>(event);
        // Positions are relative to the dialog: grabbed at x = 10 with the pointer now at x = 13,
        // it moves 3 pixels right, which puts the grab point back under the pointer.
        if (dragEnabled && (move->buttons() & Qt::LeftButton) && inBand(move->pos().y()))
            dialog->move(dialog->pos() + move->pos() - pressPos);
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            dragEnabled = true;
        return false;
    default:
        return false;
    }
}
