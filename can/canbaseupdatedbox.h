#pragma once

#include "core/prompt.h"

#include <QCoreApplication>

// The notice after a downloaded CAN base has replaced the local one: the new
// version and a "Список изменений" link. The link does not open anything by
// itself: it asks for the change list of the CAN base ("canbase") and closes
// the notice. Shown window-modal with Prompt::open().
class CanBaseUpdatedBox
{
    Q_DECLARE_TR_FUNCTIONS(CanBaseUpdatedBox)

public:
    static Prompt::Request request(const QString &version,
                                   std::function<void(const QString &origin)> changelogRequested);
};
