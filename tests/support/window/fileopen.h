#pragma once

#include <QString>

class ConfigController;
class GeofenceController;

// A file opened as the window opens it, waited for until its read has
// ended and the window has dealt with it: true when the configuration was
// applied, or the KML file shown. False at once when the open was refused
// before the read; a read that never ends fails the test.
bool openConfigFile(ConfigController *config, const QString &path);
bool openKmlFile(GeofenceController *geofence, const QString &path);
