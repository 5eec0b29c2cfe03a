/*
 * Routes each request to whoever can reply: a scripted answerer first, then the default answer
 * with the text on standard output, then the installed box, and last a logged default. The
 * handlers live in function-local statics that the setters replace, and an empty one counts as not
 * installed. open() tries a scripted opener before all of these and goes through ask() when a
 * script, the automatic answer or a missing box opener rules out its own box.
 */
#include "core/prompt.h"

#include <QDebug>

#include <cstdio>

namespace {

Prompt::Answerer &scriptedAnswerer()
{
    // Built on the first call, so a setter that runs during static initialisation still finds it
    // constructed.
    static Prompt::Answerer answerer;
    return answerer;
}

Prompt::BoxAnswerer &boxAnswerer()
{
    static Prompt::BoxAnswerer answerer;
    return answerer;
}

Prompt::Opener &scriptedOpener()
{
    static Prompt::Opener opener;
    return opener;
}

Prompt::Opener &boxOpener()
{
    static Prompt::Opener opener;
    return opener;
}

// With ORVIK7XX_AUTO_ANSWER set (end-to-end tests driving the real program)
// no box is shown: the request goes to standard output and gets its default
// answer.
bool autoAnswerRequested()
{
    return !qEnvironmentVariableIsEmpty("ORVIK7XX_AUTO_ANSWER");
}

Prompt::Button answerOnStandardOutput(const Prompt::Request &request)
{
    std::printf("Prompt: %s\n%s\n", request.title.toUtf8().constData(),
                request.text.toUtf8().constData());
    // Standard output to a pipe is block-buffered; without the flush a waiting reader would not
    // see the request yet.
    std::fflush(stdout);
    return Prompt::defaultAnswer(request);
}

} // namespace

Prompt::Button Prompt::defaultAnswer(const Request &request)
{
    // Only Ok serves as a fallback: Ok | Cancel without a default gives Ok, Yes | No gives
    // NoButton.
    if (request.defaultButton != NoButton)
        return request.defaultButton;
    return request.buttons.testFlag(Ok) ? Ok : NoButton;
}

Prompt::Button Prompt::ask(QWidget *parent, const Request &request)
{
    if (scriptedAnswerer())
        return scriptedAnswerer()(request);
    if (autoAnswerRequested())
        return answerOnStandardOutput(request);
    if (boxAnswerer())
        return boxAnswerer()(parent, request);
    qWarning().noquote() << QStringLiteral("No one to answer \"%1\": %2").arg(request.title, request.text);
    return defaultAnswer(request);
}

void Prompt::open(QWidget *parent, const Request &request, Answered answered)
{
    // Calling an empty std::function throws, so a do-nothing callback stands in for it on every
    // path below.
    if (!answered)
        answered = [](Button) {};
    if (scriptedOpener())
        scriptedOpener()(parent, request, answered);
    else if (scriptedAnswerer() || autoAnswerRequested() || !boxOpener())
        answered(ask(parent, request));
    else
        boxOpener()(parent, request, answered);
}

void Prompt::information(QWidget *parent, const QString &title, const QString &text)
{
    ask(parent, {Kind::Information, title, text, Ok, Ok});
}

void Prompt::warning(QWidget *parent, const QString &title, const QString &text)
{
    ask(parent, {Kind::Warning, title, text, Ok, Ok});
}

void Prompt::critical(QWidget *parent, const QString &title, const QString &text)
{
    ask(parent, {Kind::Critical, title, text, Ok, Ok});
}

Prompt::Button Prompt::question(QWidget *parent, const QString &title, const QString &text,
                                Buttons buttons, Button defaultButton)
{
    // With the default arguments an unattended question returns NoButton, neither Yes nor No, so
    // callers must allow for it.
    return ask(parent, {Kind::Question, title, text, buttons, defaultButton});
}

void Prompt::setAnswerer(Answerer answerer)
{
    scriptedAnswerer() = std::move(answerer);
}

void Prompt::setBoxAnswerer(BoxAnswerer answerer)
{
    boxAnswerer() = std::move(answerer);
}

void Prompt::setOpener(Opener opener)
{
    scriptedOpener() = std::move(opener);
}

void Prompt::setBoxOpener(Opener opener)
{
    boxOpener() = std::move(opener);
}
