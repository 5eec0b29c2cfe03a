#pragma once

#include "shell/programdialog.h"

#include <QString>

namespace Ui {
class FileDialogForm;
}

// Asks for one name: of a new directory, of a new file, or a new name for an
// entry. OK (or Return in the input) reports the old and the new name with
// the action type; Cancel, Escape and closing end it without a report. OK is
// enabled only while the name differs from the initial one; Return accepts
// whatever is typed.
class FileDialogForm : public ProgramDialog
{
    Q_OBJECT

public:
    FileDialogForm(QWidget *parent, const QString &title, const QString &prompt, const QString &initialText,
                   int actionType);
    ~FileDialogForm() override;

signals:
    void fNameChanged(const QString &oldName, const QString &newName, int actionType);

private:
    void confirm();
    void textEdited();

    Ui::FileDialogForm *ui;
    QString initialText;
    int actionType;
};
