#pragma once

#include "core/prompt.h"

// Makes Prompt show the real modal boxes (QMessageBox). main() calls it at
// start-up; tests never do, so no test waits on a box.
void installPromptBoxes();

// The real modal box of a request; what installPromptBoxes() installs.
Prompt::Button showPromptBox(QWidget *parent, const Prompt::Request &request);
