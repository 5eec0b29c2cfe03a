/*
 * Shows a list of names and reports the user's choice, deletion request or cancel as signals.
 * Clicks store the row in selectedRow, which choose() and deleteSelected() check with
 * selectionValid() before reading the list. offer() decides whether a dialog is needed at all and
 * connects its signals to the caller's handlers.
 */
#include "files/selectfileform.h"

#include "shell/framelessdrag.h"
#include "ui_selectfileform.h"

SelectFileForm::SelectFileForm(const QStringList &names, QWidget *parent)
    : ProgramDialog(parent), ui(new Ui::SelectFileForm)
{
    ui->setupUi(this);
    setWindowFlags((Qt::Window | Qt::FramelessWindowHint) & ~Qt::WindowContextHelpButtonHint);
    FramelessDrag::install(this);
    ui->fileList->addItems(names);
    ui->selectButton->setEnabled(false);
    connect(ui->fileList, &QAbstractItemView::clicked, this, &SelectFileForm::setCurrentIndex);
    connect(ui->fileList, &QAbstractItemView::doubleClicked, this, &SelectFileForm::sendCurrentIndex);
    connect(ui->selectButton, &QPushButton::clicked, this, &SelectFileForm::choose);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeSelectFileFormButton, &QPushButton::clicked, this, &QDialog::reject);
    // The cancel and close buttons both go through reject(), so this one connection reports either
    // of them.
    connect(this, &QDialog::rejected, this, &SelectFileForm::selectionCanceled);
    connect(ui->delFileButton, &QPushButton::clicked, this, &SelectFileForm::deleteSelected);
}

SelectFileForm::~SelectFileForm()
{
    delete ui;
}

void SelectFileForm::updateFileList(const QStringList &names)
{
    ui->fileList->clear();
    ui->fileList->addItems(names);
}

void SelectFileForm::offer(QPointer<SelectFileForm> &chooser, const QStringList &names, QWidget *parent,
                           QObject *context, const Handlers &handlers)
{
    // Tested before the single-name case: when a deletion leaves one name, the open chooser shows
    // it instead of reading it unasked.
    if (chooser) {
        chooser->updateFileList(names);
        return;
    }
    if (names.size() == 1) {
        handlers.read(names.first());
        return;
    }
    chooser = new SelectFileForm(names, parent);
    // The connections end with context, so no handler runs after it is destroyed.
    connect(chooser, &SelectFileForm::selectFileName, context, handlers.read);
    connect(chooser, &SelectFileForm::selectionCanceled, context, handlers.cancelled);
    connect(chooser, &SelectFileForm::removeFile, context, handlers.remove);
    chooser->show();
}

bool SelectFileForm::selectionValid() const
{
    // A row remembered before the list was refreshed may be gone.
    return selectedRow >= 0 && selectedRow < ui->fileList->count();
}

void SelectFileForm::setCurrentIndex(const QModelIndex &index)
{
    selectedRow = index.row();
    ui->selectButton->setEnabled(true);
}

void SelectFileForm::sendCurrentIndex(const QModelIndex &index)
{
    selectedRow = index.row();
    choose();
}

void SelectFileForm::choose()
{
    if (answered() || !selectionValid())
        return;
    // Accepting raises no rejected signal, so a choice is not reported as a cancel too.
    accept();
    emit selectFileIndex(selectedRow);
    emit selectFileName(ui->fileList->item(selectedRow)->text());
}

void SelectFileForm::deleteSelected()
{
    // The row stays until updateFileList() brings the new list.
    if (selectionValid())
        emit removeFile(ui->fileList->item(selectedRow)->text());
}
