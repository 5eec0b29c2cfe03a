#include "promptscript.h"

PromptScript::PromptScript(QList<Prompt::Button> scripted)
    : answers(std::move(scripted))
{
    Prompt::setAnswerer([this](const Prompt::Request &request) {
        asked.append(request);
        // The answer is the one scripted for this box, however many boxes
        // open over it while it waits.
        Prompt::Button answer = request.kind == Prompt::Kind::Question ? Prompt::Yes : Prompt::Ok;
        if (!answers.isEmpty())
            answer = answers.takeFirst();
        if (whileOpen) {
            const auto wait = whileOpen; // the script may change it meanwhile
            wait(request);
        }
        return answer;
    });
}

PromptScript::~PromptScript()
{
    Prompt::setAnswerer({});
    Prompt::setOpener({});
}

void PromptScript::openBoxesWith(Prompt::Opener boxes)
{
    Prompt::setOpener([this, boxes = std::move(boxes)](QWidget *parent, const Prompt::Request &request,
                                                       const Prompt::Answered &answered) {
        asked.append(request);
        boxes(parent, request, answered);
    });
}
