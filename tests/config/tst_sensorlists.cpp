// The RS-485 fuel sensors as the fuel features list them, and the tank
// calibration row that follows them.
#include "config/fuelsources.h"

#include <QtTest>

namespace {

// In order: prefix of a fuel source, text before the address, prefix of a sensor. Position 0 with
// address 5 gives "LLS0 (адр: 5)" in one list and "ДУТ 0 (адр: 5)" in the other.
const FuelSources::Texts kTexts{QStringLiteral("LLS"), QStringLiteral(" (адр: "), QStringLiteral("ДУТ ")};

QStringList textsOf(const QVector<FuelSources::Entry> &entries)
{
    QStringList out;
    for (const auto &entry : entries)
        out << entry.text;
    return out;
}

// The data differs by list: sources carry the sensor's position, sensors carry its address. The
// blank first row has -1 in both.
QVector<int> dataOf(const QVector<FuelSources::Entry> &entries)
{
    QVector<int> out;
    for (const auto &entry : entries)
        out << entry.data;
    return out;
}

} // namespace

class TestSensorLists : public QObject
{
    Q_OBJECT

private slots:
    void twoSensors()
    {
        // The empty third address counts as no sensor, which leaves a count of 2.
        const QJsonObject group{{"lls_adr0", "5"}, {"lls_adr1", "9"}, {"lls_adr2", ""}};
        const FuelSources::Lists lists = FuelSources::build(group, true, kTexts);
        QVERIFY(lists.listed);
        QCOMPARE(textsOf(lists.sources), (QStringList{"", "LLS0 (адр: 5)", "LLS1 (адр: 9)"}));
        QCOMPARE(dataOf(lists.sources), (QVector<int>{-1, 0, 1}));
        QCOMPARE(textsOf(lists.sensors), (QStringList{"", "ДУТ 0 (адр: 5)", "ДУТ 1 (адр: 9)"}));
        QCOMPARE(dataOf(lists.sensors), (QVector<int>{-1, 5, 9}));
        QCOMPARE(lists.count, 2);
        QCOMPARE(lists.sourceMap, (QMap<int, bool>{{0, false}, {1, false}}));

        // A gap keeps the positions; a field the page lacks is left out.
        const QJsonObject gap{{"lls_adr0", "5"}, {"lls_adr3", "7"}, {"lls_adr6", "8"}};
        // The predicate admits positions 0 to 5, so the sensor at 6 is dropped. The other two keep
        // data 0 and 3 and are not renumbered to 0 and 1.
        const FuelSources::Lists some = FuelSources::build(gap, true, kTexts, [](int n) { return n < 6; });
        QCOMPARE(dataOf(some.sources), (QVector<int>{-1, 0, 3}));
        QCOMPARE(some.sourceMap.keys(), (QList<int>{0, 3}));
    }

    void noSensors_data()
    {
        QTest::addColumn<QJsonObject>("group");
        QTest::addColumn<bool>("pageShown");

        QTest::newRow("dash form") << QJsonObject{{"lls_adr0", "-"}} << true;
        QTest::newRow("no RS-485 page") << QJsonObject{{"lls_adr0", "5"}} << false;
    }

    void noSensors()
    {
        QFETCH(QJsonObject, group);
        QFETCH(bool, pageShown);
        const FuelSources::Lists lists = FuelSources::build(group, pageShown, kTexts);
        QVERIFY(!lists.listed);
        QVERIFY(lists.sources.isEmpty());
        // The sensor list still has its blank row, while the source list is completely empty.
        QCOMPARE(dataOf(lists.sensors), QVector<int>{-1});
        QCOMPARE(lists.count, 0);
        QVERIFY(lists.sourceMap.isEmpty());
        // An optional holding false hides the row; an empty optional means it is left as it is.
        QCOMPARE(FuelSources::calibrationRowShown(lists.listed, true, false), std::optional<bool>(false));
    }

    void calibrationRow()
    {
        // Offline the row keeps what it shows; connected the setting decides.
        QCOMPARE(FuelSources::calibrationRowShown(true, false, true), std::optional<bool>());
        // The third argument works inverted: false shows the row and true hides it.
        QCOMPARE(FuelSources::calibrationRowShown(true, true, false), std::optional<bool>(true));
        QCOMPARE(FuelSources::calibrationRowShown(true, true, true), std::optional<bool>(false));
    }
};

QTEST_APPLESS_MAIN(TestSensorLists)
#include "tst_sensorlists.moc"
