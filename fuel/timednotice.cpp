#include "fuel/timednotice.h"

#include "core/prompt.h"

namespace TimedNotice {

void warning(QWidget *parent, const QString &title, const QString &text, int realMs)
{
    // The box closes itself; a box opened over it meanwhile is left alone.
    Prompt::Request notice;
    notice.kind = Prompt::Kind::Warning;
    notice.title = title;
    notice.text = text;
    notice.buttons = Prompt::Ok;
    notice.defaultButton = Prompt::Ok;
    notice.closeAfterMs = realMs;
    Prompt::ask(parent, notice);
}

} // namespace TimedNotice
