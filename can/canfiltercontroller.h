#pragma once

#include "shell/featurecontroller.h"

#include <QStringList>
#include <QVector>

class QAction;

// The CAN filter page: the tracker's 32 filters and the action that adds a
// scanned message to one of them.
class CanFilterController : public FeatureController
{
    Q_OBJECT

public:
    static constexpr int FilterCount = 32;

    explicit CanFilterController(const WindowContext &context);

private:
    // Each filter row: six texts.
    QVector<QStringList> filterRows;
    QVector<int> filterValues;
    QAction *addToFilterAction = nullptr;
};
