/*
 * Runs a Python script as a child process and turns its standard output into a list of text lines
 * that a test can wait for, count and answer. The read handlers run from the event loop, so the
 * waiting methods sleep with QTest::qWait, which lets new lines arrive between two looks at the
 * list. The rest runs one-off Python commands, records log messages for a test and supplies sample
 * installation data.
 */
#include "peerprocess.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QTest>

PeerProcess::PeerProcess(const QString &script, const QStringList &arguments)
{
    // A read may stop in mid-line: "a\nb" gives the event "a" and keeps "b" until its newline
    // comes. Decoding whole lines only keeps a UTF-8 character split between two reads intact.
    connect(&m_process, &QProcess::readyReadStandardOutput, this, [this] {
        m_pending += m_process.readAllStandardOutput();
        int end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            m_events.append(QString::fromUtf8(m_pending.left(end)).trimmed());
            m_pending.remove(0, end + 1);
        }
    });
    connect(&m_process, &QProcess::readyReadStandardError, this,
            [this] { m_errors += QString::fromUtf8(m_process.readAllStandardError()); });
    m_process.start(QStringLiteral("/usr/bin/python3"), QStringList{script} + arguments);
}

PeerProcess::~PeerProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

// Searches from the oldest event and removes nothing, so a line that came before the call matches
// at once. An empty result means timeout, an ended process, or a match with nothing after the
// prefix.
QString PeerProcess::waitFor(const QString &prefix, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        for (const QString &event : qAsConst(m_events)) {
            if (event.startsWith(prefix))
                return event.mid(prefix.size()).trimmed();
        }
        if (timer.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning)
            return QString();
        QTest::qWait(10);
    }
}

QStringList PeerProcess::eventsStartingWith(const QString &prefix) const
{
    QStringList found;
    for (const QString &event : m_events) {
        if (event.startsWith(prefix))
            found.append(event);
    }
    return found;
}

void PeerProcess::write(const QByteArray &line)
{
    m_process.write(line + '\n');
}

QByteArray runPython(const QStringList &arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        // qFail marks the test as failed but does not leave it: the caller goes on with an empty
        // array.
        QTest::qFail(qPrintable(QStringLiteral("python failed: ") + arguments.join(' ') + '\n'
                                + QString::fromUtf8(python.readAllStandardError())),
                     __FILE__, __LINE__);
        return {};
    }
    return python.readAllStandardOutput();
}

bool PeerProcess::command(const QByteArray &line, const QString &ack)
{
    // Counted before writing, so older acknowledgements don't pass for this one: with two already
    // there, it waits for a third.
    const int before = eventsStartingWith(ack).size();
    write(line);
    QElapsedTimer timer;
    timer.start();
    while (eventsStartingWith(ack).size() <= before) {
        if (timer.elapsed() > 5000)
            return false;
        QTest::qWait(10);
    }
    return true;
}

namespace {

// Lines come from every thread (an update unpacks away from the window's).
QMutex capturedLock;
QStringList capturedLines;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        // Released before the message is passed on, so a slow previous handler doesn't block other
        // threads' recording.
        QMutexLocker locker(&capturedLock);
        capturedLines.append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

LogCapture::LogCapture()
{
    previousHandler = qInstallMessageHandler(captureMessage);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previousHandler);
}

QStringList LogCapture::lines()
{
    QMutexLocker locker(&capturedLock);
    return capturedLines;
}

HostingApi::Installation sampleInstallation()
{
    HostingApi::Installation input;
    input.installer1Text = QStringLiteral("Иванов И.");
    input.installer1Id = QStringLiteral("17");
    input.number = QStringLiteral("A123BC");
    input.imei = QStringLiteral("866000000000001");
    input.modelName = QStringLiteral("KAMAZ");
    input.description = QStringLiteral("ДУТ и трекер");
    input.client = QStringLiteral("ООО");
    return input;
}
