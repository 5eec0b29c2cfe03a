/*
 * Runs the program as a child process and keeps its output as a list of lines that tests can
 * search and wait on. The constructor prepares environment, channels and arguments, and start()
 * launches with them. Output enters through collect(), which the waits and the calls that end the
 * process run on the caller's thread; between such calls the lines and their count stand still.
 * Lines are appended and not removed, so an index stays valid for later searches.
 */
#include "programprocess.h"

#include "extraports.h"

#include <QElapsedTimer>

ProgramProcess::ProgramProcess(const ProgramOptions &options)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const bool screen = options.onScreen && env.contains(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), screen ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ORVIK7XX_HOME"), options.home);
    ExtraPorts::offer(env, options.extraPorts);
    if (options.driven) {
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(TESTPLUGINS_DIR));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("orvikuidriver"));
        env.remove(QStringLiteral("ORVIK7XX_AUTO_ANSWER"));
    } else {
        env.insert(QStringLiteral("ORVIK7XX_AUTO_ANSWER"), QStringLiteral("1"));
    }
    // Goes last, so a variable named here overrides the value set above.
    for (const auto &variable : options.environment)
        env.insert(variable.first, variable.second);
    process.setProcessEnvironment(env);
    // The read channel also decides what readAll() and waitForReadyRead() look at, so with LogOnly
    // the waits wake for standard error alone.
    if (options.output == ProgramOptions::Output::Merged)
        process.setProcessChannelMode(QProcess::MergedChannels);
    else
        process.setReadChannel(QProcess::StandardError);
    process.setProgram(QStringLiteral(ORVIK7XX_PROGRAM));
    process.setArguments(options.view3d ? QStringList() : QStringList{QStringLiteral("-no3d")});
}

ProgramProcess::~ProgramProcess()
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(3000);
    }
}

bool ProgramProcess::start()
{
    process.start();
    return process.waitForStarted(5000);
}

int ProgramProcess::waitFor(const QString &text, int timeoutMs, int from)
{
    int found = -1;
    const auto seen = [&] {
        for (int i = from; i < lines.size(); ++i) {
            if (lines.at(i).contains(text)) {
                found = i;
                return true;
            }
        }
        return false;
    };
    waitUntil(seen, timeoutMs);
    return found;
}

bool ProgramProcess::waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Reading before testing lets lines that have already arrived satisfy the wait, even with
        // a time-out of 0.
        collect();
        if (done())
            return true;
        if (clock.elapsed() > timeoutMs || process.state() == QProcess::NotRunning)
            return false;
        // Slices of 100 ms let done() be tested again without new output; the time-out can be
        // overrun by about one slice.
        process.waitForReadyRead(100);
    }
}

void ProgramProcess::waitQuiet(int quietMs, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer quiet;
    quiet.start();
    int seen = lines.size();
    while (clock.elapsed() < timeoutMs && quiet.elapsed() < quietMs) {
        process.waitForReadyRead(100);
        collect();
        if (lines.size() != seen) {
            seen = lines.size();
            quiet.restart();
        }
    }
}

bool ProgramProcess::drive(const QString &command)
{
    // Searching from here keeps an answer collected earlier, to the same command, from being taken
    // for this one.
    const int from = lines.size();
    process.write(command.toUtf8() + '\n');
    return waitFor(QStringLiteral("DRIVER ok ") + command, 30000, from) >= 0;
}

bool ProgramProcess::terminate(int timeoutMs)
{
    process.terminate();
    const bool ended = process.waitForFinished(timeoutMs);
    collect();
    return ended;
}

bool ProgramProcess::stop()
{
    return terminate() && process.exitStatus() == QProcess::NormalExit;
}

bool ProgramProcess::finished(int timeoutMs)
{
    if (!process.waitForFinished(timeoutMs))
        return false;
    collect();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QString ProgramProcess::tail(int count) const
{
    return lines.mid(qMax(0, lines.size() - count)).join(QLatin1Char('\n'));
}

void ProgramProcess::collect()
{
    const QByteArray bytes = process.readAll();
    read += bytes;
    partial += bytes;
    // Text after the last newline waits in partial: "ab\ncd" adds the line "ab" and keeps "cd"
    // until its end comes, so a UTF-8 character split between two reads is decoded whole.
    for (int end = partial.indexOf('\n'); end >= 0; end = partial.indexOf('\n')) {
        lines.append(QString::fromUtf8(partial.left(end)).trimmed());
        partial.remove(0, end + 1);
    }
}
