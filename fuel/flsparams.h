#pragma once

#include <QMetaType>
#include <QString>

// One RS-485 fuel level sensor as the program knows it: identity, address,
// mode bytes, levels, smoothing and the flags of a calibration. A plain value
// record, copied member by member and carried by value in signals.
struct FLS_PARAMS
{
    bool isEscort = false;          // answered the information request as an ESCORT sensor
    int inNum = -1;                 // number in the tracker's list of RS-485 sensors (LLS0..LLS6)
    qint16 adr = 0;                 // RS-485 address; frames carry the low byte
    quint8 configByte = 0;          // bit 7: thermo compensation off, bit 6: median smoothing
    quint8 backUpByte = 0;          // sent back unchanged; bit 7: maximum value 4095
    QString sn;                     // six decimal digits, empty when the sensor reports 0
    quint16 fw = 0;                 // firmware number
    QString fwText;                 // firmware number as "1.2.3"
    QString type;                   // model text
    quint8 modelCode = 0;           // sensor type code of the long settings answers
    quint8 smoothLevel = 0;         // 0..15, the low nibble of the mode byte
    quint8 smoothLevelBeforeSpill = 0;
    bool disableBeforeCalibration = false;
    bool smoothRestored = false;
    quint32 curLevel = 0;
    quint32 minLevel = 0;
    quint32 maxLevel = 0;
    QString smoothTypeText;         // "m" median, "i" intelligent
    qint8 temperature = 0;
    quint32 minLevelBefore = 0;     // levels captured when a control spill chose the sensor
    quint32 maxLevelBefore = 0;

    // The bits of the two mode bytes the pages edit.
    static constexpr quint8 ThermoOffBit = 0x80;
    static constexpr quint8 MedianBit = 0x40;
    static constexpr quint8 Max4095Bit = 0x80;

    bool isMedian() const { return configByte & MedianBit; }
    bool isThermoOff() const { return configByte & ThermoOffBit; }
    bool isMax4095() const { return backUpByte & Max4095Bit; }
    quint8 address() const { return quint8(adr & 0xFF); }
};

// One sensor firmware update as the update dialog hands it over.
struct FLS_UPDATE_PARAMS
{
    int flsAdr = 0;
    QString filePath;
    int flsModel = 0;
    bool resetParams = false;
    int fileSize = 0;
    quint32 fileCrc = 0;
};

Q_DECLARE_METATYPE(FLS_PARAMS)
Q_DECLARE_METATYPE(FLS_UPDATE_PARAMS)
