#pragma once

#include "shell/featurecontroller.h"

#include <QString>

// What the configuration asks of the script page: where the tracker keeps
// its scripts, and the script a configuration write carries placed there
// first; and what the script page tells it. The script controller
// implements it. A controller, so that the configuration connects to it typed.
class ScriptAccess : public FeatureController
{
    Q_OBJECT

public:
    using FeatureController::FeatureController;

    // The tracker folder of the scripts.
    virtual QString scriptDirectory() const = 0;
    // The configuration writer's script: uploaded into the script folder,
    // then scriptFromCfgWriteOk().
    virtual void placeConfigurationScript(const QString &pcPath) = 0;

signals:
    // The script named in the configuration has been uploaded.
    void scriptFromCfgWriteOk();
    // The configuration's group script_autorun takes this tracker path.
    void autorunPathChanged(QString path);
};
