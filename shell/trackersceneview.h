#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <Qt3DCore/QEntity>
#include <Qt3DCore/QTransform>
#include <Qt3DExtras/Qt3DWindow>
#include <Qt3DRender/QSceneLoader>

class QGridLayout;
class QWidget;

// The small 3D model of the tracker on the GNSS monitor page: a Qt 3D window
// in a widget container inside the page's grid layout, with a fixed camera
// and four lights. The model set-up chooses the model file and its scale,
// the accelerometer turns it. Without the scene (option "-no3d") no Qt 3D
// object exists, the layout stays empty and every setter does nothing.
class TrackerSceneView : public QObject
{
    Q_OBJECT

public:
    static constexpr char DefaultModel[] = "qrc:/pict/3d/700.obj";

    // Builds the scene into `layout` when `enabled`.
    TrackerSceneView(QGridLayout *layout, bool enabled, QObject *parent = nullptr);
    // Ends the scene: the container takes the window and the scene with it.
    ~TrackerSceneView() override;

    // Null without a scene (and once the page that holds it is gone).
    Qt3DRender::QSceneLoader *loader() const { return sceneLoader; }
    Qt3DCore::QTransform *transform() const { return sceneTransform; }
    Qt3DExtras::Qt3DWindow *view() const { return view3d; }
    Qt3DCore::QEntity *rootEntity() const { return root; }
    QWidget *container() const { return viewContainer; }

    // The model's rotation about X, Y and Z in degrees.
    void setRotation(float x, float y, float z);
    // What the QML pages read: the model file (empty without a scene) and
    // its scale (1 without a scene).
    QUrl source() const;
    float scale() const;

private:
    void build(QGridLayout *layout);
    void reportLoad();

    QPointer<Qt3DExtras::Qt3DWindow> view3d;
    QPointer<Qt3DCore::QEntity> root;
    QPointer<Qt3DRender::QSceneLoader> sceneLoader;
    QPointer<Qt3DCore::QTransform> sceneTransform;
    QPointer<QWidget> viewContainer;
};
