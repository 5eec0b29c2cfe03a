#include "shell/reloadform.h"
#include "ui_reloadform.h"

#include "shell/framelessdrag.h"

ReloadForm::ReloadForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ui(new Ui::ReloadForm)
{
    ui->setupUi(this);
    FramelessDrag::install(this, ui->reloadFormTitleWidget->height());
    connect(ui->fullReload, &QPushButton::clicked, this, &ReloadForm::restart);
    connect(ui->cancelReload, &QPushButton::clicked, this, &ReloadForm::cancel);
    connect(ui->closeReloadFormButton, &QPushButton::clicked, this, &ReloadForm::cancel);
}

ReloadForm::~ReloadForm()
{
    delete ui;
}

void ReloadForm::restart()
{
    if (answered)
        return;
    answered = true;
    ui->fullReload->setEnabled(false);
    ui->cancelReload->setEnabled(false);
    emit fullReload();
    deleteLater();
}

void ReloadForm::cancel()
{
    if (answered)
        return;
    answered = true;
    emit rebootCancel();
    hide();
    deleteLater();
}

void ReloadForm::reject()
{
    cancel();
}
