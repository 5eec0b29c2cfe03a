// Prints where AppPaths puts things for a program in this program's place;
// tst_apppaths copies it into the layouts it tries.
#include "core/apppaths.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << "installed=" << (AppPaths::installed() ? "yes" : "no") << '\n'
        << "shipped=" << AppPaths::shippedPath(QStringLiteral("devices.db")) << '\n'
        << "writable=" << AppPaths::writableRoot() << '\n';
    return 0;
}
