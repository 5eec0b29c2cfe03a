#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class EraseForm;
}

// Asks which memory of the tracker to erase: settings (EEPROM), black box
// (FLASH), SD card or everything. "Стереть" is enabled once an area is
// chosen. Frameless and window-modal, dragged by its title strip; every way
// out deletes it (later, through the event loop), Escape and the window
// manager's close as "Отмена".
class EraseForm : public QDialog
{
    Q_OBJECT

public:
    explicit EraseForm(QWidget *parent = nullptr);
    ~EraseForm() override;

    void reject() override;

signals:
    void eraseMemory(const QString &area);
    void eraseCancel();

private slots:
    void buttonEnable();

private:
    void erase();
    void cancel();

    Ui::EraseForm *ui;
    bool answered = false;
};
