/*
 * Reads a local file into memory, fills a text view and a hexadecimal view from the same bytes,
 * then removes the file. The path has to be set before process() is called.
 */
#include "files/viewfileform.h"

#include "files/fileviewtext.h"
#include "ui_viewfileform.h"

#include <QFile>

ViewFileForm::ViewFileForm(QWidget *parent)
    : ProgramDialog(parent), ui(new Ui::ViewFileForm)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(ui->closeButton, &QPushButton::clicked, this, &QDialog::reject);
    show();
}

ViewFileForm::~ViewFileForm()
{
    delete ui;
}

void ViewFileForm::setFileName(const QString &path)
{
    filePath = path;
}

void ViewFileForm::process()
{
    QFile file(filePath);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        file.close();
    }
    ui->asciiView->setPlainText(FileViewText::text(bytes));
    ui->hexView->setPlainText(FileViewText::hex(bytes));
    // Runs after a failed open too; the views no longer need the file.
    QFile::remove(filePath);
}
