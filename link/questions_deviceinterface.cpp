// DeviceInterface: questions and notices for the user. The link emits them
// and, for a question, waits in the state QuestionWait keeps; the window asks
// and brings the choice back with answerQuestion().
#include "link/deviceinterface.h"

#include "core/clock.h"

#include <QDebug>

void DeviceInterface::raiseQuestion(LinkQuestion::Topic topic, const Prompt::Request &request)
{
    if (questionWait.isOpen()) {
        qWarning().noquote() << "A question was still open when another came; it is dropped/C:12";
        dropOpenQuestion();
    }
    // The wait for the user is no silence of the tracker: the answer timer
    // stops, and starts again only if the exchange goes on.
    timerPeriodAfterChoice = answerTimer->isActive() ? answerPeriodMs : 0;
    answerTimer->stop();

    LinkQuestion question;
    question.id = questionWait.open(topic, pendingCmd);
    question.topic = topic;
    question.request = request;
    qDebug().noquote() << QStringLiteral("Waiting for the user: ") + request.title + QStringLiteral("/C:16");
    emit questionRaised(question);
}

void DeviceInterface::notify(Prompt::Kind kind, const QString &title, const QString &text)
{
    LinkQuestion notice;
    notice.request = {kind, title, text, Prompt::Ok, Prompt::Ok};
    emit questionRaised(notice);
}

void DeviceInterface::answerQuestion(int id, Prompt::Button choice)
{
    if (!questionWait.isOpen() || questionWait.id() != id) {
        qDebug().noquote() << QStringLiteral("Choice for question %1 ignored: it is no longer open").arg(id);
        return;
    }
    const LinkQuestion::Topic topic = questionWait.topic();
    const bool sameRequest = pendingCmd == questionWait.pendingAtOpen();
    std::optional<QString> held = questionWait.close();
    const bool yes = choice == Prompt::Yes;
    qDebug().noquote() << QStringLiteral("The user chose: ") + (yes ? QStringLiteral("yes") : QStringLiteral("no"));

    switch (topic) {
    case LinkQuestion::Topic::NoAnswer:
        if (held && !sameRequest) {
            // Another request went out while the user was asked: the answer
            // is not that of the request the question was about.
            qDebug().noquote() << "The answer held during the question belongs to another request; dropped";
            held.reset();
        }
        resumeAfterSilence(yes, std::move(held));
        break;
    case LinkQuestion::Topic::EchoMismatch:
        if (held) {
            // The echo it would follow has been taken already.
            qDebug().noquote() << QStringLiteral("Line that came during the write question dropped: ") + *held;
        }
        resumeAfterMismatch(yes);
        break;
    case LinkQuestion::Topic::SwitchToUsb:
        resumeAfterSwitchQuestion(yes, std::move(held));
        break;
    case LinkQuestion::Topic::Notice:
        break;
    }
    timerPeriodAfterChoice = 0;
}

void DeviceInterface::dropOpenQuestion()
{
    if (!questionWait.isOpen())
        return;
    const int id = questionWait.id();
    if (questionWait.topic() == LinkQuestion::Topic::SwitchToUsb)
        enumerating = false; // the question kept the search running
    if (const std::optional<QString> held = questionWait.close())
        qDebug().noquote() << "The answer held during the question is dropped with it";
    timerPeriodAfterChoice = 0;
    qDebug().noquote() << QStringLiteral("Question %1 dropped: it needs no answer any more/C:16").arg(id);
    emit questionDropped(id);
}

void DeviceInterface::startAnswerTimer(int periodMs)
{
    if (questionWait.isOpen()) {
        // A request sent while the user is asked is timed once the choice is made.
        timerPeriodAfterChoice = periodMs;
        return;
    }
    answerPeriodMs = periodMs;
    Clock::start(answerTimer, periodMs);
}
