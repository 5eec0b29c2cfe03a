#pragma once

#include "link/linkquestion.h"

#include <QList>
#include <QObject>

#include <functional>

class DeviceInterface;

// Answers the link's questions by script, as the window does: from the event
// loop once the link's call has returned, in order. Records every question
// and notice the link raises.
class QuestionScript : public QObject
{
    Q_OBJECT

public:
    explicit QuestionScript(DeviceInterface &link, QList<Prompt::Button> answers = {});

    QList<LinkQuestion> raised;
    QList<Prompt::Request> asked; // what the user would see, notices included
    // Used in order for the questions; when they run out, Yes is answered.
    QList<Prompt::Button> answers;
    int answered = 0; // choices given so far (the link has taken each when it counts)
    // Runs while a question is open, just before it is answered (to have the
    // tracker answer meanwhile, for example).
    std::function<void(const LinkQuestion &)> whileOpen;

private:
    void answer(const LinkQuestion &question);

    DeviceInterface &link;
};
