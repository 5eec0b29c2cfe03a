#include "../writer/writerrig.h"
#include "promptscript.h"

#include "shell/linkquestions.h"

#include <QWidget>
#include <QtTest>

// The link asks, the window answers. The time-out, echo-mismatch and
// switch-to-USB questions go from the link through its signal to the
// window's LinkQuestions, which asks through Prompt (here a script) and
// brings the choice back. A real box runs an event loop of its own: an answer
// of the tracker that arrives while it is open is held by the link and
// handled once, after the choice, never inside the box.
class TestLinkQuestions : public QObject
{
    Q_OBJECT

private slots:
    void init() { ReadRig::useShortTimeouts(50); }
    void cleanup() { QFile::remove(AppPaths::settingsFile()); }

    void choiceComesBackToTheLink_data();
    void choiceComesBackToTheLink();
    void questionOfALostLinkIsDropped();
    void questionsAreAskedOneAtATime();
};

namespace {

enum class Asked { Silence, Mismatch, SwitchToUsb };

const QList<int> listABC = {CMD_NAME_READ, CMD_PIN0_READ, CMD_SIMPERM0_READ};

QString fixture(const char *name)
{
    return QStringLiteral(TEST_FIXTURES_DIR "/reads/") + QLatin1String(name);
}

SerialPortEntry trackerPort()
{
    SerialPortEntry entry;
    entry.portName = QStringLiteral("ttyACM0");
    entry.hasVendorId = entry.hasProductId = true;
    entry.vendorId = 0x0483;
    entry.productId = 0x5740;
    entry.serialNumber = QStringLiteral("AVL0012345");
    return entry;
}

QStringList lines(const FakeTransport &transport)
{
    QStringList sent;
    for (const QByteArray &bytes : transport.writes)
        sent.append(QString::fromUtf8(bytes).remove(QStringLiteral("\r\n")));
    return sent;
}

// One situation that raises the question: how it starts, where its lines go
// and where the tracker's answer comes from.
struct Situation
{
    Asked asked;
    WriterRig rig;
    QJsonObject changed;
    FakeTransport *peer = nullptr; // the link the exchange runs on

    explicit Situation(Asked asked)
        : asked(asked)
    {
        peer = rig.usb;
        if (asked == Asked::SwitchToUsb) {
            peer = new FakeTransport(TrackerTransport::Kind::Server);
            peer->open();
            rig.link.setTransport(peer);
            rig.link.setRemoteMode(true);
            QObject::connect(peer, &TrackerTransport::readyRead, &rig.link, &DeviceInterface::readComPortData);
        }
    }

    void start()
    {
        switch (asked) {
        case Asked::Silence:
            // A configuration read whose PIN0 stays unanswered.
            rig.tracker.loadFixture(fixture("tracker_abc.fixture"));
            rig.tracker.setAnswer(QStringLiteral("PIN0"), QString());
            rig.readList = listABC;
            rig.link.readConfiguration();
            break;
        case Asked::Mismatch:
            // A write whose first echo differs from the line sent.
            rig.supports({});
            rig.tracker.setAnswer(QStringLiteral("NAME Truck"), QStringLiteral("NAME=Bus"));
            changed = WriterRig::groups(R"({"device_name": {"name": "Truck"},
                                            "period": {"min": "10", "max": "60"}})");
            rig.link.writeConfiguration(&changed);
            break;
        case Asked::SwitchToUsb:
            // The server link waits for a status when a tracker shows up on USB.
            rig.link.deviceSearch().setPortLister([] { return QList<SerialPortEntry>{trackerPort()}; });
            rig.link.setPendingCommand(CMD_STATUS_READ);
            rig.link.deviceSearch().enumerateDevices();
            break;
        }
    }
};

} // namespace

void TestLinkQuestions::choiceComesBackToTheLink_data()
{
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QByteArray>("meanwhile"); // the tracker's line while the box is open
    QTest::addColumn<QStringList>("wire");      // every line the link sent
    QTest::addColumn<int>("handled");           // times the meanwhile line reached the parser
    QTest::addColumn<int>("state");             // the last state reported, -1: none
    QTest::addColumn<int>("boxes");             // boxes shown: the question, and the notice of a read left short

    const QStringList readStart{"WHO", "USB 0", "SIMPERM0", "PIN0", "PIN0", "PIN0"};
    const int yes = Prompt::Yes;
    const int no = Prompt::No;
    const int silence = int(Asked::Silence);
    const int mismatch = int(Asked::Mismatch);
    const int usb = int(Asked::SwitchToUsb);

    QTest::newRow("time-out, yes skips the command")
        << silence << yes << QByteArray() << readStart + QStringList{"NAME"} << 0 << -1 << 2;
    QTest::newRow("time-out, no drops the link")
        << silence << no << QByteArray() << readStart << 0 << int(DEV_NOT_RESPOND) << 1;
    QTest::newRow("time-out, yes, the late answer is the command's own")
        << silence << yes << QByteArray("PIN0=READY") << readStart + QStringList{"NAME"} << 1 << -1 << 1;
    QTest::newRow("time-out, no, the late answer goes with the link")
        << silence << no << QByteArray("PIN0=READY") << readStart << 0 << int(DEV_NOT_RESPOND) << 1;

    const QStringList written{"NAME Truck", "PERIOD 10,60", "RELOAD"};
    QTest::newRow("mismatch, yes writes on")
        << mismatch << yes << QByteArray() << written << 0 << int(DEV_RELOAD) << 1;
    QTest::newRow("mismatch, no stops the write")
        << mismatch << no << QByteArray() << QStringList{"NAME Truck"} << 0 << int(DEV_WRITE_ERROR) << 1;
    QTest::newRow("mismatch, yes, a further echo is not taken for the next one")
        << mismatch << yes << QByteArray("NAME=Car") << written << 0 << int(DEV_RELOAD) << 1;
    QTest::newRow("mismatch, no, a further echo resumes nothing")
        << mismatch << no << QByteArray("NAME=Car") << QStringList{"NAME Truck"} << 0 << int(DEV_WRITE_ERROR) << 1;

    QTest::newRow("switch to USB, yes closes the server link")
        << usb << yes << QByteArray() << QStringList{"socClose"} << 0 << -1 << 1;
    QTest::newRow("switch to USB, no stays")
        << usb << no << QByteArray() << QStringList{} << 0 << -1 << 1;
    QTest::newRow("switch to USB, no, the server link's answer is handled")
        << usb << no << QByteArray("STATUS ID=AVL1 Soft=1") << QStringList{} << 1 << -1 << 1;
    QTest::newRow("switch to USB, yes, the server link's answer goes with it")
        << usb << yes << QByteArray("STATUS ID=AVL1 Soft=1") << QStringList{"socClose"} << 0 << -1 << 1;
}

void TestLinkQuestions::choiceComesBackToTheLink()
{
    QFETCH(int, asked);
    QFETCH(int, choice);
    QFETCH(QByteArray, meanwhile);
    QFETCH(QStringList, wire);
    QFETCH(int, handled);
    QFETCH(int, state);
    QFETCH(int, boxes);

    QWidget window;
    Situation situation{Asked(asked)};
    int handledInsideTheBox = -1;
    int handledCount = 0;
    int shown = 0;
    // The script plays the user at a modal box: the box's own event loop
    // runs, and the tracker may answer meanwhile.
    Prompt::setAnswerer([&](const Prompt::Request &) {
        if (++shown > 1)
            return Prompt::Ok; // the notice that follows the question
        if (!meanwhile.isEmpty())
            situation.peer->inject(meanwhile + "\r\n");
        QCoreApplication::processEvents();
        handledInsideTheBox = handledCount;
        return Prompt::Button(choice);
    });
    new LinkQuestions(&situation.rig.link, &window);
    connect(&situation.rig.link, &DeviceInterface::answerComplete, this,
            [&](quint16, const QString &answer) { handledCount += answer == QString::fromUtf8(meanwhile); });

    situation.start();
    QTRY_VERIFY(shown >= 1);
    QTRY_VERIFY(!situation.rig.link.isAwaitingChoice());
    QTest::qWait(150); // time-outs and late steps have had their chance
    Prompt::setAnswerer({});

    QCOMPARE(shown, boxes);
    QCOMPARE(handledInsideTheBox, 0);
    QCOMPARE(handledCount, handled);
    QCOMPARE(lines(*situation.peer), wire);
    if (state >= 0)
        QCOMPARE(int(situation.rig.states.last()), state);
}

void TestLinkQuestions::questionOfALostLinkIsDropped()
{
    QWidget window;
    PromptScript prompts({Prompt::Yes});
    WriterRig rig;
    new LinkQuestions(&rig.link, &window);
    QSignalSpy dropped(&rig.link, &DeviceInterface::questionDropped);
    rig.tracker.loadFixture(fixture("tracker_abc.fixture"));
    rig.tracker.setAnswer(QStringLiteral("PIN0"), QString());
    rig.readList = listABC;
    // The cable is pulled just after the link has asked, before the window
    // has shown the question: nothing is asked, and the link is not left waiting.
    connect(&rig.link, &DeviceInterface::questionRaised, this, [&rig] {
        QVERIFY(rig.link.isAwaitingChoice());
        rig.usb->raiseError(QSerialPort::ResourceError);
    });
    rig.link.readConfiguration();
    QTRY_COMPARE(dropped.count(), 1);
    QVERIFY(!rig.link.isAwaitingChoice());
    const int sent = rig.wire().size();
    QTest::qWait(150);
    QVERIFY(prompts.asked.isEmpty());
    QCOMPARE(rig.wire().size(), sent);

    // A choice that still comes for it changes nothing.
    rig.link.answerQuestion(dropped.at(0).at(0).toInt(), Prompt::Yes);
    QCOMPARE(rig.wire().size(), sent);
    QCOMPARE(rig.states.last(), DEV_DISCONNECTED);
}

void TestLinkQuestions::questionsAreAskedOneAtATime()
{
    QWidget window;
    WriterRig rig;
    new LinkQuestions(&rig.link, &window);
    rig.tracker.loadFixture(fixture("tracker_abc.fixture"));
    rig.tracker.setAnswer(QStringLiteral("PIN0"), QString());
    rig.readList = listABC;
    QStringList order;
    bool nested = false;
    bool inBox = false;
    Prompt::setAnswerer([&](const Prompt::Request &request) {
        nested = nested || inBox;
        inBox = true;
        order << request.title;
        // A notice comes while the question is open (the port reports an error).
        if (order.size() == 1)
            rig.usb->raiseError(QSerialPort::PermissionError);
        QCoreApplication::processEvents();
        inBox = false;
        return Prompt::Yes;
    });

    rig.link.readConfiguration();
    QTRY_COMPARE(order.size(), 2);
    QTest::qWait(50);
    Prompt::setAnswerer({});

    QVERIFY(!nested);
    QCOMPARE(order, (QStringList{"Ошибка обмена", "Ошибка"}));
}

QTEST_MAIN(TestLinkQuestions)
#include "tst_linkquestions.moc"
