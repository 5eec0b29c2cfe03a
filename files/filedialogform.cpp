/*
 * Builds the name dialog and leads both OK and Return to confirm(), which accepts the dialog first
 * and then reports the old name, the typed name and the action type as it was given.
 */
#include "files/filedialogform.h"

#include "ui_filedialogform.h"

#include <QPushButton>

FileDialogForm::FileDialogForm(QWidget *parent, const QString &title, const QString &prompt,
                               const QString &initialText, int actionType)
    : ProgramDialog(parent), ui(new Ui::FileDialogForm), initialText(initialText), actionType(actionType)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(title);
    ui->label->setText(prompt);
    ui->lineEdit->setText(initialText);
    // The input still equals initialText here, and setText() does not emit textEdited, so OK stays
    // disabled until the user types.
    ui->okPushButton->setEnabled(false);
    connect(ui->lineEdit, &QLineEdit::textEdited, this, &FileDialogForm::textEdited);
    connect(ui->lineEdit, &QLineEdit::returnPressed, this, &FileDialogForm::confirm);
    connect(ui->okPushButton, &QPushButton::clicked, this, &FileDialogForm::confirm);
    connect(ui->cancelPushButton, &QPushButton::clicked, this, &QDialog::reject);
}

FileDialogForm::~FileDialogForm()
{
    delete ui;
}

void FileDialogForm::confirm()
{
    if (answered()) // a second Return before the dialog is gone
        return;
    accept();
    emit fNameChanged(initialText, ui->lineEdit->text(), actionType);
}

void FileDialogForm::textEdited()
{
    // Typing back to the start disables OK again: from "a.txt", "a.tx" enables it and "a.txt"
    // disables it.
    ui->okPushButton->setEnabled(ui->lineEdit->text() != initialText);
}
