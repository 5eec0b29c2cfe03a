#include "answerfuzz.h"

#include "commands/commandid.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QtTest>

// The fuzz body over a fixed corpus of hostile answers, under every id that
// has a handling, in read mode, write mode and during a read walk. It passes
// when nothing crashes (run it under the sanitizer build to see more).

namespace {

QVector<QByteArray> hostileAnswers()
{
    return {
        QByteArray(),
        QByteArray(100000, 'A'),
        QByteArray(20000, ','),
        QByteArray(1000, '='),
        QByteArray("\xff\xfe\x80\xc0\xc1\xf5\xed\xa0\x80", 9),
        QByteArray("\x00\x01\x02,=\x00", 6),
        QByteArray("| | |*"),
    };
}

// The same shapes behind the keyword the id's request starts with, so that
// the handling takes them for its own answer.
QVector<QByteArray> keyedAnswers(quint16 id)
{
    const CommandInfo *info = CommandIds::find(id);
    if (!info || !info->keyword)
        return {};
    const QByteArray keyword = QByteArray(info->keyword).split(' ').value(0);
    return {
        keyword,
        keyword + '=',
        keyword + ' ',
        keyword + '=' + QByteArray(5000, ','),
        keyword + '=' + QByteArray(500, '='),
        keyword + "=\xff\xfe,\x80=\xc0",
        keyword + "=1" + QByteArray(" 1=", 3).repeated(200),
        keyword.toLower() + "=-1,,(,),:,;",
    };
}

} // namespace

class TestAnswerCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyIdSurvivesHostileAnswers_data();
    void everyIdSurvivesHostileAnswers();
};

void TestAnswerCorpus::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false\n*.info=false"));
}

void TestAnswerCorpus::everyIdSurvivesHostileAnswers_data()
{
    QTest::addColumn<bool>("writeMode");
    QTest::addColumn<bool>("readWalk");
    QTest::newRow("read") << false << false;
    QTest::newRow("write") << true << false;
    QTest::newRow("read walk") << false << true;
}

void TestAnswerCorpus::everyIdSurvivesHostileAnswers()
{
    QFETCH(bool, writeMode);
    QFETCH(bool, readWalk);

    const QVector<quint16> &ids = AnswerFuzz::pendingIds();
    QVERIFY(ids.size() > 1);
    const QVector<QByteArray> hostile = hostileAnswers();
    for (quint16 id : ids) {
        AnswerFuzz::Setup setup{id, writeMode, readWalk};
        for (const QByteArray &answer : hostile)
            AnswerFuzz::feed(setup, {answer});
        // A keyed answer, then the same hostile shapes as the next lines.
        for (const QByteArray &answer : keyedAnswers(id))
            AnswerFuzz::feed(setup, QVector<QByteArray>{answer} + hostile);
    }
}

QTEST_MAIN(TestAnswerCorpus)
#include "tst_answercorpus.moc"
