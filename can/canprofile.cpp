/*
 * Converts a vehicle profile between memory, JSON and a file. Loading goes from a size-limited
 * read through fromJson, which takes each cell as text and passes the row to takenRow; a bad cell
 * is emptied and its row noted, while the rest of the file still loads. rowsALoadWouldChange runs
 * the same takenRow on rows in memory, so its forecast follows the loading rules.
 */
#include "can/canprofile.h"

#include "can/canfilterrules.h"
#include "can/canpusherrows.h"
#include "core/filelimits.h"
#include "core/filewrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr int elementCount = CanFilterRules::rowCount;

using Dropped = CanProfile::Dropped;

// The text of a key; a value of another JSON type reads as empty text and is
// counted as dropped.
QString text(const QJsonObject &object, const char *key, bool *dropped)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // A missing key is not counted as dropped, but a JSON null or a number is: 5 instead of "5"
    // reads as empty text and sets the flag.
    if (!value.isUndefined() && !value.isString())
        *dropped = true;
    return value.toString();
}

// A value kept when it follows its cell's rule, else dropped (empty text).
void keepIf(bool valid, QString &value, bool *dropped)
{
    // The flag is only ever raised here, so one flag can gather the result of a whole row.
    if (valid)
        return;
    value.clear();
    *dropped = true;
}

// One pusher cell against the row check (a row holding only that cell).
bool pusherCellValid(QString can_push_t::*cell, const QString &value)
{
    // This relies on a default row passing the check, so that the one filled cell decides the
    // result.
    can_push_t probe;
    probe.*cell = value;
    return CanPusherRows::complete(probe);
}

// Splits "pusherData" into the data cells: empty pieces dropped, piece i in cell i.
void fillBytes(can_push_t &pusher, const QString &data)
{
    // Skipped empty pieces move later ones forward: "11,,22" fills cells 0 and 1. Cells without a
    // piece are cleared, and pieces beyond byteCount are ignored.
    const QStringList pieces = data.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int k = 0; k < CanPusherRows::byteCount; ++k)
        pusher.bytes[k] = k < pieces.size() ? pieces.at(k) : QString();
}

} // namespace

// Returns the row as a load would keep it. Validity is tested before the bounds: an offset of "99"
// has two digits, passes and becomes "63" without raising the flag, while "100" fails the pattern,
// is emptied and raises it.
CanProfile::Row CanProfile::takenRow(Row row, bool hasPusher, bool *dropped)
{
    using namespace CanFilterRules;
    can_flt_t &f = row.filter;
    keepIf(validId(f.id), f.id, dropped);
    keepIf(validBits(f.offset), f.offset, dropped);
    keepIf(validBits(f.size), f.size, dropped);
    keepIf(validType(f.type), f.type, dropped);
    keepIf(validFormula(f.formula), f.formula, dropped);
    keepIf(validDescription(f.name), f.name, dropped);
    // Past the frame: the bound, as the table makes it.
    f.offset = clampOffset(f.offset);
    f.size = clampSize(f.size);
    // Rows beyond the pusher table return here, with their pusher cells left unchecked.
    if (!hasPusher)
        return row;
    can_push_t &p = row.pusher;
    for (QString can_push_t::*cell : {&can_push_t::period, &can_push_t::id, &can_push_t::ext, &can_push_t::rtr,
                                      &can_push_t::dlc})
        keepIf(pusherCellValid(cell, p.*cell), p.*cell, dropped);
    // Each byte is tried alone in cell 0 of a fresh probe, so one bad byte does not cost its
    // neighbours.
    for (QString &byte : p.bytes) {
        can_push_t probe;
        probe.bytes[0] = byte;
        keepIf(CanPusherRows::complete(probe), byte, dropped);
    }
    return row;
}

QJsonObject CanProfile::toJson() const
{
    QJsonArray params;
    for (int n = 0; n < elementCount; ++n) {
        // The file gets elementCount elements whatever the profile holds: missing rows are written
        // as default ones, and rows past the limit are left out.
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
            // fromJson reads the key with this same spelling; changing it on one side only would
            // make the cell load as empty.
            element.insert("pusherLenght", row.pusher.dlc);
            element.insert("pusherData", CanPusherRows::dataText(row.pusher));
        } else {
            element.insert("pusherData", QString());
        }
        params.append(element);
    }
    return {{"car_name", carName}, {"baud", baud}, {"params", params}};
}

std::optional<CanProfile> CanProfile::fromJson(const QByteArray &json, QString *reason, Dropped *dropped)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A top-level array parses without error, so the object test is needed as well.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        *reason = tr("Файл не является профилем ТС (JSON объект)");
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    const QJsonValue paramsValue = object.value(QLatin1String("params"));
    // A missing list is accepted: toArray then gives an empty array and the profile has no rows.
    // Only a value of another type fails the load.
    if (!paramsValue.isUndefined() && !paramsValue.isArray()) {
        *reason = tr("Значение \"params\" не является списком строк");
        return std::nullopt;
    }
    Dropped left;
    CanProfile profile;
    profile.carName = text(object, "car_name", &left.name);
    bool unused = false; // the speed is never read into the window
    profile.baud = text(object, "baud", &unused);
    const QJsonArray params = paramsValue.toArray();
    for (int n = 0; n < params.size() && n < elementCount; ++n) {
        // An element that is no object reads as one without keys.
        bool rowDropped = !params.at(n).isObject();
        // A non-object gives an empty object, and its row is still appended, so the rows after it
        // keep their numbers.
        const QJsonObject element = params.at(n).toObject();
        Row row;
        const QJsonValue transmit = element.value(QLatin1String("transmit"));
        if (!transmit.isUndefined() && !transmit.isBool())
            rowDropped = true;
        row.transmit = transmit.toBool();
        row.filter.id = text(element, "id", &rowDropped);
        row.filter.offset = text(element, "offset", &rowDropped);
        row.filter.size = text(element, "size", &rowDropped);
        row.filter.type = text(element, "type", &rowDropped);
        row.filter.formula = text(element, "formula", &rowDropped);
        row.filter.name = text(element, "description", &rowDropped);
        const bool hasPusher = n < CanPusherRows::rowCount;
        if (hasPusher) {
            row.pusher.period = text(element, "pusherPeriod", &rowDropped);
            row.pusher.id = text(element, "pusherId", &rowDropped);
            row.pusher.ext = text(element, "pusherExt", &rowDropped);
            row.pusher.rtr = text(element, "pusherRtr", &rowDropped);
            row.pusher.dlc = text(element, "pusherLenght", &rowDropped);
            fillBytes(row.pusher, text(element, "pusherData", &rowDropped));
        }
        // Takes the cells through the rules. The same flag already holds wrong JSON types, so a
        // row is listed once however many cells it lost.
        profile.rows.append(takenRow(row, hasPusher, &rowDropped));
        if (rowDropped)
            left.rows.append(n);
    }
    // The caller may pass null here if the list is not wanted; reason is written without a test on
    // failure and must point to a string.
    if (dropped)
        *dropped = left;
    return profile;
}

QList<int> CanProfile::rowsALoadWouldChange() const
{
    QList<int> changed;
    for (int n = 0; n < rows.size() && n < elementCount; ++n) {
        const bool hasPusher = n < CanPusherRows::rowCount;
        bool dropped = false;
        const Row taken = takenRow(rows.at(n), hasPusher, &dropped);
        // Bounding a number does not raise the flag, so the filter cells are compared too: "70"
        // turned into "63" shows up only here. Pusher cells need no comparison, since takenRow
        // changes them only through keepIf.
        if (dropped || CanFilterRules::fieldValues(taken.filter) != CanFilterRules::fieldValues(rows.at(n).filter))
            changed.append(n);
    }
    return changed;
}

bool CanProfile::save(const QString &path, QString *reason) const
{
    *reason = FileWrite::save(path, QJsonDocument(toJson()).toJson(QJsonDocument::Indented));
    // An empty reason is the sign of success, so it must point to a string even if the caller
    // ignores the text.
    return reason->isEmpty();
}

std::optional<CanProfile> CanProfile::load(const QString &path, QString *reason, Dropped *dropped)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return std::nullopt;
    }
    // An empty optional is reported as a file over the limit, and nothing is parsed.
    const std::optional<QByteArray> bytes = FileLimits::readAtMost(file, kMaxFileBytes);
    if (!bytes) {
        *reason = FileLimits::tooLarge(kMaxFileBytes);
        return std::nullopt;
    }
    return fromJson(*bytes, reason, dropped);
}
