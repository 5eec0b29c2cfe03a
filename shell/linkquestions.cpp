/*
 * Shows the link's questions to the user one by one and hands the choices back. Signals from the
 * link fill and thin the waiting list; askNext() takes its head and posts itself again while more
 * remain.
 */
#include "shell/linkquestions.h"

#include "commands/deviceinterface.h"

#include <QWidget>

#include <algorithm>

LinkQuestions::LinkQuestions(DeviceInterface *link, QWidget *window)
    : QObject(window)
    , link(link)
    , window(window)
{
    connect(link, &DeviceInterface::questionRaised, this, &LinkQuestions::enqueue);
    connect(link, &DeviceInterface::questionDropped, this, &LinkQuestions::drop);
}

void LinkQuestions::enqueue(const LinkQuestion &question)
{
    waiting.append(question);
    // Asked once the link's call has returned: the box runs an event loop of
    // its own, which must not run inside the link.
    if (!asking)
        QMetaObject::invokeMethod(this, &LinkQuestions::askNext, Qt::QueuedConnection);
}

// Reaches only questions still waiting: one whose box is open has already left the list.
void LinkQuestions::drop(int id)
{
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(),
                                 [id](const LinkQuestion &question) { return question.id == id; }),
                  waiting.end());
}

void LinkQuestions::askNext()
{
    // Several questions raised in a row each post a call, so a call may find a box open or nothing
    // left.
    if (asking || waiting.isEmpty())
        return;
    const LinkQuestion question = waiting.takeFirst();
    asking = true;
    const Prompt::Button choice = Prompt::ask(window, question.request);
    asking = false;
    // The link may have been destroyed while the box was open; the QPointer is then null.
    if (question.awaitsChoice() && link)
        link->answerQuestion(question.id, choice);
    if (!waiting.isEmpty())
        QMetaObject::invokeMethod(this, &LinkQuestions::askNext, Qt::QueuedConnection);
}
