#pragma once

#include <QDate>
#include <QDialog>

namespace Ui {
class HistoryRecDateForm;
}

// The small frameless dialog of the history search: a date, "Поиск" and
// "Отмена" (the close button of the title strip cancels too). It reports the
// chosen date through searchRecord() and deletes itself when closed.
class HistoryRecDateForm : public QDialog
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
