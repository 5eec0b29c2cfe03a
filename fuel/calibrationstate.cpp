#include "fuel/calibrationstate.h"

#include "core/apppaths.h"
#include "fuel/flsparams.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>

namespace CalibrationState {

namespace {

constexpr auto base64Url = QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors;

} // namespace

QByteArray encode(const QJsonObject &object)
{
    // QJsonObject keeps its keys sorted; the indented form has four spaces
    // per level and ends with a line break.
    return QJsonDocument(object).toJson(QJsonDocument::Indented).toBase64(QByteArray::Base64UrlEncoding).toHex();
}

std::optional<QJsonObject> decode(const QByteArray &fileBytes)
{
    static const QRegularExpression hexText(QStringLiteral("^(?:[0-9a-fA-F]{2})*$"));
    const QByteArray hex = fileBytes.trimmed();
    if (!hexText.match(QString::fromLatin1(hex)).hasMatch())
        return std::nullopt;
    const QByteArray::FromBase64Result base64 = QByteArray::fromBase64Encoding(QByteArray::fromHex(hex), base64Url);
    if (!base64)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*base64, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

QJsonObject merged(QJsonObject stored, const QJsonObject &data)
{
    for (auto it = data.constBegin(); it != data.constEnd(); ++it)
        stored.insert(it.key(), it.value());
    return stored;
}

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
    return CalibrationState::decode(file.readAll());
}

bool CalibrationStateFile::add(const QJsonObject &data, QString *error)
{
    QJsonObject object = data;
    if (exists()) {
        if (const std::optional<QJsonObject> stored = read()) {
            object = CalibrationState::merged(*stored, data);
        } else {
            // Kept for a look by hand before the new state replaces it.
            const QString aside = filePath + QStringLiteral(".bad");
            QFile::remove(aside);
            if (QFile::copy(filePath, aside))
                qWarning().noquote() << "Undecodable calibration state kept as" << aside;
        }
    }
    const QByteArray bytes = CalibrationState::encode(object);
    QSaveFile file(filePath);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.flush();
    // A write cut short (a full disk, a file size limit) must not replace
    // the old state with a truncated one.
    if (written && file.size() != bytes.size()) {
        file.cancelWriting();
        written = false;
    }
    if (!written || !file.commit()) {
        const QString reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                                      : QStringLiteral("the file was cut short");
        if (error)
            *error = reason;
        qWarning().noquote() << "Calibration state not written:" << reason;
        return false;
    }
    return true;
}

bool CalibrationStateFile::remove()
{
    return !exists() || QFile::remove(filePath);
}
