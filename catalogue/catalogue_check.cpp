#include "catalogue/catalogue_check.h"

#include "catalogue/db_worker.h"
#include "core/prompt.h"

bool checkCatalogueAtStart(DB_Worker *worker, QWidget *parent)
{
    if (worker->checkDb())
        return true;
    Prompt::critical(parent, DB_Worker::checkDbFailureTitle(), DB_Worker::checkDbFailureText());
    return false;
}
