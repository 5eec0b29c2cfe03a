#pragma once

#include <QString>
#include <QVector>

class QTableView;
class QWidget;

// Finds texts that the widgets below a root cannot show whole: a label, a
// combo box entry, a button, a check box or a group box title wider (or, for
// labels, taller) than the room its widget has for it, in the widget's own
// font after the style sheet. Only widgets that are shown are looked at; an
// entry of a combo box counts whether it is the current one or not, since
// the user can choose it. A widget that elides its text on purpose carries
// the property "elidesText" and is left out.
namespace TextFit {

struct Clipping
{
    QString widget; // object name (or class) with its parent chain up to the root
    QString text;
    int needed = 0;
    int available = 0;
    bool vertical = false;
};

QVector<Clipping> clippedTexts(QWidget *root);

// The grid lines of a shown table that its picture, cell widgets and all,
// does not draw whole: a cell widget that paints past its cell breaks the
// line below or beside it and leaves dots of it. The table is scrolled a page
// at a time so that every row and column is seen, and put back. One finding
// a line; clippedTexts() includes them.
QVector<Clipping> brokenGridLines(QTableView *table, const QWidget *root);

// Shown labels that still hold a build-time placeholder of the form
// ("TextLabel", or the device status box's "-113dBm" and "sig"): a value
// shown where there is none.
QVector<Clipping> placeholders(QWidget *root);

// Shown texts in Cyrillic letters (for a window in English or Spanish): the
// texts of labels, buttons, group box titles, combo box entries, tab texts
// and table headers. Values a user or the tracker typed (line edits, table
// cells) are not looked at.
QVector<Clipping> cyrillicTexts(QWidget *root);

// One line per finding, for a test's failure message.
QString describe(const QVector<Clipping> &clippings);

} // namespace TextFit
