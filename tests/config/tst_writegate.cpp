#include "config/writegate.h"

#include <QtTest>

Q_DECLARE_METATYPE(WriteGate::Verdict)

class TestWriteGate : public QObject
{
    Q_OBJECT

private slots:
    void decide_data()
    {
        QTest::addColumn<bool>("firmware");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("problem");
        QTest::addColumn<WriteGate::Verdict>("verdict");

        using V = WriteGate::Verdict;
        QTest::newRow("changes") << true << false << "7" << false << V::Go;
        QTest::newRow("only another CAN program") << true << true << "9" << false << V::Go;
        QTest::newRow("nothing") << true << true << "7" << false << V::NothingToWrite;
        QTest::newRow("unsupported firmware first") << false << false << "7" << true << V::UnsupportedFirmware;
        QTest::newRow("a group that cannot be sent") << true << false << "7" << true << V::CannotBeSent;
    }

    void decide()
    {
        QFETCH(bool, firmware);
        QFETCH(bool, empty);
        QFETCH(QString, chosen);
        QFETCH(bool, problem);
        QFETCH(WriteGate::Verdict, verdict);

        WriteGate::Input input;
        input.firmwareSupported = firmware;
        input.changedSetEmpty = empty;
        input.chosenCanProgram = chosen;
        input.readCanProgram = QStringLiteral("7");
        if (problem)
            input.problems = {{"server_params", "ip", ChangedSetProblem::Reason::Separator}};
        QCOMPARE(WriteGate::decide(input), verdict);
    }
};

QTEST_GUILESS_MAIN(TestWriteGate)
#include "tst_writegate.moc"
