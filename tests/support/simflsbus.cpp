/*
 * Plays the fuel level sensors on a simulated RS-485 bus: it takes a pass-through line apart, lets
 * one sensor answer the frame inside, and wraps that answer in a line again. respond checks the
 * frame and picks the protocol by its checksum; escortAnswer and italonAnswer then build the bytes
 * and close them with the matching checksum. Level readings go through levelOf, which may advance
 * a reading counter and draw noise, so the order and number of readings shape later levels. The
 * report lines for the tracker are made from the same list of sensors, which addSensor fills from
 * text descriptions.
 */
#include "simflsbus.h"

#include <QElapsedTimer>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <memory>

namespace {

// Works from the lowest bit up: the bit shifted out of the register, combined with the next data
// bit, decides whether 0x8C is mixed in. The register starts at 0, so no bytes give 0, and the
// single byte 0x01 gives 0x5E.
quint8 crc8(const QByteArray &bytes)
{
    quint8 crc = 0;
    for (const char c : bytes) {
        quint8 byte = quint8(c);
        for (int bit = 0; bit < 8; ++bit) {
            const bool mix = (crc ^ byte) & 1;
            crc >>= 1;
            byte >>= 1;
            if (mix)
                crc ^= 0x8C;
        }
    }
    return crc;
}

// Starts at index 1, so the direction byte at the front of a frame is left out. The high byte of
// the sum is folded into the low one: a sum of 0x1FE gives 0xFE + 0x01 = 0xFF. A carry out of that
// last addition is dropped, so 0x1FF gives 0x00.
quint8 byteSum(const QByteArray &bytes)
{
    unsigned sum = 0;
    for (int i = 1; i < bytes.size(); ++i)
        sum += quint8(bytes.at(i));
    sum &= 0xFFFF;
    return quint8((sum & 0xFF) + (sum >> 8));
}

// Low byte first: 4095 (0x0FFF) is appended as FF 0F 00 00.
void append32(QByteArray &frame, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        frame += char(value >> (8 * i));
}

// The number counts bytes, not hex digits: a frame of 8 bytes goes out as "S485=8:" and 16 digits.
QString answerLine(const QByteArray &frame)
{
    return QStringLiteral("S485=%1:%2").arg(frame.size()).arg(QString::fromLatin1(frame.toHex().toUpper()));
}

// Model names of the LLSREPORT answer, by model code (made up).
QString modelName(quint8 code)
{
    // A code outside this table is reported as plain "TD".
    static const QMap<int, QString> names = {{1, "TD-100"}, {2, "TD-150"}, {3, "TD-500"}, {4, "TD-600"},
                                             {96, "TD-150M"}, {98, "TD-500M"}, {99, "TD-600M"}};
    return names.value(code, QStringLiteral("TD"));
}

} // namespace

// Whole steps only: with everyMs at 8000, 17000 ms is step 2. Without an interval the level stays
// at step 0.
quint32 SimFlsBus::LevelScript::at(qint64 ms) const
{
    return atStep(everyMs > 0 ? ms / everyMs : 0);
}

// A list takes precedence over start and step, and its last entry holds once the steps run past
// the end. The staircase is worked out in 64 bits so that a falling one stops at 0 instead of
// wrapping: 500 with a step of -40 would be -20 after 13 steps and gives 0.
quint32 SimFlsBus::LevelScript::atStep(qint64 steps) const
{
    if (!list.isEmpty())
        return list.at(int(qMin<qint64>(steps, list.size() - 1)));
    return quint32(qMax<qint64>(0, qint64(start) + steps * step));
}

// The timer is shared because std::function needs a callable that can be copied; copies of
// elapsedMs go on reading the same clock.
SimFlsBus::SimFlsBus()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    elapsedMs = [timer] { return timer->elapsed(); };
}

// Reads "key=value" pairs in any order into a sensor that starts from the defaults. It joins the
// list after the last pair was accepted, so a refused description leaves the bus as it was.
bool SimFlsBus::addSensor(const QString &description, QString *error)
{
    Sensor sensor;
    for (const QString &pair : description.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString key = pair.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = pair.section(QLatin1Char('='), 1).trimmed();
        bool ok = true;
        // Base 0 accepts "0x49" as well as "73". The result in ok counts for the plain number keys
        // further down; kind, levels, temp and step come before that test and replace ok with
        // their own, which is what lets "temp=-5" through.
        const uint number = value.toUInt(&ok, 0);
        if (key == QLatin1String("kind")) {
            ok = value == QLatin1String("escort") || value == QLatin1String("italon");
            sensor.italon = value == QLatin1String("italon");
        } else if (key == QLatin1String("levels")) {
            for (const QString &level : value.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                sensor.level.list.append(level.toUInt());
            // An empty list would read as "no list" in atStep and quietly bring the staircase
            // back, so it is refused here.
            ok = !sensor.level.list.isEmpty();
        } else if (key == QLatin1String("temp") || key == QLatin1String("step")) {
            const int signedValue = value.toInt(&ok);
            if (key == QLatin1String("temp"))
                sensor.temperature = qint8(signedValue);
            else
                sensor.level.step = signedValue;
        } else if (!ok) {
            // every other key takes a number
        } else if (key == QLatin1String("number")) {
            sensor.number = int(number);
        } else if (key == QLatin1String("address")) {
            sensor.address = quint8(number);
        } else if (key == QLatin1String("serial")) {
            sensor.serial = number;
        } else if (key == QLatin1String("fw")) {
            sensor.firmware = quint16(number);
        } else if (key == QLatin1String("model")) {
            sensor.modelCode = quint8(number);
        } else if (key == QLatin1String("length")) {
            sensor.settingsLength = int(number);
            // escortAnswer lays out its settings answer for these four lengths; a shorter one
            // would make its padding count negative.
            ok = number == 24 || number == 25 || number == 29 || number == 45;
        } else if (key == QLatin1String("min")) {
            sensor.minLevel = number;
        } else if (key == QLatin1String("max")) {
            sensor.maxLevel = number;
        } else if (key == QLatin1String("options")) {
            sensor.options = quint8(number);
        } else if (key == QLatin1String("mode")) {
            sensor.mode = quint8(number);
        } else if (key == QLatin1String("level")) {
            sensor.level.start = number;
        } else if (key == QLatin1String("every")) {
            sensor.level.everyMs = int(number);
        } else if (key == QLatin1String("reads")) {
            sensor.level.everyReads = int(number);
        } else if (key == QLatin1String("noise")) {
            sensor.level.noise = int(number);
        } else if (key == QLatin1String("silent")) {
            sensor.silent = number != 0;
        } else {
            ok = false;
        }
        if (!ok) {
            if (error)
                *error = QStringLiteral("fuel sensor: cannot use \"%1\"").arg(pair);
            return false;
        }
    }
    // The Italon configuration holds the address in its third byte. It is copied after the loop
    // because "address" may stand anywhere in the description.
    sensor.italonConfig[2] = char(sensor.address);
    sensors.append(sensor);
    return true;
}

// Each call counts as a reading of its sensor number when everyReads is set: with 100, the first
// 100 calls give step 0 and the next one step 1. Noise of 1 draws 0 to 2 and takes 1 off, so the
// level moves by -1, 0 or 1; the sum is kept from falling below 0. The generator has a fixed seed,
// so the same sequence of readings gives the same levels.
quint32 SimFlsBus::levelOf(const Sensor &sensor)
{
    const qint64 level = sensor.level.everyReads > 0
                             ? sensor.level.atStep(readings[sensor.number]++ / sensor.level.everyReads)
                             : sensor.level.at(elapsedMs());
    const int wander = sensor.level.noise > 0 ? int(noise.bounded(2 * sensor.level.noise + 1)) - sensor.level.noise : 0;
    return quint32(qMax<qint64>(0, level + wander));
}

// Gives the first ESCORT sensor with the address, silent or not; callers test silent themselves.
// The pointer leads into the sensors list and holds until that list changes.
SimFlsBus::Sensor *SimFlsBus::sensorAt(quint8 address)
{
    for (Sensor &sensor : sensors) {
        if (sensor.address == address && !sensor.italon)
            return &sensor;
    }
    return nullptr;
}

// A null string means the line is not for the bus and the tracker may try its other commands. A
// pass-through line that is malformed or stays unanswered gives "S485=0:" instead. For one Italon
// sensor with default settings, "S485 3:64:1500:19200:310202" gives "S485=8:3E0210000100071A".
QString SimFlsBus::respond(const QString &line)
{
    static const QRegularExpression passThrough(QStringLiteral("^S485[ =](\\d+):64:1500:19200:([0-9A-Fa-f]*)$"));
    if (!line.startsWith(QLatin1String("S485 ")) && !line.startsWith(QLatin1String("S485=")))
        return QString();
    const QRegularExpressionMatch m = passThrough.match(line);
    const QByteArray frame = QByteArray::fromHex(m.captured(2).toLatin1());
    // The announced length must match the decoded bytes, and an odd digit count is refused because
    // half a byte has no meaning. The size test stands before the look at the first byte, which an
    // empty frame does not have.
    if (!m.hasMatch() || m.captured(2).size() % 2 != 0 || frame.size() != m.captured(1).toInt() || frame.size() < 3
        || quint8(frame.at(0)) != 0x31)
        return QStringLiteral("S485=0:");
    const QByteArray body = frame.left(frame.size() - 1);
    const quint8 checksum = quint8(frame.back());

    QByteArray answer;
    // ESCORT is tried first and needs four bytes, since with three the command position would hold
    // the checksum. A frame left unanswered here may still pass as Italon if its byte sum fits.
    if (checksum == crc8(body) && frame.size() >= 4) {
        if (Sensor *sensor = sensorAt(quint8(frame.at(1))); sensor && !sensor->silent)
            answer = escortAnswer(*sensor, frame);
    }
    if (answer.isEmpty() && checksum == byteSum(body))
        answer = italonAnswer(frame);
    return answer.isEmpty() ? QStringLiteral("S485=0:") : answerLine(answer);
}

// Builds the start byte, address and command, then the body for that command, then the CRC. An
// empty result stands for silence on the bus, which is also how a wrong frame length is met.
QByteArray SimFlsBus::escortAnswer(Sensor &sensor, const QByteArray &frame)
{
    const quint8 command = quint8(frame.at(2));
    // These three commands change the sensor, so they must carry the write code in bytes 3 to 5.
    const bool write = command == 0xF5 || command == 0xFA || command == 0xF2;
    if (write && frame.mid(3, 3) != writeCode)
        return {}; // a write without the code is ignored
    QByteArray answer;
    answer += char(0x3E);
    answer += char(sensor.address);
    answer += char(command);
    switch (command) {
    case 0xFC: // information: serial number, firmware
        if (frame.size() != 4)
            return {};
        append32(answer, sensor.serial);
        answer += char(sensor.firmware & 0xFF);
        answer += char(sensor.firmware >> 8);
        break;
    case 0xF0: { // settings: temperature, levels, options, mode, model
        if (frame.size() != 4)
            return {};
        answer += char(sensor.temperature);
        answer += QByteArray(2, '\0');
        append32(answer, levelOf(sensor));
        append32(answer, sensor.minLevel);
        append32(answer, sensor.maxLevel);
        answer += QByteArray(2, '\0');
        answer += char(sensor.options);
        answer += '\0';
        answer += char(sensor.mode);
        const int length = sensor.settingsLength;
        if (length == 25) {
            answer += char(sensor.modelCode);
        } else if (length == 29 || length == 45) {
            answer += char(sensor.mode);
            answer += QByteArray(3, '\0');
            answer += char(sensor.modelCode);
        }
        // Fills up to one byte short of the full length, leaving room for the CRC. The fixed part
        // takes 23 bytes; for 45 the mode, three zeros and the model make 28, so 16 zeros follow.
        answer += QByteArray(length - 1 - answer.size(), '\0');
        break;
    }
    case 0xF5: // the current level becomes the full level
    case 0xFA: // ... the empty level
        if (frame.size() != 7)
            return {};
        (command == 0xF5 ? sensor.maxLevel : sensor.minLevel) = levelOf(sensor);
        // Sends back the stored value. Another call of levelOf would count one more reading and
        // could draw different noise.
        append32(answer, command == 0xF5 ? sensor.maxLevel : sensor.minLevel);
        if (command == 0xF5)
            answer += QByteArray(2, '\0'); // ten bytes, the checksum in byte 9
        break;
    case 0xF2: // smoothing: options and mode as sent; the mode comes back in byte 4
        if (frame.size() != 9)
            return {};
        // The code fills bytes 3 to 5, so options and mode follow in 6 and 7, with the CRC in 8.
        sensor.options = quint8(frame.at(6));
        sensor.mode = quint8(frame.at(7));
        answer += '\0';
        answer += char(sensor.mode);
        break;
    default:
        return {};
    }
    // The CRC covers everything before it, the start byte included.
    answer += char(crc8(answer));
    return answer;
}

QByteArray SimFlsBus::italonAnswer(const QByteArray &frame)
{
    // Italon frames carry no address: only a sensor alone on the bus answers.
    Sensor *sensor = nullptr;
    for (Sensor &candidate : sensors) {
        if (candidate.italon && !candidate.silent)
            sensor = &candidate;
    }
    // The count takes in ESCORT and silent sensors too, so a second sensor of either kind keeps
    // the Italon one quiet.
    if (!sensor || sensors.size() != 1)
        return {};
    const quint8 command = quint8(frame.at(1));
    QByteArray answer;
    answer += char(0x3E);
    answer += char(command);
    switch (command) {
    case 0x02: // information: the five configuration bytes
        answer += sensor->italonConfig;
        break;
    // The top four bits of the level go in the high half of one byte, the low 16 bits after the
    // temperature, high byte first. Level 70000 (0x11170) is sent as 10, temperature, 11, 70.
    case 0x05: { // settings: the level in 20 bits and the temperature
        const quint32 level = levelOf(*sensor);
        answer += '\0';
        answer += char((level >> 16) << 4);
        answer += char(sensor->temperature);
        answer += char(level >> 8);
        answer += char(level);
        break;
    }
    case 0x57: // empty and full level, 20 bits each
        // One byte carries the top four bits of both levels, empty in the high half and full in
        // the low half.
        answer += char(((sensor->minLevel >> 16) << 4) | ((sensor->maxLevel >> 16) & 0x0F));
        answer += char(sensor->minLevel >> 8);
        answer += char(sensor->minLevel);
        answer += char(sensor->maxLevel >> 8);
        answer += char(sensor->maxLevel);
        break;
    case 0x01: // configuration
        // Takes what lies between the command and the checksum; a later 0x02 gives these bytes
        // back.
        sensor->italonConfig = frame.mid(2, frame.size() - 3);
        answer += QByteArray(5, '\0');
        break;
    // 0x03 stores the current level as the empty one, 0x04 as the full one. The answer carries it
    // in four bytes, low byte first, unlike the packed 20 bits above.
    case 0x03:
    case 0x04:
        (command == 0x04 ? sensor->maxLevel : sensor->minLevel) = levelOf(*sensor);
        answer += '\0';
        append32(answer, command == 0x04 ? sensor->maxLevel : sensor->minLevel);
        if (command == 0x04)
            answer += QByteArray(2, '\0');
        break;
    default:
        return {};
    }
    answer += char(byteSum(answer));
    return answer;
}

// Takes a reading from each sensor that is not silent, so a "FUEL" request moves a staircase
// counted in readings just as a bus frame does. A silent sensor keeps its place with "?" for both
// values.
QString SimFlsBus::fuelAnswer()
{
    QStringList parts;
    for (const Sensor &sensor : sensors) {
        if (sensor.silent)
            parts << QStringLiteral("F%1=?,T%1=?").arg(sensor.number);
        else
            parts << QStringLiteral("F%1=%2,T%1=%3").arg(sensor.number).arg(levelOf(sensor)).arg(sensor.temperature);
    }
    return QStringLiteral("FUEL ") + parts.join(QLatin1Char(','));
}

// Built from the settings alone, without a reading. With the defaults, firmware 207 splits into 2,
// 0 and 7, and mode 0x49 gives "M" and level 9.
QString SimFlsBus::llsReport() const
{
    QStringList items;
    for (const Sensor &s : sensors) {
        const QString n = QString::number(s.number);
        const QString mode = (s.mode & 0x40) ? QStringLiteral("M") : QStringLiteral("I");
        items << "Addr" + n + "=" + QString::number(s.address)
              << "Type" + n + "=" + (s.italon ? QStringLiteral("UNKNOWN") : s.silent ? "NONE" : modelName(s.modelCode))
              << "Sn" + n + "=" + QString::number(s.serial)
              << "Fw" + n + "=" + QStringLiteral("%1.%2.%3").arg(s.firmware / 100).arg(s.firmware / 10 % 10).arg(s.firmware % 10)
              << "Mode" + n + "=" + mode << "Level" + n + "=" + QString::number(s.mode & 0x0F)
              << "Lo" + n + "=" + QString::number(s.minLevel) << "Hi" + n + "=" + QString::number(s.maxLevel);
    }
    return QStringLiteral("LLSREPORT ") + items.join(QLatin1Char(','));
}

// The place in the list is the sensor number, so gaps stay as empty entries: numbers 0 and 2 at
// addresses 1 and 5 give "LLS485=1,,5". Of two sensors with the same number the later one is
// listed.
QString SimFlsBus::addresses() const
{
    QMap<int, QString> byNumber;
    for (const Sensor &sensor : sensors)
        byNumber.insert(sensor.number, QString::number(sensor.address));
    QStringList list;
    for (int n = 0; n <= (byNumber.isEmpty() ? -1 : byNumber.lastKey()); ++n)
        list << byNumber.value(n);
    return QStringLiteral("LLS485=") + list.join(QLatin1Char(','));
}

QString SimFlsBus::firmwareUpdate(const QString &args, const std::function<bool(const QString &)> &fileExists)
{
    const QStringList parts = args.split(QLatin1Char(','));
    bool ok = false;
    const uint address = parts.value(0).toUInt(&ok);
    // The range is tested before the address is narrowed to a byte; otherwise 257 would be taken
    // for 1.
    const bool known = ok && address <= 255 && sensorAt(quint8(address));
    return QStringLiteral("ESCORTUPDATE=%1").arg(known && parts.size() >= 3 && fileExists(parts.at(2)) ? 0 : 2);
}
