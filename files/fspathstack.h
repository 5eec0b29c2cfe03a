#pragma once

#include <QString>
#include <QStringList>

// The tracker directory the files page shows, as a stack of path pieces:
// ["/"] at the root, entering "flash" pushes "flash" and "/", going up pops
// both. path() is the directory shown; it is empty after a reset (the page
// was just entered) and "/" after going back up to the root: both mean the
// root, but only a path that was navigated to takes new files.
class FsPathStack
{
public:
    void reset();
    void enter(const QString &directoryName);
    // False at the root (nothing to leave).
    bool up();

    bool atRoot() const { return pieces.size() < 2; }
    QString path() const { return shownPath; }
    bool pathIsRoot() const { return shownPath.isEmpty() || shownPath == QLatin1String("/"); }

private:
    QStringList pieces{QStringLiteral("/")};
    QString shownPath;
};
