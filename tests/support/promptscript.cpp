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
}
