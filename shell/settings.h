#pragma once

#include <QString>
#include <QVariant>

// The settings file settings.conf (INI, UTF-8) under the writable root.
// Each call opens the file anew, as every feature of the program expects.

// The stored value of group/key, or a null variant when the key is missing.
// Never writes.
QVariant readSetting(const QString &group, const QString &key);

// Stores value under group/key and syncs the file at once. A failed write is
// logged; the program goes on with the values it has in memory.
void writeSetting(const QString &group, const QString &key, const QVariant &value);
