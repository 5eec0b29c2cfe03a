/*
 * Shows a list of lines and reports the chosen row once the dialog is accepted. A click only
 * stores the row and enables the button; the button and a double click both end in sendSelected().
 * Rejecting the dialog emits selectionCanceled() instead.
 */
#include "shell/selectdeviceform.h"

#include "ui_selectdeviceform.h"

#include <QMouseEvent>

SelectDeviceForm::SelectDeviceForm(QWidget *parent, const QStringList &lines)
    : ProgramDialog(parent), ui(new Ui::SelectDeviceForm)
{
    ui->setupUi(this);
    setWindowFlags((windowFlags() | Qt::FramelessWindowHint) & ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    ui->deviceList->addItems(lines);
    selectedIndex = -1;
    ui->selectButton->setEnabled(false);
    connect(ui->deviceList, &QAbstractItemView::doubleClicked, this, &SelectDeviceForm::sendCurrentIndex);
    connect(ui->deviceList, &QAbstractItemView::clicked, this, &SelectDeviceForm::setCurrentIndex);
    connect(ui->selectButton, &QPushButton::clicked, this, &SelectDeviceForm::sendSelected);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeSelectDeviceFormButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, &SelectDeviceForm::selectionCanceled);
}

SelectDeviceForm::~SelectDeviceForm()
{
    delete ui;
}

void SelectDeviceForm::appendDevice(const QString &line)
{
    ui->deviceList->addItem(line);
}

void SelectDeviceForm::setCurrentIndex(const QModelIndex &index)
{
    selectedIndex = index.row();
    ui->selectButton->setEnabled(true);
}

void SelectDeviceForm::sendCurrentIndex(const QModelIndex &index)
{
    selectedIndex = index.row();
    sendSelected();
}

void SelectDeviceForm::sendSelected()
{
    if (answered() || selectedIndex < 0)
        return;
    // The dialog is closed before the row is reported, so receivers run after it has finished.
    // accept() does not emit rejected(), so no cancel follows.
    accept();
    emit selectDeviceIndex(selectedIndex);
}

void SelectDeviceForm::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        pressX = event->x();
        pressY = event->y();
    }
    QDialog::mousePressEvent(event);
}

void SelectDeviceForm::mouseMoveEvent(QMouseEvent *event)
{
    // Positions are relative to the window: pressed at (40, 10) and now at (45, 12), it moves by
    // (5, 2), which brings the pointer back over the pressed point.
    move(x() + event->x() - pressX, y() + event->y() - pressY);
    QDialog::mouseMoveEvent(event);
}
