#pragma once

#include "core/prompt.h"

#include <QMetaType>

// A question or a notice that the link raises while it handles the tracker's
// answers. The link never opens a box: it emits the question and, where a
// choice is needed, waits for it (DeviceInterface::answerQuestion); the window
// asks the user through Prompt (shell/linkquestions.h).
struct LinkQuestion
{
    enum class Topic {
        NoAnswer,     // a request stayed unanswered after its resends: go on?
        EchoMismatch, // the echo of a written group differs from the line sent: go on writing?
        SwitchToUsb,  // a tracker on USB was found while the server link runs: switch?
        Notice,       // only shown: the link does not wait for it
    };

    int id = 0; // names the question in the answer; 0 for a notice
    Topic topic = Topic::Notice;
    Prompt::Request request;

    bool awaitsChoice() const { return topic != Topic::Notice; }
};

Q_DECLARE_METATYPE(LinkQuestion)
Q_DECLARE_METATYPE(Prompt::Button)
