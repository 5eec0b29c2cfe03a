/*
 * Tells the user why the system refused to open the tracker's port. The caller resolves the port
 * name with devicePath(), lets causeOf() test that file's access rights, and passes both results
 * to notice() for the title and text. Nothing is kept between the calls, so the answer reflects
 * the rights at the moment of asking.
 */
#include "link/portdenial.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace PortDenial {

namespace {

// The name the fix is typed with ("sudo adduser <name> dialout").
QString userName()
{
    // The entry is missing when the user database does not know the effective uid; the text then
    // carries $USER, which the shell expands when the command is typed.
    if (const passwd *entry = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return QStringLiteral("$USER");
}

} // namespace

QString devicePath(const QString &portName)
{
    // As QSerialPort itself resolves a port name.
    if (portName.startsWith(QLatin1Char('/')) || portName.startsWith(QLatin1String("./"))
        || portName.startsWith(QLatin1String("../")))
        return portName;
    return QStringLiteral("/dev/") + portName;
}

Cause causeOf(const QString &devicePath)
{
    // The effective ids, as open() uses them.
    const QByteArray path = QFile::encodeName(devicePath);
    // Without AT_EACCESS the check would use the real ids. Only a refusal of rights counts as
    // NoPermission; any other outcome, including success, is put down to another program.
    if (::faccessat(AT_FDCWD, path.constData(), R_OK | W_OK, AT_EACCESS) != 0
        && (errno == EACCES || errno == EPERM))
        return Cause::NoPermission;
    return Cause::HeldByAnotherProgram;
}

Notice notice(Cause cause, const QString &devicePath)
{
    Notice notice;
    // Translations are looked up by this context string together with the source text, so changing
    // either one loses the translation.
    notice.title = QCoreApplication::translate("DeviceInterface", "Ошибка");
    if (cause == Cause::NoPermission) {
        // The two-argument arg() fills both places in one pass, so a "%2" inside the path is not
        // replaced.
        notice.text = QCoreApplication::translate(
                          "DeviceInterface",
                          "Нет прав на открытие порта %1.\nДоступ к порту трекера даёт правило udev из пакета "
                          "конфигуратора (после установки пакета отключите трекер и подключите снова) или группа "
                          "dialout: sudo adduser %2 dialout, затем войдите в систему заново.")
                          .arg(devicePath, userName());
    } else {
        notice.text = QCoreApplication::translate("DeviceInterface",
                                                  "Терминал занят другой программой.\nЗакройте программу "
                                                  "использующую терминал и повторите подключение.")
                      + QStringLiteral("\n\n")
                      + QCoreApplication::translate("DeviceInterface", "Порт %1 уже открыт другой программой.")
                            .arg(devicePath);
    }
    return notice;
}

} // namespace PortDenial
