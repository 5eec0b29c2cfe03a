#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

// One row of a conformance table (tests/form/tables/*.tsv): what one named
// object of the main window form must be. See form/README.md for the format.
struct FormTableRow
{
    int line = 0;
    QString name;
    QString className;   // "absent": the name must not exist
    QString geometry;    // "x,y,w,h", "cell:row,col[,rowSpan,colSpan]" or empty
    QString maxLength;   // empty when not checked
    QStringList items;   // checked only when itemsGiven
    bool itemsGiven = false;
    QList<QPair<QString, QString>> props;
    QString parseError;  // set when the line itself is malformed
};

// Reads a table; a file that cannot be read gives one row with a parse error.
QList<FormTableRow> readFormTable(const QString &path);

// Checks one row against the built form. `scope` is where the object must
// live (a page, or the window for the frame table); `window` is searched for
// names that must be absent. Returns the problems found, empty when the row holds.
QStringList checkFormTableRow(const FormTableRow &row, QWidget *scope, QWidget *window);
