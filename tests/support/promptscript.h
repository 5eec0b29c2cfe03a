#pragma once

#include "core/prompt.h"

#include <QList>

#include <functional>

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
    // Runs while a box is open, before its answer (already taken from
    // `answers`) is given: a user who answers late lets the event loop run
    // here (the status poll, the tracker's answers), as the modal box's own
    // loop does.
    std::function<void(const Prompt::Request &)> whileOpen;
};
