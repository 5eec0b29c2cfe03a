/*
 * Runs two identifications through one controller of a real program window and reads the same
 * model object after each. The first describes a tracker with many features and fills the state;
 * the second describes one with few, so a field that is not reset keeps its first value and fails
 * a check.
 */
#include "promptscript.h"
#include "app/programwindow.h"
#include "shell/modelsetupcontroller.h"

#include <QtTest>

// The model identification keeps the model state that the other features
// read, and a second tracker leaves nothing of the first.
class TestModelSetupWindow : public QObject
{
    Q_OBJECT

private slots:
    void stateFollowsEachIdentification()
    {
        // Set before the window is built, so whatever reads the variable during construction gets
        // the test's folder.
        qputenv("ORVIK7XX_DATA_DIR", TEST_BINARY_DIR);
        ProgramWindow window;
        QVERIFY(window.isUsable());
        auto *setup = window.controller<ModelSetupController>();
        const ModelPlan &model = setup->model();

        const QString full[6] = {"3.2.9", "CAN CAN1 RS485 WIFI KEY Hosting", "715", "Orvik715",
                                 "", ""};
        setup->setCurrentFwVer(DEVICE_PARAMS(full));
        QVERIFY(model.fwSupported);
        QCOMPARE(model.lastFwVer, QString("3.2.9"));
        QCOMPARE(model.devType, QString("715"));
        QCOMPARE(model.fwVer, QString("Orvik715"));
        QVERIFY(model.hostingSupport && model.keySupport && model.multiCommands);
        QVERIFY(!model.statusCmdList.isEmpty());
        QCOMPARE(model.netListMaxCount, 100);
        QCOMPARE(model.inputsCount, 6);
        QCOMPARE(model.fmtVer, 2);
        QVERIFY(model.wifiSupport && model.allFls);

        // Created only now, so its count covers the second identification alone: version 1.0.0
        // must raise exactly one prompt.
        PromptScript prompts;
        const QString old[6] = {"1.0.0", "RS485", "702", "Orvik702", "", ""};
        setup->setCurrentFwVer(DEVICE_PARAMS(old));
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY(!model.fwSupported);
        QVERIFY(!model.hostingSupport && !model.keySupport && !model.multiCommands);
        QVERIFY(model.statusCmdList.isEmpty());
        // The value after the reset is 64, not 0, so clearing every number to zero would fail
        // here.
        QCOMPARE(model.netListMaxCount, 64);
        QCOMPARE(model.inputsCount, 0);
        QCOMPARE(model.fmtVer, 0);
        QVERIFY(!model.wifiSupport);
    }
};

QTEST_MAIN(TestModelSetupWindow)
#include "tst_modelsetupwindow.moc"
