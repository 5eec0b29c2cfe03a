// The GNSS monitor's 3D view of the tracker in a real window under Xvfb: the
// scene as built, the model of the identified tracker, a model file that
// does not load, and a picture of the view with a simulated tracker read in.
// Set ORVIK7XX_SHOTS to a folder to keep the picture. The same program
// without "-no3d" reads a tracker to the end.
#include "programontracker.h"
#include "trackerwindow.h"
#include "testenvironment.h"

#include "app/programwindow.h"
#include "core/apppaths.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "monitor/statuspollcontroller.h"
#include "shell/modelsetupcontroller.h"
#include "shell/trackersceneview.h"
#include "shell/usbdiscoverycontroller.h"

#include <QGridLayout>
#include <QStackedWidget>
#include <QScreen>
#include <QtTest>

#include <Qt3DExtras/QForwardRenderer>
#include <Qt3DRender/QCamera>
#include <Qt3DRender/QSpotLight>

namespace {

const QColor kBackground(213, 219, 228);

void quiet(MainWindow &window)
{
    window.controller<UsbDiscoveryController>()->searchTimer()->stop();
    window.controller<StatusPollController>()->setSurvey(false);
}

QStringList capturedWarnings;
QtMessageHandler previousHandler = nullptr;

void captureWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg)
        capturedWarnings.append(message);
    previousHandler(type, context, message);
}

} // namespace

class TestTrackerScene : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void sceneIsBuiltAsTheViewNeeds();
    void modelFollowsTheIdentifiedTracker();
    void modelThatDoesNotLoadIsLogged();
    void readTrackerIsShown();
    void programWithTheViewReadsATracker();
};

void TestTrackerScene::sceneIsBuiltAsTheViewNeeds()
{
    ProgramWindow window;
    quiet(window);
    TrackerSceneView *scene = window.trackerScene();
    QVERIFY(scene->view() && scene->rootEntity() && scene->loader() && scene->transform());

    // One container in the page's layout, and it shows the 3D window.
    QGridLayout *layout = window.form()->view3dGridLayout;
    QCOMPARE(layout->count(), 1);
    QCOMPARE(layout->itemAt(0)->widget(), scene->container());

    QCOMPARE(scene->view()->defaultFrameGraph()->clearColor(), kBackground);
    Qt3DRender::QCamera *camera = scene->view()->camera();
    QCOMPARE(camera->projectionType(), Qt3DRender::QCameraLens::PerspectiveProjection);
    QCOMPARE(camera->fieldOfView(), 45.0f);
    QCOMPARE(camera->aspectRatio(), 16.0f / 9.0f);
    QCOMPARE(camera->nearPlane(), 0.1f);
    QCOMPARE(camera->farPlane(), 1000.0f);
    QCOMPARE(camera->position(), QVector3D(0, 0, 150));
    QCOMPARE(camera->viewCenter(), QVector3D(0, 0, 0));

    // Four white lights around the model, in every direction.
    QList<QVector3D> places;
    for (auto *entity : scene->rootEntity()->findChildren<Qt3DCore::QEntity *>(QString(), Qt::FindDirectChildrenOnly)) {
        const auto lights = entity->componentsOfType<Qt3DRender::QSpotLight>();
        if (lights.isEmpty())
            continue;
        QCOMPARE(lights.size(), 1);
        QCOMPARE(lights.at(0)->color(), QColor(Qt::white));
        QCOMPARE(lights.at(0)->intensity(), 0.5f);
        QCOMPARE(lights.at(0)->cutOffAngle(), 360.0f);
        places << entity->componentsOfType<Qt3DCore::QTransform>().value(0)->translation();
    }
    QCOMPARE(places, (QList<QVector3D>{{100, 100, 0}, {-100, -100, 0}, {-100, 100, 0}, {100, -100, 0}}));

    // Before any tracker: the default model, unturned, at its own scale.
    QCOMPARE(scene->source(), QUrl("qrc:/pict/3d/700.obj"));
    QCOMPARE(scene->scale(), 1.0f);
    QCOMPARE(scene->transform()->rotation(), QQuaternion());
}

void TestTrackerScene::modelFollowsTheIdentifiedTracker()
{
    ProgramWindow window;
    quiet(window);
    window.show();
    window.form()->stackedWidget->setCurrentIndex(GNSS_MONITOR_PAGE);
    TrackerSceneView *scene = window.trackerScene();
    auto *setup = window.controller<ModelSetupController>();
    QTRY_COMPARE_WITH_TIMEOUT(scene->loader()->status(), Qt3DRender::QSceneLoader::Ready, 15000);

    const QString orvik715[6] = {"3.2.9", "CAN CAN1 RS485 WIFI KEY Hosting", "715", "Orvik715", "", ""};
    setup->setCurrentFwVer(DEVICE_PARAMS(orvik715));
    QCOMPARE(scene->source(), QUrl("qrc:/pict/3d/715.obj"));
    QCOMPARE(scene->scale(), 1.1f);
    QTRY_COMPARE_WITH_TIMEOUT(scene->loader()->status(), Qt3DRender::QSceneLoader::Ready, 15000);

    // Another tracker replaces the model and its scale, on screen.
    const QString orvik710[6] = {"3.2.9", "CAN RS485", "710", "Orvik710", "", ""};
    setup->setCurrentFwVer(DEVICE_PARAMS(orvik710));
    QCOMPARE(scene->source(), QUrl("qrc:/pict/3d/710.obj"));
    QCOMPARE(scene->scale(), 1.2f);
    QTRY_COMPARE_WITH_TIMEOUT(scene->loader()->status(), Qt3DRender::QSceneLoader::Ready, 15000);
    QVERIFY(!scene->loader()->entities().isEmpty());

    scene->setRotation(10, -20, 30);
    QCOMPARE(scene->transform()->rotationX(), 10.0f);
    QCOMPARE(scene->transform()->rotationY(), -20.0f);
    QCOMPARE(scene->transform()->rotationZ(), 30.0f);
}

void TestTrackerScene::modelThatDoesNotLoadIsLogged()
{
    ProgramWindow window;
    quiet(window);
    TrackerSceneView *scene = window.trackerScene();
    capturedWarnings.clear();
    previousHandler = qInstallMessageHandler(captureWarnings);
    // Qt 3D loads while its window is on screen.
    scene->loader()->setSource(QUrl("qrc:/pict/3d/missing.obj"));
    window.show();
    window.form()->stackedWidget->setCurrentIndex(GNSS_MONITOR_PAGE);
    QTRY_COMPARE_WITH_TIMEOUT(scene->loader()->status(), Qt3DRender::QSceneLoader::Error, 15000);
    qInstallMessageHandler(previousHandler);
    QVERIFY2(capturedWarnings.contains("3D model not loaded: qrc:/pict/3d/missing.obj/C:12"),
             qPrintable(capturedWarnings.join('\n')));
}

// The simulated tracker is read in, the GNSS monitor page shows its model.
void TestTrackerScene::readTrackerIsShown()
{
    TrackerWindow rig;
    QVERIFY(rig.open());
    MainWindow &window = *rig.window;
    window.controller<StatusPollController>()->setSurvey(false);
    window.move(0, 0);
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_READY, 30000);
    TrackerSceneView *scene = window.trackerScene();
    QCOMPARE(scene->source(), QUrl("qrc:/pict/3d/710.obj"));
    scene->setRotation(20, -35, 0);
    window.form()->stackedWidget->setCurrentIndex(GNSS_MONITOR_PAGE);
    QVERIFY(scene->container()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(scene->loader()->status(), Qt3DRender::QSceneLoader::Ready, 15000);

    // Let frames pass, then look at the screen where the view is.
    QTest::qWait(1500);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QString shots = qEnvironmentVariable("ORVIK7XX_SHOTS");
    if (!shots.isEmpty())
        screen.copy(window.geometry()).save(shots + "/gnss_monitor_3d.png");
    QCOMPARE(window.state(), DEV_READY);
    const QRect view(scene->container()->mapToGlobal(QPoint()), scene->container()->size());
    int covered = 0;
    int background = 0;
    for (int y = view.top(); y <= view.bottom(); ++y) {
        for (int x = view.left(); x <= view.right(); ++x) {
            const QColor pixel = screen.pixelColor(x, y);
            if (pixel == kBackground)
                ++background;
            else
                ++covered;
        }
    }
    // The view is drawn (its clear colour around) and the model covers part of it.
    QVERIFY2(background > view.width() * view.height() / 4, qPrintable(QString::number(background)));
    QVERIFY2(covered > view.width() * view.height() / 20, qPrintable(QString::number(covered)));
}

void TestTrackerScene::programWithTheViewReadsATracker()
{
    ProgramOptions options;
    options.onScreen = true;
    options.view3d = true;
    ProgramOnTracker rig({}, options, {});
    QVERIFY(rig.start());
    ProgramProcess &program = *rig.program;

    program.waitFor("DEVICE STATUS: ready", 45000);
    QByteArray log = program.output().toUtf8();
    QVERIFY2(log.contains("DEVICE STATUS: ready"), log.right(3000).constData());
    QVERIFY(!log.contains("3D model not loaded"));
    QVERIFY(program.terminate());
    log = program.output().toUtf8();
    QVERIFY2(log.contains("Configurator closed."), log.right(2000).constData());
}

// Under Xvfb the window is a real X window, so that the screen can be read
// back with the 3D view in it.
int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestTrackerScene test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_trackerscene.moc"
