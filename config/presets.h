#pragma once

#include "catalogue/catalogue_records.h"

#include <QList>
#include <QString>

// The operator presets of the SIM page and the server presets of the servers
// page: the lists and which entry a document selects. Pure.
namespace Presets {

// The catalogue's operators followed by `automatic` (empty settings).
QList<GPRS_CONFIG> operatorList(const QList<GPRS_CONFIG> &catalogue, const QString &automatic);
// The first operator whose APN is `apn`, or -1.
int operatorForApn(const QList<GPRS_CONFIG> &list, const QString &apn);

// The maker's server (port "15050") first, the catalogue's servers, and
// `other` (empty address) last.
QList<GPS_CONFIG> serverList(const QList<GPS_CONFIG> &catalogue, const GPS_CONFIG &maker, const QString &other);
// The last server with that host and port, else the last entry ("other");
// -1 for an empty list.
int serverFor(const QList<GPS_CONFIG> &list, const QString &host, const QString &port);

} // namespace Presets
