#pragma once

#include "link/linkquestion.h"

#include <QString>

#include <optional>

// The state the link is in while the user is asked: which question is open,
// and the answer that arrived from the tracker meanwhile. That answer is held
// and handled once, after the choice; one request is outstanding at a time,
// so a further one is not kept.
class QuestionWait
{
public:
    bool isOpen() const { return openId != 0; }
    int id() const { return openId; }
    LinkQuestion::Topic topic() const { return openTopic; }
    // The outstanding request when the question was raised.
    quint16 pendingAtOpen() const { return pending; }

    // Opens a question; the id it returns names it in the answer.
    int open(LinkQuestion::Topic topic, quint16 pendingCommand);
    // Keeps an answer that arrives while the question is open; false when
    // one is held already (the new one is not kept).
    bool hold(const QString &answer);
    // Ends the wait and hands back the held answer, if any.
    std::optional<QString> close();

private:
    int openId = 0;
    int lastId = 0;
    LinkQuestion::Topic openTopic = LinkQuestion::Topic::Notice;
    quint16 pending = 0;
    std::optional<QString> held;
};
