// The CAN scanner's rules without widgets: the block plan of a fetch cycle,
// the merge in both modes, the byte selection and the value types, the CSV
// text, the identifier sort, the CAN log words as pictograms and the names
// of the wiring schematics.
#include "can/canschematics.h"
#include "can/canscancsv.h"
#include "can/canscanfetchplanner.h"
#include "can/canscanmerge.h"
#include "can/canscanselection.h"
#include "can/securityflags.h"
#include "can/tablehexitem.h"
#include "scanrecord.h"

#include <QtTest>

#include <algorithm>

using Block = CanScanFetchPlanner::Block;
using Blocks = QList<QPair<int, int>>;
using Clicks = QList<QPair<int, int>>; // byte, mask
using Kinds = QList<int>;
// QFETCH and addColumn carry values through QVariant, so the enum has to be known to the meta type
// system before logWordPictures_data uses it as a column. The macro must stand at global scope,
// outside the unnamed namespace. Blocks and Clicks need no such line, because Qt declares lists
// and pairs of int by itself.
Q_DECLARE_METATYPE(SecurityFlags::Word)

namespace {

// Reduces the steps to plain numbers in their original order, so one comparison checks how many
// steps came, of which kind and in which sequence.
Kinds kindsOf(const QVector<CanScanStep> &steps)
{
    Kinds kinds;
    for (const CanScanStep &step : steps)
        kinds.append(int(step.kind));
    return kinds;
}

} // namespace

// Qt Test finds the private slots through the meta object and runs them in the order declared
// here. A slot ending in _data is not a test of its own: it fills the table whose rows are then
// passed one by one to the slot without the suffix.
class TestCanScanRules : public QObject
{
    Q_OBJECT

private slots:
    void fetchPlan_data();
    void fetchPlan();
    void mergeAllIdentifiers();
    void mergeChangedOnly();
    void mergeRecomputesTheSelectedValue();
    void selection_data();
    void selection();
    void canValue_data();
    void canValue();
    void csvText();
    void identifiersSortByValue();
    void logWordPictures_data();
    void logWordPictures();
    void logWordLayout();
    void schematicNames_data();
    void schematicNames();
};

// The requests of one cycle: the answers' sizes are given, the blocks asked
// are compared.
void TestCanScanRules::fetchPlan_data()
{
    // The count is what start() is told, received holds the number of records in each answer, and
    // asked lists the expected requests as offset and count. The values of a row must follow the
    // columns in order and type.
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("received");
    QTest::addColumn<Blocks>("asked");
    // A block asks for 24 records at most. When the total is used up exactly, no further request
    // for zero records at offset 24 may follow.
    QTest::newRow("exactly one block") << 24 << QList<int>{24} << Blocks{{0, 24}};
    QTest::newRow("30 records") << 30 << QList<int>{24, 6} << Blocks{{0, 24}, {24, 6}};
    // The last request is cut to what is left: 60 - 48 = 12.
    QTest::newRow("60 records") << 60 << QList<int>{24, 24, 12} << Blocks{{0, 24}, {24, 24}, {48, 12}};
    QTest::newRow("a few") << 5 << QList<int>{5} << Blocks{{0, 5}};
    // With a total of zero or less, start() gives no block at all and the cycle never runs.
    QTest::newRow("none") << 0 << QList<int>{} << Blocks{};
    QTest::newRow("negative") << -2 << QList<int>{} << Blocks{};
    // The tracker answers fewer than asked: the next block starts after them.
    QTest::newRow("blocks of ten") << 30 << QList<int>{10, 10, 10} << Blocks{{0, 24}, {10, 20}, {20, 10}};
    // The offset moves by what arrived, not by what was asked: 24, then 24 + 10 = 34, then 34 + 24
    // = 58. At 34 there are 26 records left, so the request is capped at 24, and the last one asks
    // for 60 - 58 = 2.
    QTest::newRow("short block") << 60 << QList<int>{24, 10, 24, 2}
                                 << Blocks{{0, 24}, {24, 24}, {34, 24}, {58, 2}};
    // The tracker holds fewer than it counted: an empty block ends the cycle.
    QTest::newRow("fewer than counted") << 60 << QList<int>{24, 6, 0} << Blocks{{0, 24}, {24, 24}, {30, 24}};
    // An empty first answer ends the cycle too; the same block is not asked again.
    QTest::newRow("empty block") << 30 << QList<int>{0} << Blocks{{0, 24}};
}

void TestCanScanRules::fetchPlan()
{
    QFETCH(int, count);
    QFETCH(QList<int>, received);
    QFETCH(Blocks, asked);
    CanScanFetchPlanner planner;
    Blocks got;
    std::optional<Block> block = planner.start(count);
    // Each number stands for the answer to the block in hand. The check comes before the block is
    // read, because a cycle that ends too early would leave the optional empty; QVERIFY returns
    // from the test at that point.
    for (int n : received) {
        QVERIFY(block);
        got.append({block->offset, block->count});
        block = planner.next(n);
    }
    // All answers are used up here, so a planner that still wants a block has asked for too much.
    // The two checks cover the returned block and the planner's own state.
    QVERIFY2(!block, "the cycle has ended");
    QVERIFY(!planner.running());
    QCOMPARE(got, asked);
}

// The merge object remembers identifiers between calls, so the kinds expected from the second call
// depend on the first one.
void TestCanScanRules::mergeAllIdentifiers()
{
    CanScanMerge merge;
    using K = CanScanStep::Kind;
    QVector<CanScanStep> steps = merge.merge({scanRecord("0x100", "5", "0x01,0x02"), scanRecord("0x7E8", "1", "0x0A")});
    // The inner parentheses keep the commas of the braced list from being taken as separate macro
    // arguments.
    QCOMPARE(kindsOf(steps), (Kinds{int(K::Add), int(K::Add)}));
    QCOMPARE(steps.at(0).bytes, (QStringList{"0x01", "0x02"}));
    // 0x100 is known, so it gives an Update even though its bytes are the same and only the count
    // went from 5 to 6. 0x7E8 is missing from this answer: it gives no step but stays among the
    // identifiers checked below.
    steps = merge.merge({scanRecord("0x100", "6", "0x01,0x02"), scanRecord("0x8", "2", "0x00")});
    QCOMPARE(kindsOf(steps), (Kinds{int(K::Update), int(K::Add)}));
    QCOMPARE(steps.at(0).count, QStringLiteral("6"));
    // Ordered by the identifier text.
    QCOMPARE(merge.identifiers().keys(), (QStringList{"0x100", "0x7E8", "0x8"}));

    // Byte texts follow the byte count: missing ones are empty.
    CAN_SCAN_PARAMS longer = scanRecord("0x100", "7", "0x01,0x02");
    // scanRecord derives the byte count from the data, which gives 2 here, so a mismatch has to be
    // set by hand.
    longer.byteCount = 4;
    QCOMPARE(CanScanMerge::byteTexts(longer), (QStringList{"0x01", "0x02", "", ""}));
}

// Changed only: the first cycle learns, an identifier is shown in the cycle
// its data changes, a constant one never.
void TestCanScanRules::mergeChangedOnly()
{
    CanScanMerge merge;
    merge.setChangedOnly(true);
    using K = CanScanStep::Kind;
    // The first cycle only stores the data to compare with later; nothing is shown yet.
    QCOMPARE(kindsOf(merge.merge({scanRecord("0x100", "1", "0x01"), scanRecord("0x200", "1", "0x05")})),
             (Kinds{int(K::Learn), int(K::Learn)}));
    QVERIFY(!merge.entry(QStringLiteral("0x100")).shown);
    // The data of 0x100 goes from 0x01 to 0x02, which gives a Show. 0x200 keeps 0x05 and gives no
    // step at all, although its count rose: the count alone is no change in this mode.
    QCOMPARE(kindsOf(merge.merge({scanRecord("0x100", "2", "0x02"), scanRecord("0x200", "2", "0x05")})),
             (Kinds{int(K::Show)}));
    QVERIFY(merge.entry(QStringLiteral("0x100")).shown);
    QVERIFY(!merge.entry(QStringLiteral("0x200")).shown);
    // Shown: it follows only while its data changes.
    QCOMPARE(kindsOf(merge.merge({scanRecord("0x100", "3", "0x02"), scanRecord("0x200", "3", "0x05")})), Kinds{});
    // An identifier that is already shown gets an Update for its next change, not a second Show.
    QCOMPARE(kindsOf(merge.merge({scanRecord("0x100", "4", "0x03")})), (Kinds{int(K::Update)}));
    // Clearing forgets the learned data but keeps the mode: the same 0x03 is learned anew, where
    // the other mode would answer with an Add.
    merge.clear();
    QCOMPARE(kindsOf(merge.merge({scanRecord("0x100", "5", "0x03")})), (Kinds{int(K::Learn)}));
}

void TestCanScanRules::mergeRecomputesTheSelectedValue()
{
    CanScanMerge merge;
    merge.merge({scanRecord("0x100", "1", "0x01,0x02,0x03")});
    // The selection is first byte, byte count and value. Bytes 1 and 2 are 0x02 and 0x03, and the
    // first one lies in the low bits, which gives 0x0302.
    merge.setSelection(QStringLiteral("0x100"), {1, 2, 0x0302});
    const QVector<CanScanStep> steps = merge.merge({scanRecord("0x100", "2", "0x01,0xAA,0xBB")});
    // The stored range is read again from the new data: 0xAA in the low byte and 0xBB above it
    // give 0xBBAA. The step and the stored entry must agree.
    QCOMPARE(steps.at(0).selection.value, quint32(0xBBAA));
    QCOMPARE(merge.entry(QStringLiteral("0x100")).selection.value, quint32(0xBBAA));
    // A selection beyond the data reads the missing bytes as 0.
    merge.setSelection(QStringLiteral("0x100"), {2, 3, 0});
    // Bytes 2 to 4 are selected but the record ends at byte 2, so 0xCC is all that is left of the
    // value.
    QCOMPARE(merge.merge({scanRecord("0x100", "3", "0x01,0xAA,0xCC")}).at(0).selection.value, quint32(0xCC));
}

// Clicks on the bytes 0x01 0x02 0x03 0x04 0x05.
void TestCanScanRules::selection_data()
{
    // In a click, mask 255 selects the byte and mask 0 takes it off. The columns first, count and
    // value describe the state after the last click. droppedFrom is the first byte lost in
    // addition to the clicked one, or -1 if there is none.
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<uint>("value");
    QTest::addColumn<bool>("lastRefused");
    QTest::addColumn<int>("droppedFrom");
    QTest::newRow("bytes 1 and 2") << Clicks{{1, 255}, {2, 255}} << 1 << 2 << 0x0302u << false << -1;
    // The selection also grows to the left. The new first byte takes the low bits and the others
    // move up: 0x0302 becomes 0x030201.
    QTest::newRow("then byte 0 on the left") << Clicks{{1, 255}, {2, 255}, {0, 255}} << 0 << 3 << 0x030201u << false
                                             << -1;
    QTest::newRow("four bytes") << Clicks{{1, 255}, {2, 255}, {0, 255}, {3, 255}} << 0 << 4 << 0x04030201u << false
                                << -1;
    // The value has 32 bits, so four bytes fill it. The refused click leaves the selection and its
    // value as they were.
    QTest::newRow("a fifth refused") << Clicks{{1, 255}, {2, 255}, {0, 255}, {3, 255}, {4, 255}} << 0 << 4
                                     << 0x04030201u << true << -1;
    // Bytes 1 to 3 are selected and byte 4 is not, so byte 5 does not touch the range.
    QTest::newRow("a gap refused") << Clicks{{1, 255}, {2, 255}, {3, 255}, {5, 255}} << 1 << 3 << 0x040302u << true
                                   << -1;
    // Taking off an end byte shortens the range without dropping others. Here the start moves from
    // 1 to 2 and the value is rebuilt as 0x0403.
    QTest::newRow("first taken off") << Clicks{{1, 255}, {2, 255}, {3, 255}, {1, 0}} << 2 << 2 << 0x0403u << false
                                     << -1;
    QTest::newRow("last taken off") << Clicks{{1, 255}, {2, 255}, {3, 255}, {3, 0}} << 1 << 2 << 0x0302u << false
                                    << -1;
    // An empty selection has first byte -1, count 0 and value 0.
    QTest::newRow("the only one taken off") << Clicks{{1, 255}, {1, 0}} << -1 << 0 << 0u << false << -1;
    // No gaps: a byte inside is taken off with the bytes after it.
    QTest::newRow("cut inside") << Clicks{{0, 255}, {1, 255}, {2, 255}, {3, 255}, {1, 0}} << 0 << 1 << 0x01u << false
                                << 2;
    // A refused byte shows selected; taking it off again changes nothing.
    QTest::newRow("refused byte taken off") << Clicks{{1, 255}, {4, 255}, {4, 0}} << 1 << 1 << 0x02u << false << -1;
    // The index is not checked against the data: the selection is accepted and its missing byte
    // reads as 0.
    QTest::newRow("a byte beyond the data") << Clicks{{7, 255}} << 7 << 1 << 0u << false << -1;
}

void TestCanScanRules::selection()
{
    QFETCH(Clicks, clicks);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(uint, value);
    QFETCH(bool, lastRefused);
    QFETCH(int, droppedFrom);
    const QString data = QStringLiteral("0x01,0x02,0x03,0x04,0x05");
    CanScanSelectionState state;
    CanScanSelection::Result result;
    for (const auto &click : clicks) {
        result = CanScanSelection::apply(state, data, click.first, quint8(click.second));
        // The state is taken over after a refused click as well, so the following click works on
        // whatever the refusal returned. The last two comparisons see the result of the final
        // click only.
        state = result.state;
    }
    QCOMPARE(state.firstByte, first);
    QCOMPARE(state.byteCount, count);
    QCOMPARE(state.value, quint32(value));
    QCOMPARE(result.rule == CanScanSelection::Result::Rule::Refused, lastRefused);
    QCOMPARE(result.droppedFrom, droppedFrom);
}

void TestCanScanRules::canValue_data()
{
    // Types 0 and 1 read big-endian, 2 and 3 little-endian; 1 and 3 are signed.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    QTest::addColumn<uint>("value"); // first byte in bits 0 to 7
    QTest::addColumn<QString>("text"); // null: the cell stays
    // The value holds the first byte in its low bits, so big-endian has to reverse the selected
    // bytes: 0x0302 becomes 0x0203 = 515. Little-endian takes it as it is: 770.
    QTest::newRow("0x02 0x03 big-endian") << 0 << 2 << 0x0302u << "515";
    QTest::newRow("0x02 0x03 little-endian") << 2 << 2 << 0x0302u << "770";
    // The sign comes from the top bit of the selected bytes, not from bit 31: three bytes of FF
    // are -1, not 16777215.
    QTest::newRow("FF FF FF signed") << 1 << 3 << 0xFFFFFFu << "-1";
    QTest::newRow("01 00 00 little-endian") << 2 << 3 << 0x01u << "1";
    QTest::newRow("01 00 00 signed little-endian") << 3 << 3 << 0x01u << "1";
    // Only the selected bytes are reversed: 01 00 00 gives 0x010000 = 65536.
    QTest::newRow("01 00 00 big-endian") << 0 << 3 << 0x01u << "65536";
    QTest::newRow("0x80 signed") << 1 << 1 << 0x80u << "-128";
    QTest::newRow("FF FF signed little-endian") << 3 << 2 << 0xFFFFu << "-1";
    QTest::newRow("four bytes big-endian") << 0 << 4 << 0x78563412u << "305419896";
    // The reversal comes before the sign: FF 00 00 00 becomes 0xFF000000, which is -16777216 as a
    // signed number.
    QTest::newRow("FF 00 00 00 signed") << 1 << 4 << 0xFFu << "-16777216";
    QTest::newRow("four bytes unsigned top") << 2 << 4 << 0xFFFFFFFFu << "4294967295";
    // A count of zero or less gives the text 0 and not an empty result, whatever the value holds.
    QTest::newRow("nothing selected") << 1 << 0 << 0u << "0";
    QTest::newRow("nothing, count -1") << 3 << -1 << 5u << "0";
    QTest::newRow("floating point type") << 4 << 2 << 0x0302u << QString();
    QTest::newRow("five bytes") << 0 << 5 << 0x0302u << QString();
}

void TestCanScanRules::canValue()
{
    QFETCH(int, type);
    QFETCH(int, count);
    QFETCH(uint, value);
    QFETCH(QString, text);
    const std::optional<QString> got = CanScanSelection::canValue(type, count, value);
    // A null text in the row stands for an empty optional. The test is isNull and not isEmpty,
    // since the two mean different things here.
    QCOMPARE(got.has_value(), !text.isNull());
    if (got)
        QCOMPARE(*got, text);
}

void TestCanScanRules::csvText()
{
    // A line holds a running number from 1, the identifier, one field for each byte and the count.
    // The count comes last, so its column moves with the number of bytes: the sixth field in the
    // first line, the fourth in the second.
    const QByteArray text = CanScanCsv::text({{"0x100", "0x01,0xA0,0xFF", "12"}, {"0x7E8", "0x02", "3"}});
    QCOMPARE(text, QByteArray("1;0x100;0x01;0xA0;0xFF;12\r\n2;0x7E8;0x02;3\r\n"));
    QVERIFY(CanScanCsv::text({}).isEmpty());
}

void TestCanScanRules::identifiersSortByValue()
{
    QList<TableHexItem *> items;
    // The values are 2024, 8, none, 256 and 31: 1F is read as hexadecimal without a prefix, and
    // text that is no number goes to the front. Sorted as text, 0x100 would come first and 0x8
    // after 0x7E8.
    for (const char *text : {"0x7E8", "0x8", "junk", "0x100", "1F"})
        items.append(new TableHexItem(QLatin1String(text)));
    std::sort(items.begin(), items.end(), [](TableHexItem *a, TableHexItem *b) { return *a < *b; });
    QStringList order;
    for (TableHexItem *item : items)
        order.append(item->text());
    // No table owns these items. They are freed before the comparison, because a failing QCOMPARE
    // leaves the function at once.
    qDeleteAll(items);
    QCOMPARE(order, (QStringList{"junk", "0x8", "1F", "0x100", "0x7E8"}));
}

void TestCanScanRules::logWordPictures_data()
{
    QTest::addColumn<SecurityFlags::Word>("word");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<bool>("eventsSet"); // the event pictures are set by this word
    using W = SecurityFlags::Word;
    QTest::newRow("S empty") << W::Security << "" << QStringList{} << true;
    QTest::newRow("S Webasto") << W::Security << "8000" << QStringList{"can6_15"} << true;
    QTest::newRow("S bit 7 has no picture") << W::Security << "80" << QStringList{} << true;
    // Above the low 16 bits the security word holds an event code, not single flags: 0x30000 is
    // code 3 and lights can6_16_3, where separate bits would be 16 and 17.
    QTest::newRow("S event 3") << W::Security << "30000" << QStringList{"can6_16_3"} << true;
    // Code 5 leaves the event pictures out of the answer altogether, which differs from reporting
    // them as off.
    QTest::newRow("S event 5 keeps the events") << W::Security << "50000" << QStringList{} << false;
    QTest::newRow("S high byte ignored") << W::Security << "FF010000" << QStringList{"can6_16_1"} << true;
    // 0xA01 has bits 0, 9 and 11 set.
    QTest::newRow("S lower case") << W::Security << "a01" << QStringList{"can6_0", "can6_9", "can6_11"} << true;
    QTest::newRow("S not a number") << W::Security << "12G4" << QStringList{} << true;
    QTest::newRow("P stop") << W::Alarms << "1" << QStringList{"can7_0"} << true;
    // A number too long for the 32-bit word counts as no flags; its low 32 bits are not used.
    QTest::newRow("P nine digits") << W::Alarms << "1FFFFFFFF" << QStringList{} << true;
    // These are bits 6, 7, 23 and 29. They leave 28 of the 32 bits with a picture.
    QTest::newRow("P bits without pictures") << W::Alarms << "208000C0" << QStringList{} << true;
    QTest::newRow("WA bit 62") << W::Machinery << "4000000000000000" << QStringList{"can17_62"} << true;
    QTest::newRow("WA bit 63 has no picture") << W::Machinery << "8000000000000000" << QStringList{} << true;
    // The machinery word has 64 bits, so sixteen digits are the limit.
    QTest::newRow("WA seventeen digits") << W::Machinery << "14000000000000000" << QStringList{} << true;
}

void TestCanScanRules::logWordPictures()
{
    QFETCH(SecurityFlags::Word, word);
    QFETCH(QString, text);
    QFETCH(QStringList, on);
    QFETCH(bool, eventsSet);
    const QMap<QString, bool> pictures = SecurityFlags::pictures(word, text);
    QStringList lit;
    for (auto it = pictures.constBegin(); it != pictures.constEnd(); ++it) {
        if (it.value())
            lit.append(it.key());
    }
    // The map yields its keys in text order, in which can6_11 comes before can6_9, so the expected
    // list is sorted the same way.
    std::sort(on.begin(), on.end());
    QCOMPARE(lit, on);
    // One event picture stands for all of them: its key is in the map only when the word sets the
    // events. The other two words have none, so their eventsSet column is not read.
    if (word == SecurityFlags::Word::Security)
        QCOMPARE(pictures.contains(QStringLiteral("can6_16_1")), eventsSet);
}

// The grids hold every label once: 20, 28 and 55 of them, 103 in all.
void TestCanScanRules::logWordLayout()
{
    using W = SecurityFlags::Word;
    int total = 0;
    QSet<QString> names;
    for (W word : {W::Security, W::Alarms, W::Machinery}) {
        int inWord = 0;
        for (const QStringList &row : SecurityFlags::gridRows(word)) {
            QVERIFY(row.size() <= 15);
            inWord += row.size();
            for (const QString &name : row)
                names.insert(name);
        }
        // The five event pictures of the security word are on the grid but not among its flags, so
        // they are added: 15 + 5 = 20.
        const int expected = SecurityFlags::flags(word).size() + (word == W::Security ? 5 : 0);
        QCOMPARE(inWord, expected);
        total += inWord;
    }
    QCOMPARE(total, 103);
    // The set drops duplicates, so an equal size proves that no name is used twice, even across
    // two words.
    QCOMPARE(names.size(), 103);
    QCOMPARE(SecurityFlags::gridRows(W::Security).first().mid(0, 3), (QStringList{"can6_0", "can6_2", "can6_1"}));
}

void TestCanScanRules::schematicNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("shown");
    // The shown text loses its .pdf ending and has spaces for underscores.
    QTest::newRow("plain") << "Bus_Line_2018.pdf" << true << "Bus Line 2018";
    // The extension is accepted in either case, but only the lower-case one is cut from the shown
    // text.
    QTest::newRow("capital extension") << "B.PDF" << true << "B.PDF";
    QTest::newRow("hidden file") << ".x.pdf" << true << ".x";
    QTest::newRow("parent folder") << "../x.pdf" << false << "";
    QTest::newRow("folder part") << "sub/x.pdf" << false << "";
    QTest::newRow("backslash") << "a\\b.pdf" << false << "";
    QTest::newRow("desktop file") << "x.desktop" << false << "";
    QTest::newRow("pdf in the middle") << "x.pdf.sh" << false << "";
    // The name ends in .pdf and is still refused because of the control characters inside.
    QTest::newRow("line break") << "x\r\nDELE y.pdf" << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("dot dot") << ".." << false << "";
}

void TestCanScanRules::schematicNames()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, shown);
    QCOMPARE(CanSchematics::acceptedName(name), accepted);
    // For a refused name the shown column is only a filler and is not compared.
    if (accepted)
        QCOMPARE(CanSchematics::shownText(name), shown);
    QVERIFY(CanSchematics::looksLikePdf("%PDF-1.4\n"));
    QVERIFY(!CanSchematics::looksLikePdf("<html>"));
}

// This main creates a QCoreApplication, so the tests run without a display, but no QWidget may be
// created in them.
QTEST_GUILESS_MAIN(TestCanScanRules)
#include "tst_canscanrules.moc"
