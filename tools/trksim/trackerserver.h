#pragma once

#include "simtracker.h"
#include "simtrackerchatter.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class QIODevice;
class QSocketNotifier;
class QTimer;
class QTcpServer;

// Frames the simulated tracker's line protocol on a byte stream: lines end in
// CR LF (a lone CR or LF is accepted too, for people typing), answers go out
// with CR LF after the configured latency; dropped answers are never sent.
// The tracker's misbehaviours (SimTracker::Unruly) are those it has when the
// session starts.
class LineSession : public QObject
{
    Q_OBJECT

public:
    using Writer = std::function<void(const QByteArray &)>;

    LineSession(SimTracker *tracker, Writer writer, QObject *parent = nullptr);

    void feed(const QByteArray &bytes);

    // The line as it may be shown or logged: a login, password, PIN or
    // file-system code keeps its keyword only.
    static QString withoutSecrets(const QString &line);

    int latencyMs = 0;
    // When set, answers go at once until a request with this first word
    // comes, and after the latency from then on (a tracker that is read
    // quickly and then polled slowly).
    QString latencyFrom;
    // The latency of the requests with these first words (a batch counts by
    // each of its parts), in place of latencyMs once it applies.
    QMap<QString, int> latencyOf;
    // With a baud rate, an answer also waits the time that the request's and
    // the answer's bytes take on a serial line at that rate (ten bits a byte),
    // as a tracker on a real USB-serial link does.
    int baud = 0;
    int dropAnswers = 0;
    // One request and its answer: when each went (microseconds of the
    // monotonic clock, the same in every process) and their bytes.
    struct Exchange
    {
        QString keyword; // the request's first word
        qint64 requestUs = 0;
        qint64 answerUs = 0;
        int requestBytes = 0;
        int answerBytes = 0;
    };
    // Called once an answer has been written (trksim --log-exchanges).
    std::function<void(const Exchange &)> exchangeDone;
    // Where every received line goes, with the milliseconds since the start
    // (null: nowhere); secrets are logged by their keyword only.
    QIODevice *log = nullptr;
    // Called with every request line received (trksim --log-requests).
    std::function<void(const QString &)> requestSeen;
    // Called with a line that arrives while the answer to an earlier one is
    // still owed (its first word): two exchanges on the wire at once.
    std::function<void(const QString &line, const QString &owed)> crossed;

    static qint64 monotonicUs();

private:
    void logLine(const QString &line);
    // The request's first word is `word`, or one of its batch parts is.
    static bool asks(const QString &keyword, const QString &word);
    void answer(const QByteArray &bytesOut, Exchange exchange);

    void sendCanLogLine();

    SimTracker *tracker;
    Writer writer;
    QByteArray buffer;
    double owedMs = 0; // the pacing's carry: timers count whole milliseconds
    QStringList answersOwed; // the first words of the requests whose answers wait for their latency
    QTimer *canLogTimer; // the tracker's own CAN log lines while a capture runs
    SimTrackerChatter *chatter; // its flood and stream, when it misbehaves so
};

// The tracker on a pseudo-terminal: a program opens slavePath() like a serial port.
class PtyServer : public QObject
{
    Q_OBJECT

public:
    explicit PtyServer(SimTracker *tracker, QObject *parent = nullptr);
    ~PtyServer() override;

    bool start(QString *error);
    QString slavePath() const { return path; }
    LineSession *session() const { return lineSession; }

private:
    void readMaster();
    // Writes what waits for the pseudo-terminal, as far as it takes it now;
    // the rest goes when it can take more.
    void writeMaster();

    SimTracker *tracker;
    QByteArray outgoing; // bytes not yet taken by the pseudo-terminal, from outgoingSent on
    int outgoingSent = 0;
    QSocketNotifier *writable = nullptr;
    bool backlogWarned = false;
    int masterFd = -1;
    int slaveFd = -1; // kept open so that the master survives a client's close
    QString path;
    QSocketNotifier *notifier = nullptr;
    LineSession *lineSession = nullptr;
};

// The tracker on TCP (plain text, no cipher), one session per connection.
class TcpTrackerServer : public QObject
{
    Q_OBJECT

public:
    TcpTrackerServer(SimTracker *tracker, int latencyMs, int dropAnswers, QObject *parent = nullptr);
    QIODevice *log = nullptr; // handed to every session

    bool listen(quint16 port, QString *error);
    quint16 port() const;

    // Handed to every session: called with every request line received.
    std::function<void(const QString &)> requestSeen;

private:
    void acceptConnection();

    SimTracker *tracker;
    int latencyMs;
    int dropAnswers;
    QTcpServer *server;
};
