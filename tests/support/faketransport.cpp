/*
 * Stands in for a real link: write() records the bytes, cuts them into lines for the SimTracker
 * and schedules its answers. After latencyMs, inject() puts these in the inbox and emits
 * readyRead(), and readAll() empties the inbox. CAN log lines and chatter take the same way
 * through inject().
 */
#include "faketransport.h"

#include <QTimer>

FakeTransport::FakeTransport(Kind kind, SimTracker *tracker, QObject *parent)
    : TrackerTransport(parent), tracker(tracker), linkKind(kind), canLogTimer(new QTimer(this))
{
    connect(canLogTimer, &QTimer::timeout, this, &FakeTransport::sendCanLogLine);
}

void FakeTransport::sendCanLogLine()
{
    const QString line = tracker ? tracker->nextCanLogLine() : QString();
    // A null line ends the capture's timer; feedTracker() starts it again on a later write if the
    // tracker is then logging.
    if (line.isNull()) {
        canLogTimer->stop();
        return;
    }
    inject(line.toUtf8() + "\r\n");
}

void FakeTransport::startChatter()
{
    if (!tracker)
        return;
    delete chatter;
    chatter = new SimTrackerChatter(tracker, [this](const QByteArray &bytes) { inject(bytes); }, this);
    chatter->start();
}

bool FakeTransport::open()
{
    ++openCount;
    opened = canOpen;
    return opened;
}

void FakeTransport::close()
{
    opened = false;
}

bool FakeTransport::write(const QByteArray &bytes)
{
    // Only the USB kind has to be open; the others accept writes without open().
    if (writesFail || (linkKind == Kind::Usb && !opened))
        return false;
    writes.append(bytes);
    feedTracker(bytes);
    return true;
}

QByteArray FakeTransport::readAll()
{
    QByteArray bytes;
    bytes.swap(inbox);
    return bytes;
}

void FakeTransport::inject(const QByteArray &bytes)
{
    inbox.append(bytes);
    emit readyRead();
}

void FakeTransport::feedTracker(const QByteArray &bytes)
{
    if (!tracker)
        return;
    QList<QByteArray> lines;
    if (linkKind == Kind::Server && !bytes.endsWith("\r\n")) {
        // Lines to the configuration server carry no line end: one write, one line.
        lines.append(bytes);
    } else {
        lineBuffer.append(bytes);
        int end;
        while ((end = lineBuffer.indexOf("\r\n")) >= 0) {
            lines.append(lineBuffer.left(end));
            lineBuffer.remove(0, end + 2);
        }
    }
    for (const QByteArray &line : lines) {
        if (chatter)
            chatter->requestArrived();
        const QByteArray answer = tracker->wireAnswer(QString::fromUtf8(line));
        if (answer.isEmpty())
            continue;
        // The tracker has already handled the request here, so only its answer is lost, not its
        // effect.
        if (dropAnswers > 0) {
            --dropAnswers;
            continue;
        }
        deliver(answer);
    }
    if (tracker->canLogActive && !canLogTimer->isActive())
        canLogTimer->start(latencyMs + tracker->canLogPeriodMs);
}

void FakeTransport::deliver(const QByteArray &answer)
{
    // With chunkSize 8, an answer of 20 bytes comes as 8, 8 and 4, each with its own readyRead().
    const int piece = chunkSize > 0 ? chunkSize : answer.size();
    for (int at = 0; at < answer.size(); at += piece) {
        const QByteArray part = answer.mid(at, piece);
        QTimer::singleShot(latencyMs, this, [this, part] { inject(part); });
    }
}
