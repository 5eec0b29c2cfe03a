/*
 * Keeps the progress of a calibration in one file and checks it when it is read back. The state is
 * a flat JSON object, written as indented JSON, then URL-safe base64, then hex; decode() undoes
 * these layers in reverse and gives nothing if one of them is damaged. CalibrationStateFile::add()
 * merges new keys into what the file already holds, so callers can store the state piece by piece.
 * progress() then works out from the counter and the row records how far the calibration got, and
 * refuses counts that do not fit together.
 */
#include "fuel/calibrationstate.h"

#include "core/apppaths.h"
#include "core/filelimits.h"
#include "core/filewrite.h"
#include "fuel/flsparams.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace CalibrationState {

namespace {

// Without the abort flag Qt would skip characters that are not base64 and decode the rest; with
// it, decode() can refuse the text.
constexpr auto base64Url = QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors;

// QByteArray::fromHex() skips characters that are not hex digits, which would hide damage, so the
// text is tested beforehand. An empty text passes here and is refused later, as it holds no JSON.
bool isHexText(const QByteArray &text)
{
    if (text.size() % 2 != 0)
        return false;
    // The cast matters: isxdigit() is undefined for the negative values a plain char can have.
    return std::all_of(text.cbegin(), text.cend(), [](char c) { return std::isxdigit(uchar(c)) != 0; });
}

// The number of consecutive row records from `prefix` + "0" on.
int recordCount(const QJsonObject &stored, const QString &prefix)
{
    int count = 0;
    // Stops at the first gap or at a value that is no string: with spill_0, spill_1 and spill_3
    // the count is 2.
    while (stored.value(prefix + QString::number(count)).isString())
        ++count;
    return count;
}

// A JSON value as written in the file.
QString valueText(const QJsonValue &value)
{
    // A JSON document holds an array or an object, not a bare value, so the value is wrapped in an
    // array: 12.5 is written as [12.5] and the brackets are cut off.
    const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2)); // without the array's brackets
}

// A whole number of steps or pours that the wizard can count: the count, or
// why it is none.
enum class CountProblem { None, NotWhole, OutOfRange };
CountProblem countProblem(double number, bool whole)
{
    // The number is looked at only when it is whole; 2147483647 is still accepted, 2147483648 is
    // out of range.
    if (!whole)
        return CountProblem::NotWhole;
    return number < 0 || number > std::numeric_limits<int>::max() ? CountProblem::OutOfRange : CountProblem::None;
}

// The count is written only when there is no problem, so otherwise the caller keeps its own
// starting value. A string such as "5" is not whole here, because the value must be a JSON number.
CountProblem wholeCount(const QJsonValue &value, int *count)
{
    const double number = value.toDouble();
    const CountProblem problem = countProblem(number, value.isDouble() && number == std::floor(number));
    if (problem == CountProblem::None)
        *count = int(number);
    return problem;
}

// The text of a count, as the form keeps it ("12").
CountProblem textCount(const QString &text)
{
    // A sign is allowed, so -3 counts as whole and is then out of range, while 12.5 and 1e3 are
    // not whole. Converting to double lets a text like 99999999999 reach the range test without
    // overflowing an int.
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    const bool isWhole = whole.match(text).hasMatch();
    return countProblem(isWhole ? text.trimmed().toDouble() : 0, isWhole);
}

} // namespace

// The hex layer is outermost, so the file is plain ASCII; decode() must be changed together with
// any layer here.
QByteArray encode(const QJsonObject &object)
{
    // QJsonObject keeps its keys sorted; the indented form has four spaces
    // per level and ends with a line break.
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toBase64(QByteArray::Base64UrlEncoding).toHex();
}

std::optional<QJsonObject> decode(const QByteArray &fileBytes)
{
    const QByteArray hex = fileBytes.trimmed();
    if (!isHexText(hex))
        return std::nullopt;
    const QByteArray::FromBase64Result base64 = QByteArray::fromBase64Encoding(QByteArray::fromHex(hex), base64Url);
    if (!base64)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*base64, &error);
    // Valid JSON is not enough: an array at the top level is refused too.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// Keys in data replace stored ones, and the other stored keys stay. The first argument is a copy,
// so the caller's object is not changed.
QJsonObject merged(QJsonObject stored, const QJsonObject &data)
{
    for (auto it = data.constBegin(); it != data.constEnd(); ++it)
        stored.insert(it.key(), it.value());
    return stored;
}

// resumeCalibration() hands these names to CalibrationForm::apply(), and progress() reads the two
// step counts among them. They are keys in files already written, so a renamed one would no longer
// match its stored value.
const QStringList &formKeys()
{
    static const QStringList keys = {
        "contrAgentLine", "customerLine", "postCustomerLine", "installer1Line", "installer2Line",
        "vehicleBrandLine", "vehicleModelLine", "vehicleNumLine", "volTank1Line", "volTank2Line",
        "fls1Source", "fls1Model", "fls1SnLine", "independentTanks", "communicatingTanks",
        "calibrationTank1VolLine", "calibrationTank1StepsLine", "averageType", "amountType",
        "autoContinuationcheckBox", "autoContinuationTimeLine", "useTank2", "useFls2", "fls2Source",
        "fls2Model", "fls2SnLine", "calibrationTank2VolLine", "calibrationTank2StepsLine",
    };
    return keys;
}

// The prefix separates the two sensors in one flat object: fls1 gives fls1Adr, fls1inNum and so
// on. The two levels are stored as text and the reader expects text, so both functions must agree
// on each key and its type.
QJsonObject sensorKeys(const QString &prefix, const FLS_PARAMS &sensor)
{
    return {
        {prefix + "Adr", sensor.adr},
        {prefix + "inNum", sensor.inNum},
        {prefix + "BackUpByte", sensor.backUpByte},
        {prefix + "ConfigByte", sensor.configByte},
        {prefix + "SmoothLevel", sensor.smoothLevel},
        {prefix + "isEscort", sensor.isEscort},
        {prefix + "sn", sensor.sn},
        {prefix + "fw", sensor.fw},
        {prefix + "Type", sensor.type},
        {prefix + "disableBeforeCalibration", sensor.disableBeforeCalibration},
        {prefix + "minLevel", QString::number(sensor.minLevel)},
        {prefix + "maxLevel", QString::number(sensor.maxLevel)},
    };
}

// A missing key gives 0, false or an empty text. Fields without a key, such as modelCode, keep
// what the record held before.
void readSensorKeys(const QString &prefix, const QJsonObject &object, FLS_PARAMS &sensor)
{
    auto number = [&](const char *key) { return object.value(prefix + QLatin1String(key)).toInt(); };
    sensor.adr = qint16(number("Adr"));
    sensor.inNum = number("inNum");
    sensor.backUpByte = quint8(number("BackUpByte"));
    sensor.configByte = quint8(number("ConfigByte"));
    sensor.smoothLevel = quint8(number("SmoothLevel"));
    sensor.isEscort = object.value(prefix + "isEscort").toBool();
    sensor.sn = object.value(prefix + "sn").toString();
    sensor.fw = quint16(number("fw"));
    sensor.type = object.value(prefix + "Type").toString();
    sensor.disableBeforeCalibration = object.value(prefix + "disableBeforeCalibration").toBool();
    sensor.minLevel = object.value(prefix + "minLevel").toString().toUInt();
    sensor.maxLevel = object.value(prefix + "maxLevel").toString().toUInt();
}

// Checks the typed step counts, then the step counter, then the counter against the rows in the
// file. Each refusal sets a translated reason in problem, which must not be null.
std::optional<Progress> progress(const QJsonObject &stored, QString *problem)
{
    for (const char *key : {"calibrationTank1StepsLine", "calibrationTank2StepsLine"}) {
        const QString pours = stored.value(QLatin1String(key)).toString();
        // An empty field is no error; only a text that was filled in has to be a valid count.
        const CountProblem poursProblem = pours.isEmpty() ? CountProblem::None : textCount(pours);
        if (poursProblem == CountProblem::NotWhole) {
            *problem = QCoreApplication::translate("CalibrationState", "Число проливов не является целым числом: %1")
                           .arg(FileLimits::excerpt(pours));
            return std::nullopt;
        }
        if (poursProblem == CountProblem::OutOfRange) {
            *problem = QCoreApplication::translate("CalibrationState", "Число проливов вне допустимого диапазона: %1")
                           .arg(FileLimits::excerpt(pours));
            return std::nullopt;
        }
    }

    Progress progress;
    // A file written before the empty tank was confirmed holds no step.
    const QJsonValue counter = stored.value(QLatin1String("calibrationStepCounter"));
    // Minus one stands for no step. Only a missing key keeps it: a key that is present but null is
    // refused as not whole.
    int lastStep = -1;
    if (!counter.isUndefined()) {
        switch (wholeCount(counter, &lastStep)) {
        case CountProblem::None:
            break;
        case CountProblem::NotWhole:
            *problem = QCoreApplication::translate("CalibrationState", "Номер шага не является целым числом: %1")
                           .arg(FileLimits::excerpt(valueText(counter)));
            return std::nullopt;
        case CountProblem::OutOfRange:
            *problem = QCoreApplication::translate("CalibrationState", "Номер шага вне допустимого диапазона: %1")
                           .arg(FileLimits::excerpt(valueText(counter)));
            return std::nullopt;
        }
    }
    progress.tank2 = stored.value(QLatin1String("isTank2")).toBool();
    const int tank1Records = recordCount(stored, QStringLiteral("spill_"));
    QString prefix = QStringLiteral("spill_");
    int records = tank1Records;
    if (progress.tank2) {
        // Rows are numbered from 0, so 21 records mean that tank 1 ended with step 20.
        progress.tank1LastStep = tank1Records - 1;
        progress.tank2Empty = !stored.contains(QLatin1String("spill_t2_0"));
        // Returns before the comparison below, because the counter does not yet belong to tank 2
        // and there are no tank 2 rows to hold it against.
        if (progress.tank2Empty)
            return progress;
        prefix = QStringLiteral("spill_t2_");
        records = recordCount(stored, prefix);
    }
    // Every step up to the last one confirmed wrote its row with it.
    if (lastStep >= records) {
        *problem = QCoreApplication::translate("CalibrationState", "Шаг %1 не записан в файле (записано шагов: %2).")
                       .arg(lastStep)
                       .arg(records);
        // Step 5 needs the six rows 0 to 5; with five records the counter points past the last
        // row. A lastStep of -1 cannot end up here.
        return std::nullopt;
    }
    (progress.tank2 ? progress.tank2LastStep : progress.tank1LastStep) = lastStep;
    return progress;
}

} // namespace CalibrationState

CalibrationStateFile::CalibrationStateFile()
    : filePath(AppPaths::writablePath(QStringLiteral("calibration")))
{
}

CalibrationStateFile::CalibrationStateFile(const QString &path)
    : filePath(path)
{
}

bool CalibrationStateFile::exists() const
{
    return QFile::exists(filePath);
}

// Gives nothing when the file is absent, cannot be opened, is larger than the limit or does not
// decode; the result alone does not tell these cases apart.
std::optional<QJsonObject> CalibrationStateFile::read() const
{
    QFile file(filePath);
    if (!file.exists()) {
        qDebug().noquote() << "Tank Calibration file not found!";
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Tank Calibration file cannot be read:" << file.errorString();
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = FileLimits::readAtMost(file, CalibrationState::kMaxFileBytes);
    if (!bytes) {
        qWarning().noquote() << "Tank Calibration file larger than" << CalibrationState::kMaxFileBytes << "bytes";
        return std::nullopt;
    }
    return CalibrationState::decode(*bytes);
}

// Reads the old state, merges the new keys over it and writes the whole object again. The error
// text is optional and is set only when the method returns false.
bool CalibrationStateFile::add(const QJsonObject &data, QString *error)
{
    QJsonObject object = data;
    if (exists()) {
        if (const std::optional<QJsonObject> stored = read()) {
            object = CalibrationState::merged(*stored, data);
        } else {
            // Kept for a look by hand before the new state replaces it.
            const QString aside = filePath + QStringLiteral(".bad");
            // QFile::copy() does not overwrite, so an earlier .bad file has to go first.
            QFile::remove(aside);
            if (QFile::copy(filePath, aside))
                qWarning().noquote() << "Undecodable calibration state kept as" << aside;
        }
    }
    const QByteArray bytes = CalibrationState::encode(object);
    // A write cut short (a full disk, a file size limit) never replaces the
    // old state with a truncated one.
    const QString reason = FileWrite::save(filePath, bytes);
    // An empty reason means that the file was written.
    if (!reason.isEmpty()) {
        if (error)
            *error = reason;
        qWarning().noquote() << "Calibration state not written:" << reason;
        return false;
    }
    return true;
}

bool CalibrationStateFile::remove()
{
    // A file that does not exist counts as removed, so calling this twice is no failure.
    return !exists() || QFile::remove(filePath);
}
