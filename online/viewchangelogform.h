#pragma once

#include <QByteArray>
#include <QDialog>

namespace Ui {
class ViewChangelogForm;
}

// A frameless window that shows a change list as plain text. It deletes
// itself when one of its close buttons is clicked; several may be open.
class ViewChangelogForm : public QDialog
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
