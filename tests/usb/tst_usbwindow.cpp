// The window's part of the USB discovery, with simulated trackers: tools/trksim
// serves each on a pseudo-terminal, reached through a symbolic link named in
// ORVIK7XX_EXTRA_PORTS as a tracker port 0483:5740 with an "AVL" serial.
// Removing a simulator is unplugging its tracker.
#include "app/programwindow.h"
#include "commands/deviceinterface.h"
#include "shell/selectdeviceform.h"
#include "link/sleepwatcher.h"
#include "shell/deviceselectioncontroller.h"
#include "shell/usbdiscoverycontroller.h"

#include "promptscript.h"
#include "ptytracker.h"
#include "testenvironment.h"

#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>


namespace {

UsbDiscoveryController *discovery(const MainWindow &window)
{
    return window.controller<UsbDiscoveryController>();
}

DeviceSelectionController *selection(const MainWindow &window)
{
    return window.controller<DeviceSelectionController>();
}

void clickRow(QListWidget *view, int row, bool twice)
{
    const QPoint at = view->visualItemRect(view->item(row)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

bool whoAnsweredBy(const QSignalSpy &answers, const QString &serial)
{
    for (const QList<QVariant> &answer : answers) {
        if (answer.at(0).toInt() == CMD_WHO_READ && answer.at(1).toString().contains(QStringLiteral("SN: ") + serial))
            return true;
    }
    return false;
}

int whoCount(const QSignalSpy &answers)
{
    int count = 0;
    for (const QList<QVariant> &answer : answers)
        count += answer.at(0).toInt() == CMD_WHO_READ;
    return count;
}

} // namespace

class TestUsbWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void init();
    void cleanup();

    void noticesStartTheDelayedSearch();
    void cancelFollowsTheState_data();
    void cancelFollowsTheState();
    void bluetoothRowsAppendLive();
    void severalTrackersOpenTheDialog();
    void unplugAndPlugAgain();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PromptScript> prompts;
};

void TestUsbWindow::init()
{
    dir = std::make_unique<QTemporaryDir>();
    prompts = std::make_unique<PromptScript>();
}

void TestUsbWindow::cleanup()
{
    ExtraPorts::withdraw();
    prompts.reset();
    dir.reset();
}

void TestUsbWindow::noticesStartTheDelayedSearch()
{
    ProgramWindow window;
    QTimer *timer = discovery(window)->searchTimer();
    timer->stop();

    // Arrival and removal alone are only logged.
    discovery(window)->usbDeviceArrived(QStringLiteral("/dev/ttyACM0"), 0x0483, 0x5740);
    discovery(window)->usbDeviceRemoved(QStringLiteral("/dev/ttyACM0"), 0x0483, 0x5740);
    QVERIFY(!timer->isActive());

    // A change of the device list searches, later while no tracker is shown.
    discovery(window)->usbDevicesChanged();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1500);
    timer->stop();

    window.storeState(DEV_READY);
    discovery(window)->usbDevicesChanged();
    QCOMPARE(timer->interval(), 300);
    timer->stop();

    // Not while a read or write runs.
    window.setGlobalState(DEV_WRITE_CONFIG);
    discovery(window)->usbDevicesChanged();
    QVERIFY(!timer->isActive());
}

void TestUsbWindow::cancelFollowsTheState_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("stopsBluetoothSearch");
    QTest::newRow("disconnected: nothing") << int(DEV_DISCONNECTED) << int(DEV_DISCONNECTED) << false;
    // The link ends the search and shows the window ready again.
    QTest::newRow("Bluetooth search: stopped") << int(DEV_BT_SEARCH) << int(DEV_READY) << true;
    // Before, any other state became ready: a tracker claimed that nobody picked.
    QTest::newRow("search ended, none picked: no tracker claimed")
        << int(DEV_BT_SEARCH_END) << int(DEV_BT_SEARCH_END) << false;
}

void TestUsbWindow::cancelFollowsTheState()
{
    QFETCH(int, shown);
    QFETCH(int, after);
    QFETCH(bool, stopsBluetoothSearch);
    ProgramWindow window;
    discovery(window)->searchTimer()->stop();
    window.storeState(DevStates(shown));
    QSignalSpy stopSearch(selection(window), &DeviceSelectionController::stopSearchBtDevs);

    emit window.link()->selectDevice({QStringLiteral("a"), QStringLiteral("b")});
    QVERIFY(selection(window)->dialog());
    QTest::mouseClick(selection(window)->dialog()->findChild<QPushButton *>(QStringLiteral("cancelButton")),
                      Qt::LeftButton);
    QTRY_VERIFY(!selection(window)->dialog());
    QCOMPARE(int(window.state()), after);
    QCOMPARE(stopSearch.count(), stopsBluetoothSearch ? 1 : 0);
}

void TestUsbWindow::bluetoothRowsAppendLive()
{
    ProgramWindow window;
    discovery(window)->searchTimer()->stop();
    window.setDeviceReady(true);

    // No dialog yet: the row has nowhere to go.
    selection(window)->appendDeviceToList(QStringLiteral("lost"));
    QVERIFY(!window.isDeviceReady());

    selection(window)->showDeviceList({});
    selection(window)->appendDeviceToList(QStringLiteral("Orvik710 (00:11:22:33:44:55)"));
    selection(window)->appendDeviceToList(QStringLiteral("Orvik715 (00:11:22:33:44:66)"));
    auto *rows = selection(window)->dialog()->findChild<QListWidget *>(QStringLiteral("deviceList"));
    QCOMPARE(rows->count(), 2);
    QCOMPARE(rows->item(1)->text(), QStringLiteral("Orvik715 (00:11:22:33:44:66)"));
}

void TestUsbWindow::severalTrackersOpenTheDialog()
{
    PtyTracker first(dir->filePath(QStringLiteral("tracker0")), QStringLiteral("AVL100"));
    PtyTracker second(dir->filePath(QStringLiteral("tracker1")), QStringLiteral("AVL200"));
    QVERIFY(first.plug());
    QVERIFY(second.plug());
    ExtraPorts::offer({first.portEntry(), second.portEntry()});

    ProgramWindow window;
    window.show();
    DeviceInterface *link = window.link();
    QSignalSpy answers(link, &DeviceInterface::answerComplete);

    // The first search offers both.
    QTRY_VERIFY_WITH_TIMEOUT(selection(window)->dialog(), 5000);
    SelectDeviceForm *dialog = selection(window)->dialog();
    auto *rows = dialog->findChild<QListWidget *>(QStringLiteral("deviceList"));
    QCOMPARE(rows->count(), 2);
    QCOMPARE(rows->item(0)->text(), first.linkPath + QStringLiteral(", S\\N: 100"));
    QCOMPARE(rows->item(1)->text(), second.linkPath + QStringLiteral(", S\\N: 200"));

    // A second offer while it is open changes nothing.
    emit link->selectDevice({QStringLiteral("other")});
    QCOMPARE(selection(window)->dialog(), dialog);
    QCOMPARE(rows->count(), 2);

    // Cancelled while no tracker is shown: nothing changes.
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
    QTRY_VERIFY(!selection(window)->dialog());
    QCOMPARE(window.state(), DEV_DISCONNECTED);
    QVERIFY(!link->transport(TrackerTransport::Kind::Usb)->isOpen());
    QVERIFY(answers.isEmpty());

    // The refresh command searches again; a double click picks the second.
    discovery(window)->searchNow();
    QTRY_VERIFY_WITH_TIMEOUT(selection(window)->dialog(), 5000);
    rows = selection(window)->dialog()->findChild<QListWidget *>(QStringLiteral("deviceList"));
    clickRow(rows, 1, true);
    QTRY_VERIFY(!selection(window)->dialog());
    QCOMPARE(link->currentPortName(), second.linkPath);
    QTRY_VERIFY_WITH_TIMEOUT(whoAnsweredBy(answers, second.serial), 5000);
    QVERIFY(!whoAnsweredBy(answers, first.serial));
}

void TestUsbWindow::unplugAndPlugAgain()
{
    PtyTracker tracker(dir->filePath(QStringLiteral("tracker0")), QStringLiteral("AVL300"));
    QVERIFY(tracker.plug());
    ExtraPorts::offer({tracker.portEntry()});

    ProgramWindow window;
    DeviceInterface *link = window.link();
    QSignalSpy answers(link, &DeviceInterface::answerComplete);

    // One tracker: opened and read without a question.
    QTRY_VERIFY_WITH_TIMEOUT(whoAnsweredBy(answers, tracker.serial), 5000);
    QVERIFY(!selection(window)->dialog());
    QTRY_VERIFY_WITH_TIMEOUT(link->pendingCommand() == CMD_NONE && !link->getDeviceWaitAnswerState(), 20000);

    // The pages are filled from the read: the window is ready.
    QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_READY, 5000);

    // Suspend releases the port and keeps its name; resume looks at the ports
    // again, finds the same tracker and only resumes the status polling.
    QSignalSpy resumePolling(link, &DeviceInterface::checkGetStatusState);
    discovery(window)->suspendWatcher()->prepareForSleep(true);
    QVERIFY(!link->transport(TrackerTransport::Kind::Usb)->isOpen());
    QCOMPARE(link->currentPortName(), tracker.linkPath);
    discovery(window)->suspendWatcher()->prepareForSleep(false);
    QTRY_COMPARE_WITH_TIMEOUT(resumePolling.count(), 1, 3000);
    QCOMPARE(whoCount(answers), 1);
    // The next request opens the released port again.
    link->readConfiguration();
    QTRY_COMPARE_WITH_TIMEOUT(whoCount(answers), 2, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(link->pendingCommand() == CMD_NONE && !link->getDeviceWaitAnswerState(), 20000);

    // Unplugged: the link ends disconnected and the window lives on.
    tracker.unplug();
    QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_DISCONNECTED, 5000);
    QVERIFY(!link->transport(TrackerTransport::Kind::Usb)->isOpen());

    // Plugged in again: the next search finds and reads it.
    QVERIFY(tracker.plug());
    QTRY_COMPARE_WITH_TIMEOUT(whoCount(answers), 3, 8000);
    QTRY_VERIFY(window.state() != DEV_DISCONNECTED);
}

QTEST_MAIN(TestUsbWindow)
#include "tst_usbwindow.moc"
