/*
 * Keeps the joined path in step with the pieces: entering "a" then "b" gives "/a/b/", and up()
 * returns to "/a/".
 */
#include "files/fspathstack.h"

void FsPathStack::reset()
{
    pieces = QStringList{QStringLiteral("/")};
    shownPath.clear();
}

void FsPathStack::enter(const QString &directoryName)
{
    pieces << directoryName << QStringLiteral("/");
    shownPath = pieces.join(QString());
}

bool FsPathStack::up()
{
    if (atRoot())
        return false;
    pieces.removeLast();
    pieces.removeLast();
    shownPath = pieces.join(QString());
    return true;
}
