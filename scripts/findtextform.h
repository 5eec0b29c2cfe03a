#pragma once

#include "scripts/findparams.h"
#include "shell/programdialog.h"

namespace Ui {
class FindTextForm;
}

// The script editor's find and replace dialog: a small frameless window over
// the editor that sends its requests as signals and shows the result of a
// replace-all. Translucent (by its slider) while another window is active;
// its close button, Escape and the window's close end it.
class FindTextForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit FindTextForm(QWidget *parent);
    ~FindTextForm() override;

    // The request the dialog's fields and boxes describe now.
    FIND_PARAMS params() const;

signals:
    void findText(FIND_PARAMS params);
    void findNext();
    void replaceOneText(FIND_PARAMS params, QString replacement);
    void replaceAllText(FIND_PARAMS params, QString replacement);

public slots:
    void setSelectedText(const QString &text);
    void showResult(const QString &resultText);
    void changeOpacity();

private:
    void find();
    void findNextClicked();
    void replace(bool all);

    Ui::FindTextForm *ui;
    QString lastFindText;
};
