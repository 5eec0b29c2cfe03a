#include "monitor/geofencecontroller.h"

#include "files/fsrequestrouter.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/linkstatereactions.h"

#include <QComboBox>

GeofenceController::GeofenceController(const WindowContext &context, FsRequestRouter &fileSystem)
    : FeatureController(context, QStringLiteral("geofence")),
      fileSystem(fileSystem)
{
}

void GeofenceController::wire()
{
    connect(this, &GeofenceController::checkExistFile, link, &DeviceInterface::checkExistFile);
    reactions->addReaction({DEV_GEOFENCE_WRITE_END, DEV_GEOFENCE_WRITE_ERROR}, this, &GeofenceController::onWritten);

    using Event = FsRequestRouter::Event;
    using Waiter = FsRequestRouter::Waiter;
    fileSystem.addStep(Event::LoggedIn, Waiter::Geofence, this, [this] { return checkGeofenceFile(); });
    fileSystem.addStep(Event::FileRead, Waiter::Geofence, this, [this] { return geofenceFileRead(); });
}

// Logged in for a geofence write or read: first, is the file there?
bool GeofenceController::checkGeofenceFile()
{
    if (!kmlWriteRequested && !kmlReadRequested)
        return false;
    emit checkExistFile(ui->kmlStorgeComboBox->currentData().toString() + QStringLiteral("geofence.kml"));
    return true;
}

// The map gets a copy of the file read; the read then ends as any other.
bool GeofenceController::geofenceFileRead()
{
    if (kmlReadRequested) {
        kmlReadRequested = false;
        emit kmlParseNeeded(kmlData);
    }
    return false;
}

void GeofenceController::onWritten(DevStates)
{
    kmlWriteRequested = false;
    link->geofenceUploadActive = false;
}
