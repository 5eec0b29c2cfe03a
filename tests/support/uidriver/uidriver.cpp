/*
 * Turns lines from standard input into key presses and clicks on the program's widgets, and
 * reports the results on standard output. readCommands() cuts the input into lines and queues
 * them, starting one zero timer for each; runNext() takes the oldest, has run() carry it out and
 * prints the outcome. Alongside, an event filter on the whole application notices message boxes as
 * they are shown. armedAnswer links the two paths: an answer command fills it and the next box
 * shown takes it.
 */
#include "uidriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const QString &line)
{
    std::printf("DRIVER %s\n", line.toUtf8().constData());
    // Output to a pipe is held in a buffer, so without the flush a test waiting for this line
    // would not see it.
    std::fflush(stdout);
}

// For each top-level widget its descendants are tried before the widget itself, and the first
// match of both name and type wins.
template<typename T>
T *findWidget(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *found = top->findChild<T *>(name))
            return found;
        if (top->objectName() == name)
            if (auto *self = qobject_cast<T *>(top))
                return self;
    }
    return nullptr;
}

QMainWindow *mainWindow()
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<QMainWindow *>(top))
            return window;
    }
    return nullptr;
}

const QMap<QString, QMessageBox::StandardButton> &buttonNames()
{
    static const QMap<QString, QMessageBox::StandardButton> names = {
        {QStringLiteral("Yes"), QMessageBox::Yes},
        {QStringLiteral("No"), QMessageBox::No},
        {QStringLiteral("Ok"), QMessageBox::Ok},
        {QStringLiteral("Cancel"), QMessageBox::Cancel},
    };
    return names;
}

} // namespace

UiDriver::UiDriver()
{
    input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(input, &QSocketNotifier::activated, this, &UiDriver::readCommands);
    qApp->installEventFilter(this);
}

void UiDriver::readCommands()
{
    char buffer[4096];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // At end of input the descriptor stays readable, so a notifier left enabled would fire again
    // and again.
    if (got <= 0) {
        input->setEnabled(false); // the test has gone
        return;
    }
    // One read may end in the middle of a line: after "click a\ncli" the first command is queued
    // and "cli" stays in pending until its rest arrives.
    pending.append(buffer, int(got));
    for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
        queue << QString::fromUtf8(pending.left(end)).trimmed();
        pending.remove(0, end + 1);
        // Each command runs from the event loop: one that opens a modal box
        // waits inside it while the next ones (the answer) still run.
        QTimer::singleShot(0, this, &UiDriver::runNext);
    }
}

void UiDriver::runNext()
{
    if (queue.isEmpty())
        return;
    const QString command = queue.takeFirst();
    const QString problem = run(command);
    // Printed only when run() returns, so a click that opens a modal box is reported after that
    // box has closed, and commands run meanwhile are reported before it.
    say(problem.isEmpty() ? QStringLiteral("ok ") + command : QStringLiteral("error %1: %2").arg(command, problem));
}

QString UiDriver::run(const QString &command)
{
    const QString verb = command.section(QLatin1Char(' '), 0, 0);
    const QString object = command.section(QLatin1Char(' '), 1, 1);
    if (verb == QLatin1String("type")) {
        auto *edit = findWidget<QLineEdit>(object);
        if (!edit)
            return QStringLiteral("no line edit ") + object;
        edit->setFocus();
        edit->selectAll();
        // The text is everything after the second space, so "type nameLine a b" types "a b".
        QTest::keyClicks(edit, command.section(QLatin1Char(' '), 2));
        QTest::keyClick(edit, Qt::Key_Return);
        return QString();
    }
    if (verb == QLatin1String("click")) {
        auto *button = findWidget<QAbstractButton>(object);
        if (!button)
            return QStringLiteral("no button ") + object;
        if (!button->isEnabled())
            return QStringLiteral("disabled");
        QTest::mouseClick(button, Qt::LeftButton);
        return QString();
    }
    if (verb == QLatin1String("answer")) {
        if (!buttonNames().contains(object) && object != QLatin1String("Keep"))
            return QStringLiteral("no such button");
        armedAnswer = object;
        return QString();
    }
    if (verb == QLatin1String("close")) {
        QMainWindow *window = mainWindow();
        if (!window)
            return QStringLiteral("no main window");
        window->close();
        return QString();
    }
    return QStringLiteral("unknown command");
}

bool UiDriver::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *box = qobject_cast<QMessageBox *>(watched))
            boxShown(box);
    }
    return QObject::eventFilter(watched, event);
}

void UiDriver::boxShown(QMessageBox *box)
{
    say(QStringLiteral("box %1|%2").arg(box->windowTitle(), box->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    // Taking the answer clears it, so it serves one box and the following one falls back to
    // Escape.
    const QString answer = std::exchange(armedAnswer, QString());
    if (answer == QLatin1String("Keep"))
        return;
    // The Show event comes while the box is still being shown, so the reply waits for the event
    // loop. The box may be gone by then, which the QPointer reveals.
    const QPointer<QMessageBox> shown(box);
    QTimer::singleShot(0, this, [shown, answer] {
        if (!shown)
            return;
        // A box without the named button gives null here and is closed with Escape too.
        QAbstractButton *button = answer.isEmpty() ? nullptr : shown->button(buttonNames().value(answer));
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::keyClick(shown, Qt::Key_Escape);
    });
}

QObject *UiDriverPlugin::create(const QString &key, const QString &)
{
    if (key.compare(QLatin1String("orvikuidriver"), Qt::CaseInsensitive) != 0)
        return nullptr;
    return new UiDriver;
}
