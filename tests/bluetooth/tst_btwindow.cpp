// The window's Bluetooth button: it follows the radio, searches with the
// selection dialog open, opens the tracker picked there and reads it, and
// disconnects when pressed again. The platform is scripted, except in the
// last case: Qt Bluetooth itself on a system bus without BlueZ.
#include "fakebtbackend.h"
#include "privatebus.h"
#include "promptscript.h"
#include "simtracker.h"
#include "testenvironment.h"

#include "app/programwindow.h"
#include "form/mainwindowform.h"
#include "core/clock.h"
#include "commands/deviceinterface.h"
#include "monitor/statuspollcontroller.h"
#include "shell/deviceselectioncontroller.h"
#include "shell/selectdeviceform.h"
#include "shell/usbdiscoverycontroller.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

const QString address = QStringLiteral("00:11:22:33:44:55");

struct WindowRig
{
    WindowRig()
        : script(std::make_shared<FakeBtScript>())
    {
        script->tracker = &tracker;
        script->classicDevices = {FakeBtScript::classicDevice(QStringLiteral("Orvik710_40217"), address)};
        window = std::make_unique<ProgramWindow>();
        window->controller<UsbDiscoveryController>()->searchTimer()->stop();
        window->controller<StatusPollController>()->setSurvey(false);
        window->link()->deviceSearch().setBtBackendFactory([shared = script] { return new FakeBtBackend(shared); });
    }

    QPushButton *button() const { return window->form()->btCfgButton; }
    SelectDeviceForm *dialog() const { return window->controller<DeviceSelectionController>()->dialog(); }

    // As the program does once the window is shown.
    bool checkRadio()
    {
        QSignalSpy found(window->link(), &DeviceInterface::btRadioFound);
        window->postShowInit();
        return found.wait(3000);
    }

    PromptScript prompts;
    SimTracker tracker;
    std::shared_ptr<FakeBtScript> script;
    std::unique_ptr<MainWindow> window; // last: its link ends the worker's thread first
};

} // namespace

class TestBtWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void buttonFollowsTheRadio_data();
    void buttonFollowsTheRadio();
    void searchOpenReadAndDisconnect();
    void noBluezOnTheBus();

private:
    PrivateBus systemBus;
};

void TestBtWindow::initTestCase()
{
    REQUIRE_SHIPPED_FILES();
    Clock::setScale(0.01);
    // A system bus of our own, without BlueZ: nothing reaches the machine's.
    QVERIFY2(systemBus.start(), "dbus-daemon is one of the dependencies");
    // Read by the bus library when the program first opens the system bus.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", systemBus.address().toUtf8());
}

void TestBtWindow::buttonFollowsTheRadio_data()
{
    QTest::addColumn<bool>("radio");
    QTest::newRow("radio") << true;
    QTest::newRow("no radio") << false;
}

void TestBtWindow::buttonFollowsTheRadio()
{
    QFETCH(bool, radio);
    WindowRig rig;
    rig.script->radio = radio;
    rig.button()->setEnabled(!radio);
    QVERIFY(rig.checkRadio());
    QCOMPARE(rig.button()->isEnabled(), radio);
}

void TestBtWindow::searchOpenReadAndDisconnect()
{
    WindowRig rig;
    QVERIFY(rig.checkRadio());
    DeviceInterface *link = rig.window->link();
    QSignalSpy answers(link, &DeviceInterface::answerComplete);

    // Pressed: the search runs with the dialog open and fills it.
    QTest::mousePress(rig.button(), Qt::LeftButton);
    QTest::mouseRelease(rig.button(), Qt::LeftButton);
    QVERIFY(rig.dialog());
    QVERIFY(!rig.button()->isEnabled());
    auto *rows = rig.dialog()->findChild<QListWidget *>(QStringLiteral("deviceList"));
    QTRY_COMPARE(rows->count(), 1);
    QCOMPARE(rows->item(0)->text(), QStringLiteral("Orvik710, SN: 40217"));
    QTRY_COMPARE(rig.window->state(), DEV_BT_SEARCH_END);

    // Picked: opened over RFCOMM and read like a USB tracker.
    const QPoint at = rows->visualItemRect(rows->item(0)).center();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY_WITH_TIMEOUT(link->isBtMode(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!answers.isEmpty() && answers.first().at(0).toInt() == CMD_WHO_READ, 3000);
    QVERIFY(answers.first().at(1).toString().startsWith(QStringLiteral("WHO: Orvik710")));
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->state(), DEV_READY, 10000);
    QVERIFY(rig.button()->isEnabled());
    QCOMPARE(rig.button()->property("isConnected").toBool(), true);
    QVERIFY(rig.script->writes().contains("BT 0\r\n"));

    // Pressed again: the link is closed.
    QTest::mousePress(rig.button(), Qt::LeftButton);
    QTest::mouseRelease(rig.button(), Qt::LeftButton);
    QVERIFY(!link->isBtMode());
    QTRY_COMPARE(rig.script->count(QStringLiteral("rfcomm-close")), 1);
    QCOMPARE(rig.button()->property("isConnected").toBool(), false);
    QVERIFY(rig.button()->isEnabled());
}

void TestBtWindow::noBluezOnTheBus()
{
    // Qt Bluetooth itself: with no BlueZ there is no radio.
    PromptScript prompts;
    ProgramWindow window;
    window.controller<UsbDiscoveryController>()->searchTimer()->stop();
    window.form()->btCfgButton->setEnabled(true);
    QSignalSpy found(window.link(), &DeviceInterface::btRadioFound);
    window.postShowInit();
    QVERIFY(found.wait(10000));
    QCOMPARE(found.last().at(0).toBool(), false);
    QVERIFY(!window.form()->btCfgButton->isEnabled());
}

QTEST_MAIN(TestBtWindow)
#include "tst_btwindow.moc"
