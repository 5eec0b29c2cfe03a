#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

// How the configurator is started as a process of its own: its home, the
// ports it lists besides the machine's, and what else differs between the
// tests that start it.
struct ProgramOptions
{
    // What is read: standard output and error together (the log and the
    // window driver's answers), or standard error alone (the log).
    enum class Output { Merged, LogOnly };

    QString home;           // ORVIK7XX_HOME
    QStringList extraPorts; // ORVIK7XX_EXTRA_PORTS entries
    Output output = Output::Merged;
    // The window driver loaded (tests/support/uidriver), boxes left to its
    // commands; otherwise every prompt is answered at once (ORVIK7XX_AUTO_ANSWER).
    bool driven = false;
    // On the display server when there is one (xcb), offscreen otherwise.
    bool onScreen = false;
    // With the 3D view (no "-no3d").
    bool view3d = false;
    // Further environment variables.
    QList<QPair<QString, QString>> environment;
};

// build/orvik7xx as a process, its output kept line by line. Every wait
// blocks on the process with a time-out and ends early once it is gone.
class ProgramProcess
{
public:
    explicit ProgramProcess(const ProgramOptions &options);
    ~ProgramProcess();

    bool start();

    // The index of the first line from `from` on that contains text, waiting
    // for it at most timeoutMs; -1 when it did not come.
    int waitFor(const QString &text, int timeoutMs, int from = 0);
    // Reads on until done() holds; false when it did not within timeoutMs
    // or the program ended first.
    bool waitUntil(const std::function<bool()> &done, int timeoutMs);
    // Reads on until no line came for quietMs.
    void waitQuiet(int quietMs, int timeoutMs);
    // Sends a window driver command and waits for its answer; true when it was done.
    bool drive(const QString &command);

    bool running() const { return process.state() == QProcess::Running; }
    // Asks the program to end as the session does; true once it ended within timeoutMs.
    bool terminate(int timeoutMs = 10000);
    // terminate(), and true when the program closed in order.
    bool stop();
    // Waits for the program's own end; true for a normal exit with code 0.
    bool finished(int timeoutMs);
    QProcess::ExitStatus exitStatus() const { return process.exitStatus(); }
    int exitCode() const { return process.exitCode(); }

    // Everything read so far, as the program wrote it.
    QString output() const { return QString::fromUtf8(read); }
    int lineCount() const { return lines.size(); }
    QStringList linesFrom(int from) const { return lines.mid(from); }
    QString tail(int count = 40) const;

private:
    void collect();

    QProcess process;
    QByteArray read;
    QByteArray partial; // the last line until its end comes
    QStringList lines;
};
