#pragma once

#include "shell/programdialog.h"

#include <QByteArray>

namespace Ui {
class ViewChangelogForm;
}

// A frameless window that shows a change list as plain text; its close
// buttons, Escape and the window's close end it. Several may be open.
class ViewChangelogForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit ViewChangelogForm(QWidget *parent = nullptr);
    ~ViewChangelogForm() override;

    // UTF-8 text, shown literally; an empty text shows a short apology.
    void setChangelog(const QByteArray &text);
    QString shownText() const;

private:
    Ui::ViewChangelogForm *ui;
};
