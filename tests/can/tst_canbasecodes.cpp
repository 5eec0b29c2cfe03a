/*
 * Checks the conversions behind the CAN base pages without opening a window: hexadecimal masks to
 * row lists and back, parameter indexes to mask blocks, value texts to 64-bit numbers, and flag
 * words to pictogram labels. A check with many cases is a pair of slots: the one ending in _data
 * fills a table, and its partner runs once per row and fetches the columns by name. The other
 * slots hold their values inline. Slots share no state, so they may run in any order.
 */
#include "can/canbasecodes.h"
#include "can/canbaseflags.h"

#include <QtTest>

using namespace CanBaseCodes;

// The rules of the CAN base pages: masks, live values and the flag word.
class TestCanBaseCodes : public QObject
{
    Q_OBJECT

private slots:
    void supportedRows_data()
    {
        // Column names and types must match the QFETCH calls in supportedRows(); a mismatch shows
        // up only at run time.
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QVector<bool>>("rows");
        const bool t = true, f = false;
        // Row n follows bit n: 0xFF sets bits 0 to 7, so only the ninth row is off.
        QTest::newRow("bit 8 clear") << "0xFF" << QVector<bool>{t, t, t, t, t, t, t, t, f};
        QTest::newRow("bits 0 and 8") << "0x101" << QVector<bool>{t, f, f, f, f, f, f, f, t};
        QTest::newRow("without prefix") << "1FF" << QVector<bool>(9, t);
        QTest::newRow("unreadable disables all") << "0xZZ" << QVector<bool>(9, f);
        QTest::newRow("empty") << "" << QVector<bool>(9, f);
    }

    void supportedRows()
    {
        QFETCH(QString, mask);
        QFETCH(QVector<bool>, rows);
        // The qualifier is needed: inside the class the bare name finds this slot, which takes no
        // arguments.
        QCOMPARE(CanBaseCodes::supportedRows(mask), rows);
    }

    void transmitMaskRoundTrip()
    {
        QVector<bool> rows(9, false);
        // Rows 0 and 8 give 1 + 256 = 0x101, padded to eight digits.
        rows[0] = rows[8] = true;
        QCOMPARE(transmitMask(rows), QStringLiteral("0x00000101"));
        QCOMPARE(transmitRows(QStringLiteral("0x00000101")), rows);
        QCOMPARE(transmitMask(QVector<bool>(9, true)), QStringLiteral("0x000001ff"));
        QCOMPARE(flagsLink(QStringLiteral("20400000")), QStringLiteral("<A HREF='20400000'>20400000</A>"));
        // The text is escaped in both the address and the visible part, so markup in a value is
        // displayed as characters and not interpreted.
        QCOMPARE(flagsLink(QStringLiteral("<b>")), QStringLiteral("<A HREF='&lt;b&gt;'>&lt;b&gt;</A>"));
    }

    void maskBlocks_data()
    {
        QTest::addColumn<int>("pIndx");
        QTest::addColumn<int>("block"); // -1: no block
        QTest::addColumn<int>("bit");
        QTest::newRow("first") << 0 << 0 << 0;
        QTest::newRow("last of block 0") << 31 << 0 << 31;
        // Blocks hold 32 bits each: 40 = 1 * 32 + 8, and the last index is 255 = 7 * 32 + 31.
        QTest::newRow("40") << 40 << 1 << 8;
        QTest::newRow("last") << 255 << 7 << 31;
        QTest::newRow("beyond the blocks") << 256 << -1 << 0;
        QTest::newRow("negative") << -1 << -1 << 0;
    }

    void maskBlocks()
    {
        QFETCH(int, pIndx);
        QFETCH(int, block);
        QFETCH(int, bit);
        const std::optional<MaskBit> found = maskBit(pIndx);
        // A negative block in the table means that no result is expected; the bit column is then
        // not compared.
        QCOMPARE(found.has_value(), block >= 0);
        if (found) {
            QCOMPARE(found->block, block);
            QCOMPARE(found->bit, bit);
        }
    }

    // Checking parameter 40 alone on a tracker whose masks are all 0 changes
    // block 1 only; unchecking it returns every block to the tracker's.
    void recordMasks()
    {
        const MaskBlocks zero{};
        // Index 40 is bit 8 of block 1, and 1 << 8 is 0x100. Unlike transmitMask(), these masks
        // are written without leading zeros.
        const QVector<MaskGroup> checked = CanBaseCodes::recordMasks(zero, {40});
        QCOMPARE(checked.size(), maskBlockCount);
        QCOMPARE(checked.at(1).group, QStringLiteral("ext_can_base_params_mask_block_1"));
        QCOMPARE(checked.at(1).mask, QStringLiteral("0x100"));
        QVERIFY(checked.at(1).changed);
        for (int block : {0, 2, 3, 4, 5, 6, 7}) {
            QCOMPARE(checked.at(block).mask, QStringLiteral("0x0"));
            QVERIFY(!checked.at(block).changed);
        }
        const QVector<MaskGroup> unchecked = CanBaseCodes::recordMasks(zero, {});
        QCOMPARE(unchecked.at(1).mask, QStringLiteral("0x0"));
        QVERIFY(!unchecked.at(1).changed);

        MaskBlocks tracker{};
        // Bit 31 of block 7 is index 7 * 32 + 31 = 255, so its neighbour 254 is clear and 256 lies
        // beyond the blocks.
        tracker[7] = readHex(QStringLiteral("0x80000000"));
        QVERIFY(transmits(tracker, 255));
        QVERIFY(!transmits(tracker, 254));
        QVERIFY(!transmits(tracker, 256));
        // "changed" is relative to the tracker's masks: 255 is already set there, and 300 has no
        // block and is ignored, so block 7 counts as unchanged.
        const QVector<MaskGroup> same = CanBaseCodes::recordMasks(tracker, {255, 300});
        QCOMPARE(same.at(7).mask, QStringLiteral("0x80000000"));
        QVERIFY(!same.at(7).changed);
    }

    void valueKeys_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("key");
        // The key is the name in front of the bracketed description; the flag rows below are
        // instead mapped to fixed keys.
        QTest::newRow("name with description") << "Пробег (Полный пробег, км)" << "Пробег";
        QTest::newRow("flags 0") << "Flags0 (Состояние)" << "ST0";
        QTest::newRow("flags 1") << "Flags1" << "ST1";
        QTest::newRow("flags 2") << "Flags2 (x)" << "ST2";
        QTest::newRow("trouble flags") << "FlagsTrouble (Неисправности)" << "STTRB";
        // The whole name has to match: Flags10 begins with Flags1 but must not become ST1.
        QTest::newRow("similar name") << "Flags10" << "Flags10";
    }

    void valueKeys()
    {
        QFETCH(QString, row);
        QFETCH(QString, key);
        QCOMPARE(valueKey(row), key);
    }

    void values_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint64>("value");
        QTest::newRow("decimal") << "1234" << quint64(1234);
        QTest::newRow("fraction cut") << "12.9" << quint64(12);
        // Needs all 64 bits; a detour through double, with its 53-bit precision, would lose bit 0.
        QTest::newRow("hexadecimal, bits 63 and 0") << "0x8000000000000001" << quint64(0x8000000000000001ull);
        QTest::newRow("unreadable") << "abc" << quint64(0);
        // A negative number wraps to its two's complement form, so -1 has all 64 bits set.
        QTest::newRow("negative") << "-1" << quint64(0xFFFFFFFFFFFFFFFFull);
    }

    void values()
    {
        QFETCH(QString, text);
        QFETCH(quint64, value);
        QCOMPARE(readValue(text), value);
    }

    void bits()
    {
        const quint64 ends = readValue(QStringLiteral("0x8000000000000001"));
        QVector<int> set;
        // Runs past bit 63 on purpose: 64 to 69 must read as clear, although shifting a 64-bit
        // value that far is undefined in C++.
        for (int bit = 0; bit < 70; ++bit) {
            if (bitSet(ends, bit))
                set.append(bit);
        }
        // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
        QCOMPARE(set, (QVector<int>{0, 63}));
        // 12.9 is cut to 12 (binary 1100), so bit 0 is clear; rounding to 13 would set it.
        QVERIFY(!bitSet(readValue(QStringLiteral("12.9")), 0));
    }

    void programmeUpload()
    {
        QCOMPARE(programmeFolder(QStringLiteral("/eeprom/")), std::optional<QString>(QStringLiteral("/eeprom/")));
        QCOMPARE(programmeFolder(QStringLiteral("/flash/can/")), std::optional<QString>(QStringLiteral("/flash/can/")));
        // Each entry breaks one rule: no leading slash, no trailing slash, a comma, a pipe, a step
        // up, a space, or nothing at all.
        for (const char *bad : {"eeprom/", "/eeprom", "/eeprom/,x/", "/eeprom|RELOAD/", "/a/../b/", "/e e/", ""})
            QVERIFY2(!programmeFolder(QLatin1String(bad)), bad);
        QCOMPARE(programmeFile(QStringLiteral("/eeprom/")), QStringLiteral("/eeprom/cbprog.bin"));

        const QByteArray programme("ORVK");
        // An upload goes first only if the chosen number differs from the tracker's and the
        // programme's bytes are at hand.
        QVERIFY(uploadBeforeWrite(20, QStringLiteral("10"), programme));
        QVERIFY(!uploadBeforeWrite(20, QStringLiteral("20"), programme)); // the tracker's own
        QVERIFY(!uploadBeforeWrite(20, QStringLiteral("10"), QByteArray())); // none held
    }

    void supportPages_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("usable");
        QTest::newRow("https") << "https://vehicles.example.com/list" << true;
        QTest::newRow("http") << "HTTP://vehicles.example.com" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("other scheme") << "ftp://vehicles.example.com" << false;
    }

    void supportPages()
    {
        QFETCH(QString, setting);
        QFETCH(bool, usable);
        // A refused setting comes back as an invalid result, which is how callers can tell it from
        // a usable address.
        QCOMPARE(supportPage(setting).isValid(), usable);
    }

    void flagWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<int>>("lit");
        QVector<int> allShown;
        // Labels 0 to 28 are the 29 with a pictogram; a full 32-bit word lights just these.
        for (int label = 0; label <= 28; ++label)
            allShown.append(label);
        QTest::newRow("zero") << "0" << QVector<int>{};
        QTest::newRow("all, capitals") << "FFFFFFFF" << allShown;
        QTest::newRow("all, small letters") << "ffffffff" << allShown;
        QTest::newRow("factory alarm") << "200" << QVector<int>{0};
        QTest::newRow("hand brake") << "1" << QVector<int>{10};
        // 0x20400000 is bits 29 and 22. Label numbers do not follow bit numbers: bit 0 lights
        // label 10, bit 9 label 0.
        QTest::newRow("seat belts") << "20400000" << QVector<int>{8, 9};
        // These are bits 31, 30 and 13, the ones flagTable() expects to be absent from the shown
        // entries.
        QTest::newRow("bits without a pictogram") << "C0002000" << QVector<int>{};
        QTest::newRow("empty") << "" << QVector<int>{};
        QTest::newRow("not hexadecimal") << "G" << QVector<int>{};
        QTest::newRow("nine significant digits") << "100000000" << QVector<int>{};
    }

    void flagWords()
    {
        QFETCH(QString, text);
        QFETCH(QVector<int>, lit);
        QCOMPARE(CanBaseFlags::litLabels(flagWord(text)), lit);
    }

    void flagTable()
    {
        const QVector<CanBaseFlag> &flags = CanBaseFlags::table();
        QCOMPARE(flags.size(), 31);
        // A set counts a bit once, so two shown entries sharing a bit would not add up to two.
        QSet<int> bits;
        for (const CanBaseFlag &flag : flags) {
            if (flag.shown())
                bits.insert(flag.bitNum);
        }
        QCOMPARE(bits.size(), 29); // one pictogram per shown bit
        QVERIFY(!bits.contains(13) && !bits.contains(30) && !bits.contains(31));
        QCOMPARE(flags.first().picturePath(true), QStringLiteral(":/pict/can_log_pict/can6_2_on.png"));
        QCOMPARE(flags.first().picturePath(false), QStringLiteral(":/pict/can_log_pict/can6_2_off.png"));
        QVERIFY(flags.at(29).picturePath(true).isEmpty());
    }
};

// Runs on QCoreApplication, so no display is needed. The .moc include must stay, because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCanBaseCodes)
#include "tst_canbasecodes.moc"
