#include "fuel/timednotice.h"

#include "core/clock.h"
#include "core/prompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace TimedNotice {

void warning(QWidget *parent, const QString &title, const QString &text, int realMs)
{
    // Closes the box with this text if it is the one shown when the time is up.
    QObject *context = parent ? static_cast<QObject *>(parent) : qApp;
    Clock::singleShot(realMs, context, [text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->text() == text)
            box->done(QMessageBox::Ok);
    });
    Prompt::warning(parent, title, text);
}

} // namespace TimedNotice
