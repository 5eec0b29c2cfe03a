/*
 * Looks first at the environment variable, then for the catalogue file itself, and returns the
 * first problem found as text for the failure message.
 */
#include "testenvironment.h"

#include "core/apppaths.h"

#include <QFileInfo>

QString TestEnvironment::shippedFilesProblem()
{
    if (qEnvironmentVariableIsEmpty("ORVIK7XX_DATA_DIR"))
        return QStringLiteral("ORVIK7XX_DATA_DIR is not set: it names the build folder, which holds devices.db "
                              "(ctest sets it; run the test through ctest, or set it by hand)");
    const QString catalogue = AppPaths::shippedPath(QStringLiteral("devices.db"));
    // A folder of that name does not count.
    if (!QFileInfo(catalogue).isFile())
        return QStringLiteral("%1 is missing: ORVIK7XX_DATA_DIR must name the build folder").arg(catalogue);
    return QString();
}
