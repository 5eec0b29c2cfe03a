/*
 * Checks the command table behind CommandIds from three sides: the table as a whole (row count,
 * number order, kinds), chosen rows against literal values, and the links between read and write
 * rows. The rows and pairing tests take their data from the matching _data slots, which Qt Test
 * runs first. No state is shared between the tests, so their order does not matter. The totals are
 * written out as numbers, so adding or removing a command means changing them here as well.
 */
#include "commands/commandid.h"

#include <QSet>
#include <QtTest>

class TestCommandId : public QObject
{
    Q_OBJECT

private slots:
    void tableIsComplete();
    void kindCounts();
    void rows_data();
    void rows();
    void pairing_data();
    void pairing();
    void sharedWrites();
    void lookups();
};

void TestCommandId::tableIsComplete()
{
    const auto &table = CommandIds::table();
    QCOMPARE(table.size(), 377);

    QSet<quint16> numbers;
    QSet<QString> names;
    quint16 previous = 0;
    int tracker = 0, files = 0;
    for (int i = 0; i < table.size(); ++i) {
        const CommandInfo &row = table.at(i);
        QVERIFY2(!numbers.contains(row.id), row.name);
        numbers.insert(row.id);
        names.insert(QLatin1String(row.name));
        // The first row is CMD_NONE with number 0, which is not greater than the initial previous
        // of 0, so the order check starts at the second row.
        if (i > 0)
            QVERIFY2(row.id > previous, row.name); // ascending, for lookups
        previous = row.id;
        if (row.id >= 1 && row.id <= 520)
            ++tracker;
        if (row.id >= 5500 && row.id <= 5522)
            ++files;
        QVERIFY2(QByteArray(row.name).startsWith("CMD_"), row.name);
    }
    // Names are gathered without a check in the loop: two rows sharing one would leave 376 entries
    // in the set.
    QCOMPARE(names.size(), 377);
    QCOMPARE(tracker, 354);
    QCOMPARE(files, 20);
    QVERIFY(numbers.contains(CMD_BATCH_CONFIG_READ) && numbers.contains(CMD_BATCH_STATUS_READ));
    // The range 5500 to 5522 has 23 numbers and 20 rows; 5505, 5507 and 5508 are its three gaps.
    // 521 lies just past the last tracker number.
    for (quint16 unused : {5505, 5507, 5508, 8, 520 + 1})
        QVERIFY(!numbers.contains(unused));
}

void TestCommandId::kindCounts()
{
    QMap<CommandKind, int> counts;
    for (const CommandInfo &row : CommandIds::table())
        ++counts[row.kind];
    // 209 + 134 + 33 + 1 = 377, the whole table, so a row that changes its kind shifts two of
    // these counts.
    QCOMPARE(counts.value(CommandKind::Read), 209);
    QCOMPARE(counts.value(CommandKind::Write), 134);
    QCOMPARE(counts.value(CommandKind::Exec), 33);
    QCOMPARE(counts.value(CommandKind::None), 1);
}

void TestCommandId::rows_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("kind");

    QTest::newRow("none") << 0 << "CMD_NONE" << "" << int(CommandKind::None);
    QTest::newRow("who") << 206 << "CMD_WHO_READ" << "WHO" << int(CommandKind::Read);
    QTest::newRow("reload") << 34 << "CMD_RELOAD_EXEC" << "RELOAD" << int(CommandKind::Exec);
    // The keyword need not follow from the name, so it has a column of its own. It can also hold
    // several words joined by | or, as in CANMODE, the start of the arguments.
    QTest::newRow("auth") << 49 << "CMD_AUTH_EXEC" << "USB" << int(CommandKind::Exec);
    QTest::newRow("pin") << 48 << "CMD_PIN_WRITE" << "PIN" << int(CommandKind::Write);
    QTest::newRow("canfilter write") << 333 << "CMD_CANFILTER_WRITE" << "CANFILTER" << int(CommandKind::Write);
    QTest::newRow("extra info") << 351 << "CMD_EXTRA_INFO_READ" << "NAVMODULE|GSMMODULE|ICCID|IMSI|NETMON|LLSREPORT"
                                << int(CommandKind::Read);
    QTest::newRow("canlog syslog") << 454 << "CMD_SYSLOG_CANLOG_EXEC"
                                   << "SYSLOG LEVEL=ALL,F|SYSLOG LEVEL=CAN,D|SYSLOG TARGET=USB" << int(CommandKind::Exec);
    QTest::newRow("current can mode") << 467 << "CMD_CANMODE_CURRENT_WRITE" << "CANMODE L:1," << int(CommandKind::Write);
    QTest::newRow("last tracker id") << 520 << "CMD_EXBASEMASK_WRITE" << "EXBASEMASK" << int(CommandKind::Write);
    QTest::newRow("batch") << 1000 << "CMD_BATCH_CONFIG_READ" << "" << int(CommandKind::Read);
    QTest::newRow("rddir list") << 5517 << "CMD_RDDIR_LIST_READ" << "RDDIR" << int(CommandKind::Read);
    QTest::newRow("fs login") << 5509 << "CMD_FSLOGIN_EXEC" << "FsLogin" << int(CommandKind::Exec);
    QTest::newRow("fw header") << 5522 << "CMD_RDFILE_FW_HEADER_READ" << "RdFile" << int(CommandKind::Read);
}

void TestCommandId::rows()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, keyword);
    QFETCH(int, kind);
    const CommandInfo *row = CommandIds::find(quint16(id));
    QVERIFY(row);
    QCOMPARE(int(row->id), id);
    QCOMPARE(QString::fromLatin1(row->name), name);
    QCOMPARE(QString::fromLatin1(row->keyword), keyword);
    QCOMPARE(int(row->kind), kind);
    QCOMPARE(CommandIds::name(quint16(id)), name);
}

void TestCommandId::pairing_data()
{
    QTest::addColumn<int>("readId");
    QTest::addColumn<int>("writeId");

    // Pairs differ by 100, by one either way, or share one write.
    QTest::newRow("NAME") << int(CMD_NAME_READ) << int(CMD_NAME_WRITE);
    QTest::newRow("INSTATIC") << int(CMD_INSTATIC_READ) << int(CMD_INSTATIC_WRITE);
    QTest::newRow("LLS485") << 157 << 57;
    QTest::newRow("SIMMODE") << 203 << 204;
    QTest::newRow("CANFILTERS") << 332 << 333;
    QTest::newRow("EXBASEMASK") << 519 << 520;
    QTest::newRow("ROAMING0") << 208 << 207;
    QTest::newRow("UPDATE STATUS") << 514 << 513;
    QTest::newRow("SETLIM1") << 283 << 125;
    QTest::newRow("IOFUELLIM4") << 447 << 338;
    QTest::newRow("OUTSCENARIO2") << 480 << 477;
    QTest::newRow("WIFISSID3") << 499 << 495;
}

void TestCommandId::pairing()
{
    QFETCH(int, readId);
    QFETCH(int, writeId);
    const CommandInfo *read = CommandIds::find(quint16(readId));
    const CommandInfo *write = CommandIds::find(quint16(writeId));
    QVERIFY(read && write);
    QCOMPARE(read->kind, CommandKind::Read);
    QCOMPARE(write->kind, CommandKind::Write);
    // The read row names its one write, while the write side answers with a list, because several
    // reads can share it.
    QCOMPARE(int(read->pairedId), writeId);
    QVERIFY(CommandIds::readsOfWrite(write->id).contains(read->id));
}

void TestCommandId::sharedWrites()
{
    QCOMPARE(CommandIds::readsOfWrite(CMD_SETLIM_WRITE),
             (QVector<CommandId>{CMD_SETLIM0_READ, CMD_SETLIM1_READ, CMD_SETLIM2_READ}));
    // A write row has room for one pairedId; with three reads it holds the first, so the full set
    // comes from readsOfWrite().
    QCOMPARE(CommandIds::find(CMD_SETLIM_WRITE)->pairedId, CMD_SETLIM0_READ);
    QCOMPARE(CommandIds::readsOfWrite(CMD_WIFISSID_WRITE).size(), 4);
    QCOMPARE(CommandIds::readsOfWrite(CMD_IOFUELLIM_WRITE).size(), 5);
    // The output write has an answer handling of its own; reads without a write name none.
    QCOMPARE(CommandIds::find(CMD_OUTPUT_WRITE)->pairedId, CMD_NONE);
    QCOMPARE(CommandIds::find(CMD_WHO_READ)->pairedId, CMD_NONE);
    QVERIFY(CommandIds::readsOfWrite(CMD_NAME_READ).isEmpty());

    // Every pairing points at a row of the opposite kind.
    int pairedReads = 0;
    for (const CommandInfo &row : CommandIds::table()) {
        // CMD_NONE has a row of its own, so find() would succeed for it and its kind None would
        // pass the check below. Without this skip the reads that have no write would be counted
        // too, giving 209 instead of 130.
        if (row.pairedId == CMD_NONE)
            continue;
        const CommandInfo *other = CommandIds::find(row.pairedId);
        QVERIFY2(other, row.name);
        QVERIFY2(other->kind != row.kind, row.name);
        if (row.kind == CommandKind::Read)
            ++pairedReads;
    }
    QCOMPARE(pairedReads, 130);
}

void TestCommandId::lookups()
{
    QVERIFY(!CommandIds::find(8));
    QVERIFY(!CommandIds::find(5505));
    QVERIFY(!CommandIds::find(65535));
    // An unknown number is named by its decimal digits, while find() returns null for it.
    QCOMPARE(CommandIds::name(8), QStringLiteral("8"));
    QCOMPARE(CommandIds::findByName(QStringLiteral("CMD_TSTFILE_READ"))->id, CMD_TSTFILE_READ);
    QVERIFY(!CommandIds::findByName(QStringLiteral("CMD_NOTHING")));
}

QTEST_APPLESS_MAIN(TestCommandId)
#include "tst_commandid.moc"
