#pragma once

#include "extraports.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// tools/trksim serving the simulated tracker on a pseudo-terminal, reached
// through a symbolic link at a fixed path, as the program sees a tracker
// plugged into USB. Ending the process is unplugging the tracker.
class PtyTracker
{
public:
    // Further trksim options (its misbehaviours, for one) follow the serial number.
    PtyTracker(const QString &linkPath, const QString &serial, const QStringList &options = {});
    ~PtyTracker();

    // Starts trksim and points linkPath at its pseudo-terminal.
    bool plug();
    void unplug();

    // The entry of ORVIK7XX_EXTRA_PORTS for this tracker (0483:5740).
    QString portEntry() const;

    // With "--log-requests" among the options: the lines trksim has
    // received so far.
    QStringList requests() { return output(QStringLiteral("REQ ")); }
    // The lines trksim has printed so far that start with `prefix`, without
    // it ("XCH " with "--log-exchanges").
    QStringList output(const QString &prefix);

    const QString linkPath;
    const QString serial;

private:
    QProcess process;
    QStringList printed;
};
