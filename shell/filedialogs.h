#pragma once

#include <QString>

// Rules of the program's file dialogs, without widgets.
namespace FileDialogs {

// The suffix of a name filter such as "LOG Files (*.log)": the last "*.ext"
// pattern it lists (".log"); empty when it lists none.
QString filterSuffix(const QString &filter);

// The path to save to: the chosen path with the filter's suffix appended
// unless the path already contains it (compared without regard to case).
QString withFilterSuffix(const QString &path, const QString &filter);

} // namespace FileDialogs
