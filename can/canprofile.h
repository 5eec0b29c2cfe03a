#pragma once

#include "commands/records.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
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

    // What a load left out: the rows (from 0) that held a value of another
    // JSON type than their own or one breaking its cell's rule, and whether
    // the vehicle's name was of another type. Such a value reads as empty
    // text: a filter cell is emptied, a pusher cell keeps what the table has.
    struct Dropped
    {
        QList<int> rows;
        bool name = false;
        bool isEmpty() const { return rows.isEmpty() && !name; }
    };

    QString carName;
    QString baud;
    QVector<Row> rows; // filter row order; at most 32

    QJsonObject toJson() const;
    // The profile in a JSON object; nothing, with the reason, when the file is
    // not a JSON object or its "params" is not an array. Every other value is
    // taken as its cell's rule allows: a missing key reads as empty text or
    // false, a bad value is dropped and its row told in `dropped`, an offset
    // or length past the frame becomes its bound (63, 32); elements beyond
    // the 32 rows are ignored.
    static std::optional<CanProfile> fromJson(const QByteArray &json, QString *reason, Dropped *dropped = nullptr);

    // The rows a load of this profile would not take as they stand (a
    // half-typed "0x", an offset past the frame): a profile is saved only
    // without them, so that what is saved loads back the same.
    QList<int> rowsALoadWouldChange() const;

    // Written atomically; false with the reason when the file cannot be written.
    bool save(const QString &path, QString *reason) const;
    // Nothing, with the reason, when the file cannot be read or is no profile.
    static std::optional<CanProfile> load(const QString &path, QString *reason, Dropped *dropped = nullptr);

private:
    // The row as a load takes it (see fromJson); *dropped is set when a value
    // was left out.
    static Row takenRow(Row row, bool hasPusher, bool *dropped);
};
