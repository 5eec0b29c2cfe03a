#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class AuthenticationForm;
class QWidget;

// Asks for the tracker password (mode 0) or the developer code (mode 1)
// without a nested event loop: the reply comes later, with the text, or
// without one when the user cancels. Like Prompt, the question can be
// answered by script (tests) or on standard output (ORVIK7XX_AUTO_ANSWER:
// printed, answered "cancel") instead of by the dialog.
class PasswordPrompt
{
public:
    using Reply = std::function<void(const std::optional<QString> &text)>;
    // Gets the mode and the reply; may reply at once or later.
    using Answerer = std::function<void(int mode, const Reply &reply)>;

    // The dialog when it is shown (to close it when the tracker goes), else null.
    static QPointer<AuthenticationForm> ask(QWidget *parent, int mode, Reply reply);

    // Replaces the dialog; an empty answerer restores it.
    static void setAnswerer(Answerer answerer);
};
