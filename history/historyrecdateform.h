#pragma once

#include "shell/programdialog.h"

#include <QDate>

namespace Ui {
class HistoryRecDateForm;
}

// The small frameless dialog of the history search: a date, "Поиск" and
// "Отмена" (the close button of the title strip cancels too). It reports the
// chosen date through searchRecord().
class HistoryRecDateForm : public ProgramDialog
{
    Q_OBJECT

public:
    explicit HistoryRecDateForm(QWidget *parent = nullptr);
    ~HistoryRecDateForm() override;

    void setDate(const QDate &date);
    QDate date() const;

signals:
    void searchRecord(QDate date);

private:
    void search();

    Ui::HistoryRecDateForm *ui;
};
