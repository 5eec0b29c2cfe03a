#pragma once

#include "shell/programdialog.h"

namespace Ui {
class PawnBuildRunOptForm;
}

// Shows the compiler flags (not editable here: they live in the settings) and
// edits the run arguments of the script editor. "Сохранить" reports both;
// the other buttons, Escape and the window's close only close it.
class PawnBuildRunOptForm : public ProgramDialog
{
    Q_OBJECT

public:
    PawnBuildRunOptForm(const QString &buildOpt, const QString &runArg, QWidget *parent);
    ~PawnBuildRunOptForm() override;

signals:
    void updateBuilRunOptions(QString buildOpt, QString runArg);

private:
    Ui::PawnBuildRunOptForm *ui;
};
