/*
 * Keeps one open question and at most one held answer; close() empties both and returns the
 * answer.
 */
#include "link/questionwait.h"

#include <climits>

int QuestionWait::open(LinkQuestion::Topic topic, quint16 pendingCommand)
{
    // Ids wrap from INT_MAX to 1, skipping 0, which means that no question is open.
    lastId = lastId == INT_MAX ? 1 : lastId + 1;
    openId = lastId;
    openTopic = topic;
    pending = pendingCommand;
    held.reset();
    return openId;
}

bool QuestionWait::hold(const QString &answer)
{
    if (!isOpen() || held)
        return false;
    held = answer;
    return true;
}

std::optional<QString> QuestionWait::close()
{
    openId = 0;
    openTopic = LinkQuestion::Topic::Notice;
    pending = 0;
    std::optional<QString> answer;
    // The swap leaves held empty; a plain move would leave it engaged.
    answer.swap(held);
    return answer;
}
