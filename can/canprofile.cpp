#include "can/canprofile.h"

#include "can/canfilterrules.h"
#include "can/canpusherrows.h"
#include "core/filelimits.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace {

constexpr int elementCount = CanFilterRules::rowCount;

QString text(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// The keys of an element that hold text.
const char *const kTextKeys[] = {"id", "offset", "size", "type", "formula", "description", "pusherPeriod",
                                 "pusherId", "pusherExt", "pusherRtr", "pusherLenght", "pusherData"};

// The first key of `keys` that `object` holds with another type than `type`.
template<size_t N>
const char *wrongType(const QJsonObject &object, const char *const (&keys)[N], QJsonValue::Type type)
{
    for (const char *key : keys) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!value.isUndefined() && value.type() != type)
            return key;
    }
    return nullptr;
}

// Splits "pusherData" into the data cells: empty pieces dropped, piece i in cell i.
void fillBytes(can_push_t &pusher, const QString &data)
{
    const QStringList pieces = data.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int k = 0; k < CanPusherRows::byteCount; ++k)
        pusher.bytes[k] = k < pieces.size() ? pieces.at(k) : QString();
}

bool rowFollowsRules(const CanProfile::Row &row, bool hasPusher)
{
    using namespace CanFilterRules;
    const can_flt_t &f = row.filter;
    if (!validId(f.id) || !validBits(f.offset) || !validBits(f.size) || !validType(f.type)
        || !validFormula(f.formula) || !validDescription(f.name))
        return false;
    // Within the frame: what the table would clamp is refused here.
    if (clampOffset(f.offset) != f.offset || clampSize(f.size) != f.size)
        return false;
    return !hasPusher || CanPusherRows::complete(row.pusher);
}

} // namespace

QJsonObject CanProfile::toJson() const
{
    QJsonArray params;
    for (int n = 0; n < elementCount; ++n) {
        const Row row = n < rows.size() ? rows.at(n) : Row();
        QJsonObject element{
            {"transmit", row.transmit},     {"id", row.filter.id},
            {"offset", row.filter.offset},  {"size", row.filter.size},
            {"type", row.filter.type},      {"formula", row.filter.formula},
            {"description", row.filter.name},
        };
        if (n < CanPusherRows::rowCount) {
            element.insert("pusherPeriod", row.pusher.period);
            element.insert("pusherId", row.pusher.id);
            element.insert("pusherExt", row.pusher.ext);
            element.insert("pusherRtr", row.pusher.rtr);
            element.insert("pusherLenght", row.pusher.dlc);
            element.insert("pusherData", CanPusherRows::dataText(row.pusher));
        } else {
            element.insert("pusherData", QString());
        }
        params.append(element);
    }
    return {{"car_name", carName}, {"baud", baud}, {"params", params}};
}

std::optional<CanProfile> CanProfile::fromJson(const QByteArray &json, QString *reason)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        *reason = tr("Файл не является профилем ТС (JSON объект)");
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    static const char *const nameKeys[] = {"car_name", "baud"};
    if (const char *key = wrongType(object, nameKeys, QJsonValue::String)) {
        *reason = tr("Значение \"%1\" не является текстом").arg(QLatin1String(key));
        return std::nullopt;
    }
    const QJsonValue paramsValue = object.value(QLatin1String("params"));
    if (!paramsValue.isUndefined() && !paramsValue.isArray()) {
        *reason = tr("Значение \"params\" не является списком строк");
        return std::nullopt;
    }
    CanProfile profile;
    profile.carName = text(object, "car_name");
    profile.baud = text(object, "baud");
    const QJsonArray params = paramsValue.toArray();
    for (int n = 0; n < params.size() && n < elementCount; ++n) {
        if (!params.at(n).isObject()) {
            *reason = tr("Строка %1 не является объектом JSON").arg(n);
            return std::nullopt;
        }
        const QJsonObject element = params.at(n).toObject();
        static const char *const switchKeys[] = {"transmit"};
        const char *key = wrongType(element, kTextKeys, QJsonValue::String);
        if (key || (key = wrongType(element, switchKeys, QJsonValue::Bool))) {
            *reason = tr("Строка %1: значение \"%2\" другого типа").arg(n).arg(QLatin1String(key));
            return std::nullopt;
        }
        Row row;
        row.transmit = element.value(QLatin1String("transmit")).toBool();
        row.filter.id = text(element, "id");
        row.filter.offset = text(element, "offset");
        row.filter.size = text(element, "size");
        row.filter.type = text(element, "type");
        row.filter.formula = text(element, "formula");
        row.filter.name = text(element, "description");
        const bool hasPusher = n < CanPusherRows::rowCount;
        if (hasPusher) {
            row.pusher.period = text(element, "pusherPeriod");
            row.pusher.id = text(element, "pusherId");
            row.pusher.ext = text(element, "pusherExt");
            row.pusher.rtr = text(element, "pusherRtr");
            row.pusher.dlc = text(element, "pusherLenght");
            fillBytes(row.pusher, text(element, "pusherData"));
        }
        if (!rowFollowsRules(row, hasPusher)) {
            *reason = tr("Недопустимое значение в строке %1").arg(n);
            return std::nullopt;
        }
        profile.rows.append(row);
    }
    return profile;
}

bool CanProfile::save(const QString &path, QString *reason) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        || file.write(QJsonDocument(toJson()).toJson(QJsonDocument::Indented)) < 0 || !file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

std::optional<CanProfile> CanProfile::load(const QString &path, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = FileLimits::readAtMost(file, kMaxFileBytes);
    if (!bytes) {
        *reason = FileLimits::tooLarge(kMaxFileBytes);
        return std::nullopt;
    }
    return fromJson(*bytes, reason);
}
