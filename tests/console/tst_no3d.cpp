// Started with "-no3d": no Qt 3D object exists, the GNSS monitor's layout
// stays empty, and the model set-up and the accelerometer change nothing.
#include "commands/records.h"
#include "core/apppaths.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "monitor/statuspollcontroller.h"
#include "promptscript.h"
#include "testenvironment.h"
#include "app/programwindow.h"
#include "shell/disabledhints.h"
#include "shell/modelsetupcontroller.h"
#include "shell/trackersceneview.h"
#include "shell/usbdiscoverycontroller.h"

#include <QGridLayout>
#include <QWindow>
#include <QtTest>

#include <Qt3DCore/QEntity>

#include <vector>

class TestNo3d : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void noSceneAndNothingChanges()
    {
        QVERIFY(QCoreApplication::arguments().contains("-no3d"));
        QFile::remove(AppPaths::settingsFile());
        ProgramWindow window;
        window.controller<UsbDiscoveryController>()->searchTimer()->stop();
        window.controller<StatusPollController>()->setSurvey(false);
        window.show();

        TrackerSceneView *scene = window.trackerScene();
        QVERIFY(!scene->view() && !scene->rootEntity() && !scene->loader() && !scene->transform());
        QVERIFY(!scene->container());
        QCOMPARE(window.form()->view3dGridLayout->count(), 0);
        QVERIFY(window.findChildren<Qt3DCore::QEntity *>().isEmpty());
        for (QWindow *shown : QGuiApplication::allWindows())
            QVERIFY2(!shown->inherits("Qt3DExtras::Qt3DWindow"), shown->metaObject()->className());
        QCOMPARE(scene->source(), QUrl());
        QCOMPARE(scene->scale(), 1.0f);

        // No map to open: its button is off and its tool tip says why.
        QVERIFY(!window.form()->openGeoMapPushButton->isEnabled());
        QVERIFY2(DisabledHints::toolTipOf(window.form()->openGeoMapPushButton).contains("-no3d"),
                 qPrintable(DisabledHints::toolTipOf(window.form()->openGeoMapPushButton)));

        // A tracker identified and its accelerometer read: no error, no scene.
        PromptScript prompts;
        const QString orvik715[6] = {"3.2.9", "CAN RS485", "715", "Orvik715", "", ""};
        window.controller<ModelSetupController>()->setCurrentFwVer(DEVICE_PARAMS(orvik715));
        emit window.link()->updateAccValues(ACC_VALUES{"0.1", "-0.2", "0.98"});
        scene->setRotation(10, 20, 30);
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(window.form()->view3dGridLayout->count(), 0);
        QVERIFY(!scene->loader() && !scene->transform());
        QCOMPARE(scene->source(), QUrl());
    }
};

// The option is one the program reads from its own arguments; QtTest sees
// the arguments without it.
int main(int argc, char *argv[])
{
    std::vector<char *> arguments(argv, argv + argc);
    char no3d[] = "-no3d";
    arguments.push_back(no3d);
    int count = int(arguments.size());
    QApplication app(count, arguments.data());
    TestNo3d test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_no3d.moc"
