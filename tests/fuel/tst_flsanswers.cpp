/*
 * Feeds hand-built sensor answers to the FlsAnswers decoders and compares the decoded fields, or
 * the refusal, with known values. The helpers escort and italon append the checksum computed by
 * FlsFrames, so a refusal of such a frame points to its length or content, while rows spelled out
 * completely in hex carry a chosen last byte. For most tests Qt Test first runs the slot ending in
 * _data to fill a table, then calls its partner once per row. The last pair sends malformed text
 * along the whole path from tracker line to decoded value.
 */
#include "fuel/flsanswers.h"
#include "commands/flsframes.h"

#include <QtTest>

// Decoding the sensors' answers: every length check, every field position.

namespace {

// Takes hex without the checksum and returns one byte more than it spells: four hex pairs make a
// five-byte frame. The byte counts in the row names include that extra byte.
QByteArray escort(const QByteArray &hex)
{
    QByteArray frame = QByteArray::fromHex(hex);
    return frame + char(FlsFrames::crc8Maxim(frame));
}

// Same contract as escort, but with the Italon sum. Using the wrong helper would make a row test
// the checksum instead of the case it names.
QByteArray italon(const QByteArray &hex)
{
    QByteArray frame = QByteArray::fromHex(hex);
    return frame + char(FlsFrames::italonSum(frame));
}

// An ESCORT settings answer of `length` bytes (checksum included): address 7,
// temperature -5, level 1000, empty 100, full 4000, options 0x80, mode 0xC9,
// byte 23 = 0x0B and byte 27 = 96 where the length holds them.
QByteArray escortSettings(int length)
{
    // One byte is left out because the checksum is appended on return. It has to come last, since
    // it covers the fields written below; bytes that are not set stay zero.
    QByteArray frame(length - 1, '\0');
    frame[0] = 0x3E;
    frame[1] = 7;
    frame[3] = char(-5);
    // Writes the least significant byte first, the order in which the decoder is expected to read
    // levels: 1000 becomes E8 03 00 00.
    auto put32 = [&frame](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            frame[at + i] = char(value >> (8 * i));
    };
    put32(6, 1000);
    if (length > 17) {
        put32(10, 100);
        put32(14, 4000);
    }
    // At length 24 the data ends with byte 22, so the mode byte sits right before the checksum.
    if (length > 22) {
        frame[20] = char(0x80);
        frame[22] = char(0xC9);
    }
    // Byte 23 changes its meaning with the length: at 25 it is expected back as the model code, at
    // 29 and 45 as the logged level, with the model code at byte 27.
    if (length > 24)
        frame[23] = 0x0B;
    if (length > 28)
        frame[27] = 96;
    return frame + char(FlsFrames::crc8Maxim(frame));
}

} // namespace

class TestFlsAnswers : public QObject
{
    Q_OBJECT

private slots:
    void information_data();
    void information();
    void firmwareText_data();
    void firmwareText();
    void escortSettingsByLength_data();
    void escortSettingsByLength();
    void escortSettingsRefused_data();
    void escortSettingsRefused();
    void italonAnswers();
    void levelSet_data();
    void levelSet();
    void smoothingAnswer_data();
    void smoothingAnswer();
    void fieldsOfTheTrackerLine();
    void shortAndHostileAnswersFail_data();
    void shortAndHostileAnswersFail();
};

void TestFlsAnswers::information_data()
{
    // Column names and types must match the QFETCH lines of the partner slot, so protocols and
    // narrow integers travel as int and the test casts the decoded values.
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QByteArray>("config");

    const int e = FlsFrames::Escort, i = FlsFrames::Italon;
    // Serial and firmware are little-endian: 39 30 00 00 is 0x3039 = 12345, padded to six digits,
    // and DE 00 is 222, shown as 2.2.2.
    QTest::newRow("escort") << e << "3E05FC39300000DE0012" << true << 5 << "012345" << "2.2.2" << QByteArray();
    // Nine bytes are enough, so this answer is accepted without its checksum. The eight-byte row
    // further down lacks the second firmware byte and is refused.
    QTest::newRow("escort without checksum byte") << e << "3E05FC39300000DE00" << true << 5 << "012345"
                                                  << "2.2.2" << QByteArray();
    // Serial 0 is expected as an empty string, not as six zeros.
    QTest::newRow("escort serial 0") << e << "3E05FC00000000DE0012" << true << 5 << "" << "2.2.2" << QByteArray();
    QTest::newRow("escort short") << e << "3E05FC39300000DE" << false << 0 << "" << "" << QByteArray();
    QTest::newRow("escort empty") << e << "" << false << 0 << "" << "" << QByteArray();
    // Dropping the ZZ would leave nine bytes, a length accepted above, but with 39 instead of FC
    // at byte 2. The row must be refused all the same.
    QTest::newRow("escort garbage") << e << "3EZZFC39300000DE0012" << false << 0 << "" << "" << QByteArray();
    // The address is byte 4 and the configuration is bytes 2 to 6. The bytes after the start add
    // up to 0x29, so the row also shows that AA as last byte is accepted.
    QTest::newRow("italon") << i << "3E021007090007AA" << true << 9 << "" << "" << QByteArray::fromHex("1007090007");
    QTest::newRow("italon short") << i << "3E02100709" << false << 0 << "" << "" << QByteArray();
}

void TestFlsAnswers::information()
{
    QFETCH(int, protocol);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, address);
    QFETCH(QString, serial);
    QFETCH(QString, firmware);
    QFETCH(QByteArray, config);

    const FlsAnswers::Information info = FlsAnswers::information(protocol, text);
    QCOMPARE(info.ok, ok);
    QCOMPARE(int(info.address), address);
    QCOMPARE(info.serial, serial);
    QCOMPARE(info.fwText, firmware);
    QCOMPARE(info.italonConfig, config);
    // These two fields have no column of their own; a further accepted Italon row would have to
    // carry the same values or add columns.
    if (protocol == FlsFrames::Italon && ok) {
        QCOMPARE(int(info.averaging), 7);
        QVERIFY(info.max1023);
    }
}

void TestFlsAnswers::firmwareText_data()
{
    QTest::addColumn<int>("fw");
    QTest::addColumn<QString>("text");
    // The text takes the leading decimal digits: 2071 gives 2, 0 and 7. Both dots are written even
    // when the digits run out, which is why 12 ends in a dot and 0 in two.
    QTest::newRow("three digits") << 123 << "1.2.3";
    QTest::newRow("fourth digit dropped") << 2071 << "2.0.7";
    QTest::newRow("two digits") << 12 << "1.2.";
    QTest::newRow("zero") << 0 << "0..";
}

void TestFlsAnswers::firmwareText()
{
    QFETCH(int, fw);
    QFETCH(QString, text);
    QCOMPARE(FlsAnswers::firmwareText(quint16(fw)), text);
}

void TestFlsAnswers::escortSettingsByLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<int>("modelCode");
    QTest::addColumn<int>("loggedLevel");

    QTest::newRow("24") << 24 << true << 0 << 9;
    QTest::newRow("25") << 25 << true << 11 << 9;
    QTest::newRow("29") << 29 << true << 96 << 11;
    QTest::newRow("45") << 45 << true << 96 << 11;
    // 27 is longer than the decoded length 25, so decoding does not depend on a plain minimum
    // length. Such a frame still counts as ok, with address and current level filled in.
    QTest::newRow("27: level only") << 27 << false << 0 << 0;
    QTest::newRow("10: level only") << 10 << false << 0 << 0;
}

void TestFlsAnswers::escortSettingsByLength()
{
    QFETCH(int, length);
    QFETCH(bool, decoded);
    QFETCH(int, modelCode);
    QFETCH(int, loggedLevel);

    const FlsAnswers::EscortSettings s = FlsAnswers::escortSettings(escortSettings(length));
    QVERIFY(s.ok);
    QCOMPARE(s.decoded, decoded);
    QCOMPARE(int(s.address), 7);
    QCOMPARE(s.curLevel, 1000u);
    if (!decoded)
        return;
    QCOMPARE(int(s.temperature), -5);
    QCOMPARE(s.minLevel, 100u);
    QCOMPARE(s.maxLevel, 4000u);
    QCOMPARE(int(s.backUpByte), 0x80);
    // The mode byte 0xC9 is split: the high nibble stays in place as 0xC0, the low nibble is the
    // smoothing level 9.
    QCOMPARE(int(s.configByte), 0xC0);
    QCOMPARE(int(s.smoothLevel), 9);
    QCOMPARE(int(s.loggedLevel), loggedLevel);
    QCOMPARE(int(s.modelCode), modelCode);
    // hasModelCode tells a frame without a model code from one whose code is 0; both would read 0
    // in modelCode.
    QCOMPARE(s.hasModelCode, length != 24);
}

void TestFlsAnswers::escortSettingsRefused_data()
{
    QTest::addColumn<QByteArray>("frame");
    QByteArray wrong = escortSettings(24);
    // In a 24-byte frame the checksum is at index 23, so flipping one bit there leaves the data
    // intact.
    wrong[23] = char(wrong.at(23) ^ 1);
    QTest::newRow("wrong checksum") << wrong;
    QTest::newRow("nine bytes") << escort("3E07000000000000");
    // The CRC of no bytes is 0, so a lone zero byte matches its own checksum and has to be refused
    // for its length.
    QTest::newRow("one byte") << QByteArray(1, '\0');
    QTest::newRow("empty") << QByteArray();
}

void TestFlsAnswers::escortSettingsRefused()
{
    QFETCH(QByteArray, frame);
    QVERIFY(!FlsAnswers::escortSettings(frame).ok);
}

void TestFlsAnswers::italonAnswers()
{
    // Settings: the level is the high nibble of byte 3, then bytes 5 and 6.
    const FlsAnswers::ItalonSettings settings = FlsAnswers::italonSettings(italon("3E0500A3F61234"));
    QVERIFY(settings.ok);
    // Italon levels are big-endian, unlike the ESCORT ones: nibble A, then 12 and 34. The
    // temperature is byte 4 read as signed, F6 = -10.
    QCOMPARE(settings.level, 0xA1234u);
    QCOMPARE(int(settings.temperature), -10);
    QVERIFY(!FlsAnswers::italonSettings(italon("3E0500A3F6")).ok); // six bytes
    QVERIFY(!FlsAnswers::italonSettings(QByteArray::fromHex("3E0500A3F6123400")).ok); // wrong sum

    // Levels: byte 2's high nibble tops the empty level, its low nibble the full one.
    const FlsAnswers::ItalonLevels levels = FlsAnswers::italonLevels(italon("3E57A5010203040506"));
    QVERIFY(levels.ok);
    // Nibble A goes with bytes 3 and 4, nibble 5 with bytes 5 and 6; the trailing 05 06 belongs to
    // neither level.
    QCOMPARE(levels.minLevel, 0xA0102u);
    QCOMPARE(levels.maxLevel, 0x50304u);
    QVERIFY(!FlsAnswers::italonLevels(italon("3E57A50102")).ok);
}

void TestFlsAnswers::levelSet_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("level");

    const int full = int(FlsAnswers::LevelKind::Full), empty = int(FlsAnswers::LevelKind::Empty);
    // The level is bytes 3 to 6, low byte first: 10 27 00 00 is 10000. Nine bytes hold it
    // completely, yet a full-level answer of that size is refused.
    QTest::newRow("full, ten bytes") << full << escort("3E03F510270000AABB") << true << 10000;
    QTest::newRow("full, nine bytes") << full << escort("3E03F510270000AA") << false << 0;
    QTest::newRow("full, wrong checksum") << full << QByteArray::fromHex("3E03F510270000AABB00") << false << 0;
    // Here the checksum follows the level directly, so eight bytes suffice for an empty-level
    // answer.
    QTest::newRow("empty, eight bytes") << empty << escort("3E03FAE8030000") << true << 1000;
    QTest::newRow("empty, seven bytes") << empty << escort("3E03FAE80300") << false << 0;
}

void TestFlsAnswers::levelSet()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, frame);
    QFETCH(bool, ok);
    QFETCH(int, level);
    const FlsAnswers::LevelSet result = FlsAnswers::levelSet(FlsFrames::Escort, FlsAnswers::LevelKind(kind), frame);
    QCOMPARE(result.ok, ok);
    // Checked for refused rows too: a failed answer must leave the level at 0.
    QCOMPARE(int(result.level), level);
}

void TestFlsAnswers::smoothingAnswer_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("accepted");

    const int e = FlsFrames::Escort, i = FlsFrames::Italon;
    // The sensor echoes the level in the low nibble of byte 4: 49 and C9 both answer 9, while 43
    // answers 3.
    QTest::newRow("escort level 9 answered 9") << e << escort("3E03F20049") << 9 << true;
    QTest::newRow("escort level 9 answered 3") << e << escort("3E03F20043") << 9 << false;
    QTest::newRow("escort high nibble ignored") << e << escort("3E03F200C9") << 9 << true;
    QTest::newRow("escort wrong checksum") << e << QByteArray::fromHex("3E03F2004900") << 9 << false;
    // In a five-byte frame byte 4 is the checksum itself and cannot serve as the echoed level.
    QTest::newRow("escort too short") << e << escort("3E03F200") << 0 << false;
    QTest::newRow("italon eight bytes") << i << italon("3E010000000000") << 0 << true;
    QTest::newRow("italon seven bytes") << i << italon("3E0100000000") << 0 << false;
    // The frame is the one accepted in the first row, so the refusal comes from the protocol
    // number alone.
    QTest::newRow("no such protocol") << 3 << escort("3E03F20049") << 9 << false;
}

void TestFlsAnswers::smoothingAnswer()
{
    QFETCH(int, protocol);
    QFETCH(QByteArray, frame);
    QFETCH(int, level);
    QFETCH(bool, accepted);
    QCOMPARE(FlsAnswers::smoothingAccepted(protocol, frame, quint8(level)), accepted);
}

void TestFlsAnswers::fieldsOfTheTrackerLine()
{
    // The frame is the text after the last colon: a trailing colon gives an empty string, and text
    // without a colon comes back whole.
    QCOMPARE(FlsAnswers::lastField(QStringLiteral("S485=4:64:1500:19200:3E01")), QStringLiteral("3E01"));
    QCOMPARE(FlsAnswers::lastField(QStringLiteral("S485=0:")), QString());
    QCOMPARE(FlsAnswers::lastField(QStringLiteral("3E01")), QStringLiteral("3E01"));
    // Characters that are not hex digits are dropped before the digits are paired.
    QCOMPARE(FlsAnswers::frameFromHex(QStringLiteral("3e 0g1")), QByteArray::fromHex("3E01"));
}

void TestFlsAnswers::shortAndHostileAnswersFail_data()
{
    QTest::addColumn<QString>("text");
    // Where this is false, either outcome is accepted and the row only has to get through the
    // decoders.
    QTest::addColumn<bool>("fails");

    // Frames shorter than any answer, with right checksums: every decoder fails.
    QTest::newRow("escort, 5 bytes") << QString::fromLatin1(escort("3E0100FF").toHex()) << true;
    QTest::newRow("italon, 5 bytes") << QString::fromLatin1(italon("3E0500A3").toHex()) << true;
    QTest::newRow("one byte") << "3E" << true;
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("odd digits") << "3E0" << true;
    // Hostile shapes: whatever they decode to, nothing is read past them.
    QTest::newRow("very long") << QString(100000, QLatin1Char('A')) << false;
    QTest::newRow("commas") << QString(2000, QLatin1Char(',')) << true;
    QTest::newRow("not UTF-8") << QString::fromUtf8("\xff\xfe\x80\xc0") << true;
    // The explicit length 3 is needed because the literal starts with a NUL, which would otherwise
    // end it at once.
    QTest::newRow("NUL bytes") << QString::fromLatin1("\x00\x01\x02", 3) << true;
    QTest::newRow("colons") << "S485=::::" << true;
}

void TestFlsAnswers::shortAndHostileAnswersFail()
{
    QFETCH(QString, text);
    QFETCH(bool, fails);

    const QByteArray frame = FlsAnswers::frameFromHex(FlsAnswers::lastField(text));
    // The |= operator does not short-circuit, so the remaining decoders still run after one has
    // succeeded.
    bool anyOk = false;
    for (int protocol : {int(FlsFrames::Escort), int(FlsFrames::Italon)}) {
        anyOk |= FlsAnswers::information(protocol, FlsAnswers::lastField(text)).ok;
        anyOk |= FlsAnswers::levelSet(protocol, FlsAnswers::LevelKind::Empty, frame).ok;
        anyOk |= FlsAnswers::levelSet(protocol, FlsAnswers::LevelKind::Full, frame).ok;
        // The level read from the frame is passed back as the expected one, so a mismatch of
        // levels cannot be what refuses it.
        anyOk |= FlsAnswers::smoothingAccepted(protocol, frame, quint8(FlsAnswers::smoothingLevel(frame)));
    }
    anyOk |= FlsAnswers::escortSettings(frame).ok;
    anyOk |= FlsAnswers::italonSettings(frame).ok;
    anyOk |= FlsAnswers::italonLevels(frame).ok;
    if (fails)
        QVERIFY(!anyOk);
}

// The moc include below is needed because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_GUILESS_MAIN(TestFlsAnswers)
#include "tst_flsanswers.moc"
