/*
 * Connects the dialog's widgets to its signals and keeps the buttons in step with the list
 * selection. A delete or add request locks the list and emits a signal; the receiver has to answer
 * with setScriptList() or restoreList(), or the list stays locked. Choosing a name emits it and
 * closes the dialog as accepted.
 */
#include "scripts/selectscriptform.h"
#include "ui_selectscriptform.h"

#include "shell/framelessdrag.h"

SelectScriptForm::SelectScriptForm(QWidget *parent)
    : ProgramDialog(parent, Qt::Window | Qt::FramelessWindowHint), ui(new Ui::SelectScriptForm)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    FramelessDrag::install(this);
    ui->scriptList->setEnabled(false);
    ui->selectButton->setEnabled(false);
    ui->delScriptButton->setEnabled(false);

    connect(ui->scriptList, &QListWidget::clicked, this, &SelectScriptForm::updateButtons);
    connect(ui->scriptList, &QListWidget::doubleClicked, this, &SelectScriptForm::choose);
    connect(ui->selectButton, &QPushButton::clicked, this, &SelectScriptForm::choose);
    connect(ui->delScriptButton, &QPushButton::clicked, this, [this] {
        const QString name = chosenName();
        if (name.isEmpty())
            return;
        ui->scriptList->setEnabled(false);
        emit removeScript(name);
    });
    connect(ui->addScriptButton, &QPushButton::clicked, this, [this] {
        ui->scriptList->setEnabled(false);
        emit addScript(scriptNames);
    });
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeSelectScriptFormButton, &QPushButton::clicked, this, &QDialog::reject);
}

SelectScriptForm::~SelectScriptForm()
{
    delete ui;
}

void SelectScriptForm::setScriptList(const QStringList &names)
{
    ui->scriptList->clear();
    // restoreList() passes scriptNames itself as names, so nothing before this line may change
    // that field.
    scriptNames = names;
    ui->scriptList->addItems(names);
    ui->scriptList->setEnabled(true);
    updateButtons();
}

void SelectScriptForm::restoreList()
{
    setScriptList(scriptNames);
}

QString SelectScriptForm::chosenName() const
{
    const QListWidgetItem *item = ui->scriptList->currentItem();
    // A list can have a current item that is not selected, so both are checked; otherwise a name
    // that is not marked could be chosen or deleted.
    return item && item->isSelected() ? item->text() : QString();
}

void SelectScriptForm::updateButtons()
{
    const bool chosen = !chosenName().isEmpty();
    ui->selectButton->setEnabled(chosen);
    ui->delScriptButton->setEnabled(chosen);
}

void SelectScriptForm::choose()
{
    const QString name = chosenName();
    if (name.isEmpty())
        return;
    // The name goes out before accept(), so directly connected slots have it by the time the
    // dialog reports its result.
    emit updateScriptName(name);
    accept();
}
