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

    // Only a file that is no profile at all is refused, with the reason.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("params as an object") << QByteArray(R"({"params":{"id":"0x1"}})");
        QTest::newRow("an array") << QByteArray("[1,2]");
        QTest::newRow("not JSON") << QByteArray("car_name=1");
        QTest::newRow("empty file") << QByteArray();
    }

    void refused()
    {
        QFETCH(QByteArray, json);
        QString reason;
        QVERIFY(!CanProfile::fromJson(json, &reason));
        QVERIFY(!reason.isEmpty());
    }

    // A value that breaks its cell's rule, or is of another JSON type than
    // its own, is dropped (it reads as empty text) and its row is told; the
    // rest of the row and of the profile is taken. (A profile used to be
    // refused whole for one such value, so a file the program had saved
    // with a half-typed cell could not be loaded at all.)
    void badValuesDropped_data()
    {
        QTest::addColumn<QJsonObject>("element");
        QTest::addColumn<QString>("key"); // the value dropped
        QTest::newRow("second command in a formula") << QJsonObject{{"formula", "1|RELOAD"}} << "formula";
        QTest::newRow("comma in a description") << QJsonObject{{"description", "a,b"}} << "description";
        QTest::newRow("line end in an identifier") << QJsonObject{{"id", "0x1\r\nRELOAD"}} << "id";
        QTest::newRow("half-typed identifier") << QJsonObject{{"id", "0x"}} << "id";
        QTest::newRow("half-typed pusher byte") << QJsonObject{{"pusherData", "0x,"}} << "pusherData";
        QTest::newRow("pusher length 9") << QJsonObject{{"pusherLenght", "9"}} << "pusherLenght";
        QTest::newRow("half-typed pusher identifier") << QJsonObject{{"pusherId", "0x"}} << "pusherId";
        QTest::newRow("offset of three digits") << QJsonObject{{"offset", "100"}} << "offset";
        QTest::newRow("offset as a number") << QJsonObject{{"offset", 8}} << "offset";
        QTest::newRow("type as a number") << QJsonObject{{"type", 3}} << "type";
        QTest::newRow("transmit as text") << QJsonObject{{"transmit", "true"}} << "transmit";
        QTest::newRow("pusher data as an array") << QJsonObject{{"pusherData", QJsonArray{"0x01"}}} << "pusherData";
        QTest::newRow("description as null") << QJsonObject{{"description", QJsonValue()}} << "description";
    }

    void badValuesDropped()
    {
        QFETCH(QJsonObject, element);
        QFETCH(QString, key);
        QJsonObject row{{"transmit", true}, {"id", "0x7e8"}, {"offset", "8"}, {"size", "16"}, {"type", "1"},
                        {"formula", "X"}, {"description", "Rpm"}, {"pusherId", "0x123"}, {"pusherData", "0x01,"}};
        for (auto it = element.begin(); it != element.end(); ++it)
            row.insert(it.key(), it.value());
        QJsonArray params{row, QJsonObject{{"id", "0x2"}}};
        const QByteArray json = QJsonDocument(QJsonObject{{"car_name", "Грузовик"}, {"params", params}}).toJson();

        QString reason;
        CanProfile::Dropped dropped;
        const std::optional<CanProfile> loaded = CanProfile::fromJson(json, &reason, &dropped);
        QVERIFY2(loaded, qPrintable(reason));
        QCOMPARE(dropped.rows, QList<int>{0});
        QVERIFY(!dropped.name);
        const QJsonObject taken = loaded->toJson().value("params").toArray().at(0).toObject();
        const QJsonValue expected = key == QLatin1String("transmit") ? QJsonValue(false) : QJsonValue(QString());
        QCOMPARE(taken.value(key), expected);
        for (const char *other : {"id", "formula", "description", "pusherId"}) {
            if (key != QLatin1String(other))
                QCOMPARE(taken.value(QLatin1String(other)), row.value(QLatin1String(other)));
        }
        QCOMPARE(loaded->rows.size(), 2);
        QCOMPARE(loaded->rows.at(1).filter.id, QStringLiteral("0x2"));
        // What was taken is a profile like any other.
        QVERIFY(loaded->rowsALoadWouldChange().isEmpty());
    }

    void documentValuesOfAnotherType()
    {
        QString reason;
        CanProfile::Dropped dropped;
        const std::optional<CanProfile> loaded
            = CanProfile::fromJson(R"({"car_name":5,"baud":250000,"params":[7,{"id":"0x1"}]})", &reason, &dropped);
        QVERIFY2(loaded, qPrintable(reason));
        QVERIFY(dropped.name);
        QCOMPARE(dropped.rows, QList<int>{0}); // an element that is no object reads as one without keys
        QCOMPARE(loaded->carName, QString());
        QCOMPARE(loaded->rows.at(0).filter.id, QString());
        QCOMPARE(loaded->rows.at(1).filter.id, QStringLiteral("0x1"));
    }

    // Past the frame, an offset or length becomes its bound, as the table
    // makes it; the save asks for it before it writes.
    void offsetPastTheFrameTakesItsBound()
    {
        QString reason;
        CanProfile::Dropped dropped;
        const std::optional<CanProfile> loaded
            = CanProfile::fromJson(profileWith({{"offset", "64"}, {"size", "40"}}), &reason, &dropped);
        QVERIFY(loaded);
        QCOMPARE(loaded->rows.at(0).filter.offset, QStringLiteral("63"));
        QCOMPARE(loaded->rows.at(0).filter.size, QStringLiteral("32"));
        QVERIFY(dropped.isEmpty());

        CanProfile typed;
        typed.rows.resize(3);
        typed.rows[1].filter.offset = QStringLiteral("65");
        typed.rows[2].pusher.bytes[3] = QStringLiteral("0x");
        QCOMPARE(typed.rowsALoadWouldChange(), (QList<int>{1, 2}));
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
