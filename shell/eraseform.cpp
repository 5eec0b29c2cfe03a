/*
 * Lets the operator pick a memory area and reports either its name through eraseMemory or a cancel
 * through eraseCancel. Cancel, the close button and confirming without a choice all end in
 * reject(), whose rejected signal is passed on as eraseCancel.
 */
#include "shell/eraseform.h"
#include "ui_eraseform.h"

#include "shell/deviceactionrules.h"
#include "shell/framelessdrag.h"

EraseForm::EraseForm(QWidget *parent)
    : ProgramDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ui(new Ui::EraseForm)
{
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    FramelessDrag::install(this, ui->eraseMemFormTitleWidget->height());
    for (QRadioButton *area : {ui->eraseEeprom, ui->eraseFlash, ui->eraseSD, ui->eraseAll})
        connect(area, &QRadioButton::clicked, this, &EraseForm::buttonEnable);
    connect(ui->okButton, &QPushButton::clicked, this, &EraseForm::erase);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeEraseMemFormButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, &EraseForm::eraseCancel);
}

EraseForm::~EraseForm()
{
    delete ui;
}

void EraseForm::buttonEnable()
{
    ui->okButton->setEnabled(ui->eraseEeprom->isChecked() || ui->eraseFlash->isChecked()
                             || ui->eraseSD->isChecked() || ui->eraseAll->isChecked());
}

void EraseForm::erase()
{
    // The values follow the field order of EraseChoice: all, eeprom, flash, sdCard. They are all
    // bool, so a swapped pair would still compile and name the wrong area.
    const QString area = DeviceActionRules::eraseArea({ui->eraseAll->isChecked(), ui->eraseEeprom->isChecked(),
                                                       ui->eraseFlash->isChecked(), ui->eraseSD->isChecked()});
    // Nothing to erase ends the dialog as "Отмена" does: its caller waits for an answer.
    if (area.isEmpty()) {
        reject();
        return;
    }
    // A further click on an answered dialog must not request a second erase.
    if (answered())
        return;
    // accept() does not emit rejected, so eraseCancel does not accompany the choice.
    accept();
    emit eraseMemory(area);
}
