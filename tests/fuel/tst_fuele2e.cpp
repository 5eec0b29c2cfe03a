// The fuel sensor page end to end: the real window, offscreen, finds
// tools/trksim on a pseudo-terminal (two simulated sensors on its RS-485 bus),
// reads the tracker's configuration and lists its sensors; choosing one shows
// its settings and levels, the report shows the serial numbers. trksim's log
// holds the pass-through lines as they went over the line.
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/mainwindow.h"
#include "shell/usbdiscoverycontroller.h"

#include "promptscript.h"
#include "ptytracker.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestFuelEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void sensorsOfTheTrackerOnTheRs485Page();
};

void TestFuelEndToEnd::sensorsOfTheTrackerOnTheRs485Page()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("trksim.log"));
    PtyTracker tracker(dir.filePath(QStringLiteral("tracker0")), QStringLiteral("AVL0012345"),
                       {QStringLiteral("--model"), QStringLiteral("Orvik710"), QStringLiteral("--firmware"),
                        QStringLiteral("3.2.9"), QStringLiteral("--options"),
                        QStringLiteral("CAN CAN1 RS485 RS232 1-Wire BLE WIFI SDCARD KEY Hosting"),
                        QStringLiteral("--fls"),
                        QStringLiteral("number=0,address=1,serial=12345,fw=222,model=2,level=1500,min=10,max=4000"),
                        QStringLiteral("--fls"),
                        QStringLiteral("number=1,address=2,serial=4321,fw=207,model=96,level=800,mode=0x03"),
                        QStringLiteral("--log"), log});
    QVERIFY(tracker.plug());
    qputenv("ORVIK7XX_EXTRA_PORTS", tracker.portEntry().toUtf8());
    writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    PromptScript prompts;

    MainWindow window;
    window.show();
    MainWindowForm *ui = window.form();
    // Found, identified, read: the sensor lists hold the tracker's two sensors.
    QTRY_COMPARE_WITH_TIMEOUT(ui->flsComboBox->count(), 3, 60000);
    QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_READY, 30000);
    QCOMPARE(ui->flsComboBox->itemText(1), QStringLiteral("ДУТ 0 (адр: 1)"));
    QCOMPARE(ui->fls1Source->itemText(2), QStringLiteral("LLS1 (адр: 2)"));

    window.changePage(RS485_PAGE);
    ui->flsComboBox->setCurrentIndex(1);
    emit ui->flsComboBox->activated(1);
    QTRY_COMPARE_WITH_TIMEOUT(ui->flsMaxLevelLabel->text(), QStringLiteral("4000"), 10000);
    QCOMPARE(ui->flsCurLevelLabel->text(), QStringLiteral("1500"));
    QCOMPARE(ui->flsMinLevelLabel->text(), QStringLiteral("10"));
    QCOMPARE(ui->flsSmoothLevelLineEdit->text(), QStringLiteral("9"));

    ui->getLlsReportPushButton->click();
    auto *serial1 = ui->rs485Page->findChild<QLabel *>(QStringLiteral("flsSn0Label"));
    auto *serial2 = ui->rs485Page->findChild<QLabel *>(QStringLiteral("flsSn1Label"));
    QTRY_COMPARE_WITH_TIMEOUT(serial1->text(), QStringLiteral("012345"), 10000);
    QCOMPARE(serial2->text(), QStringLiteral("004321"));
    QTRY_VERIFY(ui->getLlsReportPushButton->isEnabled());
    QVERIFY(window.grab().save(QStringLiteral(TEST_BINARY_DIR "/fuel-rs485-page.png")));

    tracker.unplug();
    QFile lines(log);
    QVERIFY(lines.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString exchange = QString::fromUtf8(lines.readAll());
    // Each line is "<ms> <request>": the information and settings frames of
    // the sensor at address 1, and the report.
    for (const char *request : {" S485 4:64:1500:19200:3101FC66\n", " S485 4:64:1500:19200:3101F0C5\n",
                                " LLSREPORT\n"})
        QVERIFY2(exchange.contains(QLatin1String(request)), request);
    qunsetenv("ORVIK7XX_EXTRA_PORTS");
}

QTEST_MAIN(TestFuelEndToEnd)
#include "tst_fuele2e.moc"
