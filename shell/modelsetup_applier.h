#pragma once

#include "catalogue/modelsetup_plan.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QWidget;

namespace Qt3DCore {
class QTransform;
}
namespace Qt3DRender {
class QSceneLoader;
}

// Carries out a model set-up plan on the main window form. Widgets and
// layouts are found by object name under the window, so the applier works on
// the generated form whichever object owns it; a name that finds nothing is
// skipped and remembered (missingNames).
class ModelFormApplier
{
public:
    // Operations of the window that the set-up calls at their place in the
    // order; an empty one is skipped.
    struct Hooks
    {
        std::function<void(const QString &deviceType)> setGpsServiceList;
        std::function<void()> createStatusIconBar;
        std::function<void(int maxCount)> prepareNetListForm;
        // The newest local firmware version for a device type, "0.0.0" when
        // there is none.
        std::function<QString(const QString &deviceType)> localLastFirmware;
    };

    explicit ModelFormApplier(QWidget *window, Hooks hooks = Hooks());

    // The 3D view's loader and transform; both null when there is no 3D view.
    void setTerminalScene(Qt3DRender::QSceneLoader *loader, Qt3DCore::QTransform *transform);

    void apply(const ModelPlan &plan);
    // The texts `was` put on the form (combo box entries, labels) set again
    // as `now`, the same set-up made in another language, gives them. The
    // entries, their data and the choices stay; a text changed since the
    // set-up is left alone.
    void retranslate(const ModelPlan &was, const ModelPlan &now);

    // Names the plans asked for that the form does not hold.
    QStringList missingNames() const { return missing; }

private:
    QObject *object(const QString &name);
    QWidget *widget(const QString &name);
    void run(const FormAction &action, const ModelPlan &plan);
    void offerFirmware(const ModelPlan &plan);

    QWidget *window;
    Hooks hooks;
    QHash<QString, QPointer<QObject>> objects;
    QStringList missing;
    Qt3DRender::QSceneLoader *sceneLoader = nullptr;
    Qt3DCore::QTransform *sceneTransform = nullptr;
};
