#pragma once

#include "commands/records.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QVector>

#include <optional>

// A vehicle CAN profile: the vehicle's name, the bus speed and the rows of the
// CAN filter and pusher tables, kept as a JSON file. Element n of "params"
// is filter row n and pusher row n; the pusher keys exist only for the rows
// the pusher table has (0..15), "pusherData" in every element. The key
// "pusherLenght" is spelled as the files in use spell it.
struct CanProfile
{
    Q_DECLARE_TR_FUNCTIONS(CanProfile)

public:
    struct Row
    {
        bool transmit = false;
        can_flt_t filter; // type: the type number as decimal text, empty: none chosen
        // The pusher cells (rows 0..15); on loading, an empty text leaves its
        // cell as it is, except the data cells, which are all set (the missing
        // ones emptied).
        can_push_t pusher;
    };

    // A profile of 32 rows takes about 12 KB; a larger file is refused unread.
    static constexpr qint64 kMaxFileBytes = 1024 * 1024;

    QString carName;
    QString baud;
    QVector<Row> rows; // filter row order; at most 32

    QJsonObject toJson() const;
    // The profile in a JSON object; nothing, with the reason, when the file is
    // not an object, a key holds another JSON type than its own ("transmit"
    // true or false, "params" an array of objects, every other value text) or
    // a value breaks the rules or bounds of its cell (a profile is taken whole
    // or not at all). A missing key reads as empty text or false; elements
    // beyond the 32 rows are ignored.
    static std::optional<CanProfile> fromJson(const QByteArray &json, QString *reason);

    // Written atomically; false with the reason when the file cannot be written.
    bool save(const QString &path, QString *reason) const;
    // Nothing, with the reason, when the file cannot be read or is no profile.
    static std::optional<CanProfile> load(const QString &path, QString *reason);
};
