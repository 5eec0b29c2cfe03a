#include "shell/promptbox.h"

#include "core/clock.h"
#include "core/prompt.h"

#include <QMessageBox>
#include <QTimer>

namespace {

// Prompt's buttons are handed to QMessageBox as they are.
static_assert(int(Prompt::Ok) == int(QMessageBox::Ok));
static_assert(int(Prompt::Yes) == int(QMessageBox::Yes));
static_assert(int(Prompt::No) == int(QMessageBox::No));
static_assert(int(Prompt::Cancel) == int(QMessageBox::Cancel));
static_assert(int(Prompt::Reset) == int(QMessageBox::Reset));

QMessageBox::Icon iconFor(Prompt::Kind kind)
{
    switch (kind) {
    case Prompt::Kind::Information: return QMessageBox::Information;
    case Prompt::Kind::Warning: return QMessageBox::Warning;
    case Prompt::Kind::Critical: return QMessageBox::Critical;
    case Prompt::Kind::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

Prompt::Button showPromptBox(QWidget *parent, const Prompt::Request &request)
{
    QMessageBox box(iconFor(request.kind), request.title, request.text,
                    QMessageBox::StandardButtons(int(request.buttons)), parent);
    if (request.defaultButton != Prompt::NoButton)
        box.setDefaultButton(QMessageBox::StandardButton(request.defaultButton));
    if (request.closeAfterMs > 0) {
        // The box's own timer on the box itself: whatever is shown over it
        // when the time is up keeps waiting for the user.
        auto *timer = new QTimer(&box);
        timer->setSingleShot(true);
        const int answer = int(Prompt::defaultAnswer(request));
        QObject::connect(timer, &QTimer::timeout, &box, [&box, answer] { box.done(answer); });
        Clock::start(timer, request.closeAfterMs);
    }
    return Prompt::Button(box.exec());
}

void installPromptBoxes()
{
    Prompt::setBoxAnswerer(showPromptBox);
}
