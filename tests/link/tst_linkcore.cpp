// LinkCore without the command side: a client that records what the link
// asks of it shows the framing, the silences and the questions of the link
// on their own.
#include "faketransport.h"

#include "core/apppaths.h"
#include "core/clock.h"
#include "core/settings.h"
#include "link/linkclient.h"
#include "link/linkcore.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Records every call of the link as one line ("answer:LINE", "log:LINE", ...).
class RecordingClient : public LinkClient
{
public:
    // Both shown forms pass the line through unchanged, so the recorded calls hold the text as the
    // link handled it.
    QString shownCommand(const QString &line) const override { return line; }
    QString shownAnswer(const QString &line) const override { return line; }
    void terminalLine(const QString &) override {}
    void modemState(const QString &state) override { calls << QStringLiteral("modem:") + state; }
    bool holdsReceiving() const override { return holding; }
    // The link passes no text here; the answer is fetched back from it, so it has to be in place
    // before this call.
    void answerArrived() override { calls << QStringLiteral("answer:") + link->answer(); }
    void trackerLogLine(const QString &line) override { calls << QStringLiteral("log:") + line; }
    // True tells the link that the request is over and nothing is to be resent; false lets the
    // resends go on. The request is ended on the link before returning, which is why pending()
    // reads noRequest afterwards.
    bool silenceEndsRequest(quint16 request) override
    {
        if (request != endsOnSilence)
            return false;
        calls << QStringLiteral("ended:%1").arg(request);
        link->endRequest();
        return true;
    }
    void resendLine(const QString &line) override
    {
        calls << QStringLiteral("resend line:") + line;
        // Sends the line for real, unlike resendRequest(), which just records the call. The
        // silences of a read therefore go on to the second resend and the question without a new
        // line being sent.
        link->send(line, false);
    }
    void resendRequest(quint16 request) override { calls << QStringLiteral("resend:%1").arg(request); }
    void askAfterSilence() override { calls << QStringLiteral("ask"); }
    void readWanted() override { calls << QStringLiteral("read"); }
    void exchangeForgotten() override { calls << QStringLiteral("forgotten"); }

    // Not owned, and null until CoreRig sets it. Answers, resent lines and ended requests all go
    // through it.
    LinkCore *link = nullptr;
    QStringList calls;
    bool holding = false;
    quint16 endsOnSilence = 0;
};

// A link over a fake USB transport, connected and ready to send. The client gets its pointer to
// the link before listenTo(), so it is set by the time anything can arrive.
struct CoreRig
{
    CoreRig()
    {
        link.setTransport(usb = new FakeTransport(TrackerTransport::Kind::Usb));
        usb->open();
        client.link = &link;
        link.listenTo(usb);
        link.setDeviceConnected(true);
    }

    // Declared before the link, which is built with a reference to it: members are made in this
    // order and destroyed in reverse, so the client outlives the link.
    RecordingClient client;
    LinkCore link{client};
    FakeTransport *usb = nullptr;
};

} // namespace

class TestLinkCore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row. The settings file is removed first so
    // that values left by another run, such as the number of resends, cannot change the expected
    // calls.
    void init()
    {
        // Answer time-outs of one second (the least the settings take), run at 50 ms.
        QFile::remove(AppPaths::settingsFile());
        writeSetting(QStringLiteral("Device"), QStringLiteral("UsbReadTimeout"), 1000);
        writeSetting(QStringLiteral("Device"), QStringLiteral("UsbWriteTimeout"), 1000);
        // 1000 ms x 0.05 = 50 ms. The scale holds for the whole process, so cleanup() sets it back
        // to 1; it runs after a failed test too.
        Clock::setScale(0.05);
    }
    void cleanup()
    {
        Clock::setScale(1);
        QFile::remove(AppPaths::settingsFile());
    }

    void linesReachTheClient_data();
    void linesReachTheClient();
    void heldReceivingReadsNothing();
    void silences_data();
    void silences();
    void answerDuringAQuestionIsHeldForTheChoice();
    void droppedQuestionTellsItsRaiser();
};

void TestLinkCore::linesReachTheClient_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("stillAwaited");

    QTest::newRow("an answer") << QByteArray("NAME=Van\r\n") << QStringList{"answer:NAME=Van"} << false;
    // No line end has come, so nothing reaches the client and the wait goes on.
    QTest::newRow("an answer in pieces") << QByteArray("NAME=") << QStringList{} << true;
    QTest::newRow("a log line, then the answer")
        << QByteArray("D12:00:00 GSM: up\r\nNAME=Van\r\n") << QStringList{"log:D12:00:00 GSM: up", "answer:NAME=Van"}
        << false;
    QTest::newRow("a log line keeps the answer awaited")
        << QByteArray("D12:00:00 GSM: up\r\n") << QStringList{"log:D12:00:00 GSM: up"} << true;
    // A line equal to the one sent is swallowed: it is neither an answer nor reported as a log
    // line.
    QTest::newRow("the echo of the line sent is no answer") << QByteArray("NAME\r\n") << QStringList{} << true;
    // One line gives two calls, the state first and then the whole line as a log line, and leaves
    // the request waiting.
    QTest::newRow("a modem state line")
        << QByteArray("I12:00:00 MODEM: State=Ready\r\n")
        << QStringList{"modem:Ready", "log:I12:00:00 MODEM: State=Ready"} << true;
}

void TestLinkCore::linesReachTheClient()
{
    QFETCH(QByteArray, received);
    QFETCH(QStringList, calls);
    QFETCH(bool, stillAwaited);

    CoreRig rig;
    rig.link.setPending(101);
    QVERIFY(rig.link.send(QStringLiteral("NAME"), false));
    QCOMPARE(rig.usb->writes, QList<QByteArray>{"NAME\r\n"});
    QVERIFY(rig.link.isAwaitingAnswer());

    rig.usb->inject(received);
    // Compared without running the event loop: the link is expected to read and report within
    // inject().
    QCOMPARE(rig.client.calls, calls);
    QCOMPARE(rig.link.isAwaitingAnswer(), stillAwaited);
}

void TestLinkCore::heldReceivingReadsNothing()
{
    CoreRig rig;
    rig.client.holding = true;
    rig.usb->inject("NAME=Van\r\n");
    QVERIFY(rig.client.calls.isEmpty());
    rig.client.holding = false;
    rig.usb->inject(QByteArray()); // what waited in the transport is read with the next read
    // Nothing was sent in this test, so an answer reaches the client even when no request waits
    // for it.
    QCOMPARE(rig.client.calls, QStringList{"answer:NAME=Van"});
}

void TestLinkCore::silences_data()
{
    QTest::addColumn<bool>("writeMode");
    QTest::addColumn<int>("endsOnSilence");
    QTest::addColumn<QStringList>("calls");

    // Two resends (Device/ReqestCount), then the user is asked.
    QTest::newRow("read") << false << 0 << QStringList{"resend:101", "resend:101", "ask"};
    // In write mode the link hands back the line with its value; a read is resent by its request
    // number.
    QTest::newRow("write: the line itself again")
        << true << 0 << QStringList{"resend line:NAME Van", "resend line:NAME Van", "ask"};
    QTest::newRow("ends at once") << false << 101 << QStringList{"ended:101"};
}

void TestLinkCore::silences()
{
    QFETCH(bool, writeMode);
    QFETCH(int, endsOnSilence);
    QFETCH(QStringList, calls);

    CoreRig rig;
    rig.client.endsOnSilence = quint16(endsOnSilence);
    rig.link.setWriteMode(writeMode);
    rig.link.setPending(101);
    QVERIFY(rig.link.send(writeMode ? QStringLiteral("NAME Van") : QStringLiteral("NAME"), false));
    // Waits for the number of calls first, so that the contents are compared once the last one is
    // in. Three silences of 50 ms fit well into the five seconds QTRY_COMPARE allows.
    QTRY_COMPARE(rig.client.calls.size(), calls.size());
    QCOMPARE(rig.client.calls, calls);
    QTRY_VERIFY(!rig.link.isAwaitingAnswer());
    // After the question the wait has ended but request 101 stays pending; a request ended by the
    // client leaves none.
    QCOMPARE(rig.link.pending(), endsOnSilence ? LinkCore::noRequest : quint16(101));
}

void TestLinkCore::answerDuringAQuestionIsHeldForTheChoice()
{
    CoreRig rig;
    QSignalSpy raised(&rig.link, &LinkCore::questionRaised);
    rig.link.setPending(101);
    QVERIFY(rig.link.send(QStringLiteral("NAME"), false));

    QStringList choices;
    Prompt::Request request;
    request.title = QStringLiteral("Go on?");
    // The callback gets the choice and the answer that came meanwhile, if one did. Both are
    // written as one string, such as 1:NAME=Van for yes with a held answer, or 0:none for no
    // without one.
    rig.link.raiseQuestion(LinkQuestion::Topic::NoAnswer, request, [&](bool yes, std::optional<QString> held) {
        choices << QStringLiteral("%1:%2").arg(yes).arg(held.value_or(QStringLiteral("none")));
    });
    QVERIFY(rig.link.isAwaitingChoice());
    QVERIFY(!rig.link.isAwaitingAnswer()); // the wait for the user is no silence
    QCOMPARE(raised.count(), 1);
    const int id = raised.at(0).at(0).value<LinkQuestion>().id;

    rig.usb->inject("NAME=Van\r\n");
    rig.usb->inject("NAME=Other\r\n"); // one answer is held, a further one dropped
    // The held answer goes to the callback and not to answerArrived(), so the client must see
    // nothing.
    QVERIFY(rig.client.calls.isEmpty());

    rig.link.answerQuestion(id + 1, Prompt::Yes); // not the open question
    QVERIFY(choices.isEmpty());
    rig.link.answerQuestion(id, Prompt::Yes);
    // The first answer is the one held. The callback has run by the time answerQuestion() returns.
    QCOMPARE(choices, QStringList{"1:NAME=Van"});
    QVERIFY(!rig.link.isAwaitingChoice());
    rig.link.answerQuestion(id, Prompt::No); // answered once only
    QCOMPARE(choices.size(), 1);
}

void TestLinkCore::droppedQuestionTellsItsRaiser()
{
    CoreRig rig;
    QSignalSpy dropped(&rig.link, &LinkCore::questionDropped);
    bool chosen = false;
    bool told = false;
    // The first callback takes the choice, the second is told that the question was dropped; in
    // this test just the second may run.
    rig.link.raiseQuestion(
        LinkQuestion::Topic::SwitchToUsb, Prompt::Request(), [&](bool, std::optional<QString>) { chosen = true; },
        [&] { told = true; });
    rig.link.disconnectDevice(); // a lost link makes the question moot
    QVERIFY(told);
    QCOMPARE(dropped.count(), 1);
    QVERIFY(!rig.link.isAwaitingChoice());
    // The signal carries the id of the dropped question. A late choice for it, from a window still
    // open for instance, must have no effect.
    rig.link.answerQuestion(dropped.at(0).at(0).toInt(), Prompt::Yes);
    QVERIFY(!chosen);
    QCOMPARE(rig.client.calls, QStringList{"forgotten"});
}

QTEST_MAIN(TestLinkCore)
#include "tst_linkcore.moc"
