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

// The fixed keys and about 200 bytes a step: a larger file holds no
// calibration of ours and is not read.
constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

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

// How far a stored calibration had come: the rows a resume puts back into
// the two step tables.
struct Progress
{
    bool tank2 = false;       // it had passed to tank 2
    int tank1LastStep = -1;   // tank 1 rows 0 to this
    int tank2LastStep = -1;   // tank 2 rows 0 to this
    // Passed to tank 2 with no tank 2 step yet: the step number and volume
    // in the file are still tank 1's, and tank 2 starts empty.
    bool tank2Empty = false;
    int lastStep() const { return tank2 ? tank2LastStep : tank1LastStep; }
};
// The progress of a stored object, every count checked against what the
// file holds before a resume uses it: the step number must be a whole
// number whose rows are all in the file, the numbers of pours whole numbers.
// None, with a short reason for the user in *problem, when a count is out of
// its bounds.
std::optional<Progress> progress(const QJsonObject &stored, QString *problem);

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
