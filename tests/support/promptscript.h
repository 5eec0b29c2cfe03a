#pragma once

#include "core/prompt.h"

#include <QList>

// Answers every message box and question by script and records what was asked.
// Installed for its lifetime; the default boxes return afterwards.
class PromptScript
{
public:
    explicit PromptScript(QList<Prompt::Button> answers = {});
    ~PromptScript();

    // Hands the boxes of Prompt::open() to `boxes` (the real ones, for a test
    // of a box that stays beside the window); they are recorded all the same.
    void openBoxesWith(Prompt::Opener boxes);

    QList<Prompt::Request> asked;
    // Used in order; when they run out, Ok (or Yes for questions) is answered.
    QList<Prompt::Button> answers;
};
