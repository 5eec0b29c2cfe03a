/*
 * Crosses each command id from five answer handler tables with a list of malformed texts, in read
 * mode and in write mode. The ids are taken from the tables themselves, so a new row in one of
 * them is tested without a change here. Each pair gets its own rig, which keeps the state left by
 * one answer away from the next.
 */
#include "answertables.h"

#include "commands/answerdispatch.h"

#include <QLoggingCategory>

// Whatever the tracker sends under any request of these areas, the link neither
// crashes nor sends more than one line, and the read copy holds only groups of
// text values.

namespace {

QStringList nastyAnswers()
{
    const QString keywords = QStringLiteral(
        "RS485=,LLS485=,LLSBLE=,LLSBLE12=,LLSFILTERS=,LLSDETECTORS=,SMOOTH=,S485:,SETRFID=,MDBPARAMS=,MDBPARAM7=,"
        "MDBPARAM99999999999=,MDB ,TACHO=,TACHOGETDDD=,CAMSNAPSHOT=,ECO ,ECOCONFIG=,IQFREEZE ,FMS ,BLESCAN=,"
        "BLESENS=,BLEID=,BLEIDLISTEN2=");
    // Covers empty input, 5000 commas that split into 5001 empty fields, all keywords in one line,
    // numbers too large for 32 or 64 bits, and text outside ASCII.
    QStringList answers = {
        QString(),
        QStringLiteral(","),
        QStringLiteral("=,=,=,="),
        QString(5000, QLatin1Char(',')),
        QStringLiteral("1,2,3,4,").repeated(500),
        keywords,
        QStringLiteral("P99999999999=1,F7=99999999999999999999,T0=-.5,ID9=1,DST9=2,t=,st1=,ut=,FL=,Card1="),
        QStringLiteral("\xD0\x9F\xD1\x80\xD0\xB8 \xF0\x9F\x98\x80 \"\"\" :::"),
    };
    // Each keyword is tried bare, with a dash and with empty fields, for example "SMOOTH=",
    // "SMOOTH=-" and "SMOOTH=,,,,,".
    for (const QString &keyword : keywords.split(QLatin1Char(','))) {
        answers.append(keyword);
        answers.append(keyword + QStringLiteral("-"));
        answers.append(keyword + QStringLiteral(",,,,,"));
    }
    return answers;
}

QList<quint16> areaIds()
{
    QList<quint16> ids;
    for (const AnswerHandlerTable *table : {&serialAnswerHandlers(), &rfidTachoAnswerHandlers(),
                                            &cameraAnswerHandlers(), &vehicleAnswerHandlers(), &bleAnswerHandlers()}) {
        for (const AnswerHandlerRow &row : *table)
            ids.append(QList<quint16>(row.ids.begin(), row.ids.end()));
    }
    return ids;
}

// An empty copy passes, because an answer may be dropped without storing anything.
bool onlyTextGroups(const QJsonObject &copy)
{
    for (const QJsonValue &group : copy) {
        if (!group.isObject())
            return false;
        for (const QJsonValue &value : group.toObject())
            if (!value.isString())
                return false;
    }
    return true;
}

} // namespace

class TestGarbledAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void garbledAnswers_data();
    void garbledAnswers();
};

void TestGarbledAnswers::initTestCase()
{
    // Thousands of answers: the link's own log lines would only drown a failure.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.warning=false"));
}

void TestGarbledAnswers::garbledAnswers_data()
{
    QTest::addColumn<bool>("write");
    QTest::newRow("read") << false;
    QTest::newRow("write") << true;
}

void TestGarbledAnswers::garbledAnswers()
{
    QFETCH(bool, write);
    const QStringList answers = nastyAnswers();
    // The pairs are looped over instead of being data rows, so QFAIL ends the run at the first bad
    // pair; its message names the id and the start of the answer.
    for (quint16 id : areaIds()) {
        for (const QString &answer : answers) {
            AnswerRig rig(AnswerRig::Mode::Injected);
            rig.answer(id, write, answer);
            if (rig.wire().size() > 1 || !onlyTextGroups(rig.readCopy))
                QFAIL(qPrintable(QStringLiteral("id %1, answer \"%2\": sent %3")
                                     .arg(id)
                                     .arg(answer.left(60), rig.wire().join(QLatin1Char('|')))));
        }
    }
}

QTEST_MAIN(TestGarbledAnswers)
#include "tst_answers_garbled.moc"
