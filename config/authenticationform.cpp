#include "config/authenticationform.h"
#include "ui_authenticationform.h"

AuthenticationForm::AuthenticationForm(QWidget *parent, int mode)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint),
      ui(new Ui::AuthenticationForm),
      m_mode(mode)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(ui->passLine, &QLineEdit::textEdited, this, &AuthenticationForm::passEdited);
    connect(ui->okButton, &QPushButton::clicked, this, &AuthenticationForm::answer);
    connect(ui->cancelButton, &QPushButton::clicked, this, &AuthenticationForm::cancel);
    connect(ui->closeAuthFormButton, &QPushButton::clicked, this, &AuthenticationForm::cancel);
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
    if (text.isEmpty() || m_answered)
        return;
    m_answered = true;
    if (m_mode == TrackerPassword)
        emit passUpdated(text);
    else if (m_mode == DeveloperCode)
        emit fsLoginOk(text);
    finish();
}

void AuthenticationForm::reject()
{
    // Escape would otherwise close the dialog without an answer, and the
    // login would wait for ever.
    cancel();
}

void AuthenticationForm::dismiss()
{
    m_answered = true;
    finish();
}

void AuthenticationForm::cancel()
{
    if (m_answered)
        return;
    m_answered = true;
    if (m_mode == TrackerPassword)
        emit authenticationCanceled();
    else if (m_mode == DeveloperCode)
        emit fsLoginCanceled();
    finish();
}

void AuthenticationForm::finish()
{
    hide();
    deleteLater();
}
