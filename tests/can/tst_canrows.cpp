/*
 * Checks the text rules behind the CAN filter and pusher tables, from a typed cell to the command
 * line, with no link or tracker involved. CanFilterRules and CanPusherRows limit and check cells,
 * lay a row out as key and value pairs, and compare it with another row in two ways: as text for
 * edits, and more loosely for the tracker's echo. CanCommands then joins rows into one line and
 * finds a field that must not be sent. The tests share no state, so their order does not matter.
 */
#include "commands/cancommands.h"
#include "can/canfilterrules.h"
#include "can/canpusherrows.h"

#include <QtTest>

namespace {

// Cells stay text, as typed, so a test can pass half-typed or empty values. Leaving out the
// formula and name gives empty fields, which still keep their commas in the line.
can_flt_t filter(const QString &id, const QString &offset, const QString &size, const QString &type,
                 const QString &formula = QString(), const QString &name = QString())
{
    can_flt_t f;
    f.id = id;
    f.offset = offset;
    f.size = size;
    f.type = type;
    f.formula = formula;
    f.name = name;
    return f;
}

// Takes at most eight bytes and ignores the rest of the list. The number of bytes is independent
// of dlc, which lets a test fill more cells than the length covers.
can_push_t pusher(const QString &period, const QString &id, const QString &ext, const QString &rtr,
                  const QString &dlc, const QStringList &bytes)
{
    can_push_t p;
    p.period = period;
    p.id = id;
    p.ext = ext;
    p.rtr = rtr;
    p.dlc = dlc;
    for (int k = 0; k < bytes.size() && k < 8; ++k)
        p.bytes[k] = bytes.at(k);
    return p;
}

} // namespace

// The rows of the CAN filter and pusher tables and the lines they go out as.
class TestCanRows : public QObject
{
    Q_OBJECT

private slots:
    // Offsets are limited to 63 and lengths to 32, and the type is then judged on the limited
    // values. In these rows types 2, 3, 6 and 7 need both offset and length to be multiples of 8:
    // offset 4 or 12 fails, and so does length 4 at offset 8. Types 0, 4 and 5 accept values off
    // the byte.
    void filterClampsAndTypes_data()
    {
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("clampedOffset");
        QTest::addColumn<QString>("clampedSize");
        QTest::addColumn<bool>("fits");
        QTest::newRow("offset above 63") << "69" << "8" << 0 << "63" << "8" << true;
        QTest::newRow("length above 32") << "0" << "45" << 0 << "0" << "32" << true;
        QTest::newRow("limits kept") << "63" << "32" << 0 << "63" << "32" << true;
        QTest::newRow("little endian off the byte") << "4" << "8" << 2 << "4" << "8" << false;
        QTest::newRow("type 3") << "8" << "4" << 3 << "8" << "4" << false;
        QTest::newRow("type 6") << "4" << "8" << 6 << "4" << "8" << false;
        QTest::newRow("type 7") << "12" << "16" << 7 << "12" << "16" << false;
        QTest::newRow("type 4 needs no bytes") << "4" << "8" << 4 << "4" << "8" << true;
        QTest::newRow("type 5 needs no bytes") << "4" << "8" << 5 << "4" << "8" << true;
        QTest::newRow("little endian on bytes") << "16" << "8" << 2 << "16" << "8" << true;
        // Empty text is left empty by the limits rather than turned into "0". For the type it
        // counts as 0, a multiple of 8, so even type 7 fits.
        QTest::newRow("empty counts as 0") << "" << "" << 7 << "" << "" << true;
    }

    void filterClampsAndTypes()
    {
        QFETCH(QString, offset);
        QFETCH(QString, size);
        QFETCH(int, type);
        QFETCH(QString, clampedOffset);
        QFETCH(QString, clampedSize);
        QFETCH(bool, fits);
        QCOMPARE(CanFilterRules::clampOffset(offset), clampedOffset);
        QCOMPARE(CanFilterRules::clampSize(size), clampedSize);
        // The expected texts are passed here, which is sound because the two checks above have
        // already shown that the limits produce exactly them.
        QCOMPARE(CanFilterRules::typeFits(type, clampedOffset, clampedSize), fits);
    }

    // An empty description is allowed, while Cyrillic letters, an underscore and an 11-letter name
    // are not. An identifier needs at least one digit after 0x, and nine digits are too many.
    void filterCellRules()
    {
        using namespace CanFilterRules;
        QVERIFY(validDescription(QStringLiteral("Speed1")));
        QVERIFY(validDescription(QString()));
        QVERIFY(!validDescription(QStringLiteral("Скорость")));
        QVERIFY(!validDescription(QStringLiteral("A_B")));
        QVERIFY(!validDescription(QStringLiteral("ABCDEFGHIJK")));
        QVERIFY(validFormula(QStringLiteral("X*0.5+(2)%")));
        QVERIFY(!validFormula(QStringLiteral("1|RELOAD")));
        QVERIFY(!validFormula(QStringLiteral("x*0.5+1-2/3^2")));
        QVERIFY(validId(QStringLiteral("0x7e8")));
        QVERIFY(!validId(QStringLiteral("0x")));
        QVERIFY(!validId(QStringLiteral("0x123456789")));
        QCOMPARE(groupName(31), QStringLiteral("canFilterParams_31"));
        // The result is a flat list in which each key is followed by its value. The row's name
        // field is stored under the key "description".
        QCOMPARE(groupFields(filter("0x1", "0", "8", "1", "X", "Rpm")),
                 (QStringList{"id", "0x1", "offset", "0", "size", "8", "type", "1", "formula", "X",
                              "description", "Rpm"}));
        // An entry is a label and a type number joined by a colon. The number is not the position
        // in the list: the second entry, at index 1, has type 2, so code that takes an index for a
        // type would pick the wrong one.
        const QVector<TypeEntry> types = typeEntries({"Беззнаковое целое:0", "Little endian:2"});
        QCOMPARE(types.size(), 2);
        QCOMPARE(types.at(1).text, QStringLiteral("Little endian"));
        QCOMPARE(types.at(1).type, 2);
    }

    // The edit compares text; the tracker's echo pads the identifier to
    // eight digits, so the echo compares it by value.
    void filterComparisons_data()
    {
        // An identical row satisfies both comparisons. Padding breaks only the text one, and a
        // difference in the offset or name breaks both, so confirmation is loose about the
        // identifier's form and nothing else tried here.
        QTest::addColumn<can_flt_t>("row");
        QTest::addColumn<can_flt_t>("other");
        QTest::addColumn<bool>("same");
        QTest::addColumn<bool>("confirmed");
        const can_flt_t row = filter("0x7e8", "8", "16", "1", "X*2", "Rpm");
        QTest::newRow("padded echo") << row << filter("0x000007E8", "8", "16", "1", "X*2", "Rpm") << false << true;
        QTest::newRow("identical") << row << row << true << true;
        QTest::newRow("other identifier") << row << filter("0x000007E9", "8", "16", "1", "X*2", "Rpm") << false
                                          << false;
        QTest::newRow("other offset") << row << filter("0x7e8", "0", "16", "1", "X*2", "Rpm") << false << false;
        QTest::newRow("other name") << row << filter("0x7e8", "8", "16", "1", "X*2", "Spd") << false << false;
        // A bare 0x has no value. If a failed conversion were taken as 0, it would match the
        // echoed 0x00000000 and confirm an unfinished row.
        QTest::newRow("half-typed identifier") << filter("0x", "8", "16", "1") << filter("0x00000000", "8", "16", "1")
                                               << false << false;
    }

    void filterComparisons()
    {
        QFETCH(can_flt_t, row);
        QFETCH(can_flt_t, other);
        QFETCH(bool, same);
        QFETCH(bool, confirmed);
        QCOMPARE(CanFilterRules::sameAsRunning(row, other), same);
        QCOMPARE(CanFilterRules::confirmedBy(row, other), confirmed);
    }

    // Writing closes gaps but reading does not. Cells 0x01, empty, 0x03 are stored as
    // "0x01,0x03,", so 0x03 comes back as byte 1. A stored text that does hold an empty place
    // keeps its positions: in "0x01,,0x03," byte 1 is empty and byte 2 is 0x03. An index past the
    // end gives empty text.
    void pusherGroupAndBytes()
    {
        const can_push_t row = pusher("100", "0x123", "0", "0", "3", {"0x01", "", "0x03"});
        QCOMPARE(CanPusherRows::dataText(row), QStringLiteral("0x01,0x03,"));
        // The length stays 3 although two bytes are left in the data, since it is stored as typed
        // and not counted from the cells. The key is spelled "lenght", and stored rows are found
        // by that exact spelling.
        QCOMPARE(CanPusherRows::groupFields(row),
                 (QStringList{"period", "100", "id", "0x123", "ext", "0", "rtr", "0", "lenght", "3", "data",
                              "0x01,0x03,"}));
        QCOMPARE(CanPusherRows::dataText(can_push_t()), QString());
        QCOMPARE(CanPusherRows::storedByte(QStringLiteral("0x01,,0x03,"), 1), QString());
        QCOMPARE(CanPusherRows::storedByte(QStringLiteral("0x01,,0x03,"), 2), QStringLiteral("0x03"));
        QCOMPARE(CanPusherRows::storedByte(QStringLiteral("0x01,"), 7), QString());
        QCOMPARE(CanPusherRows::groupName(15), QStringLiteral("can_pusher_15"));
    }

    // Confirmation treats the parts of a pusher differently. Bytes are compared by value, so 0x1
    // matches 0x01, but the identifier is compared as text, so 0x123 does not match 0x0123. This
    // is unlike filters, whose identifiers are compared by value.
    void pusherComparisons_data()
    {
        QTest::addColumn<can_push_t>("row");
        QTest::addColumn<can_push_t>("other");
        QTest::addColumn<bool>("same");
        QTest::addColumn<bool>("confirmed");
        const can_push_t row = pusher("100", "0x123", "0", "0", "2", {"0x1", "0xFF"});
        QTest::newRow("byte echoed with two digits")
            << row << pusher("100", "0x123", "0", "0", "2", {"0x01", "0xFF"}) << false << true;
        QTest::newRow("identical") << row << row << true << true;
        QTest::newRow("other period") << row << pusher("200", "0x123", "0", "0", "2", {"0x1", "0xFF"}) << false
                                      << false;
        QTest::newRow("id compared as text") << row << pusher("100", "0x0123", "0", "0", "2", {"0x1", "0xFF"})
                                             << false << false;
        QTest::newRow("other byte") << row << pusher("100", "0x123", "0", "0", "2", {"0x1", "0xFE"}) << false
                                    << false;
        // With length 1 the first byte is sent although its cell is empty, and an echo of 0x0
        // confirms it. As text the two rows still differ.
        QTest::newRow("empty byte reads 0") << pusher("1", "0x1", "0", "0", "1", {"", ""})
                                            << pusher("1", "0x1", "0", "0", "1", {"0x0"}) << false << true;
        // Only the first `length` bytes are sent, so only they come back.
        QTest::newRow("bytes beyond the length") << pusher("1", "0x1", "0", "0", "1", {"0x7", "0x5"})
                                                 << pusher("1", "0x1", "0", "0", "1", {"0x07"}) << false << true;
    }

    void pusherComparisons()
    {
        QFETCH(can_push_t, row);
        QFETCH(can_push_t, other);
        QFETCH(bool, same);
        QFETCH(bool, confirmed);
        QCOMPARE(CanPusherRows::sameAsRunning(row, other), same);
        QCOMPARE(CanPusherRows::confirmedBy(row, other), confirmed);
    }

    // Complete means that no cell is half-typed or out of range, not that the row is filled in: a
    // row with nothing in it passes. A cell with text must be right as a whole, so 0x1G fails on
    // its tail although it begins like a byte.
    void pusherCompleteness_data()
    {
        QTest::addColumn<can_push_t>("row");
        QTest::addColumn<bool>("complete");
        QTest::newRow("full row") << pusher("100", "0x123", "0", "0", "2", {"0x01", "0xFF"}) << true;
        QTest::newRow("empty row") << can_push_t() << true;
        QTest::newRow("half-typed byte") << pusher("100", "0x123", "0", "0", "2", {"0x"}) << false;
        QTest::newRow("byte with a tail") << pusher("100", "0x123", "0", "0", "1", {"0x1G"}) << false;
        QTest::newRow("half-typed id") << pusher("100", "0x", "0", "0", "0", {}) << false;
        QTest::newRow("letters in the period") << pusher("1a", "0x1", "0", "0", "0", {}) << false;
        QTest::newRow("rtr 2") << pusher("1", "0x1", "0", "2", "0", {}) << false;
        QTest::newRow("length 9") << pusher("1", "0x1", "0", "0", "9", {}) << false;
    }

    void pusherCompleteness()
    {
        QFETCH(can_push_t, row);
        QFETCH(bool, complete);
        QCOMPARE(CanPusherRows::complete(row), complete);
    }

    // Every field is followed by a comma, the last one too, and several commands are joined by "|"
    // with none at the end. Rows go out in the order of their numbers, whatever the order of
    // insertion.
    void lines()
    {
        can_params_t mode;
        mode.mode = QStringLiteral("1");
        mode.baud = QStringLiteral("250000");
        mode.active = QStringLiteral("0");
        QCOMPARE(CanCommands::modeLine(0, mode), QStringLiteral("CANMODE L:1,1,250000,0,"));
        QCOMPARE(CanCommands::modeLine(1, mode), QStringLiteral("CANMODE1 L:1,1,250000,0,"));

        CanFilterMap filters;
        filters.insert(3, filter("0x7e8", "8", "16", "1"));
        filters.insert(0, filter("0x1", "0", "8", "0", "X*2", "Rpm"));
        // Filter 3 has no formula or name, yet its line ends in "1,,,": the empty fields keep
        // their places, so a value is never read as its neighbour.
        QCOMPARE(CanCommands::filterLine(filters),
                 QStringLiteral("CANFILTER0 L:1,0x1,0,8,0,X*2,Rpm,|CANFILTER3 L:1,0x7e8,8,16,1,,,"));

        // The length, not the filled cells, decides which bytes are sent. Pusher 3 has length 2
        // and drops its third byte 0x33, pusher 5 has length 0 and sends none, and pusher 7 has no
        // length, so it sends an empty field and no bytes.
        CanPusherMap pushers;
        pushers.insert(5, pusher("10", "0x5", "1", "0", "0", {"0x01"}));
        pushers.insert(3, pusher("100", "0x123", "0", "0", "2", {"0x01", "0xFF", "0x33"}));
        pushers.insert(7, pusher("10", "0x7", "0", "0", "", {"0x01"}));
        QCOMPARE(CanCommands::pusherLine(pushers),
                 QStringLiteral("CANPUSH3 L:1,100,0x123,0,0,2,0x01,0xFF,|CANPUSH5 L:1,10,0x5,1,0,0,|"
                                "CANPUSH7 L:1,10,0x7,0,0,,"));

        QCOMPARE(CanCommands::baseProgramLine(12), QStringLiteral("BASECONFIG L:1,12"));
        QCOMPARE(CanCommands::resetLine(CanCommands::Reset::Pusher), QStringLiteral("CANRESET PUSHER"));
        QCOMPARE(CanCommands::resetLine(CanCommands::Reset::All), QStringLiteral("CANRESET ALL"));
        // The seconds (42 here) are left out and the hour is padded to 08, so two logs started
        // within the same minute get the same name.
        QCOMPARE(CanCommands::logFileName(QDateTime(QDate(2026, 12, 16), QTime(8, 5, 42))),
                 QStringLiteral("can_log_16.12.2026_08-05.log"));
    }

    // The result is the offending text itself, or a null string when no field is refused, so
    // callers have to test isNull(). Inserting under key 1 again replaces the earlier filter,
    // which leaves one row to judge at a time.
    void unsafeFields()
    {
        CanFilterMap filters;
        filters.insert(1, filter("0x1", "0", "8", "0", "1|RELOAD"));
        QCOMPARE(CanCommands::unsafeField(filters), QStringLiteral("1|RELOAD"));
        // A comma would shift the fields: the tracker would read X as the formula and 1 as the
        // name.
        filters.insert(1, filter("0x1", "0", "8", "0", "X,1"));
        QCOMPARE(CanCommands::unsafeField(filters), QStringLiteral("X,1"));
        filters.insert(1, filter("0x1", "0", "8", "0", "X"));
        QVERIFY(CanCommands::unsafeField(filters).isNull());

        CanPusherMap pushers;
        // A line end inside a byte would finish the command early and leave RELOAD as a line of
        // its own; a lone \n in the baud below is refused too.
        pushers.insert(0, pusher("1", "0x1", "0", "0", "1", {"0x1\r\nRELOAD"}));
        QVERIFY(!CanCommands::unsafeField(pushers).isNull());
        can_params_t mode;
        mode.baud = QStringLiteral("250000\nRELOAD");
        QVERIFY(!CanCommands::unsafeField(mode).isNull());
    }
};


QTEST_GUILESS_MAIN(TestCanRows)
#include "tst_canrows.moc"
