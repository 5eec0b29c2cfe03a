#pragma once

// Makes Prompt show the real modal boxes (QMessageBox). main() calls it at
// start-up; tests never do, so no test waits on a box.
void installPromptBoxes();
