#include "shell/reloadform.h"
#include "ui_reloadform.h"

#include "shell/framelessdrag.h"

ReloadForm::ReloadForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ui(new Ui::ReloadForm)
{
    ui->setupUi(this);
    FramelessDrag::install(this, ui->reloadFormTitleWidget->height());
}

ReloadForm::~ReloadForm()
{
    delete ui;
}

void ReloadForm::on_fullReload_clicked()
{
    ui->fullReload->setEnabled(false);
    ui->cancelReload->setEnabled(false);
    emit fullReload();
    deleteLater();
}

void ReloadForm::on_cancelReload_clicked()
{
    emit rebootCancel();
    deleteLater();
}

void ReloadForm::on_closeReloadFormButton_clicked()
{
    emit rebootCancel();
    deleteLater();
}
