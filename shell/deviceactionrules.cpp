/*
 * Turns widget states, names and positions into the command arguments and captions of the device
 * actions; results depend on the arguments alone.
 */
#include "shell/deviceactionrules.h"

#include <QRegularExpression>

namespace DeviceActionRules {

QString eraseArea(const EraseChoice &choice)
{
    if (choice.all)
        return QStringLiteral("ALL");
    if (choice.eeprom)
        return QStringLiteral("EEPROM");
    if (choice.flash)
        return QStringLiteral("FLASH");
    if (choice.sdCard)
        return QStringLiteral("SDCARD");
    return QString();
}

int outputNumber(const QString &objectName)
{
    static const QRegularExpression nonDigits(QStringLiteral("\\D"));
    bool ok = false;
    // remove() edits in place, hence the copy. Digits from anywhere in the name are joined, so
    // "out1Box2" would give 12.
    const int number = QString(objectName).remove(nonDigits).toInt(&ok, 10);
    return ok ? number : -1;
}

QString rs2usbLine(int sourceIndex, const QString &speedText)
{
    return QStringLiteral("RS2USB %1,%2").arg(sourceIndex).arg(speedText.toInt(nullptr, 10));
}

QString micGainText(int position)
{
    // Format 'g' drops trailing zeros: position 2 gives "3dB", position 3 gives "4.5dB".
    return QString::number(position * 1.5, 'g', 6) + QStringLiteral("dB");
}

} // namespace DeviceActionRules
