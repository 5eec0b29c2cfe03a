#include "promptscript.h"

PromptScript::PromptScript(QList<Prompt::Button> scripted)
    : answers(std::move(scripted))
{
    Prompt::setAnswerer([this](const Prompt::Request &request) {
        asked.append(request);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return request.kind == Prompt::Kind::Question ? Prompt::Yes : Prompt::Ok;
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
