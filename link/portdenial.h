#pragma once

#include <QString>

// The system refused to open the tracker's serial port (QSerialPort's
// PermissionError). On Linux that has two causes, told apart here: the user
// may not open the device file (a tracker's /dev/ttyACM0 belongs to
// root:dialout, mode 0660), or another program holds the port.
namespace PortDenial {

enum class Cause { NoPermission, HeldByAnotherProgram };

struct Notice
{
    QString title;
    QString text;
};

// The device file of a port as the port listing names it ("ttyACM0" is
// /dev/ttyACM0; a path stays as it is).
QString devicePath(const QString &portName);

// Whether this process may read and write the device file, asked of the
// system with the process's own ids.
Cause causeOf(const QString &devicePath);

// The box that tells the user which port it is and what to do.
Notice notice(Cause cause, const QString &devicePath);

} // namespace PortDenial
