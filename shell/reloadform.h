#pragma once

#include "shell/programdialog.h"

namespace Ui {
class ReloadForm;
}

// Asks whether to restart the tracker. Frameless and modal, dragged by its
// title strip; "Отмена", Escape and the window's close are its cancel.
class ReloadForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit ReloadForm(QWidget *parent = nullptr);
    ~ReloadForm() override;

signals:
    void fullReload();
    // The quick restart ("RESET"); no control of the dialog offers it.
    void fastReload();
    void rebootCancel();

private:
    Ui::ReloadForm *ui;
};
