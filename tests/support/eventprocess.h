#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// A helper program that reports what happens one event per line on its
// standard output (tools/confserver, the tests' own peers); killed when it goes.
class EventProcess
{
public:
    ~EventProcess();

    bool start(const QString &program, const QStringList &arguments);

    // Waits (keeping the event loop running) for the next event that starts
    // with prefix; returns its text after the prefix, or a null string.
    QString waitFor(const QString &prefix, int timeoutMs = 10000);
    bool sees(const QString &prefix) { return !waitFor(prefix).isNull(); }

    // Every event read so far.
    QStringList allEvents();

    // One line on the program's standard input.
    void send(const QByteArray &line) { process.write(line + "\n"); }

private:
    void collect();

    QProcess process;
    QStringList events;
    int consumed = 0;
};
