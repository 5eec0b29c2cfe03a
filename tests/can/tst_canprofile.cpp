#include "can/canprofile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray profileWith(const QJsonObject &element, int count = 1)
{
    QJsonArray params;
    for (int i = 0; i < count; ++i)
        params.append(element);
    return QJsonDocument(QJsonObject{{"car_name", "Грузовик"}, {"params", params}}).toJson();
}

} // namespace

// Vehicle CAN profiles: the JSON file, its checks and its round trips.
class TestCanProfile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

private slots:
    // A saved profile always holds 32 elements; only 0..15 carry pusher keys,
    // and every element carries pusherData. jq reads it as a stranger would.
    void savedFileShape()
    {
        CanProfile profile;
        profile.carName = QStringLiteral("Трактор");
        profile.baud = QStringLiteral("250000");
        profile.rows.resize(32);
        const QString path = dir.filePath(QStringLiteral("shape.json"));
        QString reason;
        QVERIFY(profile.save(path, &reason));

        auto jq = [&](const QString &filter) {
            QProcess process;
            process.start(QStringLiteral("jq"), {QStringLiteral("-c"), filter, path});
            process.waitForFinished();
            return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        };
        QCOMPARE(jq(".params|length"), QStringLiteral("32"));
        QCOMPARE(jq("[.params[16:][]|has(\"pusherId\")]|any"), QStringLiteral("false"));
        QCOMPARE(jq("[.params[:16][]|has(\"pusherLenght\")]|all"), QStringLiteral("true"));
        QCOMPARE(jq("[.params[]|.pusherData]|unique"), QStringLiteral("[\"\"]"));
        QCOMPARE(jq(".car_name"), QStringLiteral("\"Трактор\""));
    }

    // Save -> load -> save gives the same JSON; the lossy cases come back in
    // the form the tables keep: data cells close up, a type no entry names
    // stays as written for the page to leave unselected.
    void roundTrip_data()
    {
        QTest::addColumn<QJsonObject>("element");
        QTest::addColumn<QJsonObject>("expected");
        const QJsonObject full{{"transmit", true},        {"id", "0x7e8"},         {"offset", "8"},
                               {"size", "16"},            {"type", "1"},           {"formula", "X*0.5"},
                               {"description", "Rpm"},    {"pusherPeriod", "100"}, {"pusherId", "0x123"},
                               {"pusherExt", "1"},        {"pusherRtr", "0"},      {"pusherLenght", "2"},
                               {"pusherData", "0x01,0xFF,"}};
        QTest::newRow("every key") << full << full;
        QJsonObject gap = full;
        gap.insert("pusherData", "0x01,,0x03,");
        QJsonObject closed = full;
        closed.insert("pusherData", "0x01,0x03,");
        QTest::newRow("bytes 0 and 2 come back as 0 and 1") << gap << closed;
        QJsonObject unknownType = full;
        unknownType.insert("type", "99");
        QTest::newRow("type of no entry") << unknownType << unknownType;
        QJsonObject bounds = full;
        bounds.insert("offset", "63");
        bounds.insert("size", "32");
        QTest::newRow("offset and length at their bounds") << bounds << bounds;
    }

    void roundTrip()
    {
        QFETCH(QJsonObject, element);
        QFETCH(QJsonObject, expected);
        QString reason;
        const std::optional<CanProfile> loaded = CanProfile::fromJson(profileWith(element), &reason);
        QVERIFY2(loaded, qPrintable(reason));
        const QJsonObject saved = loaded->toJson();
        QCOMPARE(saved.value("params").toArray().at(0).toObject(), expected);
        QCOMPARE(saved.value("car_name").toString(), QStringLiteral("Грузовик"));
        const std::optional<CanProfile> again = CanProfile::fromJson(QJsonDocument(saved).toJson(), &reason);
        QVERIFY(again);
        QCOMPARE(again->toJson(), saved);
    }

    void rowsTaken()
    {
        QString reason;
        const std::optional<CanProfile> three = CanProfile::fromJson(profileWith(QJsonObject{{"id", "0x1"}}, 3), &reason);
        QVERIFY(three);
        QCOMPARE(three->rows.size(), 3);
        const std::optional<CanProfile> many = CanProfile::fromJson(profileWith(QJsonObject{}, 40), &reason);
        QVERIFY(many);
        QCOMPARE(many->rows.size(), 32);
        QVERIFY(!many->rows.at(0).transmit);
    }

    // A profile is taken whole or not at all.
    void rejected_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("second command in a formula") << profileWith({{"formula", "1|RELOAD"}});
        QTest::newRow("comma in a description") << profileWith({{"description", "a,b"}});
        QTest::newRow("line end in an identifier") << profileWith({{"id", "0x1\r\nRELOAD"}});
        QTest::newRow("half-typed pusher byte") << profileWith({{"pusherData", "0x,"}});
        QTest::newRow("pusher length 9") << profileWith({{"pusherLenght", "9"}});
        QTest::newRow("offset of three digits") << profileWith({{"offset", "100"}});
        QTest::newRow("offset past the frame") << profileWith({{"offset", "64"}});
        QTest::newRow("length past 32 bits") << profileWith({{"size", "33"}});
        // Values of another JSON type than their own.
        QTest::newRow("offset as a number") << profileWith({{"offset", 8}});
        QTest::newRow("type as a number") << profileWith({{"type", 3}});
        QTest::newRow("transmit as text") << profileWith({{"transmit", "true"}});
        QTest::newRow("pusher data as an array") << profileWith({{"pusherData", QJsonArray{"0x01"}}});
        QTest::newRow("description as null") << profileWith({{"description", QJsonValue()}});
        QTest::newRow("element as a number") << QByteArray(R"({"params":[7]})");
        QTest::newRow("params as an object") << QByteArray(R"({"params":{"id":"0x1"}})");
        QTest::newRow("car name as a number") << QByteArray(R"({"car_name":5,"params":[]})");
        QTest::newRow("baud as a number") << QByteArray(R"({"baud":250000})");
        QTest::newRow("an array") << QByteArray("[1,2]");
        QTest::newRow("not JSON") << QByteArray("car_name=1");
        QTest::newRow("empty file") << QByteArray();
    }

    void rejected()
    {
        QFETCH(QByteArray, json);
        QString reason;
        QVERIFY(!CanProfile::fromJson(json, &reason));
        QVERIFY(!reason.isEmpty());
    }

    void fileFailures()
    {
        // Larger than any profile: refused without being read.
        const QString large = dir.filePath(QStringLiteral("large.json"));
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(profileWith(QJsonObject{}) + QByteArray(int(CanProfile::kMaxFileBytes), ' '));
        file.close();
        QString tooLarge;
        QVERIFY(!CanProfile::load(large, &tooLarge));
        QCOMPARE(tooLarge, QStringLiteral("Файл больше 1 МБ."));

        QString reason;
        QVERIFY(!CanProfile::load(dir.filePath(QStringLiteral("missing.json")), &reason));
        QVERIFY(!reason.isEmpty());
        reason.clear();
        QVERIFY(!CanProfile().save(dir.filePath(QStringLiteral("no/such/folder/p.json")), &reason));
        QVERIFY(!reason.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCanProfile)
#include "tst_canprofile.moc"
