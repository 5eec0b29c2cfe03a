#pragma once

#include "commands/flsframes.h"

#include <QObject>
#include <QString>

#include <functional>

// The sensor exchanges on the tracker link: builds the pass-through line of a
// request, keeps it for a repeat, and sends it through the link's sender.
// Writes go out after a pause of 300 ms, repeats after 1000 ms (the sensors
// need the time); the pauses are timers of the clock seam, not waits. While
// a request waits for its pause no other sensor request is taken: it would
// replace the one that waits.
class FlsRequests : public QObject
{
    Q_OBJECT

public:
    // Sends one line under the request id (the link stores the id as its
    // outstanding request and writes the line).
    using Sender = std::function<void(quint16 id, const QString &line)>;

    static constexpr int writePauseMs = 300;
    static constexpr int repeatPauseMs = 1000;

    explicit FlsRequests(Sender sender, QObject *parent = nullptr);

    int protocol = FlsFrames::Escort;
    bool newProtocol = false;

    // False (and nothing is sent) while another request waits for its pause.
    bool request(FlsFrames::Request request, quint16 id, const FlsFrames::Arguments &arguments,
                 const QString &logLabel);
    // Sends the last request's line again, unchanged (an Italon write without
    // its prefix), after the repeat pause; logged with `logLabel` when given.
    bool repeat(quint16 id, const QString &logLabel = QString());

    bool isPausing() const { return pausing; }
    const QString &lastRequest() const { return lastS485Request; }

private:
    bool refusedWhilePausing(const QString &what);
    void sendAfter(int pauseMs, quint16 id, const QString &line);

    Sender send;
    QString lastS485Request;
    bool pausing = false;
};
