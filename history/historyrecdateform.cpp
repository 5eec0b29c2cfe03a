/*
 * Wires a fixed-size frameless date prompt: the search button emits the picked date and then
 * accepts, while both cancelling buttons end in reject() and emit nothing.
 */
#include "history/historyrecdateform.h"
#include "ui_historyrecdateform.h"

#include "shell/framelessdrag.h"

#include <QPushButton>

namespace {
const int titleBandHeight = 24;
}

HistoryRecDateForm::HistoryRecDateForm(QWidget *parent)
    : ProgramDialog(parent, Qt::Window | Qt::FramelessWindowHint)
    , ui(new Ui::HistoryRecDateForm)
{
    ui->setupUi(this);
    setFixedSize(170, 108);
    FramelessDrag::install(this, titleBandHeight);
    connect(ui->searchPushButton, &QPushButton::clicked, this, &HistoryRecDateForm::search);
    connect(ui->cancelPushButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeHistoryRecDateFormButton, &QPushButton::clicked, this, &QDialog::reject);
}

HistoryRecDateForm::~HistoryRecDateForm()
{
    delete ui;
}

void HistoryRecDateForm::setDate(const QDate &date)
{
    ui->dateEdit->setDate(date);
}

QDate HistoryRecDateForm::date() const
{
    return ui->dateEdit->date();
}

void HistoryRecDateForm::search()
{
    // Emitted before accept(), so directly connected slots run while the dialog is still open and
    // its result is not yet set.
    emit searchRecord(ui->dateEdit->date());
    accept();
}
