#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The program's file dialogs: their rules, and the one runner every open and
// save dialog of the window goes through.
namespace FileDialogs {

// The suffix of a name filter such as "LOG Files (*.log)": the last "*.ext"
// pattern it lists (".log"); empty when it lists none.
QString filterSuffix(const QString &filter);

// The path to save to: the chosen path with the filter's suffix appended
// unless the path already contains it (compared without regard to case).
QString withFilterSuffix(const QString &path, const QString &filter);

// Runs a non-native open dialog modally in a local event loop; the chosen
// path, or empty text when it was cancelled.
QString openPath(QWidget *parent, const QString &caption, const QString &dirPath, const QString &fileName,
                 const QString &filter);

// The same for one or more files at once: the paths chosen, none when it
// was cancelled.
QStringList openPaths(QWidget *parent, const QString &caption, const QString &dirPath, const QString &filter);

// The same for a save dialog: the path chosen, with the chosen filter's
// suffix added when the path lacks it; the name filter the user chose goes
// to *chosenFilter when asked for. A path that names an existing file is
// asked about once, through Prompt, as the suffix made it (the dialog's own
// question saw the name without it); No shows the dialog again.
QString savePath(QWidget *parent, const QString &caption, const QString &dirPath, const QString &fileName,
                 const QString &filter, QString *chosenFilter);

} // namespace FileDialogs
