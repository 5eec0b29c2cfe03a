#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

struct FLS_PARAMS;

// The state file of an unfinished tank calibration ("calibration" under the
// writable root): lower-case hexadecimal text of the URL-safe Base64 (with
// padding) of one JSON object written indented, keys in ascending order.
namespace CalibrationState {

QByteArray encode(const QJsonObject &object);
// The object of a file's bytes; none when any layer does not decode or the
// JSON is not an object.
std::optional<QJsonObject> decode(const QByteArray &fileBytes);
// The stored object with every member of `data` set over it; no key is removed.
QJsonObject merged(QJsonObject stored, const QJsonObject &data);

// The object names of the 28 form fields the start stores, in the order a
// resume sets them back.
const QStringList &formKeys();

// The twelve fields of a sensor record the file keeps, under "fls1" or
// "fls2": Adr, inNum, BackUpByte, ConfigByte, SmoothLevel, isEscort, sn, fw,
// Type, disableBeforeCalibration, minLevel and maxLevel (the levels as
// decimal text). Reading starts from `sensor` and sets what the file holds;
// a missing key reads as 0, false or an empty text.
QJsonObject sensorKeys(const QString &prefix, const FLS_PARAMS &sensor);
void readSensorKeys(const QString &prefix, const QJsonObject &object, FLS_PARAMS &sensor);

} // namespace CalibrationState

// The file itself. Writes go through QSaveFile, so a failed write leaves the
// old file as it was; a file that does not decode is kept aside as
// "calibration.bad" before a new one replaces it.
class CalibrationStateFile
{
public:
    // The default path: "calibration" under the writable root.
    CalibrationStateFile();
    explicit CalibrationStateFile(const QString &path);

    const QString &path() const { return filePath; }
    bool exists() const;
    // The stored object; none for a missing or undecodable file.
    std::optional<QJsonObject> read() const;
    // True when the file exists and decodes to an object.
    bool isValid() const { return read().has_value(); }
    // Merges `data` into the stored object (or starts from `data` alone).
    // False with a reason when the file cannot be written.
    bool add(const QJsonObject &data, QString *error = nullptr);
    bool remove();

private:
    QString filePath;
};
