/*
 * Fills two combo boxes with lists supplied by a caller and, when the dialog is applied, turns the
 * chosen rows into one terminal command and an on/off signal. Each box has a map from row number
 * to the code behind the shown text. fill() rebuilds boxes and maps together, and apply() looks
 * the codes up by current row, so the two must stay in step.
 */
#include "shell/debugform.h"
#include "ui_debugform.h"

#include "shell/debugchoice.h"
#include "shell/framelessdrag.h"

#include <QComboBox>
#include <QDebug>
#include <QIcon>

namespace {

void fillBox(QComboBox *box, const QStringList &elements, QMap<int, QString> *codes)
{
    for (const QString &element : elements) {
        const DebugChoice::Element parts = DebugChoice::split(element);
        // count() is read before the item is added, so it is the row the item is about to get: 0
        // for the first element of an empty box. Adding the item first would shift each code by
        // one row.
        codes->insert(box->count(), parts.code);
        box->addItem(QIcon(), parts.text);
    }
}

} // namespace

DebugForm::DebugForm(QWidget *parent)
    : ProgramDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ui(new Ui::DebugForm)
{
    ui->setupUi(this);
    FramelessDrag::install(this, ui->debugFormTitleWidget->height());
    connect(ui->runDebugButton, &QPushButton::clicked, this, &DebugForm::apply);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeDebugFormButton, &QPushButton::clicked, this, &QDialog::reject);
}

DebugForm::~DebugForm()
{
    delete ui;
}

void DebugForm::fill(const std::function<QStringList(const QString &)> &formElements)
{
    sourceCodes.clear();
    levelCodes.clear();
    ui->sourceDbgComboBox->clear();
    ui->levelDbgcomboBox->clear();
    fillBox(ui->levelDbgcomboBox, formElements(ui->levelDbgcomboBox->objectName()), &levelCodes);
    fillBox(ui->sourceDbgComboBox, formElements(ui->sourceDbgComboBox->objectName()), &sourceCodes);
}

void DebugForm::apply()
{
    // Once the dialog counts as answered, a further click sends no second command.
    if (answered())
        return;
    accept();
    // An empty box has index -1, which the map does not hold, so the code is then an empty string.
    const QString source = sourceCodes.value(ui->sourceDbgComboBox->currentIndex());
    const QString level = levelCodes.value(ui->levelDbgcomboBox->currentIndex());
    qDebug().noquote() << "SYSLOG: " + source + QLatin1Char(',') + level;
    emit setTerminalDebugMode(DebugChoice::switchesOn(source, level));
    emit sendCmd(DebugChoice::command(source, level));
}
