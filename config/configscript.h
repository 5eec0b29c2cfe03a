#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class ConfigDocument;

// The tracker script that a loaded configuration file carries (group
// `script_file`: `name`, `body` in Base64), uploaded before the write when
// the configuration runs it at start (`script_autorun`: `mode` "1" and a
// `path`).
struct ConfigScript
{
    QString name;     // a safe base name, never a path
    QByteArray bytes;
};

namespace ConfigScripts {

// The script to upload before writing `document`'s changed set, if any.
// A name from the file is reduced to its base name; a name or body that
// cannot be used gives an error instead.
std::optional<ConfigScript> toUpload(const ConfigDocument &document, QString *error);

// The file-name part of a name from outside, or empty when nothing usable
// is left ("..", control characters, an empty name).
QString safeBaseName(const QString &name);

// Writes the script into `folder` (atomically); the path written, or empty
// with `error` set.
QString write(const ConfigScript &script, const QString &folder, QString *error);

} // namespace ConfigScripts
