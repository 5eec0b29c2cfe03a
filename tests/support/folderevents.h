#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

// What the system saw happen to the names in one folder while this object
// watched it (inotify): "created a.pdf", "deleted a.pdf", "moved away
// a.pdf", "moved in a.pdf", in order. The witness of how a file was
// replaced: deleted and then created again, or taken over in one move.
class FolderEvents
{
public:
    explicit FolderEvents(const QString &folder)
        : fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd >= 0)
            inotify_add_watch(fd, QFile::encodeName(folder).constData(),
                              IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~FolderEvents()
    {
        if (fd >= 0)
            close(fd);
    }
    FolderEvents(const FolderEvents &) = delete;
    FolderEvents &operator=(const FolderEvents &) = delete;

    bool isWatching() const { return fd >= 0; }

    // Every event since the last call.
    QStringList take()
    {
        QStringList events;
        alignas(inotify_event) char buffer[16 * 1024];
        for (;;) {
            const ssize_t length = read(fd, buffer, sizeof buffer);
            if (length <= 0)
                return events;
            for (ssize_t at = 0; at < length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                const QString name = event->len ? QFile::decodeName(event->name) : QString();
                if (event->mask & IN_CREATE)
                    events << QStringLiteral("created ") + name;
                if (event->mask & IN_DELETE)
                    events << QStringLiteral("deleted ") + name;
                if (event->mask & IN_MOVED_FROM)
                    events << QStringLiteral("moved away ") + name;
                if (event->mask & IN_MOVED_TO)
                    events << QStringLiteral("moved in ") + name;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

    // The events of one name only.
    QStringList take(const QString &name)
    {
        QStringList ofName;
        for (const QString &event : take()) {
            if (event.endsWith(QLatin1Char(' ') + name))
                ofName << event;
        }
        return ofName;
    }

private:
    int fd = -1;
};
