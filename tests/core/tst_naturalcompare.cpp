/*
 * Pins the exact integers naturalCompare returns and the order naturalSort gives. Each table row
 * sends one pair through compare(), so a change that keeps the sign but alters the size of a
 * result still fails. The sort test then checks ties, empty input and that the argument list stays
 * as it was.
 */
#include "core/naturalcompare.h"

#include <QtTest>

class TestNaturalCompare : public QObject
{
    Q_OBJECT

private slots:
    void compare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("expected");

        const QString arabicThree(QChar(0x0663));
        QTest::newRow("1.10 vs 1.9") << "1.10" << "1.9" << 1;
        QTest::newRow("1.9 vs 1.10") << "1.9" << "1.10" << -1;
        // Two differing digit runs yield their numeric difference: 2 - 10 is -8 here, and 15 - 0
        // in the next row is 15.
        QTest::newRow("1.2 vs 1.10") << "1.2" << "1.10" << -8;
        QTest::newRow("2.15.9 vs 2.0.0") << "2.15.9" << "2.0.0" << 15;
        QTest::newRow("shorter first") << "1.2" << "1.2.1" << -1;
        QTest::newRow("equal") << "3.9.6" << "3.9.6" << 0;
        QTest::newRow("both empty") << "" << "" << 0;
        QTest::newRow("empty first") << "" << "1" << -1;
        QTest::newRow("abc vs abd") << "abc" << "abd" << -1;
        // Other characters yield only a sign: the codes 66 and 97 differ by 31, yet -1 is
        // expected.
        QTest::newRow("no case folding") << "B" << "a" << -1;
        QTest::newRow("digit before letter") << "a1" << "ab" << -1;
        QTest::newRow("digit before stop") << "1.2" << "1a" << -1;
        QTest::newRow("run read to its end") << "12" << "1" << 11;
        QTest::newRow("007 vs 7") << "007" << "7" << 1;
        // 007 against 7 gives 1 when both strings end there, but -1 once a letter follows.
        QTest::newRow("007x vs 7x") << "007x" << "7x" << -1;
        QTest::newRow("7 vs 07") << "7" << "07" << -1;
        QTest::newRow("07 vs 07x") << "07" << "07x" << -1;
        QTest::newRow("arabic-indic digit") << arabicThree << "3" << 0;
        // Neither run fits a 64-bit integer, so the differing last digits must not show.
        QTest::newRow("huge runs saturate")
            << "99999999999999999999999" << "99999999999999999999998" << 0;
    }

    void compare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(naturalCompare(a, b), expected);
    }

    void sortIsAscendingAndStable()
    {
        const QStringList input{"1.10", "1.9", "1.2.1", "1.2"};
        QCOMPARE(naturalSort(input), (QStringList{"1.2", "1.2.1", "1.9", "1.10"}));
        QCOMPARE(input.first(), QStringLiteral("1.10")); // caller's list untouched
        QCOMPARE(naturalSort({}), QStringList());
        // "7" and the Arabic-Indic seven compare equal and keep their order.
        const QString arabicSeven(QChar(0x0667));
        QCOMPARE(naturalSort({"8", arabicSeven, "7"}), (QStringList{arabicSeven, "7", "8"}));
        QCOMPARE(naturalSort({"1.0.1", "0.0.0", "0.0.1"}).first(), QStringLiteral("0.0.0"));
    }
};

QTEST_GUILESS_MAIN(TestNaturalCompare)
#include "tst_naturalcompare.moc"
