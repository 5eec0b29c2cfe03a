
/*
 * Opens a file through a controller and keeps the event loop running until the controller signals
 * that the read has ended. Both public functions share one template and differ only in the open
 * method and the signal they pass.
 */
#include "config/configcontroller.h"
#include "monitor/geofencecontroller.h"
#include "fileopen.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Large files are read in seconds; a busy machine makes that longer.
constexpr int kReadEndMs = 60000;

template<class Controller, class Open, class Ended>
bool openAndWait(Controller *controller, const QString &path, Open open, Ended ended)
{
    // Listening starts before the open, so a signal sent during that call is already recorded and
    // no wait is needed.
    QSignalSpy ends(controller, ended);
    if (!(controller->*open)(path))
        return false;
    if (ends.isEmpty() && !ends.wait(kReadEndMs)) {
        QTest::qFail(qPrintable(QStringLiteral("the read of %1 never ended").arg(path)), __FILE__, __LINE__);
        return false;
    }
    return ends.constFirst().at(1).toBool();
}

} // namespace

bool openConfigFile(ConfigController *config, const QString &path)
{
    return openAndWait(config, path, &ConfigController::openConfFile, &ConfigController::configFileOpened);
}

bool openKmlFile(GeofenceController *geofence, const QString &path)
{
    return openAndWait(geofence, path, &GeofenceController::openKmlFileAt, &GeofenceController::kmlFileOpened);
}
