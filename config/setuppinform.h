#pragma once

#include "shell/programdialog.h"

class QLineEdit;

// The small frameless dialog in which the user types a new PIN for one SIM
// card (4 to 8 digits). It hands the PIN over once; "Отмена", Escape and the
// window's close are its cancel.
class SetupPinForm : public ProgramDialog
{
    Q_OBJECT

public:
    SetupPinForm(QWidget *parent, int simNum);

    QLineEdit *pinLine() const { return line; }

signals:
    void setPin(QString pin, uchar simNum);
    void cancelSetPin(uchar simNum);

private:
    void confirm();

    QLineEdit *line;
    uchar sim = 0;
};
