#include "core/prompt.h"

#include <cstdio>

namespace {

Prompt::Answerer &installedAnswerer()
{
    static Prompt::Answerer answerer;
    return answerer;
}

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

// With ORVIK7XX_AUTO_ANSWER set (end-to-end tests driving the real program)
// no box is shown: the request goes to standard output and gets its default
// answer.
bool autoAnswerRequested()
{
    return !qEnvironmentVariableIsEmpty("ORVIK7XX_AUTO_ANSWER");
}

QMessageBox::StandardButton answerOnStandardOutput(const Prompt::Request &request)
{
    std::printf("Prompt: %s\n%s\n", request.title.toUtf8().constData(),
                request.text.toUtf8().constData());
    std::fflush(stdout);
    if (request.defaultButton != QMessageBox::NoButton)
        return request.defaultButton;
    return request.buttons.testFlag(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
}

} // namespace

QMessageBox::StandardButton Prompt::ask(QWidget *parent, const Request &request)
{
    if (installedAnswerer())
        return installedAnswerer()(request);
    if (autoAnswerRequested())
        return answerOnStandardOutput(request);

    QMessageBox box(iconFor(request.kind), request.title, request.text, request.buttons, parent);
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void Prompt::information(QWidget *parent, const QString &title, const QString &text)
{
    ask(parent, {Kind::Information, title, text, QMessageBox::Ok, QMessageBox::Ok});
}

void Prompt::warning(QWidget *parent, const QString &title, const QString &text)
{
    ask(parent, {Kind::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok});
}

void Prompt::critical(QWidget *parent, const QString &title, const QString &text)
{
    ask(parent, {Kind::Critical, title, text, QMessageBox::Ok, QMessageBox::Ok});
}

QMessageBox::StandardButton Prompt::question(QWidget *parent, const QString &title,
                                             const QString &text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    return ask(parent, {Kind::Question, title, text, buttons, defaultButton});
}

void Prompt::setAnswerer(Answerer answerer)
{
    installedAnswerer() = std::move(answerer);
}
