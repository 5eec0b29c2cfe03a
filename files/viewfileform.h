#pragma once

#include "shell/programdialog.h"

#include <QString>

namespace Ui {
class ViewFileForm;
}

// Shows a local copy of a tracker file as text and as hexadecimal bytes, and
// deletes the copy once it has read it. It shows itself when created and
// deletes itself when closed.
class ViewFileForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit ViewFileForm(QWidget *parent = nullptr);
    ~ViewFileForm() override;

    // The full path of the local copy.
    void setFileName(const QString &path);
    // Fills both views from the copy and deletes it; a missing copy leaves them empty.
    void process();

private:
    Ui::ViewFileForm *ui;
    QString filePath;
};
