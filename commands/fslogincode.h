#pragma once

#include <QByteArray>
#include <QString>

// The file-system login code of a tracker ("FsLogin <code>"): a numeric text
// as long as the tracker's serial number, derived from it with a keyed hash.
// The key is the setting Device/FsLoginKey. The code is a secret: callers send
// it with writeSecretCommand() and never log or show it.
namespace FsLoginCode {

// The code for `serial` under `key`; empty for an empty serial.
QString fromSerial(const QString &serial, const QByteArray &key);

// The same with the key of the settings.
QString fromSerial(const QString &serial);

} // namespace FsLoginCode
