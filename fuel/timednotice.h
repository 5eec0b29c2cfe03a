#pragma once

#include <QString>

class QWidget;

// A warning that closes itself after `realMs` (a period of the clock seam)
// unless the user closes it first. It goes through Prompt like every box:
// a test's answerer replies at once and nothing is left to close.
namespace TimedNotice {

void warning(QWidget *parent, const QString &title, const QString &text, int realMs);

} // namespace TimedNotice
