#include "commands/fslogincode.h"

#include "core/settings.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace FsLoginCode {

QString fromSerial(const QString &serial, const QByteArray &key)
{
    const QByteArray message = serial.trimmed().toUtf8();
    QString code;
    // One digit per character of the serial; a serial longer than one digest
    // takes further digests over the message and a block number.
    for (int block = 0; code.size() < serial.trimmed().size(); ++block) {
        const QByteArray digest = QMessageAuthenticationCode::hash(
            message + '#' + QByteArray::number(block), key, QCryptographicHash::Sha256);
        for (int i = 0; i < digest.size() && code.size() < serial.trimmed().size(); ++i)
            code.append(QChar(QLatin1Char('0').unicode() + quint8(digest.at(i)) % 10));
    }
    return code;
}

QString fromSerial(const QString &serial)
{
    return fromSerial(serial, settingValue(QStringLiteral("Device"), QStringLiteral("FsLoginKey")).toString().toUtf8());
}

} // namespace FsLoginCode
