#include "catalogue/catalogue_check.h"

#include "catalogue/db_worker.h"
#include "core/apppaths.h"
#include "core/prompt.h"
#include "core/settings.h"

#include <QCoreApplication>
#include <QTranslator>

bool checkCatalogueAtStart(DB_Worker *worker, QWidget *parent)
{
    if (worker->checkDb())
        return true;
    // The window installs its translation only after this check: the
    // message goes out in the user's language all the same.
    const QString language = settingValue(QStringLiteral("Language"), QStringLiteral("lang")).toString();
    QTranslator translator;
    const bool translated =
        translator.load(AppPaths::shippedPath(QStringLiteral("translations/") + language + QStringLiteral(".qm")))
        && QCoreApplication::installTranslator(&translator);
    Prompt::critical(parent, DB_Worker::checkDbFailureTitle(), DB_Worker::checkDbFailureText());
    if (translated)
        QCoreApplication::removeTranslator(&translator);
    return false;
}
