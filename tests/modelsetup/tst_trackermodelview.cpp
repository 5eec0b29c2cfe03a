#include "catalogue/modelsetup.h"

#include <QtTest>

#include <QApplication>

#include <cstdio>
#include <unistd.h>

#include <Qt3DCore/QEntity>
#include <Qt3DCore/QTransform>
#include <Qt3DExtras/QForwardRenderer>
#include <Qt3DExtras/Qt3DWindow>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QSpotLight>
#include <Qt3DRender/QRenderCapture>
#include <Qt3DRender/QSceneLoader>

// Each tracker model loads through Qt 3D's scene loader from the resources
// and draws something in a view set up like the GNSS monitor's (camera at
// z = 150 looking at the origin). Set ORVIK7XX_MODEL_SHOTS to a folder to
// keep the pictures.
class TestTrackerModelView : public QObject
{
    Q_OBJECT

// One view serves every model: Qt 3D's render thread may still hold the GL
// context while a window is torn down, so windows are not made and destroyed
// row after row.
private slots:
    void initTestCase()
    {
        view = new Qt3DExtras::Qt3DWindow;
        view->resize(320, 180);
        view->defaultFrameGraph()->setClearColor(background);
        capture = new Qt3DRender::QRenderCapture;
        view->activeFrameGraph()->setParent(capture);
        view->setActiveFrameGraph(capture);

        Qt3DRender::QCamera *camera = view->camera();
        camera->lens()->setPerspectiveProjection(45.0f, 16.0f / 9.0f, 0.1f, 1000.0f);
        camera->setPosition(QVector3D(0, 0, 150));
        camera->setViewCenter(QVector3D(0, 0, 0));
    }

    void loadsAndDraws_data()
    {
        QTest::addColumn<QString>("device");
        for (const char *device : {"Orvik700", "Orvik703", "Orvik704", "Orvik710", "Orvik715"})
            QTest::newRow(device) << QString(device);
    }

    void loadsAndDraws()
    {
        QFETCH(QString, device);
        const TerminalModel model = terminalModelFor(device);

        auto *root = new Qt3DCore::QEntity;
        auto *tracker = new Qt3DCore::QEntity(root);
        auto *loader = new Qt3DRender::QSceneLoader(tracker);
        auto *transform = new Qt3DCore::QTransform(tracker);
        transform->setScale(model.scale);
        transform->setRotationX(25);
        transform->setRotationY(-30);
        tracker->addComponent(loader);
        tracker->addComponent(transform);
        // The four lights of the GNSS monitor's scene.
        for (const QVector3D &place : {QVector3D(100, 100, 0), QVector3D(-100, -100, 0),
                                       QVector3D(-100, 100, 0), QVector3D(100, -100, 0)}) {
            auto *lightEntity = new Qt3DCore::QEntity(root);
            auto *light = new Qt3DRender::QSpotLight(lightEntity);
            light->setColor(Qt::white);
            light->setIntensity(0.5f);
            light->setCutOffAngle(360);
            auto *lightPlace = new Qt3DCore::QTransform(lightEntity);
            lightPlace->setTranslation(place);
            lightEntity->addComponent(light);
            lightEntity->addComponent(lightPlace);
        }

        loader->setSource(model.source);
        view->setRootEntity(root);
        delete previousRoot; // the window only lets it go
        previousRoot = root;
        view->show();

        QTRY_VERIFY_WITH_TIMEOUT(loader->status() != Qt3DRender::QSceneLoader::Loading
                                     && loader->status() != Qt3DRender::QSceneLoader::None,
                                 15000);
        QCOMPARE(loader->status(), Qt3DRender::QSceneLoader::Ready);
        QVERIFY(!loader->entities().isEmpty());

        // Let a few frames pass so that the materials are in, then capture.
        QTest::qWait(500);
        QScopedPointer<Qt3DRender::QRenderCaptureReply> reply(capture->requestCapture());
        QTRY_VERIFY_WITH_TIMEOUT(reply->isComplete(), 15000);
        const QImage image = reply->image();
        QVERIFY(!image.isNull());
        const QString shots = qEnvironmentVariable("ORVIK7XX_MODEL_SHOTS");
        if (!shots.isEmpty())
            image.save(shots + "/" + device + ".png");

        // The tracker covers a good part of the middle of the view.
        int covered = 0;
        int middle = 0;
        for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
            for (int x = image.width() / 4; x < image.width() * 3 / 4; ++x) {
                ++middle;
                if (QColor(image.pixel(x, y)) != background)
                    ++covered;
            }
        }
        QVERIFY2(covered > middle / 4, qPrintable(QStringLiteral("%1 of %2").arg(covered).arg(middle)));
        // ... and leaves the corners free.
        QCOMPARE(QColor(image.pixel(2, 2)), background);
        QCOMPARE(QColor(image.pixel(image.width() - 3, image.height() - 3)), background);
    }

private:
    const QColor background{213, 219, 228};
    // Left to the process's end on purpose (see above).
    Qt3DExtras::Qt3DWindow *view = nullptr;
    Qt3DRender::QRenderCapture *capture = nullptr;
    Qt3DCore::QEntity *previousRoot = nullptr;
};

// Qt 3D's render thread and the software GL driver can deadlock in the
// display's teardown at the application's end (seen on a busy machine): the
// results are written by then, so the process ends without that teardown.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestTrackerModelView test;
    const int result = QTest::qExec(&test, argc, argv);
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(result);
}
#include "tst_trackermodelview.moc"
