#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// tools/trksim serving the simulated tracker on a pseudo-terminal, reached
// through a symbolic link at a fixed path, as the program sees a tracker
// plugged into USB. Ending the process is unplugging the tracker.
class PtyTracker
{
public:
    // `arguments` go to trksim after its own (--fls, --log, --options, ...).
    PtyTracker(const QString &linkPath, const QString &serial, const QStringList &arguments = {});
    ~PtyTracker();

    // Starts trksim and points linkPath at its pseudo-terminal.
    bool plug();
    void unplug();

    // The entry of ORVIK7XX_EXTRA_PORTS for this tracker (0483:5740).
    QString portEntry() const;

    const QString linkPath;
    const QString serial;

private:
    QProcess process;
};
