#pragma once

#include "shell/programdialog.h"

#include <QStringList>

namespace Ui {
class SelectScriptForm;
}

// The list of the scripts stored on the tracker: pick one, add one from the
// PC or delete one. It only shows names and reports the user's choice; the
// list stays disabled while the window works on a request and comes back
// with setScriptList(). Select answers it; cancel, the close button, Escape
// and the window's close only close it.
class SelectScriptForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit SelectScriptForm(QWidget *parent = nullptr);
    ~SelectScriptForm() override;

    // Shows the names in their order and enables the list.
    void setScriptList(const QStringList &names);
    // Enables the list again with the names last shown (after a refusal).
    void restoreList();

signals:
    void updateScriptName(QString scriptName);
    void addScript(QStringList scriptNames);
    void removeScript(QString scriptName);

private:
    QString chosenName() const;
    void updateButtons();
    void choose();

    Ui::SelectScriptForm *ui;
    QStringList scriptNames;
};
