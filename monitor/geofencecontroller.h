#pragma once

#include "shell/featurecontroller.h"

#include "link/devstates.h"

#include <QByteArray>

class FsRequestRouter;

// The geofences of the map page: the geofence file written to or read from
// the tracker's file system.
class GeofenceController : public FeatureController
{
    Q_OBJECT

public:
    GeofenceController(const WindowContext &context, FsRequestRouter &fileSystem);

    void wire() override;

signals:
    // Requests to the link.
    void checkExistFile(QString path);

    // Geofence file bytes read from the tracker are to be shown on the map.
    void kmlParseNeeded(QByteArray kml);

private:
    bool checkGeofenceFile();
    bool geofenceFileRead();
    void onWritten(DevStates state);

    FsRequestRouter &fileSystem;
    bool kmlWriteRequested = false;
    bool kmlReadRequested = false;
    QByteArray kmlData;
};
