#pragma once

#include <QFlags>
#include <QString>

#include <functional>

class QWidget;

// Every message box and question of the program goes through Prompt. The
// window installs the answerer that shows the real modal box when it starts
// (shell/promptbox.h); tests install one that replies by script and records
// what was asked, so no test ever waits on a real box. Without either the
// request is logged and gets its default answer.
class Prompt
{
public:
    enum class Kind { Information, Warning, Critical, Question };

    // The buttons of a box. The values are those of QMessageBox, so the
    // window hands them to the real box as they are.
    enum Button {
        NoButton = 0x00000000,
        Ok = 0x00000400,
        Yes = 0x00004000,
        No = 0x00010000,
        Cancel = 0x00400000,
        Reset = 0x04000000,
    };
    Q_DECLARE_FLAGS(Buttons, Button)

    struct Request
    {
        Kind kind = Kind::Information;
        QString title;
        QString text;
        Buttons buttons = Ok;
        Button defaultButton = NoButton;
        // A box that closes itself after this many milliseconds of the clock
        // seam (core/clock.h) with its default answer, unless the user chose
        // first; 0: it waits for the user. Only this box closes: one opened
        // over it meanwhile keeps waiting for its own answer.
        int closeAfterMs = 0;
    };

    // Replies for the program: a test script, or the default answer.
    using Answerer = std::function<Button(const Request &)>;
    // Shows the box over parent (may be null) and returns the button chosen.
    using BoxAnswerer = std::function<Button(QWidget *parent, const Request &)>;

    static Button ask(QWidget *parent, const Request &request);

    static void information(QWidget *parent, const QString &title, const QString &text);
    static void warning(QWidget *parent, const QString &title, const QString &text);
    static void critical(QWidget *parent, const QString &title, const QString &text);
    static Button question(QWidget *parent, const QString &title, const QString &text,
                           Buttons buttons = Buttons(Yes) | No, Button defaultButton = NoButton);

    // Replaces every box (tests); an empty answerer restores the boxes.
    static void setAnswerer(Answerer answerer);
    // The real boxes, installed by the window at start-up.
    static void setBoxAnswerer(BoxAnswerer answerer);

    // What a box answers when nobody is there to choose: its default button,
    // else Ok when it has one, else no button.
    static Button defaultAnswer(const Request &request);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Prompt::Buttons)
