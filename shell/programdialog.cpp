#include "shell/programdialog.h"

ProgramDialog::ProgramDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void ProgramDialog::done(int result)
{
    if (answeredOnce || (result == Rejected && !cancelAllowed))
        return;
    answeredOnce = true;
    QDialog::done(result); // with WA_DeleteOnClose it deletes the dialog later
}

void ProgramDialog::setVisible(bool visible)
{
    // A dialog that deletes itself answers once in its life.
    if (visible && !isVisible() && keptByOwner())
        answeredOnce = false;
    QDialog::setVisible(visible);
}

void ProgramDialog::keepForOwner()
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}
