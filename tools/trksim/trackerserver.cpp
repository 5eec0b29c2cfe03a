/*
 * Serves the simulated tracker's line protocol over a pseudo-terminal and over TCP. Received bytes
 * go to LineSession::feed(), which cuts them into lines, asks the tracker for each line's answer
 * and passes it to answer(), which sends it through the session's writer when a timer fires.
 * Nothing is therefore answered unless the event loop runs. The sessions of a server share its
 * tracker, but each has its own input buffer, delays and count of answers to drop.
 */
#include "trackerserver.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QIODevice>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

// The parameter `writer` is moved from and hides the member, so the chatter is given
// `this->writer`; the member must be declared ahead of `chatter` to be ready by then.
LineSession::LineSession(SimTracker *tracker, Writer writer, QObject *parent)
    : QObject(parent), tracker(tracker), writer(std::move(writer)), canLogTimer(new QTimer(this)),
      chatter(new SimTrackerChatter(tracker, this->writer, this))
{
    connect(canLogTimer, &QTimer::timeout, this, &LineSession::sendCanLogLine);
    chatter->start();
}

void LineSession::sendCanLogLine()
{
    const QString line = tracker->nextCanLogLine();
    // A null line ends the log; feed() starts the timer again after an answer if the tracker's log
    // is active.
    if (line.isNull()) {
        canLogTimer->stop();
        return;
    }
    writer(line.toUtf8() + "\r\n");
}

bool LineSession::asks(const QString &keyword, const QString &word)
{
    // A batch keyword matches by whole parts: "A1|B2" asks B2, but not B.
    return keyword == word || keyword.split(QLatin1Char('|')).contains(word);
}

void LineSession::logLine(const QString &line)
{
    if (!log)
        return;
    // All sessions share this clock, which starts with the first line logged, so times count from
    // that line.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    log->write(QByteArray::number(clock.elapsed()) + ' ' + withoutSecrets(line).toUtf8() + '\n');
}

qint64 LineSession::monotonicUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

QString LineSession::withoutSecrets(const QString &line)
{
    // The word must be followed by a space: "pin1 1234" becomes "pin1 ***", while a bare "PIN1"
    // stays as it is.
    static const QRegularExpression secret(QStringLiteral("^(USB|BT|REMOTE|PASS|PIN\\d|TAMPER|FSLOGIN) "),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = secret.match(line);
    return m.hasMatch() ? m.captured(1) + QStringLiteral(" ***") : line;
}

void LineSession::feed(const QByteArray &bytes)
{
    // An unfinished line waits here for the bytes of a later call.
    buffer.append(bytes);
    for (;;) {
        int end = -1;
        for (int i = 0; i < buffer.size(); ++i) {
            if (buffer.at(i) == '\r' || buffer.at(i) == '\n') {
                end = i;
                break;
            }
        }
        if (end < 0)
            return;
        const QByteArray line = buffer.left(end);
        int skip = end + 1;
        // CR LF counts as one line end. If the LF comes only with the next call, it makes an empty
        // line, which is skipped below.
        if (buffer.at(end) == '\r' && skip < buffer.size() && buffer.at(skip) == '\n')
            ++skip;
        buffer.remove(0, skip);
        if (line.isEmpty())
            continue;
        Exchange exchange;
        exchange.requestUs = monotonicUs();
        exchange.requestBytes = skip;
        exchange.keyword = withoutSecrets(QString::fromUtf8(line)).section(QLatin1Char(' '), 0, 0);
        logLine(QString::fromUtf8(line));
        // Cleared before the answer is scheduled, so the request that names the word is itself the
        // first to be delayed.
        if (!latencyFrom.isEmpty() && asks(exchange.keyword, latencyFrom))
            latencyFrom.clear();
        if (requestSeen)
            requestSeen(QString::fromUtf8(line));
        if (crossed && !answersOwed.isEmpty())
            crossed(withoutSecrets(QString::fromUtf8(line)), answersOwed.first());
        chatter->requestArrived();
        const QByteArray bytesOut = tracker->wireAnswer(QString::fromUtf8(line));
        if (bytesOut.isEmpty())
            continue;
        // The tracker has already handled the request; just its answer is lost. Requests without
        // an answer do not use up the count.
        if (dropAnswers > 0) {
            --dropAnswers;
            continue;
        }
        answer(bytesOut, exchange);
        if (tracker->canLogActive && !canLogTimer->isActive())
            canLogTimer->start(latencyMs + tracker->canLogPeriodMs);
    }
}

void LineSession::answer(const QByteArray &bytesOut, Exchange exchange)
{
    exchange.answerBytes = bytesOut.size();
    // Until the `latencyFrom` word has come, answers get no latency at all, and the loop below is
    // not entered either.
    int latencyMs = latencyFrom.isEmpty() ? this->latencyMs : 0;
    // If a batch matches several entries, the last one visited decides.
    for (auto word = latencyOf.constBegin(); latencyFrom.isEmpty() && word != latencyOf.constEnd(); ++word) {
        if (asks(exchange.keyword, word.key()))
            latencyMs = word.value();
    }
    answersOwed.append(exchange.keyword);
    const auto send = [this, bytesOut, exchange] {
        answersOwed.removeOne(exchange.keyword);
        writer(bytesOut);
        if (exchangeDone) {
            Exchange done = exchange;
            done.answerUs = monotonicUs();
            exchangeDone(done);
        }
    };
    if (baud <= 0) {
        // With `this` as context, a session that is destroyed takes its waiting answers with it.
        QTimer::singleShot(latencyMs, this, send);
        return;
    }
    // What a timer waited too little or too long is carried to the next
    // answer, so that the pacing adds up to the line's time over many answers.
    owedMs += double(exchange.requestBytes + exchange.answerBytes) * 10.0 * 1000.0 / baud + latencyMs;
    // At 115200 baud without latency, 20 bytes asked and 100 answered take 10.42 ms: the timer
    // gets 10, and if it fires after 10.2, about 0.22 ms is carried on.
    const int delayMs = qMax(0, int(std::floor(owedMs)));
    const qint64 scheduledUs = monotonicUs();
    QTimer::singleShot(delayMs, Qt::PreciseTimer, this, [this, send, scheduledUs] {
        owedMs -= double(monotonicUs() - scheduledUs) / 1000.0;
        send();
    });
}

PtyServer::PtyServer(SimTracker *tracker, QObject *parent)
    : QObject(parent), tracker(tracker)
{
}

PtyServer::~PtyServer()
{
    // start() can fail halfway and leave either descriptor negative.
    if (slaveFd >= 0)
        ::close(slaveFd);
    if (masterFd >= 0)
        ::close(masterFd);
}

bool PtyServer::start(QString *error)
{
    masterFd = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (masterFd < 0 || ::grantpt(masterFd) != 0 || ::unlockpt(masterFd) != 0) {
        *error = QStringLiteral("cannot create a pseudo-terminal: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    path = QString::fromLocal8Bit(::ptsname(masterFd));
    // The server keeps the slave side open itself, so the master does not report a hang-up
    // whenever a program closes its end.
    slaveFd = ::open(::ptsname(masterFd), O_RDWR | O_NOCTTY);
    if (slaveFd < 0) {
        *error = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    // Raw bytes both ways, as on the tracker's USB port.
    termios tio;
    ::tcgetattr(slaveFd, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(slaveFd, TCSANOW, &tio);
    ::fcntl(masterFd, F_SETFL, ::fcntl(masterFd, F_GETFL) | O_NONBLOCK);

    // Everything is sent: what a full pseudo-terminal (a reader slower than
    // the answer is long) does not take at once waits for it. Only a backlog
    // no reader takes (an endless stream while no program reads) is bounded.
    lineSession = new LineSession(tracker, [this](const QByteArray &bytes) {
        constexpr int maxBacklog = 64 * 1024 * 1024;
        // Just the unsent bytes count, and a write that would pass the bound is dropped whole, not
        // cut.
        if (outgoing.size() - outgoingSent + bytes.size() > maxBacklog) {
            if (!backlogWarned)
                qWarning("trksim: nobody reads the pseudo-terminal; bytes past %d waiting are dropped", maxBacklog);
            backlogWarned = true;
            return;
        }
        outgoing.append(bytes);
        writeMaster();
    }, this);
    notifier = new QSocketNotifier(masterFd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &PtyServer::readMaster);
    writable = new QSocketNotifier(masterFd, QSocketNotifier::Write, this);
    // The master can nearly always take bytes, so this notifier would fire without pause if it
    // were on with nothing waiting.
    writable->setEnabled(false);
    connect(writable, &QSocketNotifier::activated, this, &PtyServer::writeMaster);
    return true;
}

void PtyServer::writeMaster()
{
    // The master is non-blocking: when it is full, write() fails with EAGAIN and the rest waits
    // for the notifier.
    while (outgoingSent < outgoing.size()) {
        const ssize_t count = ::write(masterFd, outgoing.constData() + outgoingSent,
                                      size_t(outgoing.size() - outgoingSent));
        if (count > 0) {
            outgoingSent += int(count);
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno != EAGAIN) {
            qWarning("trksim: write to the pseudo-terminal failed: %s", std::strerror(errno));
            // Any other error gives up the backlog: marked as sent, it is cleared below.
            outgoingSent = outgoing.size();
        }
        break;
    }
    if (outgoingSent == outgoing.size()) {
        outgoing.clear();
        outgoingSent = 0;
        backlogWarned = false;
    } else if (outgoingSent >= 1024 * 1024) {
        // Trimming from 1 MiB on spares moving the remaining bytes after every write.
        outgoing.remove(0, outgoingSent); // a reader that keeps up only just: what it took goes
        outgoingSent = 0;
    }
    writable->setEnabled(!outgoing.isEmpty());
}

void PtyServer::readMaster()
{
    char chunk[4096];
    // Input beyond one chunk makes the notifier fire again.
    const ssize_t count = ::read(masterFd, chunk, sizeof chunk);
    if (count > 0)
        lineSession->feed(QByteArray(chunk, int(count)));
}

TcpTrackerServer::TcpTrackerServer(SimTracker *tracker, int latencyMs, int dropAnswers, QObject *parent)
    : QObject(parent), tracker(tracker), latencyMs(latencyMs), dropAnswers(dropAnswers),
      server(new QTcpServer(this))
{
    connect(server, &QTcpServer::newConnection, this, &TcpTrackerServer::acceptConnection);
}

bool TcpTrackerServer::listen(quint16 port, QString *error)
{
    // Port 0 lets the system choose; port() then tells which.
    if (server->listen(QHostAddress::LocalHost, port))
        return true;
    *error = server->errorString();
    return false;
}

quint16 TcpTrackerServer::port() const
{
    return server->serverPort();
}

void TcpTrackerServer::acceptConnection()
{
    // One signal can stand for several waiting connections.
    while (QTcpSocket *socket = server->nextPendingConnection()) {
        // The session is the socket's child, so the writer's pointer stays valid as long as the
        // session lives, and both go on disconnect.
        auto *session = new LineSession(tracker, [socket](const QByteArray &bytes) { socket->write(bytes); }, socket);
        // Settings are copied here, so a later change on the server reaches new connections only.
        session->latencyMs = latencyMs;
        session->log = log;
        session->dropAnswers = dropAnswers;
        session->requestSeen = requestSeen;
        connect(socket, &QTcpSocket::readyRead, session, [socket, session] { session->feed(socket->readAll()); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}
