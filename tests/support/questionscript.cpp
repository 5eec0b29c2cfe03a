/*
 * Records the questions a link raises and answers those awaiting a choice through a queued call,
 * so the answer does not come from inside the raising signal.
 */
#include "questionscript.h"

#include "commands/deviceinterface.h"

QuestionScript::QuestionScript(DeviceInterface &link, QList<Prompt::Button> scripted)
    : answers(std::move(scripted))
    , link(link)
{
    connect(&link, &DeviceInterface::questionRaised, this, [this](const LinkQuestion &question) {
        raised.append(question);
        asked.append(question.request);
        if (question.awaitsChoice())
            QMetaObject::invokeMethod(this, [this, question] { answer(question); }, Qt::QueuedConnection);
    });
}

void QuestionScript::answer(const LinkQuestion &question)
{
    if (whileOpen)
        whileOpen(question);
    // Taken after whileOpen has run, so whileOpen may still change `answers`.
    link.answerQuestion(question.id, answers.isEmpty() ? Prompt::Yes : answers.takeFirst());
    ++answered;
}
