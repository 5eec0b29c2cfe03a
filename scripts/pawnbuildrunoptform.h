#pragma once

#include <QDialog>

namespace Ui {
class PawnBuildRunOptForm;
}

// Shows the compiler flags (not editable here: they live in the settings) and
// edits the run arguments of the script editor. "Сохранить" reports both;
// every button deletes the dialog.
class PawnBuildRunOptForm : public QDialog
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
