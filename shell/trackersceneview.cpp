#include "shell/trackersceneview.h"

#include <QColor>
#include <QDebug>
#include <QGridLayout>
#include <QVector3D>
#include <QWidget>

#include <Qt3DCore/QEntity>
#include <Qt3DCore/QTransform>
#include <Qt3DExtras/QForwardRenderer>
#include <Qt3DExtras/Qt3DWindow>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QSceneLoader>
#include <Qt3DRender/QSpotLight>

namespace {

// The background of the page around the view.
const QColor kClearColour(213, 219, 228);

// Four white lights around the model that light in every direction.
const QVector3D kLightPlaces[] = {
    {100, 100, 0},
    {-100, -100, 0},
    {-100, 100, 0},
    {100, -100, 0},
};

void addLight(Qt3DCore::QEntity *root, const QVector3D &place)
{
    auto *entity = new Qt3DCore::QEntity(root);
    auto *light = new Qt3DRender::QSpotLight(entity);
    light->setColor(Qt::white);
    light->setIntensity(0.5f);
    light->setCutOffAngle(360);
    auto *lightTransform = new Qt3DCore::QTransform(entity);
    lightTransform->setTranslation(place);
    entity->addComponent(light);
    entity->addComponent(lightTransform);
}

} // namespace

TrackerSceneView::TrackerSceneView(QGridLayout *layout, bool enabled, QObject *parent)
    : QObject(parent)
{
    if (enabled && layout)
        build(layout);
}

TrackerSceneView::~TrackerSceneView()
{
    delete viewContainer;
}

void TrackerSceneView::build(QGridLayout *layout)
{
    root = new Qt3DCore::QEntity;
    auto *tracker = new Qt3DCore::QEntity(root);
    sceneLoader = new Qt3DRender::QSceneLoader(tracker);
    connect(sceneLoader.data(), &Qt3DRender::QSceneLoader::statusChanged, this, &TrackerSceneView::reportLoad);
    sceneLoader->setSource(QUrl(QLatin1String(DefaultModel)));
    tracker->addComponent(sceneLoader);
    sceneTransform = new Qt3DCore::QTransform(tracker);
    tracker->addComponent(sceneTransform);

    view3d = new Qt3DExtras::Qt3DWindow;
    view3d->defaultFrameGraph()->setClearColor(kClearColour);
    // A fixed camera: the user neither turns nor zooms the view.
    Qt3DRender::QCamera *camera = view3d->camera();
    camera->lens()->setPerspectiveProjection(45.0f, 16.0f / 9.0f, 0.1f, 1000.0f);
    camera->setPosition(QVector3D(0, 0, 150));
    camera->setViewCenter(QVector3D(0, 0, 0));

    for (const QVector3D &place : kLightPlaces)
        addLight(root, place);
    view3d->setRootEntity(root); // the window owns the scene from here on

    // The container owns the window, the page's layout the container.
    viewContainer = QWidget::createWindowContainer(view3d);
    layout->addWidget(viewContainer);
}

// A model file that cannot be read leaves the view empty: the log says why.
void TrackerSceneView::reportLoad()
{
    if (sceneLoader && sceneLoader->status() == Qt3DRender::QSceneLoader::Error)
        qWarning().noquote() << QStringLiteral("3D model not loaded: %1/C:12").arg(sceneLoader->source().toString());
}

void TrackerSceneView::setRotation(float x, float y, float z)
{
    if (!sceneTransform)
        return;
    sceneTransform->setRotationX(x);
    sceneTransform->setRotationY(y);
    sceneTransform->setRotationZ(z);
}

QUrl TrackerSceneView::source() const
{
    return sceneLoader ? sceneLoader->source() : QUrl();
}

float TrackerSceneView::scale() const
{
    return sceneTransform ? sceneTransform->scale() : 1.0f;
}
