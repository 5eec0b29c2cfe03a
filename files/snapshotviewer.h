#pragma once

#include "shell/programdialog.h"

#include <QPixmap>

namespace Ui {
class SnapshotViewer;
}

// A frameless window that shows one camera picture at its own size; "Save"
// asks the owner to save the picture it holds. It deletes itself when closed.
class SnapshotViewer : public ProgramDialog
{
    Q_OBJECT

public:
    explicit SnapshotViewer(QWidget *parent = nullptr);
    ~SnapshotViewer() override;

    // Resizes the window around the picture and shows it.
    void setSnapshot(const QPixmap &picture);

signals:
    void saveSnapshotOnPc();

private:
    void save();

    Ui::SnapshotViewer *ui;
};
