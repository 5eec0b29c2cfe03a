/*
 * Makes the window the parent of each controller, keeps the shared pointers, and turns a language
 * change event into retranslate() before the normal QObject handling.
 */
#include "shell/featurecontroller.h"

#include "shell/mainwindow.h"

#include <QEvent>

FeatureController::FeatureController(const WindowContext &context, const QString &name)
    : QObject(context.window),
      window(context.window),
      link(context.link),
      catalogue(context.catalogue),
      reactions(context.reactions)
{
    setObjectName(name);
}

bool FeatureController::event(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::event(event);
}
