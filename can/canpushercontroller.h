#pragma once

#include "shell/featurecontroller.h"

#include <QVector>

// The CAN pusher page: the tracker's 16 pushers.
class CanPusherController : public FeatureController
{
    Q_OBJECT

public:
    static constexpr int PusherCount = 16;

    explicit CanPusherController(const WindowContext &context);

private:
    QVector<int> pusherValues;
};
