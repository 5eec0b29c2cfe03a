/*
 * Feeds short fixed strings to the AnswerText helpers and to parseConfigGroup() and compares the
 * results exactly. The slots with a _data() partner run once for each row that partner adds, and
 * the others hold their cases inline. No state passes between the tests, so rows and slots can be
 * added or moved freely.
 */
#include "commands/answerdispatch.h"
#include "commands/answertext.h"

#include <QtTest>

// The text rules every answer handling relies on.
class TestAnswerText : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void fieldPairs();
    void removing();
    void matchAllEndsOnEmptyMatches();
    void configGroup_data();
    void configGroup();
};

void TestAnswerText::values_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");
    // Empty parts keep their place, so a value's position still tells which field it belongs to:
    // "a,,b," has three commas and gives four parts.
    QTest::newRow("empty parts kept") << "a,,b," << QStringList{"a", "", "b", ""};
    QTest::newRow("empty text") << "" << QStringList{""};
    QTest::newRow("one") << "x" << QStringList{"x"};
}

void TestAnswerText::values()
{
    QFETCH(QString, text);
    QFETCH(QStringList, parts);
    QCOMPARE(AnswerText::values(text), parts);
    // An index one past the end and a negative one both give an empty string, so callers can ask
    // for a field that a short answer lacks.
    QCOMPARE(AnswerText::part(parts, parts.size()), QString());
    QCOMPARE(AnswerText::part(parts, -1), QString());
}

void TestAnswerText::fieldPairs()
{
    // The names decide the length of the result: a missing value becomes an empty string and a
    // surplus value is dropped.
    QCOMPARE(AnswerText::fieldPairs({"min", "max"}, {"30"}), (QStringList{"min", "30", "max", ""}));
    QCOMPARE(AnswerText::fieldPairs({"min"}, {"30", "120"}), (QStringList{"min", "30"}));
    // The cut is made at the first equals sign, so "a=b=c" keeps "b=c", and a part without one is
    // taken whole.
    QCOMPARE(AnswerText::valuesOf({"min=30", "120", "a=b=c"}), (QStringList{"30", "120", "b=c"}));
}

void TestAnswerText::removing()
{
    QCOMPARE(AnswerText::removeText(QStringLiteral("period=1,Period=2"), QStringLiteral("PERIOD=")),
             QStringLiteral("1,2"));
    // Inside the brackets the bar is a literal character, so NAME must be followed by one blank,
    // bar or equals sign.
    const QRegularExpression name(QStringLiteral("NAME[\\s|=]"));
    QCOMPARE(AnswerText::removeFirstMatch(QStringLiteral("NAME=NAME=x"), name), QStringLiteral("NAME=x"));
    QCOMPARE(AnswerText::removeMatches(QStringLiteral("NAME=NAME x"), name), QStringLiteral("x"));
    QVERIFY(!AnswerText::matches(QStringLiteral("name=x"), name)); // patterns keep their case
    QVERIFY(AnswerText::contains(QStringLiteral("name=x"), QStringLiteral("NAME")));
    QCOMPARE(AnswerText::removeQuotes(AnswerText::removeBlanks(QStringLiteral("\"a b\" c"))), QStringLiteral("abc"));
}

// On "abc" the pattern x* matches emptily at positions 0, 1, 2 and 3, which gives the 4 expected
// below. A search that did not move on after an empty match would never return.
void TestAnswerText::matchAllEndsOnEmptyMatches()
{
    const auto items = AnswerText::matchAll(QStringLiteral("ow1=5 ow2=7"), QRegularExpression(QStringLiteral("ow\\d=(\\d*)")));
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(1).captured(1), QStringLiteral("7"));
    // A pattern that can match nothing still ends.
    QCOMPARE(AnswerText::matchAll(QStringLiteral("abc"), QRegularExpression(QStringLiteral("x*"))).size(), 4);
}

void TestAnswerText::configGroup_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("recognised");
    QTest::addColumn<QStringList>("pairs");
    QTest::newRow("names dropped") << "PERIOD min=30,max=120" << true << QStringList{"min", "30", "max", "120"};
    QTest::newRow("any case, equals") << "period=30" << true << QStringList{"min", "30", "max", ""};
    QTest::newRow("other answer") << "NAME=x" << false << QStringList{};
}

void TestAnswerText::configGroup()
{
    QFETCH(QString, answer);
    QFETCH(bool, recognised);
    QFETCH(QStringList, pairs);
    ConfigGroup row;
    row.keyword = QStringLiteral("PERIOD");
    row.group = QStringLiteral("period");
    row.fields = QStringList{QStringLiteral("min"), QStringLiteral("max")};
    // An answer under another keyword gives an empty optional, so the pairs are compared only
    // after a value is known to be there.
    const auto parsed = parseConfigGroup(row, answer);
    QCOMPARE(parsed.has_value(), recognised);
    if (parsed)
        QCOMPARE(*parsed, pairs);
}

QTEST_GUILESS_MAIN(TestAnswerText)
#include "tst_answertext.moc"
