#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QString>

#include <functional>

// Fuel level sensors on the simulated tracker's RS-485 bus. The tracker
// passes a sensor frame on with "S485 <n>:64:1500:19200:<hex>" (or "S485=")
// and answers "S485=<n>:<hex>" with the sensor's frame, "S485=0:" when no
// sensor answers. The sensors speak the ESCORT protocol (address in the
// frame, CRC-8/MAXIM) or the Italon one (no address, byte sum); the
// checksums here are the simulator's own code. The same sensors give the
// levels of "FUEL", the rows of "LLSREPORT" and the addresses of "LLS485".
class SimFlsBus
{
public:
    // How a sensor's level moves: from `start`, by `step` every `everyMs`
    // milliseconds (a staircase), or through `list` one entry per `everyMs`;
    // with `everyReads` the staircase counts the sensor's readings instead of
    // milliseconds, so that it keeps pace with the program however loaded the
    // machine is. Each reading then wanders by up to `noise` either way.
    struct LevelScript
    {
        quint32 start = 500;
        int step = 0;
        int everyMs = 0;
        int everyReads = 0;
        int noise = 0;
        QList<quint32> list;
        quint32 at(qint64 ms) const;
        quint32 atStep(qint64 steps) const;
    };

    struct Sensor
    {
        int number = 0;          // place in the tracker's list (LLS0..LLS6)
        quint8 address = 1;
        bool italon = false;
        quint32 serial = 12345;
        quint16 firmware = 207;  // 207 reads "2.0.7"
        quint8 modelCode = 2;
        int settingsLength = 25; // 24, 25, 29 or 45 bytes
        quint32 minLevel = 0;
        quint32 maxLevel = 4095;
        quint8 options = 0;      // bit 7: maximum value 4095
        quint8 mode = 0x49;      // bit 7 thermo off, bit 6 median, low nibble level
        qint8 temperature = 20;
        QByteArray italonConfig = QByteArray::fromHex("1000010007"); // flags, -, address, -, averaging
        bool silent = false;
        LevelScript level;
    };

    QList<Sensor> sensors;
    // The code every ESCORT write must carry (the program's setting
    // Fls/WriteCode has the same default); a write with another is ignored.
    QByteArray writeCode = QByteArray::fromHex("5AA53C");
    // Milliseconds since the bus started; tests may replace it.
    std::function<qint64()> elapsedMs;

    SimFlsBus();

    // "number=0,address=1,kind=escort,serial=12345,fw=207,model=2,length=25,
    // min=0,max=4095,options=0,mode=0x49,temp=20,level=500,step=40,every=8000,
    // noise=1,levels=500;540;580,silent=1" (or reads=100 in place of every);
    // unnamed keys keep their defaults.
    bool addSensor(const QString &description, QString *error = nullptr);

    // The answer to a pass-through line, a null string for any other line.
    QString respond(const QString &line);
    QString fuelAnswer();
    QString llsReport() const;
    QString addresses() const;
    // "ESCORTUPDATE <address>,<model>,<path>[,1]": 0 when an ESCORT sensor has
    // that address and the file exists.
    QString firmwareUpdate(const QString &args, const std::function<bool(const QString &)> &fileExists);

    // The level a sensor reports now.
    quint32 levelOf(const Sensor &sensor);
    Sensor *sensorAt(quint8 address);

private:
    QByteArray escortAnswer(Sensor &sensor, const QByteArray &frame);
    QByteArray italonAnswer(const QByteArray &frame);
    QRandomGenerator noise{7};
    QHash<int, qint64> readings; // per sensor number, for the staircases counted in readings
};
