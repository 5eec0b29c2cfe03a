/*
 * Runs WriteGate::decide over a small table and compares its verdict with the expected one. Each
 * row of decide_data() gives four flags, and decide() turns them into a WriteGate::Input, so the
 * rows also pin which condition wins when several hold.
 */
#include "config/writegate.h"

#include <QtTest>

// The verdict column is stored as a QVariant, which needs the enum registered as a metatype.
Q_DECLARE_METATYPE(WriteGate::Verdict)

class TestWriteGate : public QObject
{
    Q_OBJECT

private slots:
    void decide_data()
    {
        QTest::addColumn<bool>("firmware");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("upload");
        QTest::addColumn<bool>("problem");
        QTest::addColumn<WriteGate::Verdict>("verdict");

        using V = WriteGate::Verdict;
        QTest::newRow("changes") << true << false << false << false << V::Go;
        QTest::newRow("only another CAN program") << true << true << true << false << V::Go;
        QTest::newRow("nothing") << true << true << false << false << V::NothingToWrite;
        // Firmware support and a problem both count against this write, and the firmware verdict
        // must win.
        QTest::newRow("unsupported firmware first") << false << false << false << true << V::UnsupportedFirmware;
        QTest::newRow("a group that cannot be sent") << true << false << false << true << V::CannotBeSent;
    }

    void decide()
    {
        QFETCH(bool, firmware);
        QFETCH(bool, empty);
        QFETCH(bool, upload);
        QFETCH(bool, problem);
        QFETCH(WriteGate::Verdict, verdict);

        WriteGate::Input input;
        input.firmwareSupported = firmware;
        input.changedSetEmpty = empty;
        input.canProgramUpload = upload;
        if (problem)
            input.problems = {{"server_params", "ip", ChangedSetProblem::Reason::Separator}};
        QCOMPARE(WriteGate::decide(input), verdict);
    }
};

QTEST_GUILESS_MAIN(TestWriteGate)
#include "tst_writegate.moc"
