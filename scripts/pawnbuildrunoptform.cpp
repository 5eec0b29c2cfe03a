/*
 * Shows the build flags and run arguments it was given and, on saving, sends both texts back in
 * one signal before it closes. Nothing is stored here, so the receiver of the signal must keep the
 * values.
 */
#include "scripts/pawnbuildrunoptform.h"
#include "ui_pawnbuildrunoptform.h"

#include "shell/framelessdrag.h"

PawnBuildRunOptForm::PawnBuildRunOptForm(const QString &buildOpt, const QString &runArg, QWidget *parent)
    : ProgramDialog(parent, Qt::Window | Qt::FramelessWindowHint), ui(new Ui::PawnBuildRunOptForm)
{
    ui->setupUi(this);
    FramelessDrag::install(this);
    ui->buildFlagsLineEdit->setText(buildOpt);
    ui->runArgsLineEdit->setText(runArg);
    connect(ui->savePushButton, &QPushButton::clicked, this, [this] {
        emit updateBuilRunOptions(ui->buildFlagsLineEdit->text(), ui->runArgsLineEdit->text());
        accept();
    });
    // Both buttons reject without emitting, so edited arguments are dropped.
    connect(ui->cancelPushButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeBuildRunOptForm, &QPushButton::clicked, this, &QDialog::reject);
}

PawnBuildRunOptForm::~PawnBuildRunOptForm()
{
    delete ui;
}
