/*
 * Steps an index down through a list of ids and counts re-asks in a row, for one id at a time:
 * followId drops the count when the id changes.
 */
#include "readwalk.h"

#include "commands/commandid.h"

int ReadWalk::load(const QList<int> &list, bool withoutBle)
{
    ids = list;
    unreadIds.clear();
    if (withoutBle) {
        ids.removeAll(CMD_LLSBLE_READ);
        ids.removeAll(CMD_LLSBLE_WRITE);
    }
    // The list walked is the one counted, so the progress runs to its end.
    index = int(ids.size());
    return index;
}

bool ReadWalk::isAt(quint16 id) const
{
    return index >= 0 && index < ids.size() && ids.at(index) == id;
}

std::optional<int> ReadWalk::advance(const QList<int> &walked)
{
    // load leaves index one past the end, so the decrement comes first: three ids are taken at 2,
    // 1, 0, then nothing.
    --index;
    if (index < 0)
        return std::nullopt;
    return index < walked.size() ? walked.at(index) : 0;
}

void ReadWalk::followId(quint16 id)
{
    if (reaskId != id) {
        reaskId = id;
        reaskCount = 0;
    }
}

bool ReadWalk::mayAskAgain(quint16 id, int limit)
{
    followId(id);
    if (reaskCount >= limit) {
        // With limit 2, two calls return true and the third false.
        reaskCount = 0;
        return false;
    }
    ++reaskCount;
    return true;
}

int ReadWalk::countUnusable(quint16 id)
{
    followId(id);
    return reaskCount++;
}

void ReadWalk::leaveUnread(quint16 id, Unread why)
{
    QList<quint16> &left = unreadIds[why];
    if (!left.contains(id))
        left.append(id);
}
