/*
 * Checks the request queue alone, with a callback in place of the link that notes the command id
 * and the line it is given. A read reaches the callback inside the call, while a write or a repeat
 * is stored first and handed over when its pause ends. During that pause the stored line is
 * protected: other requests return false and leave it as it is.
 */
#include "core/clock.h"
#include "commands/flsrequests.h"

#include <QtTest>

// Sensor requests on the link: immediate reads, paused writes and repeats,
// one request at a time.

using FlsFrames::Request;

class TestFlsRequests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Clock::setScale(0.01); }
    void cleanupTestCase() { Clock::setScale(1); }
    void init();

    void readsGoOutAtOnce();
    void writesWaitTheirPause();
    void noRequestReplacesOneThatWaits();
    void repeatSendsTheStoredLineWithoutThePrefix();

private:
    // Declared before the requests object, so it is destroyed after it: the callback appends to
    // this list through the captured this.
    QList<QPair<quint16, QString>> sent;
    QScopedPointer<FlsRequests> requests;
};

// Each test gets an empty list and a fresh object, so no stored line, pause or protocol choice
// carries over.
void TestFlsRequests::init()
{
    sent.clear();
    requests.reset(new FlsRequests([this](quint16 id, const QString &line) { sent.append({id, line}); }));
    requests->newProtocol = true;
}

void TestFlsRequests::readsGoOutAtOnce()
{
    FlsFrames::Arguments arguments;
    arguments.address = 1;
    QVERIFY(requests->request(Request::SettingsRead, 277, arguments, QStringLiteral("Get Smooht req: ")));
    // Compared without running the event loop, which proves that the line was sent within the
    // call. The text given as the last argument is not part of it.
    QCOMPARE(sent, (QList<QPair<quint16, QString>>{{277, "S485 4:64:1500:19200:3101F0C5"}}));
    QCOMPARE(requests->lastRequest(), QStringLiteral("S485 4:64:1500:19200:3101F0C5"));
}

void TestFlsRequests::writesWaitTheirPause()
{
    requests->protocol = FlsFrames::Italon;
    QVERIFY(requests->request(Request::SmoothingSet, 276, {}, QStringLiteral("Set Smooht req: ")));
    QVERIFY(sent.isEmpty());
    QVERIFY(requests->isPausing());
    QTRY_COMPARE(sent.size(), 1);
    QCOMPARE(sent.first().first, quint16(276));
    QCOMPARE(sent.first().second,
             QStringLiteral("S485 8:64:1500:19200:3102000000000002|S485 3:64:1500:19200:310101"));
    // What is kept for a repeat is the part after '|', not the whole line that was sent.
    QCOMPARE(requests->lastRequest(), QStringLiteral("S485 3:64:1500:19200:310101"));
    QVERIFY(!requests->isPausing());
}

void TestFlsRequests::noRequestReplacesOneThatWaits()
{
    FlsFrames::Arguments arguments;
    arguments.address = 4;
    arguments.writeCode = QByteArray::fromHex("5AA53C");
    QVERIFY(requests->request(Request::FullLevelSet, 320, arguments, QStringLiteral("Set max level: ")));
    // The line is already built and stored when the request returns; the pause delays just its
    // sending.
    const QString write = requests->lastRequest();
    arguments.address = 9;
    QVERIFY(!requests->request(Request::SettingsRead, 353, arguments, QStringLiteral("Get Smooht req: ")));
    QVERIFY(!requests->repeat(277));
    QCOMPARE(requests->lastRequest(), write);
    QTRY_COMPARE(sent.size(), 1);
    QCOMPARE(sent.first().first, quint16(320));
    QCOMPARE(sent.first().second, write);
    // Once it has gone out, the next request is taken.
    QVERIFY(requests->request(Request::SettingsRead, 353, arguments, QStringLiteral("Get Smooht req: ")));
    // No answer was reported in between: at this level the end of the pause is enough to free the
    // way.
    QCOMPARE(sent.size(), 2);
}

void TestFlsRequests::repeatSendsTheStoredLineWithoutThePrefix()
{
    requests->protocol = FlsFrames::Italon;
    requests->newProtocol = false;
    QVERIFY(requests->request(Request::SmoothingSet, 276, {}, QStringLiteral("Set Smooht req: ")));
    QTRY_COMPARE(sent.size(), 1);
    QVERIFY(sent.first().second.startsWith(QStringLiteral("S485 8:64:1500:19200:3102000000000002|S485=3:")));
    QVERIFY(requests->repeat(276));
    // A repeat pauses like a write, so nothing new has gone out when the call returns.
    QCOMPARE(sent.size(), 1);
    QTRY_COMPARE(sent.size(), 2);
    QCOMPARE(sent.last(), (QPair<quint16, QString>{276, "S485=3:64:1500:19200:310101"}));
}

QTEST_GUILESS_MAIN(TestFlsRequests)
#include "tst_flsrequests.moc"
