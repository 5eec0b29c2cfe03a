/*
 * Puts one question to the first of three that applies: an installed answerer, the automatic
 * cancel on standard output, or the dialog. The first two return null, so a caller holds a form
 * only when a dialog was really shown. The dialog's confirmations and cancels all end in the same
 * reply function, with the text or with nullopt.
 */
#include "config/passwordprompt.h"

#include "config/authenticationform.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

PasswordPrompt::Answerer &installedAnswerer()
{
    // Built on first use, so an answerer can be installed however early the call comes.
    static PasswordPrompt::Answerer answerer;
    return answerer;
}

bool autoAnswerRequested()
{
    return !qEnvironmentVariableIsEmpty("ORVIK7XX_AUTO_ANSWER");
}

QString promptText(int mode)
{
    return mode == AuthenticationForm::DeveloperCode
        ? QCoreApplication::translate("AuthenticationForm", "Введите код разработчика")
        : QCoreApplication::translate("AuthenticationForm", "Введите пароль");
}

} // namespace

QPointer<AuthenticationForm> PasswordPrompt::ask(QWidget *parent, int mode, Reply reply)
{
    if (installedAnswerer()) {
        installedAnswerer()(mode, reply);
        return nullptr;
    }
    if (autoAnswerRequested()) {
        std::printf("Prompt: %s\n%s\n", QCoreApplication::translate("AuthenticationForm", "Авторизация").toUtf8().constData(),
                    promptText(mode).toUtf8().constData());
        // Flushed at once, since output to a pipe is otherwise held back in a buffer.
        std::fflush(stdout);
        // Answered from the event loop, as the dialog would be.
        QTimer::singleShot(0, [reply] { reply(std::nullopt); });
        return nullptr;
    }

    auto *form = new AuthenticationForm(parent, mode);
    const auto ok = [reply](const QString &text) { reply(text); };
    const auto cancel = [reply] { reply(std::nullopt); };
    // The form is also the context object, so the connections and their copies of the reply end
    // with it.
    QObject::connect(form, &AuthenticationForm::passUpdated, form, ok);
    QObject::connect(form, &AuthenticationForm::fsLoginOk, form, ok);
    QObject::connect(form, &AuthenticationForm::authenticationCanceled, form, cancel);
    QObject::connect(form, &AuthenticationForm::fsLoginCanceled, form, cancel);
    form->show();
    return form;
}

void PasswordPrompt::setAnswerer(Answerer answerer)
{
    installedAnswerer() = std::move(answerer);
}
