#pragma once

#include "core/prompt.h"

// Makes Prompt show the real boxes (QMessageBox). main() calls it at
// start-up; tests never do, so no test waits on a box.
void installPromptBoxes();

// The real modal box of a request; what installPromptBoxes() installs.
Prompt::Button showPromptBox(QWidget *parent, const Prompt::Request &request);
// The real box of Prompt::open(): shown at once, deleted when it closes.
void openPromptBox(QWidget *parent, const Prompt::Request &request, const Prompt::Answered &answered);
