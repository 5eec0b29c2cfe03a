/*
 * Routes the buttons into the dialog's accept and reject, and its accepted and rejected signals on
 * to fullReload and rebootCancel, so one answer emits one of them.
 */
#include "shell/reloadform.h"
#include "ui_reloadform.h"

#include "shell/framelessdrag.h"

ReloadForm::ReloadForm(QWidget *parent)
    : ProgramDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ui(new Ui::ReloadForm)
{
    ui->setupUi(this);
    // Needs setupUi() first, which creates the title widget measured here.
    FramelessDrag::install(this, ui->reloadFormTitleWidget->height());
    connect(ui->fullReload, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cancelReload, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeReloadFormButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, &ReloadForm::fullReload);
    connect(this, &QDialog::rejected, this, &ReloadForm::rebootCancel);
}

ReloadForm::~ReloadForm()
{
    delete ui;
}
