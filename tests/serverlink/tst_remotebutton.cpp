// The frame's remote-configuration button against the test configuration
// server (tools/confserver) on 127.0.0.1: it checks the internet first, opens
// the connection dialog, the dialog's IMEI and password open the server
// link, and a second press closes it. Without the internet it says so at
// once and opens nothing.
#include "eventprocess.h"
#include "promptscript.h"
#include "testenvironment.h"
#include "userinput.h"

#include "app/programwindow.h"
#include "core/apppaths.h"
#include "core/settings.h"
#include "commands/deviceinterface.h"
#include "monitor/statuspollcontroller.h"
#include "shell/usbdiscoverycontroller.h"
#include "shell/remoteconnectform.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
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
    void withoutInternetTheButtonSaysSo();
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

    ProgramWindow window;
    quiet(window);
    DeviceInterface *link = window.link();
    auto *button = window.findChild<QPushButton *>(QStringLiteral("remCfgButton"));
    QVERIFY(button);

    UserInput::click(button);
    QTRY_VERIFY(window.findChild<RemoteConnectForm *>()); // once the internet test has reached the server
    RemoteConnectForm *form = window.findChild<RemoteConnectForm *>();
    QVERIFY(form->isVisible());
    form->findChild<QLineEdit *>(QStringLiteral("imeiLineEdit"))->setText(QStringLiteral("356938035643809"));
    form->findChild<QLineEdit *>(QStringLiteral("passLineEdit"))->setText(QStringLiteral("1111"));
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("connectButton")), Qt::LeftButton);

    QCOMPARE(server.waitFor(QStringLiteral("PROOF ")), QStringLiteral("OK"));
    QVERIFY(server.sees(QStringLiteral("RECV \"WHO\"")));
    QTRY_VERIFY(link->isRemoteMode());
    QTRY_VERIFY(!window.findChild<RemoteConnectForm *>()); // the dialog is gone

    // Pressed again while the link runs: the link is closed.
    UserInput::click(button);
    QVERIFY(server.sees(QStringLiteral("SOCCLOSE")));
    QTRY_VERIFY(!link->isRemoteMode());
}

// No host of the internet test answers (a port of 127.0.0.1 nobody listens
// on stands for a machine without a network): the user is told at once, and
// no dialog and no connection attempt follow.
void TestRemoteButton::withoutInternetTheButtonSaysSo()
{
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    writeSetting("UpdateServer", "IP", "127.0.0.1");
    writeSetting("UpdateServer", "Port", port);
    writeSetting("UpdateServer", "ProbeHosts", "");
    writeSetting("Language", "lang", "ru"); // the texts compared are the Russian source texts

    PromptScript prompts;
    ProgramWindow window;
    quiet(window);
    QSignalSpy states(window.link(), &DeviceInterface::changeDeviceStatus);
    UserInput::click(window.findChild<QPushButton *>(QStringLiteral("remCfgButton")));
    QTRY_COMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.first().title, QStringLiteral("Информация"));
    QCOMPARE(prompts.asked.first().text,
             QStringLiteral("Отсутствует подключение к сети интернет, проверьте подключение к сети."));
    QVERIFY(!window.findChild<RemoteConnectForm *>());
    QVERIFY(!window.link()->isRemoteMode());
    QVERIFY(states.isEmpty());
}

QTEST_MAIN(TestRemoteButton)
#include "tst_remotebutton.moc"
