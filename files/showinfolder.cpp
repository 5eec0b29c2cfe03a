/*
 * Asks the desktop's file manager over D-Bus to show a file and falls back to opening its folder.
 */
#include "files/showinfolder.h"

#include "services/opener.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDebug>
#include <QFileInfo>
#include <QUrl>

namespace ShowInFolder {

void show(const QString &filePath, const QDBusConnection &bus)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    // Holds the folder by value because the lambda may run after show() has returned.
    const auto openFolder = [folder] { Opener::openFile(folder); };
    if (!bus.isConnected()) {
        openFolder();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes URIs, not plain paths, and a startup ID as its second argument.
    call << QStringList{QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath()).toString()} << QString();
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [openFolder](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<> reply = *w;
        if (reply.isError()) {
            qDebug().noquote() << QStringLiteral("No file manager on the bus (%1): the folder is opened instead")
                                      .arg(reply.error().name());
            openFolder();
        }
        // The watcher has no parent, so it must free itself; deleteLater() because its own signal
        // is still being delivered.
        w->deleteLater();
    });
}

} // namespace ShowInFolder
