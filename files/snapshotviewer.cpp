/*
 * Wraps a window around one picture: the picture's size gives a layout, and the window and its
 * widgets are placed from that. Saving is left to whoever is connected to the signal.
 */
#include "files/snapshotviewer.h"

#include "files/snapshotlayout.h"
#include "shell/framelessdrag.h"
#include "ui_snapshotviewer.h"

SnapshotViewer::SnapshotViewer(QWidget *parent)
    : ProgramDialog(parent), ui(new Ui::SnapshotViewer)
{
    ui->setupUi(this);
    // Without the system frame the form's own title widget and close button take its place, and
    // FramelessDrag is installed on the window.
    setWindowFlags((Qt::Window | Qt::FramelessWindowHint) & ~Qt::WindowContextHelpButtonHint);
    FramelessDrag::install(this);
    connect(ui->savePushButton, &QPushButton::clicked, this, &SnapshotViewer::save);
    connect(ui->closePushButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeSnapshotViewerFormButton, &QPushButton::clicked, this, &QDialog::reject);
}

SnapshotViewer::~SnapshotViewer()
{
    delete ui;
}

void SnapshotViewer::setSnapshot(const QPixmap &picture)
{
    const SnapshotLayout layout = SnapshotLayout::forPicture(picture.size());
    setFixedSize(layout.dialog);
    ui->savePushButton->setGeometry(layout.saveButton);
    ui->closePushButton->setGeometry(layout.closeButton);
    ui->snapshotViewerFormTitleWidget->setGeometry(layout.title);
    ui->closeSnapshotViewerFormButton->setGeometry(layout.titleCloseButton);
    ui->snapshotLabel->setGeometry(layout.picture);
    ui->snapshotLabel->setPixmap(picture);
}

void SnapshotViewer::save()
{
    // A directly connected slot runs inside the emit, so the button stays disabled until that slot
    // returns.
    ui->savePushButton->setEnabled(false);
    emit saveSnapshotOnPc();
    ui->savePushButton->setEnabled(true);
}
