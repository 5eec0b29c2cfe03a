#pragma once

#include <QString>

// The small decisions of the device control actions, without widgets.
namespace DeviceActionRules {

struct EraseChoice
{
    bool all = false;
    bool eeprom = false;
    bool flash = false;
    bool sdCard = false;
};

// The area of "ERASE <area>": "ALL" wins, then EEPROM, FLASH, SDCARD; empty
// when nothing is chosen.
QString eraseArea(const EraseChoice &choice);

// The output number in a check box name ("output2CheckBox" -> 2); -1 when
// the name holds no digit.
int outputNumber(const QString &objectName);

// "RS2USB <source index>,<speed>"; a speed that is not a number is 0.
QString rs2usbLine(int sourceIndex, const QString &speedText);

// The microphone gain tooltip: 1.5 dB per step ("22.5dB" at 15).
QString micGainText(int position);

} // namespace DeviceActionRules
