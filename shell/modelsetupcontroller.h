#pragma once

#include "shell/featurecontroller.h"

#include "catalogue/modelsetup.h"
#include "catalogue/modelsetup_plan.h"
#include "commands/records.h"
#include "form/pageview.h"
#include "form/pagewidgets/frame.h"

#include <memory>
#include <optional>

class FirmwareQueries;
class ModelFormApplier;

namespace Qt3DCore {
class QTransform;
}
namespace Qt3DRender {
class QSceneLoader;
}

// The model identification: when the tracker has told its model and
// firmware, the catalogue's plan sets the window up (title and labels,
// option words, firmware group, pages and model-dependent widgets, 3D model,
// firmware-update offer). The plan of the connected model is kept for the
// features that read it.
class ModelSetupController : public FeatureController
{
    Q_OBJECT

public:
    explicit ModelSetupController(const WindowContext &context);
    ~ModelSetupController() override;

    void wire() override;
    void reset() override;

    // The connected model; default values while none is set up.
    const ModelPlan &model() const { return plan; }
    // Asked for the newest firmware of a model kept on the PC.
    void setFirmwareQueries(FirmwareQueries *queries) { firmwareQueries = queries; }
    // The version of the CAN program base in use: opened at start, then the
    // one a download put in place (the next set-ups show it).
    QString canBaseVersionText() const { return canBaseVersion; }
    void setCanBaseVersion(const QString &version) { canBaseVersion = version; }
    // The 3D view's loader and transform; both null without a 3D view.
    void setTerminalScene(Qt3DRender::QSceneLoader *loader, Qt3DCore::QTransform *transform);

public slots:
    void setCurrentFwVer(DEVICE_PARAMS params);

signals:
    // The window is set up for this model.
    void modelSetUp(const ModelPlan &plan);

    // The navigation-server presets of this device type are to be offered.
    void gpsServiceListNeeded(QString deviceType);
    // The status bar's icons are to be built for the status word of this model.
    void statusIconsNeeded();
    // The network-list editor is to be rebuilt for this many entries.
    void netListFormNeeded(int maxCount);

protected:
    // The combo box entries the set-up filled from the catalogue and its own
    // texts, set again in the new language.
    void retranslate() override;

private:
    const PageView<FrameWidgets> ui;

    ModelSetup::Context setupContext() const;

    ModelPlan plan;
    std::optional<DEVICE_PARAMS> setUpParams; // of the model set up
    QString canBaseVersion;
    bool noReadCfg = false;
    Qt3DRender::QSceneLoader *sceneLoader = nullptr;
    Qt3DCore::QTransform *sceneTransform = nullptr;
    // Made at the first set-up and kept: it indexes the form's objects by
    // name once, not at every connection.
    std::unique_ptr<ModelFormApplier> applier;
    FirmwareQueries *firmwareQueries = nullptr;
};
