#include "promptscript.h"
#include "shell/mainwindow.h"

#include <QtTest>

// The main window's identification slot keeps the model state that the other
// features read, and a second tracker leaves nothing of the first.
class TestModelSetupWindow : public QObject
{
    Q_OBJECT

private slots:
    void stateFollowsEachIdentification()
    {
        qputenv("ORVIK7XX_DATA_DIR", TEST_BINARY_DIR);
        MainWindow window;
        QVERIFY(window.isUsable());

        const QString full[6] = {"3.2.9", "CAN CAN1 RS485 WIFI KEY Hosting", "715", "Orvik715",
                                 "", ""};
        window.setCurrentFwVer(DEVICE_PARAMS(full));
        QVERIFY(window.fwSupported);
        QCOMPARE(window.lastFwVer, QString("3.2.9"));
        QCOMPARE(window.devType, QString("715"));
        QCOMPARE(window.fwVer, QString("Orvik715"));
        QVERIFY(window.hostingSupport && window.keySupport && window.multiCommands);
        QVERIFY(window.statusCmdCount > 0);
        QCOMPARE(window.statusCmdCount, window.statusCmdList.size());
        QCOMPARE(window.netListMaxCount, 100);
        QCOMPARE(window.inputsCount, 6);
        QCOMPARE(window.fmtVer, 2);
        QVERIFY(window.wifiSupport && window.allFls);

        PromptScript prompts;
        const QString old[6] = {"1.0.0", "RS485", "702", "Orvik702", "", ""};
        window.setCurrentFwVer(DEVICE_PARAMS(old));
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY(!window.fwSupported);
        QVERIFY(!window.hostingSupport && !window.keySupport && !window.multiCommands);
        QCOMPARE(window.statusCmdCount, 0);
        QCOMPARE(window.netListMaxCount, 64);
        QCOMPARE(window.inputsCount, 0);
        QCOMPARE(window.fmtVer, 0);
        QVERIFY(!window.wifiSupport);
    }
};

QTEST_MAIN(TestModelSetupWindow)
#include "tst_modelsetupwindow.moc"
