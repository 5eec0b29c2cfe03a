#pragma once

#include "shell/programdialog.h"

#include <QString>

namespace Ui {
class EraseForm;
}

// Asks which memory of the tracker to erase: settings (EEPROM), black box
// (FLASH), SD card or everything. "Стереть" is enabled once an area is
// chosen. Frameless and window-modal, dragged by its title strip; "Отмена",
// Escape and the window's close are its cancel.
class EraseForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit EraseForm(QWidget *parent = nullptr);
    ~EraseForm() override;

signals:
    void eraseMemory(const QString &area);
    void eraseCancel();

private slots:
    void buttonEnable();

private:
    void erase();

    Ui::EraseForm *ui;
};
