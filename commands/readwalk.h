#pragma once

#include <QList>
#include <QMap>
#include <QtGlobal>

#include <optional>

// The configuration read walk: the firmware's read list walked from its last
// element to its first (a status batch walks its own list the same way), and
// the bookkeeping of answers asked again. It sends nothing itself: the link
// asks each id the walk hands out (commands/deviceinterface.cpp).
class ReadWalk
{
public:
    // The catalogue's read list of the firmware; the walk starts at its end.
    // `withoutBle`: the model has no BLE module, so its BLE fuel sensor read
    // and write are dropped. Returns the length of the list walked.
    int load(const QList<int> &ids, bool withoutBle);
    // The read list (also the commands the firmware supports).
    const QList<int> &list() const { return ids; }

    // Position in the list being walked; counts down, -1: no walk running.
    int position() const { return index; }
    bool isRunning() const { return index >= 0; }
    // A walk over a list of `count` ids starts (its first step takes the last).
    void startAt(int count) { index = count; }
    // True when the read list's id at the position is `id`: the answer to
    // `id` belongs to the walk.
    bool isAt(quint16 id) const;

    // One step on over `walked`: the id at the new position (0 for a position
    // past the end of the list), or nothing once the list is done.
    std::optional<int> advance(const QList<int> &walked);
    // The progress after a step: how many ids of `walked` have been taken.
    int progress(const QList<int> &walked) const { return int(walked.size()) - index; }

    // The asked-once flag of configuration answers: the last answer under a
    // configuration id was not recognised and its read was asked again (or,
    // in write mode, another line is awaited).
    bool askedOnce() const { return asked; }
    void setAskedOnce(bool on) { asked = on; }

    // Bounded re-asks of answers that must start in a certain way (a status
    // or history header): true while `id` may be asked again (counted), at
    // most `limit` times in a row; false once the limit is used up, and the
    // count starts afresh.
    bool mayAskAgain(quint16 id, int limit);
    // An unusable answer under `id` counted as a silence: how many came
    // before this one in a row.
    int countUnusable(quint16 id);
    // Re-asks counted so far in a row; an answer that was not asked again
    // ends the count.
    int reasks() const { return reaskCount; }
    void endReasks() { reaskCount = 0; }

    // Reads of the configuration read whose group was not stored, and why.
    // Forgotten when the next read list is loaded.
    enum class Unread {
        Unanswered,   // passed over after a silence
        Unrecognised, // answered twice in no form its handling takes
        Unsupported,  // answered "Not supported!"
    };
    void leaveUnread(quint16 id, Unread why);
    // Taken once, to be reported at the read's end.
    QList<quint16> takeUnread(Unread why) { return unreadIds.take(why); }

private:
    void followId(quint16 id);

    QList<int> ids;
    int index = -1;
    bool asked = false;
    quint16 reaskId = 0;
    int reaskCount = 0;
    QMap<Unread, QList<quint16>> unreadIds;
};
