#pragma once

#include "shell/programdialog.h"

class QLabel;
class QLineEdit;
class QTableWidget;

// The editor of one mobile network list: a frameless dialog whose table lays
// the rows out in five blocks of 20, each row a number and an editor. Rows at
// or past the list length are grey and have no editor. Its owner keeps it:
// "ОК" and the close button only hide it.
class NetListForm : public ProgramDialog
{
    Q_OBJECT

public:
    static constexpr int kRows = 100;

    NetListForm(int length, QWidget *parent = nullptr);

    QTableWidget *getNetListTable() const { return table; }
    // The editor of row n, or null for a row past the list length.
    QLineEdit *editor(int row) const;
    int length() const { return listLength; }
    // Titled for the preferred or black list of a SIM card, and shown.
    void showNetList(bool black, int simNum);

signals:
    void importNetListFromCsv();
    void exportNetListToCsv();
    // The user left a row editor.
    void rowLeft();

private:
    QTableWidget *table;
    QLabel *title;
    int listLength;
};
