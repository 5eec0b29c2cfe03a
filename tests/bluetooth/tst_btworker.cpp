// The Bluetooth worker on a scripted platform: the search over both passes,
// the classic open with its retries, the BLE open and writes, and the receive
// buffer shared by two threads.
#include "fakebtbackend.h"
#include "simtracker.h"

#include "link/btworker.h"

#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

// Holds the message texts only, without level or category. init empties it before each row of a
// data-driven test, so the counts taken from it belong to that row alone.
QStringList capturedLog;

void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog.append(message);
}

using Device = QBluetoothDeviceInfo;
using Devices = QList<QBluetoothDeviceInfo>;

// A worker in the test's thread on a fake platform; what it reports is
// recorded as events: "offer <raw>", "end", "up", "failed".
struct WorkerRig
{
    // The factory uses script and backend, both declared before worker, so it may run as early as
    // the worker's own constructor. The connections are made in the body, when events exists too.
    WorkerRig()
        : script(std::make_shared<FakeBtScript>()),
          worker([this] {
              backend = new FakeBtBackend(script);
              return backend;
          })
    {
        script->tracker = &tracker;
        // The worker is the context object and lives in the test's thread, so each lambda runs
        // inside the emit and the order of events is the order of emission.
        QObject::connect(&worker, &BtWorker::appendDeviceToList, &worker,
                         [this](const QString &raw) { events.append(QStringLiteral("offer ") + raw); });
        QObject::connect(&worker, &BtWorker::availableBtDeviceList, &worker,
                         [this] { events.append(QStringLiteral("end")); });
        QObject::connect(&worker, &BtWorker::btDevConnected, &worker,
                         [this](bool up) { events.append(up ? QStringLiteral("up") : QStringLiteral("failed")); });
    }

    // Runs the event loop while it waits. It looks through the whole list, so an event left from
    // an earlier step satisfies it at once; clear events before waiting for the same one again.
    bool waitFor(const QString &event, int timeoutMs = 2000)
    {
        return QTest::qWaitFor([&] { return events.contains(event); }, timeoutMs);
    }

    // Searches and opens `name`; true when the open reported.
    bool searchAndOpen(const QString &name)
    {
        worker.scanBtDevices();
        if (!waitFor(QStringLiteral("end")))
            return false;
        worker.openBtDev(name);
        // A failed open also gives true, and false means that no report came in time. The caller
        // has to look at events.last() to tell "up" from "failed".
        return QTest::qWaitFor([&] { return events.contains("up") || events.contains("failed"); }, 2000);
    }

    // Declared first and so destroyed last, since the script keeps a plain pointer to it.
    SimTracker tracker;
    std::shared_ptr<FakeBtScript> script;
    FakeBtBackend *backend = nullptr;
    BtWorker worker;
    QStringList events;
};

const QString trackerAddress = QStringLiteral("00:11:22:33:44:55");

} // namespace

class TestBtWorker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void search_data();
    void search();
    void radio();

    void classicOpen_data();
    void classicOpen();
    void openOfUnknownDeviceFails();
    void classicExchange();
    void failedSendReportsTheLink();

    void bleWritesInPieces_data();
    void bleWritesInPieces();
    void bleRolesInEitherOrder_data();
    void bleRolesInEitherOrder();
    void bleWithoutUartServiceDisconnects();
    void secondBleOpenStartsAfresh();

    void receiveBufferAcrossThreads();
};

void TestBtWorker::init()
{
    capturedLog.clear();
    qInstallMessageHandler(captureMessages);
}

// Runs after a failed test as well, so a failure does not leave the handler installed. A null
// handler brings back Qt's own.
void TestBtWorker::cleanup()
{
    qInstallMessageHandler(nullptr);
}

void TestBtWorker::search_data()
{
    QTest::addColumn<Devices>("classic");
    QTest::addColumn<Devices>("le");
    QTest::addColumn<bool>("leFails");
    QTest::addColumn<QStringList>("events");

    // Both passes report the same address, yet one offer is expected. The headset is found by the
    // inquiry but must not be offered.
    QTest::newRow("a device of both passes is offered once")
        << Devices{FakeBtScript::classicDevice("Orvik710_40217", trackerAddress), FakeBtScript::classicDevice("Headset", "00:00:00:00:00:09")}
        << Devices{FakeBtScript::dualDevice("Orvik710_40217", trackerAddress, -50, true)} << false
        << QStringList{"offer Orvik710_40217", "end"};
    // The dual device is offered first, although it is third in the list. The LE-only ones follow
    // sorted, so Brant700 precedes Brant704 although it was found later, and Orvik703 is dropped.
    // A signal strength of 0 is shown as N/A, while -61 is kept as the number.
    QTest::newRow("LE-only trackers after the discovery, in name order; excluded model left out")
        << Devices{}
        << Devices{FakeBtScript::leOnlyDevice("Brant704_40218", "00:00:00:00:00:02", -61),
                   FakeBtScript::leOnlyDevice("Orvik703_40217", "00:00:00:00:00:03", -40),
                   FakeBtScript::dualDevice("Orvik704_40219", "00:00:00:00:00:04", 0, true),
                   FakeBtScript::leOnlyDevice("Brant700_40220", "00:00:00:00:00:05", 0)}
        << false
        << QStringList{"offer Orvik704_40219_N/A", "offer Brant700_40220_N/A_(BLE)", "offer Brant704_40218_-61_(BLE)", "end"};
    QTest::newRow("no telephony bit: not offered")
        << Devices{} << Devices{FakeBtScript::dualDevice("Orvik704_40219", "00:00:00:00:00:04", -40, false)} << false
        << QStringList{"end"};
    // The failing LE pass still delivers its device, and "end" comes last, so whoever waits for
    // the end of the search is not left waiting.
    QTest::newRow("a discovery error still ends the search with what was found")
        << Devices{FakeBtScript::classicDevice("Orvik710_40217", trackerAddress)}
        << Devices{FakeBtScript::leOnlyDevice("Brant704_40218", "00:00:00:00:00:02", -61)} << true
        << QStringList{"offer Orvik710_40217", "offer Brant704_40218_-61_(BLE)", "end"};
}

void TestBtWorker::search()
{
    WorkerRig rig;
    QFETCH(Devices, classic);
    QFETCH(Devices, le);
    rig.script->classicDevices = classic;
    rig.script->leDevices = le;
    QFETCH(bool, leFails);
    rig.script->leDiscoveryFails = leFails;
    rig.worker.scanBtDevices();
    QVERIFY(rig.waitFor(QStringLiteral("end")));
    // waitFor returns on the first "end"; this short run of the event loop lets a late offer or a
    // second "end" show up in the comparison below.
    QTest::qWait(20); // nothing more arrives
    QFETCH(QStringList, events);
    QVERIFY2(rig.events == events, qPrintable(rig.events.join(QStringLiteral(", "))));
    // Only the first two calls are compared: the classic inquiry has to come before the LE
    // discovery.
    QCOMPARE(rig.script->calls().mid(0, 2), (QStringList{"inquiry", "le-discovery"}));

    // A second search starts from nothing.
    rig.events.clear();
    // If the worker still remembered the offered addresses, this run would leave devices out and
    // differ from the first.
    rig.worker.scanBtDevices();
    QVERIFY(rig.waitFor(QStringLiteral("end")));
    QCOMPARE(rig.events, events);
}

void TestBtWorker::radio()
{
    for (bool present : {true, false}) {
        WorkerRig rig;
        rig.script->radio = present;
        QSignalSpy found(&rig.worker, &BtWorker::btRadioFound);
        rig.worker.checkBtRadio();
        // There is no wait before this check, so the answer has to be emitted before checkBtRadio
        // returns.
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).at(0).toBool(), present);
    }
}

// One first attempt and up to six retries make seven connects. With six failures the seventh
// connect succeeds; with seven failures none is left, so retries stays at 6 and the open fails.
void TestBtWorker::classicOpen_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("retries");
    QTest::addColumn<bool>("up");
    QTest::newRow("at once") << 0 << 0 << true;
    QTest::newRow("six failures, then up") << 6 << 6 << true;
    QTest::newRow("seven failures") << 7 << 6 << false;
}

void TestBtWorker::classicOpen()
{
    QFETCH(int, failures);
    QFETCH(int, retries);
    QFETCH(bool, up);
    WorkerRig rig;
    rig.script->classicDevices = {FakeBtScript::classicDevice("Orvik710_40217", trackerAddress)};
    rig.script->rfcommFailures = failures;
    QVERIFY(rig.searchAndOpen(QStringLiteral("Orvik710_40217")));

    QCOMPARE(rig.events.last(), up ? QStringLiteral("up") : QStringLiteral("failed"));
    // Failed attempts in between must not be reported: one open gives one report, whatever the
    // number of retries.
    QCOMPARE(rig.events.count(up ? QStringLiteral("up") : QStringLiteral("failed")), 1);
    QCOMPARE(capturedLog.count(QStringLiteral("Retry connect...")), retries);
    QCOMPARE(capturedLog.contains(QStringLiteral("All attempts are exhausted. Delete BT socket.")), !up);
    QCOMPARE(rig.script->count(QStringLiteral("rfcomm-connect ") + trackerAddress), retries + 1);

    // The device may pair from the start of the open to its report, not after.
    const QStringList calls = rig.script->calls();
    const int begin = calls.indexOf(QStringLiteral("pair-begin ") + trackerAddress);
    // indexOf gives -1 for a missing entry, which would pass the order check below, so presence is
    // checked first.
    QVERIFY(begin >= 0);
    QVERIFY(begin < calls.indexOf(QStringLiteral("rfcomm-connect ") + trackerAddress));
    // Taking the last connect shows that pairing stays allowed through all the retries, not just
    // the first attempt.
    QVERIFY(calls.lastIndexOf(QStringLiteral("pair-end")) > calls.lastIndexOf(QStringLiteral("rfcomm-connect ") + trackerAddress));
}

void TestBtWorker::openOfUnknownDeviceFails()
{
    WorkerRig rig;
    rig.script->classicDevices = {FakeBtScript::classicDevice("Orvik710_40217", trackerAddress)};
    QVERIFY(rig.searchAndOpen(QStringLiteral("Orvik710_99999")));
    QCOMPARE(rig.events.last(), QStringLiteral("failed"));
    const QStringList calls = rig.script->calls();
    // The log entries carry an address after the word, so the list is joined and searched as text;
    // contains on the list itself would need the whole entry.
    QVERIFY(!calls.join('\n').contains(QStringLiteral("rfcomm-connect")));
    QVERIFY(!calls.join('\n').contains(QStringLiteral("pair-begin")));
}

void TestBtWorker::classicExchange()
{
    WorkerRig rig;
    rig.script->classicDevices = {FakeBtScript::classicDevice("Orvik710_40217", trackerAddress)};
    QVERIFY(rig.searchAndOpen(QStringLiteral("Orvik710_40217")));
    QCOMPARE(rig.events.last(), QStringLiteral("up"));

    // wait only counts signals that arrive while it runs, so the answer has to come through the
    // event loop and not from inside sendData.
    QSignalSpy arrived(&rig.worker, &BtWorker::readyRead);
    rig.worker.sendData("WHO\r\n");
    QVERIFY(arrived.wait(1000));
    QVERIFY(rig.worker.takeReceivedData().startsWith("WHO: Orvik710"));
    // Taking empties the buffer, so the same bytes are not handed out twice.
    QVERIFY(rig.worker.takeReceivedData().isEmpty());

    // Closing ends the link once; a second close closes nothing.
    rig.worker.closeBtDev();
    rig.worker.closeBtDev();
    QCOMPARE(rig.script->count(QStringLiteral("rfcomm-close")), 1);
}

void TestBtWorker::failedSendReportsTheLink()
{
    WorkerRig rig;
    rig.script->classicDevices = {FakeBtScript::classicDevice("Orvik710_40217", trackerAddress)};
    QVERIFY(rig.searchAndOpen(QStringLiteral("Orvik710_40217")));
    // Set only after the open, which has to succeed first. The failure is then checked without
    // waiting: sendData itself closes the link and reports it with the same signal as a failed
    // open.
    rig.script->rfcommWritesFail = true;
    rig.worker.sendData("WHO\r\n");
    QCOMPARE(rig.events.last(), QStringLiteral("failed"));
    QCOMPARE(rig.script->count(QStringLiteral("rfcomm-close")), 1);
}

namespace {

// Opens the LE-only tracker of the script; true when it is up.
bool openBle(WorkerRig &rig)
{
    rig.script->leDevices = {FakeBtScript::leOnlyDevice("Brant704_40218", trackerAddress, -61)};
    // The open takes the advertised name, not the offered text with its "_-61_(BLE)" ending.
    // events.last() needs a non-empty list, which a true result of searchAndOpen guarantees.
    return rig.searchAndOpen(QStringLiteral("Brant704_40218")) && rig.events.last() == QLatin1String("up");
}

} // namespace

// Sizes around the limit of 182 bytes for one write: 364 is exactly two full pieces and must not
// add an empty third, while 365 gives 182, 182 and 1.
void TestBtWorker::bleWritesInPieces_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("writes");
    QTest::newRow("182") << 182 << 1;
    QTest::newRow("364") << 364 << 2;
    QTest::newRow("365") << 365 << 3;
}

void TestBtWorker::bleWritesInPieces()
{
    QFETCH(int, size);
    WorkerRig rig;
    rig.script->tracker = nullptr;
    QVERIFY(openBle(rig));
    // The CR LF counts towards the size: for 182 bytes the filler is 180 long.
    QByteArray command(size - 2, 'A');
    command += "\r\n";
    rig.worker.sendData(command);
    const QList<QByteArray> writes = rig.script->writes();
    QTEST(int(writes.size()), "writes");
    // Joined in the order written, the pieces must give the command back with nothing lost,
    // repeated or swapped.
    QCOMPARE(QList<QByteArray>(writes).join(), command);
    for (const QByteArray &piece : writes)
        QVERIFY(piece.size() <= 182);
}

void TestBtWorker::bleRolesInEitherOrder_data()
{
    QTest::addColumn<bool>("writeFirst");
    QTest::newRow("notify, then write") << false;
    QTest::newRow("write, then notify") << true;
}

void TestBtWorker::bleRolesInEitherOrder()
{
    QFETCH(bool, writeFirst);
    WorkerRig rig;
    rig.script->characteristics = FakeBtScript::uartCharacteristics(writeFirst);
    // Each notification carries one byte, which makes the count of readyRead at the end
    // predictable.
    rig.script->notifyChunk = 1;
    QVERIFY(openBle(rig));

    // Notifications on, before the link was reported up.
    const QStringList calls = rig.script->calls();
    // 0100 is the descriptor value 1 with its low byte first, which turns notifications on in the
    // Bluetooth standard. It must be written once, whichever characteristic is listed first.
    const QString cccd = QStringLiteral("cccd ") + FakeBtScript::notifyUuid.toString() + QStringLiteral(" 0100");
    QCOMPARE(calls.count(cccd), 1);

    // Commands go to the write characteristic; the answer comes byte by byte.
    QSignalSpy arrived(&rig.worker, &BtWorker::readyRead);
    rig.worker.sendData("WHO\r\n");
    QCOMPARE(rig.script->writes(), QList<QByteArray>{"WHO\r\n"});
    QVERIFY(!rig.script->calls().join('\n').contains(QStringLiteral("write to")));
    QByteArray answer;
    // The condition itself drains the buffer: every poll adds what has arrived to answer, until
    // the line end is there.
    QVERIFY(QTest::qWaitFor([&] {
        answer += rig.worker.takeReceivedData();
        return answer.endsWith("\r\n");
    }, 1000));
    QVERIFY(answer.startsWith("WHO: Orvik710"));
    // One signal for each one-byte notification, however many bytes a single take collected.
    QCOMPARE(arrived.size(), answer.size());
}

void TestBtWorker::bleWithoutUartServiceDisconnects()
{
    WorkerRig rig;
    rig.script->leServices = {QBluetoothUuid(QBluetoothUuid::BatteryService)};
    rig.script->leDevices = {FakeBtScript::leOnlyDevice("Brant704_40218", trackerAddress, -61)};
    QVERIFY(rig.searchAndOpen(QStringLiteral("Brant704_40218")));
    QCOMPARE(rig.events.last(), QStringLiteral("failed"));
    // The disconnect that follows the missing service must not cause a second report.
    QCOMPARE(rig.events.count(QStringLiteral("failed")), 1);
    QVERIFY(rig.script->calls().contains(QStringLiteral("le-disconnect")));
    QVERIFY(capturedLog.contains(QStringLiteral("BLE SPP service not found/C:14")));
}

void TestBtWorker::secondBleOpenStartsAfresh()
{
    WorkerRig rig;
    QVERIFY(openBle(rig));
    rig.worker.closeBtDev();
    rig.events.clear();

    // Opened without a new search: the devices found earlier stay known after a close.
    rig.worker.openBtDev(QStringLiteral("Brant704_40218"));
    QVERIFY(rig.waitFor(QStringLiteral("up")));
    const QString uart = QStringLiteral("service ") + BtRules::uartServiceText;
    QCOMPARE(rig.script->count(QStringLiteral("le-open ") + trackerAddress), 2);
    // The service has to be set up again for the new connection; reusing the object of the closed
    // one would leave this count at 1.
    QCOMPARE(rig.script->count(uart), 2);
    QCOMPARE(rig.events, QStringList{"up"});
}

void TestBtWorker::receiveBufferAcrossThreads()
{
    // The platform appends in the worker's thread while this thread takes.
    auto script = std::make_shared<FakeBtScript>();
    FakeBtBackend *backend = nullptr;
    auto *worker = new BtWorker([&] { return backend = new FakeBtBackend(script); });
    QThread thread;
    worker->moveToThread(&thread);
    // The worker is deleted in its own thread as that thread ends, so it must not be touched after
    // thread.quit() below.
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    thread.start();
    // Blocks until the worker's thread has handled the call, so backend is set before this thread
    // reads it. The thread must already be running, or this would wait forever.
    QMetaObject::invokeMethod(worker, &BtWorker::checkBtRadio, Qt::BlockingQueuedConnection);

    QByteArray sent(1 << 20, Qt::Uninitialized);
    // Fixed seeds here and for the sizes give the same bytes and pieces on each run; only the
    // timing between the threads varies.
    QRandomGenerator random(38);
    for (char &byte : sent)
        byte = char(random.bounded(256));
    // Queued to the thread the backend lives in, so this call returns at once and the appends
    // overlap with the takes below.
    QMetaObject::invokeMethod(backend, [backend, sent] {
        QRandomGenerator sizes(7);
        for (int at = 0; at < sent.size();) {
            // The upper bound is exclusive, so pieces are 1 to 2999 bytes long, and qMin cuts the
            // last one to what remains.
            const int size = qMin(sent.size() - at, int(sizes.bounded(1, 3000)));
            backend->receive(sent.mid(at, size));
            at += size;
        }
    }, Qt::QueuedConnection);

    QByteArray taken;
    QElapsedTimer clock;
    clock.start();
    // Takes without pause to meet as many appends as possible. The time limit ends the loop if
    // bytes get lost, and the size check then fails.
    while (taken.size() < sent.size() && clock.elapsed() < 20000)
        taken += worker->takeReceivedData();
    thread.quit();
    QVERIFY(thread.wait(5000));
    QCOMPARE(taken.size(), sent.size());
    QVERIFY(taken == sent);
}

QTEST_GUILESS_MAIN(TestBtWorker)
#include "tst_btworker.moc"
