#pragma once

#include <QDBusConnection>
#include <QString>

// "Show in folder" for a PC file: the desktop's file manager opens its folder
// with the file selected (org.freedesktop.FileManager1.ShowItems on the
// session bus). When no file manager answers there, the folder is opened with
// the desktop's handler (Opener) instead. The call does not wait: the answer
// of the bus decides later whether the fallback runs.
namespace ShowInFolder {

void show(const QString &filePath, const QDBusConnection &bus = QDBusConnection::sessionBus());

} // namespace ShowInFolder
