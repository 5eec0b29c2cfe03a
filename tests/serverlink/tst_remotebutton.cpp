// The frame's remote-configuration button against the test configuration
// server (tools/confserver) on 127.0.0.1: it opens the connection dialog,
// the dialog's IMEI and password open the server link, and a second press
// closes it.
#include "eventprocess.h"
#include "testenvironment.h"

#include "core/apppaths.h"
#include "core/settings.h"
#include "commands/deviceinterface.h"
#include "monitor/statuspollcontroller.h"
#include "shell/usbdiscoverycontroller.h"
#include "shell/mainwindow.h"
#include "shell/remoteconnectform.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// No device search and no polling while the test drives the window.
void quiet(MainWindow &window)
{
    window.controller<UsbDiscoveryController>()->searchTimer()->stop();
    window.controller<StatusPollController>()->setSurvey(false);
}

} // namespace

class TestRemoteButton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void init() { QFile::remove(AppPaths::settingsFile()); }
    void buttonOpensTheDialogAndTheLink();
};

void TestRemoteButton::buttonOpensTheDialogAndTheLink()
{
    EventProcess server;
    QVERIFY(server.start(QStringLiteral("/usr/bin/python3"),
                         {QStringLiteral(CONFSERVER), "--fixture", TEST_FIXTURES_DIR "/serverlink/tracker.txt"}));
    const QString address = server.waitFor(QStringLiteral("LISTEN "));
    QVERIFY(!address.isEmpty());
    writeSetting("UpdateServer", "IP", address.section(':', 0, 0));
    writeSetting("UpdateServer", "Port", address.section(':', 1).toInt());

    MainWindow window;
    quiet(window);
    DeviceInterface *link = window.link();
    auto *button = window.findChild<QPushButton *>(QStringLiteral("remCfgButton"));
    QVERIFY(button);

    emit button->pressed();
    RemoteConnectForm *form = window.findChild<RemoteConnectForm *>();
    QVERIFY(form);
    QVERIFY(form->isVisible());
    form->findChild<QLineEdit *>(QStringLiteral("imeiLineEdit"))->setText(QStringLiteral("356938035643809"));
    form->findChild<QLineEdit *>(QStringLiteral("passLineEdit"))->setText(QStringLiteral("1111"));
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("connectButton")), Qt::LeftButton);

    QCOMPARE(server.waitFor(QStringLiteral("PROOF ")), QStringLiteral("OK"));
    QVERIFY(server.sees(QStringLiteral("RECV \"WHO\"")));
    QTRY_VERIFY(link->isRemoteMode());
    QTRY_VERIFY(!window.findChild<RemoteConnectForm *>()); // the dialog is gone

    // Pressed again while the link runs: the link is closed.
    emit button->pressed();
    QVERIFY(server.sees(QStringLiteral("SOCCLOSE")));
    QTRY_VERIFY(!link->isRemoteMode());
}

QTEST_MAIN(TestRemoteButton)
#include "tst_remotebutton.moc"
