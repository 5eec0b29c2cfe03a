/*
 * Asks for a password or code and answers by signals chosen by the mode. The OK button leads to
 * answer(), while the cancel and close buttons go through QDialog::rejected to cancelled(). A mode
 * other than the two known ones keeps the designed title and emits no answer.
 */
#include "config/authenticationform.h"
#include "ui_authenticationform.h"

AuthenticationForm::AuthenticationForm(QWidget *parent, int mode)
    : ProgramDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      ui(new Ui::AuthenticationForm),
      m_mode(mode)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->passLine, &QLineEdit::textEdited, this, &AuthenticationForm::passEdited);
    connect(ui->okButton, &QPushButton::clicked, this, &AuthenticationForm::answer);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeAuthFormButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, &AuthenticationForm::cancelled);
    // textEdited comes only with the user's typing, so the button's first state is set by hand.
    ui->okButton->setEnabled(false);
    if (mode == TrackerPassword)
        ui->auth_title_lbl->setText(tr("Введите пароль"));
    else if (mode == DeveloperCode)
        ui->auth_title_lbl->setText(tr("Введите код разработчика"));
}

AuthenticationForm::~AuthenticationForm()
{
    delete ui;
}

void AuthenticationForm::passEdited()
{
    const bool hasText = !ui->passLine->text().isEmpty();
    ui->okButton->setEnabled(hasText);
    if (hasText)
        ui->passLine->setFocus();
}

void AuthenticationForm::answer()
{
    const QString text = ui->passLine->text();
    if (text.isEmpty() || answered())
        return;
    // Accepting comes before the signal, so a directly connected slot finds the dialog already
    // finished.
    accept();
    if (m_mode == TrackerPassword)
        emit passUpdated(text);
    else if (m_mode == DeveloperCode)
        emit fsLoginOk(text);
}

void AuthenticationForm::cancelled()
{
    if (m_mode == TrackerPassword)
        emit authenticationCanceled();
    else if (m_mode == DeveloperCode)
        emit fsLoginCanceled();
}
