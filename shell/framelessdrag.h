#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

// Lets the user drag a frameless dialog with the left mouse button. With a
// band height, only a press inside the top band (the dialog's own title
// strip) starts a drag, and a press anywhere else (or with another button)
// blocks dragging until the left button is released; without one, the whole
// dialog is a handle.
class FramelessDrag : public QObject
{
    Q_OBJECT

public:
    // Installs the handler on `dialog` (it becomes the handler's parent).
    static FramelessDrag *install(QWidget *dialog, int bandHeight = 0);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FramelessDrag(QWidget *dialog, int bandHeight);
    bool inBand(int y) const { return bandHeight <= 0 || y < bandHeight; }

    QWidget *dialog;
    int bandHeight;
    QPoint pressPos;
    bool dragEnabled = true;
};
