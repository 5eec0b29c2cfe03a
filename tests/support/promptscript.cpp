#include "promptscript.h"

PromptScript::PromptScript(QList<QMessageBox::StandardButton> scripted)
    : answers(std::move(scripted))
{
    Prompt::setAnswerer([this](const Prompt::Request &request) {
        asked.append(request);
        if (!answers.isEmpty())
            return answers.takeFirst();
        return request.kind == Prompt::Kind::Question ? QMessageBox::Yes : QMessageBox::Ok;
    });
}

PromptScript::~PromptScript()
{
    Prompt::setAnswerer({});
}
