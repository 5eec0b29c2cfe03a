/*
 * Checks the bytes that FlsFrames builds for ESCORT and Italon requests and the S485 text lines
 * that wrap them. Lines are compared as whole literals, so a change in field order, frame bytes or
 * checksum shows up as a text difference. The checksums those lines depend on are tested
 * separately, against fixed values and against a Python script run as a child process. The last
 * test stores a write code as a setting, reads it back through FlsFrames and follows it into a
 * built frame.
 */
#include "core/settings.h"
#include "commands/flsframes.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

// Request frames of the fuel level sensors and the pass-through lines that
// carry them.

using FlsFrames::Request;

class TestFlsFrames : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void italonWritesCarryThePrefix_data();
    void italonWritesCarryThePrefix();
    void checksums_data();
    void checksums();
    void crc8AgreesWithAnIndependentImplementation();
    void writeCodeComesFromTheSetting_data();
    void writeCodeComesFromTheSetting();
};

void TestFlsFrames::lines_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("address");
    QTest::addColumn<bool>("newProtocol");
    QTest::addColumn<QString>("line");

    const int escort = FlsFrames::Escort, italon = FlsFrames::Italon;
    // The first number of the line is the frame's length in bytes: 31 01 F0 C5 makes 4. The frame
    // is start byte, address, command and CRC.
    QTest::newRow("escort settings") << int(Request::SettingsRead) << escort << 1 << true
                                     << "S485 4:64:1500:19200:3101F0C5";
    // The old keyword differs only in the character after S485, an equals sign instead of a space.
    QTest::newRow("escort settings, old keyword") << int(Request::SettingsRead) << escort << 1 << false
                                                  << "S485=4:64:1500:19200:3101F0C5";
    QTest::newRow("escort information") << int(Request::InformationRead) << escort << 1 << true
                                        << "S485 4:64:1500:19200:3101FC66";
    // The Italon reads are eight bytes long, filled with zeros ahead of the sum: 05 + 04 gives the
    // final 09.
    QTest::newRow("italon settings") << int(Request::SettingsRead) << italon << 1 << true
                                     << "S485 8:64:1500:19200:3105040000000009";
    // Address 7 does not appear in this frame; only 02 and its sum do.
    QTest::newRow("italon information") << int(Request::InformationRead) << italon << 7 << true
                                         << "S485 8:64:1500:19200:3102000000000002";
    // The level request has no address: 5 and 9 give the same line.
    QTest::newRow("italon levels 5") << int(Request::ItalonLevelsRead) << italon << 5 << true
                                     << "S485 8:64:1500:19200:3157000000000057";
    QTest::newRow("italon levels 9") << int(Request::ItalonLevelsRead) << italon << 9 << true
                                     << "S485 8:64:1500:19200:3157000000000057";
    // An unknown protocol still yields a line: start byte 31 and checksum 0. The 2 after S485 is
    // again the byte count, not the protocol number passed in.
    QTest::newRow("no such protocol") << int(Request::SettingsRead) << 2 << 1 << true << "S485 2:64:1500:19200:3100";
}

void TestFlsFrames::lines()
{
    QFETCH(int, request);
    QFETCH(int, protocol);
    QFETCH(int, address);
    QFETCH(bool, newProtocol);
    QFETCH(QString, line);

    FlsFrames::Arguments arguments;
    arguments.address = quint8(address);
    const FlsFrames::Line built = FlsFrames::requestLine(Request(request), protocol, arguments, newProtocol);
    QCOMPARE(built.sent, line);
    // Read requests get no prefix, so the stored and the sent text must be identical.
    QCOMPARE(built.stored, line);
}

void TestFlsFrames::italonWritesCarryThePrefix_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<bool>("newProtocol");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("sent");

    // The prefix is the complete Italon information request, closed by a bar. It keeps the space
    // after S485 even in the old-keyword row, where only the part behind the bar takes the equals
    // sign.
    const QString prefix = QStringLiteral("S485 8:64:1500:19200:3102000000000002|");
    // Without configuration bytes the frame shrinks to 31, 01 and the sum 01, so the line
    // announces three bytes.
    QTest::newRow("italon smoothing, empty configuration")
        << int(Request::SmoothingSet) << int(FlsFrames::Italon) << true << "S485 3:64:1500:19200:310101"
        << prefix + "S485 3:64:1500:19200:310101";
    QTest::newRow("italon full level, old keyword")
        << int(Request::FullLevelSet) << int(FlsFrames::Italon) << false << "S485=8:64:1500:19200:3104000000000004"
        << prefix + "S485=8:64:1500:19200:3104000000000004";
    QTest::newRow("italon empty level") << int(Request::EmptyLevelSet) << int(FlsFrames::Italon) << true
                                        << "S485 8:64:1500:19200:3103000000000003"
                                        << prefix + "S485 8:64:1500:19200:3103000000000003";
    // An ESCORT write carries the address at byte 1 and the write code at bytes 3 to 5; with the
    // CRC that makes seven bytes.
    QTest::newRow("escort write, no prefix") << int(Request::FullLevelSet) << int(FlsFrames::Escort) << true
                                             << "S485 7:64:1500:19200:3103F55AA53C79"
                                             << "S485 7:64:1500:19200:3103F55AA53C79";
}

void TestFlsFrames::italonWritesCarryThePrefix()
{
    QFETCH(int, request);
    QFETCH(int, protocol);
    QFETCH(bool, newProtocol);
    QFETCH(QString, stored);
    QFETCH(QString, sent);

    FlsFrames::Arguments arguments;
    arguments.address = 3;
    arguments.writeCode = QByteArray::fromHex("5AA53C");
    const FlsFrames::Line line = FlsFrames::requestLine(Request(request), protocol, arguments, newProtocol);
    // Comparing both texts catches a prefix that leaks into the stored line as well as one missing
    // from the sent line.
    QCOMPARE(line.stored, stored);
    QCOMPARE(line.sent, sent);
}

void TestFlsFrames::checksums_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("checksum");

    // 0xA1 is the standard check value of CRC-8/MAXIM for these nine digits; a wrong polynomial,
    // bit order or initial value would show here.
    QTest::newRow("crc8 check value") << int(FlsFrames::Escort) << QByteArray("123456789") << 0xA1;
    QTest::newRow("crc8 of nothing") << int(FlsFrames::Escort) << QByteArray() << 0;
    // The sum leaves out the start byte: 31 alone gives 0, and in the next row only the 02 counts.
    QTest::newRow("sum of the start byte alone") << int(FlsFrames::Italon) << QByteArray::fromHex("31") << 0;
    QTest::newRow("sum information") << int(FlsFrames::Italon) << QByteArray::fromHex("31020000000000") << 0x02;
    QTest::newRow("sum settings") << int(FlsFrames::Italon) << QByteArray::fromHex("31050400000000") << 0x09;
    // 0xFF + 0xFF + 0x03 = 0x201: low byte 0x01 plus carry 0x02.
    QTest::newRow("sum with carry") << int(FlsFrames::Italon) << QByteArray::fromHex("31FFFF03") << 0x03;
    // This 0 is also the last byte of the 3100 frame expected for an unknown protocol in
    // lines_data.
    QTest::newRow("no such protocol") << 5 << QByteArray("123") << 0;
}

void TestFlsFrames::checksums()
{
    QFETCH(int, protocol);
    QFETCH(QByteArray, bytes);
    QFETCH(int, checksum);
    QCOMPARE(int(FlsFrames::checksum(protocol, bytes)), checksum);
}

void TestFlsFrames::crc8AgreesWithAnIndependentImplementation()
{
    // The fixed seed gives the same 200 frames on each run, so a mismatch can be reproduced.
    QRandomGenerator random(20240305);
    QStringList frames;
    QList<int> ours;
    for (int i = 0; i < 200; ++i) {
        // The upper bound is excluded, so lengths run from 1 to 44. The loop below sets each byte
        // before the uninitialized storage is read.
        QByteArray frame(1 + int(random.bounded(44)), Qt::Uninitialized);
        for (char &byte : frame)
            byte = char(random.bounded(256));
        frames.append(QString::fromLatin1(frame.toHex()));
        ours.append(FlsFrames::crc8Maxim(frame));
    }

    QProcess python;
    // TEST_SOURCE_DIR must be defined as a string literal, since it is joined with the script name
    // at compile time. If the interpreter cannot be started, the next check fails the test instead
    // of skipping it.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TEST_SOURCE_DIR "/crc8maxim.py")});
    QVERIFY(python.waitForStarted());
    python.write(frames.join(QLatin1Char('\n')).toLatin1() + '\n');
    // Closing the channel signals the end of input; a script that reads to the end would otherwise
    // keep waiting until waitForFinished times out.
    python.closeWriteChannel();
    QVERIFY(python.waitForFinished());
    QCOMPARE(python.exitCode(), 0);
    const QStringList theirs = QString::fromLatin1(python.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                          Qt::SkipEmptyParts);
    // The counts must agree before the loop indexes both lists with the same i. On a mismatch the
    // loop reports the frame in hex.
    QCOMPARE(theirs.size(), frames.size());
    for (int i = 0; i < frames.size(); ++i)
        QVERIFY2(theirs.at(i).toInt(nullptr, 16) == ours.at(i), qPrintable(frames.at(i)));
}

void TestFlsFrames::writeCodeComesFromTheSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QByteArray>("code");

    // The built-in code 5A A5 3C replaces a value that gives fewer than three bytes: 0A0B gives
    // two, and ZZZZZZ none despite its six characters. Letter case in the setting does not matter.
    QTest::newRow("missing: built-in") << QVariant() << QByteArray::fromHex("5AA53C");
    QTest::newRow("own code") << QVariant("0a0B0c") << QByteArray::fromHex("0A0B0C");
    QTest::newRow("too short: built-in") << QVariant("0A0B") << QByteArray::fromHex("5AA53C");
    QTest::newRow("no hex: built-in") << QVariant("ZZZZZZ") << QByteArray::fromHex("5AA53C");
}

void TestFlsFrames::writeCodeComesFromTheSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(QByteArray, code);
    // The setting has to be written before writeCode reads it; each row replaces the value left by
    // the row before.
    writeSetting(QStringLiteral("Fls"), QStringLiteral("WriteCode"), stored);
    QCOMPARE(FlsFrames::writeCode(), code);

    // Every write frame carries it after its command byte.
    FlsFrames::Arguments arguments;
    arguments.address = 9;
    arguments.writeCode = FlsFrames::writeCode();
    arguments.smoothLevel = 0x1F; // only the low nibble is sent
    arguments.smoothType = 0x4C;  // only the high nibble is sent
    arguments.backupByte = 0x80;
    const QByteArray frame = FlsFrames::build(Request::SmoothingSet, FlsFrames::Escort, arguments);
    QCOMPARE(frame.size(), 9);
    QCOMPARE(frame.mid(0, 3), QByteArray::fromHex("3109F2"));
    QCOMPARE(frame.mid(3, 3), code);
    // Byte 6 is the backup byte. Byte 7 joins two arguments: the high nibble of 0x4C and the low
    // nibble of 0x1F give 4F.
    QCOMPARE(frame.mid(6, 2), QByteArray::fromHex("804F"));
    // The CRC covers the eight bytes before it. The cast matters because char may be signed, and a
    // CRC of 0x80 or more would then compare as negative.
    QCOMPARE(quint8(frame.at(8)), FlsFrames::crc8Maxim(frame.left(8)));
}

QTEST_GUILESS_MAIN(TestFlsFrames)
#include "tst_flsframes.moc"
