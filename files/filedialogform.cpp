#include "files/filedialogform.h"

#include "ui_filedialogform.h"

#include <QPushButton>

FileDialogForm::FileDialogForm(QWidget *parent, const QString &title, const QString &prompt,
                               const QString &initialText, int actionType)
    : QDialog(parent), ui(new Ui::FileDialogForm), initialText(initialText), actionType(actionType)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(title);
    ui->label->setText(prompt);
    ui->lineEdit->setText(initialText);
    ui->okPushButton->setEnabled(false);
    connect(ui->lineEdit, &QLineEdit::textEdited, this, &FileDialogForm::textEdited);
    connect(ui->lineEdit, &QLineEdit::returnPressed, this, &FileDialogForm::accept);
    connect(ui->okPushButton, &QPushButton::clicked, this, &FileDialogForm::accept);
    connect(ui->cancelPushButton, &QPushButton::clicked, this, &FileDialogForm::reject);
    // Closing by the title bar or Escape ends the dialog like Cancel.
    connect(this, &QDialog::rejected, this, &QObject::deleteLater);
}

FileDialogForm::~FileDialogForm()
{
    delete ui;
}

void FileDialogForm::accept()
{
    if (answered) // a second Return before the dialog is gone
        return;
    answered = true;
    emit fNameChanged(initialText, ui->lineEdit->text(), actionType);
    hide();
    deleteLater();
}

void FileDialogForm::textEdited()
{
    ui->okPushButton->setEnabled(ui->lineEdit->text() != initialText);
}
