/*
 * Feeds status answers to parseStatusAnswer and checks which fields of the returned DEVICE_STATUS
 * get filled. Each row of fields_data holds one answer, and fields() turns the parsed struct back
 * into a list of "name=value" strings to compare. Empty fields are left out of that list, so a row
 * names just what its answer should fill.
 */
#include "commands/statusparser.h"

#include <QtTest>

class TestStatusParser : public QObject
{
    Q_OBJECT

private slots:
    void fields_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("expected"); // "field=value" for every non-default field
        // Height has a column of its own because it reads "?", not an empty string, when the
        // answer has no Height item.
        QTest::addColumn<QString>("height");

        // The piece without a key, 17.12.26, becomes the date; the comma parts Lat from Lon just
        // as a space would.
        QTest::newRow("comma instead of space, bare date")
            << "ID=42 Soft=3.1.2 Time=12:00:01 17.12.26 Lat=55.75,Lon=37.61"
            << QStringList{"id=42", "soft=3.1.2", "time=12:00:01", "date=17.12.26", "lat=55.75", "lon=37.61"}
            << "?";
        QTest::newRow("latitude with several dots is not a date")
            << "Lat=55.7.5.1" << QStringList{"lat=55.7.5.1"} << "?";
        QTest::newRow("any separator in the date") << "17/12/2026" << QStringList{"date=17/12/2026"} << "?";
        QTest::newRow("last speed wins") << "Speed=10 Speed=20" << QStringList{"speed=20"} << "?";
        QTest::newRow("lower-case key fills nothing") << "speed=10 id=1" << QStringList{} << "?";
        QTest::newRow("empty pieces ignored") << "ID=1,,  Height=120" << QStringList{"id=1"} << "120";
        QTest::newRow("every item")
            << "ID=1 Soft=2 GPS=3 Time=4 1.2.3 Nav=5 Lat=6 Lon=7 Speed=8 SatCnt=9+1 RSSI=10 Stat=11 "
               "Course=12 HDOP=13 Tz=+3 Net=14 Height=15"
            << QStringList{"id=1", "soft=2", "gps=3", "time=4", "date=1.2.3", "nav=5", "lat=6", "lon=7",
                           "speed=8", "satCnt=9+1", "rssi=10", "stat=11", "course=12", "hdop=13",
                           "tz=+3", "net=14"}
            << "15";
        QTest::newRow("key repeated inside the value is removed") << "Net=Net=MTS" << QStringList{"net=MTS"} << "?";
    }

    void fields()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, expected);
        QFETCH(QString, height);

        const DEVICE_STATUS s = parseStatusAnswer(answer);
        const QStringList actual = [&] {
            // Expected lists must follow the order of this array, not that of the answer: lat
            // comes before speed even if Speed was sent first.
            const std::pair<const char *, QString> all[] = {
                {"id", s.id},     {"soft", s.soft},       {"gps", s.gps},       {"time", s.time},
                {"date", s.date}, {"nav", s.nav},         {"lat", s.lat},       {"lon", s.lon},
                {"speed", s.speed}, {"satCnt", s.satCnt}, {"rssi", s.rssi},     {"stat", s.stat},
                {"course", s.course}, {"hdop", s.hdop},   {"tz", s.tz},         {"net", s.net}};
            QStringList filled;
            for (const auto &field : all) {
                if (!field.second.isEmpty())
                    filled << QString::fromLatin1(field.first) + QLatin1Char('=') + field.second;
            }
            return filled;
        }();
        // A mismatch here ends the row, so height is compared only once the list agrees.
        QCOMPARE(actual, expected);
        QCOMPARE(s.height, height);
    }
};

QTEST_GUILESS_MAIN(TestStatusParser)
#include "tst_statusparser.moc"
