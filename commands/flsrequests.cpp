#include "commands/flsrequests.h"

#include "core/clock.h"

#include <QDebug>

FlsRequests::FlsRequests(Sender sender, QObject *parent)
    : QObject(parent), send(std::move(sender))
{
}

bool FlsRequests::refusedWhilePausing(const QString &what)
{
    if (!pausing)
        return false;
    qWarning().noquote() << QStringLiteral("Fuel sensor request refused while another waits to go out: %1/C:12")
                                .arg(what);
    return true;
}

void FlsRequests::sendAfter(int pauseMs, quint16 id, const QString &line)
{
    pausing = true;
    Clock::singleShot(pauseMs, this, [this, id, line] {
        pausing = false;
        send(id, line);
    });
}

bool FlsRequests::request(FlsFrames::Request request, quint16 id, const FlsFrames::Arguments &arguments,
                          const QString &logLabel)
{
    const FlsFrames::Line line = FlsFrames::requestLine(request, protocol, arguments, newProtocol);
    if (refusedWhilePausing(line.stored))
        return false;
    qDebug().noquote() << logLabel + line.stored;
    lastS485Request = line.stored;
    if (FlsFrames::isWrite(request))
        sendAfter(writePauseMs, id, line.sent);
    else
        send(id, line.sent);
    return true;
}

bool FlsRequests::repeat(quint16 id, const QString &logLabel)
{
    if (refusedWhilePausing(lastS485Request))
        return false;
    if (!logLabel.isEmpty())
        qDebug().noquote() << logLabel + lastS485Request;
    sendAfter(repeatPauseMs, id, lastS485Request);
    return true;
}
