#pragma once

#include <QDialog>

namespace Ui {
class ReloadForm;
}

// Asks whether to restart the tracker. Frameless and modal, dragged by its
// title strip; every way out deletes it (later, through the event loop),
// Escape and the window manager's close as "Отмена".
class ReloadForm : public QDialog
{
    Q_OBJECT

public:
    explicit ReloadForm(QWidget *parent = nullptr);
    ~ReloadForm() override;

    void reject() override;

signals:
    void fullReload();
    // The quick restart ("RESET"); no control of the dialog offers it.
    void fastReload();
    void rebootCancel();

private:
    void restart();
    void cancel();

    Ui::ReloadForm *ui;
    bool answered = false;
};
