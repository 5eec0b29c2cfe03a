// The configuration read of the real window from a simulated tracker that
// answers out of turn (tools/trksim on a pseudo-terminal): every answer
// twice, or some answers only after the window's time-out, together with the
// answer to the resend. Read one command a line (firmware 2.x) and in
// batches (3.x), the window must store exactly the groups a clean read of the
// same tracker stores, and say nothing about settings left unread. A read
// that does leave settings unread says which, and is not logged as read OK.
#include "commands/deviceinterface.h"
#include "config/configcontroller.h"
#include "core/settings.h"
#include "shell/mainwindow.h"

#include "promptscript.h"
#include "testenvironment.h"
#include "trackerwindow.h"

#include <QJsonObject>
#include <QtTest>

namespace {

// What the window stores when it has read the tracker (empty when the read
// did not end in time), and the boxes it showed by then, every question and
// notice of the read's end included.
struct Read
{
    QJsonObject readCopy;
    QStringList boxes;
};

Read readOf(const QStringList &trackerOptions)
{
    PromptScript prompts({Prompt::Yes}); // the question after a silence answered "go on"
    TrackerWindow rig(trackerOptions);
    if (!rig.open())
        return {};
    QSignalSpy raised(rig.window->link(), &DeviceInterface::questionRaised);
    rig.window->show();
    Read read;
    if (!QTest::qWaitFor([&rig] { return trackerReadAndFree(*rig.window); }, 120000))
        return read;
    // The window shows the link's boxes from the event loop, one at a time.
    if (!QTest::qWaitFor([&] { return prompts.asked.size() >= raised.size(); }, 10000))
        return read;
    read.readCopy = rig.window->controller<ConfigController>()->readCopy();
    for (const Prompt::Request &request : qAsConst(prompts.asked))
        read.boxes << request.title + QStringLiteral(": ") + request.text;
    return read;
}

QStringList options(const QString &firmware, const QStringList &unruly = {})
{
    return QStringList{QStringLiteral("--answers"), QStringLiteral("plain"), QStringLiteral("--firmware"), firmware}
           + unruly;
}

QStringList messages;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

} // namespace

class TestUnrulyReads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        // A late answer costs the window one time-out: the shortest the
        // settings take, long enough for the tracker's answers on time.
        writeSetting(QStringLiteral("Device"), QStringLiteral("UsbReadTimeout"), 1000);
    }

    void readStoresWhatACleanReadStores_data();
    void readStoresWhatACleanReadStores();
    void readLeftShortSaysWhich_data();
    void readLeftShortSaysWhich();
};

void TestUnrulyReads::readStoresWhatACleanReadStores_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QStringList>("unruly");

    // Answer 1 is the identification, 2 the login; in batches 3 is the
    // batch, one command a line 3 onwards are the reads.
    const QString oneALine = QStringLiteral("2.5.14");
    const QString batches = QStringLiteral("3.2.9");
    QTest::newRow("one command a line, every answer twice") << oneALine << QStringList{"--twice"};
    QTest::newRow("batches, every answer twice") << batches << QStringList{"--twice"};
    QTest::newRow("one command a line, answers late")
        << oneALine << QStringList{"--late", "2", "--late", "3", "--late", "40"};
    QTest::newRow("batches, answers late") << batches << QStringList{"--late", "2", "--late", "3", "--late", "4"};
}

void TestUnrulyReads::readStoresWhatACleanReadStores()
{
    QFETCH(QString, firmware);
    QFETCH(QStringList, unruly);

    const QJsonObject clean = readOf(options(firmware)).readCopy;
    QVERIFY(clean.size() > 50);

    const Read unrulyRead = readOf(options(firmware, unruly));
    const QJsonObject &read = unrulyRead.readCopy;
    QVERIFY2(!read.isEmpty(), "the read did not end");
    QCOMPARE(unrulyRead.boxes, QStringList());

    // Group by group, field by field.
    for (auto group = clean.constBegin(); group != clean.constEnd(); ++group) {
        QVERIFY2(read.contains(group.key()), qPrintable(QStringLiteral("not read: ") + group.key()));
        const QJsonObject want = group.value().toObject();
        const QJsonObject got = read.value(group.key()).toObject();
        for (auto field = want.constBegin(); field != want.constEnd(); ++field) {
            QVERIFY2(got.value(field.key()) == field.value(),
                     qPrintable(QStringLiteral("%1/%2: %3 instead of %4")
                                    .arg(group.key(), field.key(), got.value(field.key()).toString(),
                                         field.value().toString())));
        }
        QCOMPARE(got.keys(), want.keys());
    }
    QCOMPARE(read.keys(), clean.keys());
}

void TestUnrulyReads::readLeftShortSaysWhich_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QStringList>("named"); // what the notice names
    // One command a line SETSERV goes unanswered; in a batch the tracker
    // answers it "Not supported!", which the notice leaves out.
    QTest::newRow("one command a line") << QStringLiteral("2.5.14") << QStringList{"PERIOD", "SETSERV"};
    QTest::newRow("batches") << QStringLiteral("3.2.9") << QStringList{"PERIOD"};
}

void TestUnrulyReads::readLeftShortSaysWhich()
{
    QFETCH(QString, firmware);
    QFETCH(QStringList, named);

    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    const Read shortRead = readOf(
        options(firmware, {QStringLiteral("--fixture"), QStringLiteral(TEST_FIXTURES_DIR "/reads/left_unread.fixture")}));
    qInstallMessageHandler(previous);
    const QJsonObject &read = shortRead.readCopy;
    QVERIFY2(!read.isEmpty(), "the read did not end");
    QVERIFY(!read.contains(QLatin1String("period")));
    QVERIFY(!read.contains(QLatin1String("server_params")));

    const QStringList notices = shortRead.boxes.filter(QStringLiteral("PERIOD"));
    QCOMPARE(notices.size(), 1);
    for (const QString &name : qAsConst(named))
        QVERIFY2(notices.first().contains(name), qPrintable(notices.first()));
    if (!named.contains(QStringLiteral("SETSERV")))
        QVERIFY2(!notices.first().contains(QLatin1String("SETSERV")), qPrintable(notices.first()));
    QCOMPARE(messages.filter(QStringLiteral("Configuration read OK")), QStringList());
    const QStringList end = messages.filter(QStringLiteral("Configuration read without: "));
    QCOMPARE(end.size(), 1);
    QVERIFY2(end.first().contains(QLatin1String("PERIOD")) && end.first().contains(QLatin1String("SETSERV")),
             qPrintable(end.first()));
}

QTEST_MAIN(TestUnrulyReads)
#include "tst_unrulyreads.moc"
