#pragma once

#include <QFlags>
#include <QString>

#include <functional>

class QWidget;

// Every message box and question of the program goes through Prompt. The
// window installs the answerers that show the real boxes when it starts
// (shell/promptbox.h); tests install one that replies by script and records
// what was asked, so no test ever waits on a real box. Without either the
// request is logged and gets its default answer.
//
// ask() waits for the answer in a modal box; open() shows the box and
// returns at once, the answer comes to a callback when the box closes.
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
        // Rich text whose links are not opened by the box: a followed link
        // goes here, and the box stays unless closeOnLink.
        std::function<void(const QString &link)> linkActivated = {};
        bool closeOnLink = false;
        // For open(): the box's object name; a newer box of the same name
        // over the same parent replaces the one still open.
        QString name = {};
        // For open(): the box keeps the user off its window until answered;
        // when false every window stays usable beside it.
        bool windowModal = true;
    };

    // Replies for the program: a test script, or the default answer.
    using Answerer = std::function<Button(const Request &)>;
    // Shows the box over parent (may be null) and returns the button chosen.
    using BoxAnswerer = std::function<Button(QWidget *parent, const Request &)>;
    // The answer of a box shown with open(): NoButton when it closed without
    // a button (closed, or replaced by a newer box of its name).
    using Answered = std::function<void(Button)>;
    // Shows the box over parent without waiting for it.
    using Opener = std::function<void(QWidget *parent, const Request &, const Answered &)>;

    static Button ask(QWidget *parent, const Request &request);
    // Does not wait for the user; answered (may be empty) gets the button
    // chosen. A script's or the default answer comes before open() returns.
    static void open(QWidget *parent, const Request &request, Answered answered = {});

    static void information(QWidget *parent, const QString &title, const QString &text);
    static void warning(QWidget *parent, const QString &title, const QString &text);
    static void critical(QWidget *parent, const QString &title, const QString &text);
    static Button question(QWidget *parent, const QString &title, const QString &text,
                           Buttons buttons = Buttons(Yes) | No, Button defaultButton = NoButton);

    // Replaces every box (tests); an empty answerer restores the boxes.
    static void setAnswerer(Answerer answerer);
    // The real boxes, installed by the window at start-up.
    static void setBoxAnswerer(BoxAnswerer answerer);
    // Replaces the boxes of open() (tests); without it open() requests go to
    // the answerer of setAnswerer() when one is set.
    static void setOpener(Opener opener);
    // The real boxes of open(), installed by the window at start-up.
    static void setBoxOpener(Opener opener);

    // What a box answers when nobody is there to choose: its default button,
    // else Ok when it has one, else no button.
    static Button defaultAnswer(const Request &request);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Prompt::Buttons)
