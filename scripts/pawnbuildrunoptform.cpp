#include "scripts/pawnbuildrunoptform.h"
#include "ui_pawnbuildrunoptform.h"

#include "shell/framelessdrag.h"

PawnBuildRunOptForm::PawnBuildRunOptForm(const QString &buildOpt, const QString &runArg, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::FramelessWindowHint), ui(new Ui::PawnBuildRunOptForm)
{
    ui->setupUi(this);
    FramelessDrag::install(this);
    ui->buildFlagsLineEdit->setText(buildOpt);
    ui->runArgsLineEdit->setText(runArg);
    connect(ui->savePushButton, &QPushButton::clicked, this, [this] {
        emit updateBuilRunOptions(ui->buildFlagsLineEdit->text(), ui->runArgsLineEdit->text());
        deleteLater();
    });
    connect(ui->cancelPushButton, &QPushButton::clicked, this, &QObject::deleteLater);
    connect(ui->closeBuildRunOptForm, &QPushButton::clicked, this, &QObject::deleteLater);
    // Escape and the window manager's close end it as its close button does.
    connect(this, &QDialog::rejected, this, &QObject::deleteLater);
}

PawnBuildRunOptForm::~PawnBuildRunOptForm()
{
    delete ui;
}
