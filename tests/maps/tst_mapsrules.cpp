// The satellite view, the geofence models, the KML loader and the mounting
// verdict without a window: geometry, tables and plans. The KML fixtures are
// also read by GDAL's ogrinfo, which must see the same names, geometries,
// coordinates and colours.
#include "satrecords.h"

#include "monitor/kmlloader.h"
#include "monitor/mounting.h"
#include "monitor/polygonmodel.h"
#include "monitor/skyplot.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

// QVariant must know these enums before QTest::addColumn and QFETCH can carry them from a data
// slot to its test. The macro has to stand outside any namespace and ahead of the first use of
// either type as a column.
Q_DECLARE_METATYPE(SkyPlot::Pen)
Q_DECLARE_METATYPE(Mounting::Verdict)

namespace {

QString fixture(const QString &name)
{
    // The path is joined at compile time by placing string literals side by side, so
    // TEST_FIXTURES_DIR has to expand to a quoted literal.
    return QStringLiteral(TEST_FIXTURES_DIR "/maps/") + name;
}

QByteArray fixtureBytes(const QString &name)
{
    QFile file(fixture(name));
    // A missing fixture ends the whole run. Returned as empty bytes it would look like a loader
    // result instead, since KmlLoader::load answers Nothing for an empty array.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// "C12:5" for Create of 12 with level 5, "U12:0", "R12".
QStringList stepsOf(const SkyPlot::AnswerPlan &plan)
{
    QStringList steps;
    // The plan's order is kept, so a comparison checks the sequence as well as the content:
    // "U7:0", "R7", "U5:30" says that bar 7 goes before the record of satellite 5 is handled.
    for (const SkyPlot::BarStep &step : plan.steps) {
        switch (step.kind) {
        case SkyPlot::BarStep::Kind::Create: steps << QStringLiteral("C%1:%2").arg(step.satNumber).arg(step.snr); break;
        case SkyPlot::BarStep::Kind::Update: steps << QStringLiteral("U%1:%2").arg(step.satNumber).arg(step.snr); break;
        case SkyPlot::BarStep::Kind::Remove: steps << QStringLiteral("R%1").arg(step.satNumber); break;
        }
    }
    return steps;
}

QGeoCoordinate coordinateAt(const QVariantList &list, int i)
{
    // value() gives an invalid QVariant for an index outside the list, which turns into an invalid
    // coordinate and fails the comparison instead of stopping the program.
    return list.value(i).value<QGeoCoordinate>();
}

// What ogrinfo reports of one feature.
struct OgrFeature
{
    QString name;
    QString colour; // #rrggbb, empty without a style
    QString geometry; // POINT, LINESTRING, POLYGON
    // Longitude comes first, as in the printed geometry, while QGeoCoordinate takes the latitude
    // first. Keep that in mind when comparing the two.
    QList<QPair<double, double>> lonLat;
};

// Runs ogrinfo read-only over all layers and parses its text line by line: a line starting with
// "OGRFeature(" opens a feature, and the name, style and geometry lines after it fill in the last
// one opened. Any failure gives an empty list, which the caller has to treat as an error.
QList<OgrFeature> ogrFeatures(const QString &path)
{
    QProcess ogr;
    ogr.start(QStringLiteral("ogrinfo"), {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-q"), path});
    // waitForFinished is also false when the program could not be started, so a missing tool, a
    // run over 30 seconds and a non-zero exit code all end here.
    if (!ogr.waitForFinished(30000) || ogr.exitCode() != 0)
        return {};
    QList<OgrFeature> features;
    const QString text = QString::fromUtf8(ogr.readAllStandardOutput());
    static const QRegularExpression name(QStringLiteral("^\\s*Name \\(String\\) = (.*)$"));
    // Six digits are taken after the sign, so an alpha pair behind them is dropped: "#00FF00FF"
    // leaves "00FF00".
    static const QRegularExpression style(QStringLiteral("^\\s*Style = PEN\\(c:#([0-9A-Fa-f]{6})"));
    // The third group runs from the opening brackets to the first closing one, so of a polygon
    // with several rings the first ring is read. "POLYGON ((37.6 55.7 0,37.7 55.8 0))" gives "37.6
    // 55.7 0,37.7 55.8 0".
    static const QRegularExpression geometry(QStringLiteral("^\\s*(POINT|LINESTRING|POLYGON)( Z)? \\(+([^)]*)\\)"));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("OGRFeature("))) {
            features.append(OgrFeature());
        } else if (features.isEmpty()) {
            // Lines ahead of the first feature belong to none, and last() must not be called on an
            // empty list.
            continue;
        } else if (auto m = name.match(line); m.hasMatch()) {
            features.last().name = m.captured(1);
        } else if (auto m = style.match(line); m.hasMatch()) {
            // Lower case matches QColor::name(), which the colour is compared with later.
            features.last().colour = QLatin1Char('#') + m.captured(1).toLower();
        } else if (auto m = geometry.match(line); m.hasMatch()) {
            features.last().geometry = m.captured(1);
            for (const QString &tuple : m.captured(3).split(QLatin1Char(','))) {
                const QStringList numbers = tuple.trimmed().split(QLatin1Char(' '));
                // The first two numbers of a tuple are kept and an altitude behind them is
                // ignored. A number that is absent reads as 0.
                features.last().lonLat.append({numbers.value(0).toDouble(), numbers.value(1).toDouble()});
            }
        }
    }
    return features;
}

QString firstLine(const QString &label)
{
    // A label holds the placemark's name ahead of the first line break, so "Depot\r\nGatenorth"
    // gives "Depot". A label without a break comes back whole.
    return label.section(QStringLiteral("\r\n"), 0, 0);
}

} // namespace

// Checks the plotting, model, loader and mounting code by direct calls, with no window. QtTest
// runs the private slots in the order they are declared; a slot ending in _data fills a table, and
// the test of the same name runs once for each of its rows. The class has no fields, so no test
// depends on what another left behind, and the KML tests read their fixtures afresh. A new test
// needs its slot declared here, and its table slot must carry the same name plus _data.
class TestMapsRules : public QObject
{
    Q_OBJECT

private slots:
    void circlePlaces_data();
    void circlePlaces();
    void constellations_data();
    void constellations();
    void numberBesideCircle();
    void circlePens_data();
    void circlePens();
    void barLooks_data();
    void barLooks();
    void answerPlans_data();
    void answerPlans();
    void answerCounts();

    void polygonModelRows();
    void polygonModelUnderTester();
    void itemSignals();

    void coordinates_data();
    void coordinates();
    void colours_data();
    void colours();
    void kmlFiles();
    void refusedFiles_data();
    void refusedFiles();
    void limits_data();
    void limits();
    void outsideReaderAgrees_data();
    void outsideReaderAgrees();

    void mountingVerdicts_data();
    void mountingVerdicts();
    void verdictThresholds_data();
    void verdictThresholds();
};

void TestMapsRules::circlePlaces_data()
{
    QTest::addColumn<double>("elevation");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<QRectF>("rect");
    // The corners follow from a distance of 100 minus the elevation, measured from the corner
    // 195,195. At 30 degrees up the distance is 70, and azimuth 90 puts all of it on x: 195 + 70 =
    // 265, while y stays 195.
    QTest::newRow("east, 30 up") << 30.0 << 90.0 << QRectF(265, 195, 14, 14);
    QTest::newRow("north horizon: touches the outer ring") << 0.0 << 0.0 << QRectF(195, 95, 14, 14);
    QTest::newRow("south horizon") << 0.0 << 180.0 << QRectF(195, 295, 14, 14);
    // Straight up still leaves a distance of 100 - 90 = 10, so the azimuth matters even here: at
    // 45 degrees the corner moves by about 7.07 to the right and 7.07 up.
    QTest::newRow("zenith") << 90.0 << 45.0 << QRectF(195 - 10 * std::sin(-M_PI / 4), 195 - 10 * std::cos(M_PI / 4), 14, 14);
}

void TestMapsRules::circlePlaces()
{
    QFETCH(double, elevation);
    QFETCH(double, azimuth);
    QFETCH(QRectF, rect);
    const QRectF got = SkyPlot::circleRect(elevation, azimuth);
    // Sines and cosines of these angles are not exact in floating point, hence the tolerance. On
    // failure the message shows the corner that was computed.
    QVERIFY2(qAbs(got.x() - rect.x()) < 1e-9 && qAbs(got.y() - rect.y()) < 1e-9,
             qPrintable(QStringLiteral("%1,%2").arg(got.x()).arg(got.y())));
    QCOMPARE(got.size(), rect.size());
}

void TestMapsRules::constellations_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QColor>("plot");
    QTest::newRow("GPS") << 32 << "GPS" << 32 << QColor(0, 0, 128);
    QTest::newRow("WAAS") << 33 << "WAAS" << 33 << QColor(0, 128, 0);
    QTest::newRow("GLONASS") << 65 << "GLONASS" << 65 << QColor(128, 0, 0);
    // From here on the shown number differs from the satellite's own: 195 is shown as 3, 301 as 1
    // and 464 as 64. The three constellations above are shown unchanged.
    QTest::newRow("QZSS") << 195 << "QZSS" << 3 << QColor(0, 128, 128);
    QTest::newRow("GALILEO") << 301 << "GALILEO" << 1 << QColor(128, 128, 0);
    QTest::newRow("BeiDou") << 464 << "BeiDou" << 64 << QColor(128, 128, 128);
    // A number that belongs to no constellation is expected to keep its value, with an empty name
    // and an invalid colour.
    QTest::newRow("between WAAS and GLONASS") << 55 << "" << 55 << QColor();
    QTest::newRow("100: no constellation") << 100 << "" << 100 << QColor();
    QTest::newRow("0") << 0 << "" << 0 << QColor();
}

void TestMapsRules::constellations()
{
    QFETCH(int, number);
    QFETCH(QString, name);
    QCOMPARE(SkyPlot::satName(number), name);
    QTEST(SkyPlot::shownNumber(number), "shown");
    const SkyPlot::Constellation *entry = SkyPlot::constellationOf(number);
    // The lookup gives a null pointer for a number outside the table, so it has to be tested
    // before plot is read. An invalid QColor stands for that case in the rows.
    QTEST(entry ? entry->plot : QColor(), "plot");
}

void TestMapsRules::numberBesideCircle()
{
    const QRectF circle(50, 60, 14, 14);
    // One digit starts a pixel right of the circle's corner (50 + 1) and two digits a pixel left
    // of it (50 - 1), so the wider text begins two pixels earlier. Both sit two pixels above the
    // corner's y.
    QCOMPARE(SkyPlot::numberPos(circle, 7), QPointF(51, 58));
    QCOMPARE(SkyPlot::numberPos(circle, 12), QPointF(49, 58));
}

void TestMapsRules::circlePens_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("state");
    QTest::addColumn<SkyPlot::Pen>("pen");
    QTest::newRow("active") << 5 << "A" << SkyPlot::Pen::Active;
    QTest::newRow("visible") << 70 << "V" << SkyPlot::Pen::Other;
    QTest::newRow("not tracked") << 402 << "N" << SkyPlot::Pen::Other;
    QTest::newRow("unknown letter: no circle") << 5 << "X" << SkyPlot::Pen::None;
    QTest::newRow("letters are case-sensitive") << 5 << "a" << SkyPlot::Pen::None;
    // The number is decided before the letter: 100 gives Grid even for "Q", whereas an unknown
    // letter on a known satellite, such as 5 with "X", gives None.
    QTest::newRow("outside the table, any letter") << 100 << "A" << SkyPlot::Pen::Grid;
    QTest::newRow("outside the table, unknown letter") << 100 << "Q" << SkyPlot::Pen::Grid;
}

void TestMapsRules::circlePens()
{
    QFETCH(int, number);
    QFETCH(QString, state);
    QTEST(SkyPlot::penFor(number, state), "pen");
}

void TestMapsRules::barLooks_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("apply");
    QTest::addColumn<QString>("chunk");
    QTest::addColumn<bool>("bold");
    QTest::newRow("GPS active") << 1 << "A" << true << "#000080" << true;
    // A visible satellite's bar has half the channel values of the active one: 0x80 becomes 0x40,
    // here and in the GALILEO row. One that is not tracked is black.
    QTest::newRow("GPS visible") << 1 << "V" << true << "#000040" << false;
    QTest::newRow("GLONASS not tracked") << 80 << "N" << true << "#000000" << false;
    QTest::newRow("QZSS active") << 193 << "A" << true << "#008080" << true;
    QTest::newRow("GALILEO visible") << 364 << "V" << true << "#404000" << false;
    // With apply false the other two values carry no look to set. That differs from the next row,
    // where black and normal weight are to be applied.
    QTest::newRow("unknown letter: left as it is") << 1 << "Z" << false << "" << false;
    QTest::newRow("outside the table: black, normal") << 100 << "A" << true << "#000000" << false;
}

void TestMapsRules::barLooks()
{
    QFETCH(int, number);
    QFETCH(QString, state);
    const SkyPlot::BarLook look = SkyPlot::barLook(number, state);
    QTEST(look.apply, "apply");
    QTEST(look.chunk, "chunk");
    QTEST(look.bold, "bold");
    // The whole string is compared, so a change of spacing in the style sheet fails here too. It
    // does not depend on the row.
    QCOMPARE(SkyPlot::barStyleSheet(QStringLiteral("#008000")),
             QStringLiteral("QProgressBar { border: 1px solid grey; } QProgressBar::chunk { background-color: #008000; }"));
}

// "bars" lists the satellites that have a bar before the answer arrives, "records" is the answer,
// "steps" the bar changes in the notation of stepsOf, and "plotted" the satellites that get a
// circle, in the order of the records.
void TestMapsRules::answerPlans_data()
{
    QTest::addColumn<QList<int>>("bars");
    QTest::addColumn<QList<SAT_PARAMS>>("records");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("plotted");

    // Bars and circles are decided separately: satellite 7 has level 0 and gets no bar, yet it is
    // still plotted.
    QTest::newRow("new satellites, one without a level")
        << QList<int>{} << QList<SAT_PARAMS>{sat("A", 5, 40), sat("V", 7, 0)} << QStringList{"C5:40"}
        << QList<int>{5, 7};
    // A level of 0 on an existing bar gives two steps, an update to 0 and then the removal, both
    // before the next record is looked at.
    QTest::newRow("existing bars are updated, a silent one goes")
        << QList<int>{5, 7} << QList<SAT_PARAMS>{sat("A", 7, 0), sat("A", 5, 30)}
        << QStringList{"U7:0", "R7", "U5:30"} << QList<int>{7, 5};
    // Bars the answer does not mention are removed after all records are handled, and sorted: 70,
    // 3, 12 going in yields R3 before R70.
    QTest::newRow("omitted satellites go, in number order")
        << QList<int>{70, 3, 12} << QList<SAT_PARAMS>{sat("A", 12, 20)} << QStringList{"U12:20", "R3", "R70"}
        << QList<int>{12};
    // A bar created by this answer counts as existing for the records after it, so the second 9 is
    // an update. Repeats are not merged for the plot, which lists 9 twice.
    QTest::newRow("the same satellite twice: created, then updated")
        << QList<int>{} << QList<SAT_PARAMS>{sat("A", 9, 20), sat("V", 9, 25)} << QStringList{"C9:20", "U9:25"}
        << QList<int>{9, 9};
    QTest::newRow("no position: a bar, no circle")
        << QList<int>{} << QList<SAT_PARAMS>{sat("A", 9, 20, 0, 0)} << QStringList{"C9:20"} << QList<int>{};
    QTest::newRow("empty answer: every bar goes")
        << QList<int>{2, 1} << QList<SAT_PARAMS>{} << QStringList{"R1", "R2"} << QList<int>{};
}

void TestMapsRules::answerPlans()
{
    QFETCH(QList<int>, bars);
    QFETCH(QList<SAT_PARAMS>, records);
    // The list is passed by address because having no list at all is a valid input as well;
    // answerCounts passes a null pointer.
    const SkyPlot::AnswerPlan plan = SkyPlot::planAnswer(bars, &records);
    QTEST(stepsOf(plan), "steps");
    QList<int> plotted;
    for (const SAT_PARAMS &record : plan.plotted)
        plotted.append(record.satNumber);
    // Satellite numbers are enough to compare here, since each row tells its records apart by
    // number and order.
    QTEST(plotted, "plotted");
}

void TestMapsRules::answerCounts()
{
    // 5 active, 7 visible and 3 not tracked, all with a level.
    QList<SAT_PARAMS> records;
    for (int i = 1; i <= 5; ++i)
        records << sat("A", i, 30);
    for (int i = 6; i <= 12; ++i)
        records << sat("V", i, 30);
    for (int i = 13; i <= 15; ++i)
        records << sat("N", i, 30);
    SkyPlot::AnswerPlan plan = SkyPlot::planAnswer({}, &records);
    QCOMPARE(plan.active, 5);
    QCOMPARE(plan.visible, 7);
    QCOMPARE(plan.notTracked, 3);
    QCOMPARE(plan.spacing, 6);

    // Counted only with a bar: a new satellite without a level is not; one
    // outside the table never is; "N" counts whatever its number.
    records = {sat("A", 3, 0), sat("A", 100, 30), sat("N", 100, 0), sat("A", 4, 0)};
    plan = SkyPlot::planAnswer({4}, &records);
    QCOMPARE(plan.active, 1); // 4: its existing bar, then removed
    QCOMPARE(plan.visible, 0);
    QCOMPARE(plan.notTracked, 1);

    // 26 visible ones close the row up.
    records.clear();
    for (int i = 1; i <= 26; ++i)
        records << sat("V", i, 20);
    QCOMPARE(SkyPlot::planAnswer({}, &records).spacing, 2);
    // Taking one record away leaves 25, which is the last count with the wide spacing of 6.
    records.removeLast();
    QCOMPARE(SkyPlot::planAnswer({}, &records).spacing, 6);

    // No list at all: every bar goes, counts are zero.
    plan = SkyPlot::planAnswer({8}, nullptr);
    QCOMPARE(stepsOf(plan), QStringList{"R8"});
    QCOMPARE(plan.active + plan.visible + plan.notTracked, 0);
}

void TestMapsRules::polygonModelRows()
{
    // QAbstractItemModel keeps createIndex protected. Opening it lets the test build indexes for
    // rows that do not exist, -1 and 2, and hand them straight to data().
    struct OpenModel : PolygonModel
    {
        using PolygonModel::createIndex;
    } model;
    // The role numbers are written out because the rest of the test reads the data through them.
    // Number and name form a pair, so a role inserted in between would shift the later ones and
    // fail here.
    QCOMPARE(model.roleNames().value(1256), QByteArray("coordinates"));
    QCOMPARE(model.roleNames().value(1257), QByteArray("polyColor"));
    QCOMPARE(model.roleNames().value(1258), QByteArray("name"));
    QCOMPARE(model.roleNames().value(1259), QByteArray("polyWidth"));
    QCOMPARE(model.roleNames().value(Qt::DisplayRole), QByteArray("display")); // the base's kept

    QSignalSpy resets(&model, &QAbstractItemModel::modelAboutToBeReset);
    // Clearing an empty model announces no reset. The clear at the end of the test, with two rows
    // present, announces exactly one.
    model.clear();
    QCOMPARE(resets.count(), 0);
    // The first polygon gets number 0 and takes row 0, so the one added with properties below is
    // row 1.
    QCOMPARE(model.addPolygon(), 0u);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QVariantList path{QVariant::fromValue(QGeoCoordinate(1, 2))};
    model.addPolygonProperties(path, QColor(Qt::red), QStringLiteral("Zone"), 7);
    // Readable at once, announced only by the update.
    QCOMPARE(model.data(model.index(1), 1256).toList(), path);
    QCOMPARE(model.data(model.index(1), 1257).value<QColor>(), QColor(Qt::red));
    QCOMPARE(model.data(model.index(1), 1258).toString(), QStringLiteral("Zone"));
    QCOMPARE(model.data(model.index(1), 1259).toInt(), 7);
    QCOMPARE(changed.count(), 0);
    model.updateModelData();
    QCOMPARE(changed.count(), 1);
    // One signal covers the whole list, from row 0 to row 1, rather than one signal for each
    // changed row.
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);

    QVERIFY(!model.data(model.index(1), Qt::DisplayRole).isValid());
    QVERIFY(!model.data(model.createIndex(-1, 0), 1256).isValid());
    QVERIFY(!model.data(model.createIndex(2, 0), 1256).isValid());
    QCOMPARE(model.rowCount(model.index(0)), 0); // a flat list

    model.clear();
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model.rowCount(), 0);
}

void TestMapsRules::polygonModelUnderTester()
{
    PolygonModel model;
    // The tester listens to the model's signals and checks its consistency after each of them,
    // reporting faults as test failures. That is why this test has no comparisons of its own, and
    // why the tester must exist before the first change.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 0; i < 3; ++i)
        model.addPolygonProperties({QVariant::fromValue(QGeoCoordinate(i, i))}, QColor(Qt::blue),
                                   QString::number(i), i);
    model.addPolygon();
    model.updateModelData();
    model.clear();
    // An update of an empty model has no first or last row to name. The tester would report a
    // dataChanged that carries invalid indexes.
    model.updateModelData();
    model.addPolygon();
}

void TestMapsRules::itemSignals()
{
    ItemPolygon item;
    QSignalSpy names(&item, &ItemPolygon::nameChanged);
    QSignalSpy colours(&item, &ItemPolygon::coolorChanged);
    QSignalSpy widths(&item, &ItemPolygon::widthChanged);
    // setProperty goes through the meta-object, the same way QML reaches the item. A misspelt
    // property name would only create a dynamic property, no signal would come, and the counts
    // below would fail.
    item.setProperty("name", QStringLiteral("A"));
    item.setProperty("name", QStringLiteral("A")); // unchanged, still announced
    item.setProperty("polyColor", QColor(Qt::green));
    item.setProperty("polyWidth", 3);
    QCOMPARE(names.count(), 2);
    QCOMPARE(names.at(0).at(0).toString(), QStringLiteral("A"));
    QCOMPARE(colours.at(0).at(0).value<QColor>(), QColor(Qt::green));
    QCOMPARE(widths.at(0).at(0).toInt(), 3);
    // Setting everything at once changes the values without announcing them: the name becomes "B"
    // while the count of name signals stays at 2.
    item.addCoordinates({}, QColor(Qt::red), QStringLiteral("B"), 4);
    QCOMPARE(names.count(), 2);
    QCOMPARE(item.name(), QStringLiteral("B"));
}

void TestMapsRules::coordinates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QGeoCoordinate>>("expected");
    // The text gives longitude, latitude and an optional altitude. The expected coordinates are
    // written latitude first and have no altitude, since the loader leaves it out.
    QTest::newRow("tuples with altitudes")
        << "37.617635,55.755814,0 37.6,55.7,0"
        << QList<QGeoCoordinate>{QGeoCoordinate(55.755814, 37.617635), QGeoCoordinate(55.7, 37.6)};
    QTest::newRow("rounded to six decimals") << "37.12345678,55.1"
                                             << QList<QGeoCoordinate>{QGeoCoordinate(55.1, 37.123457)};
    QTest::newRow("negative, over lines") << "-70.5,-33.25\n  -70.6,-33.3"
                                          << QList<QGeoCoordinate>{QGeoCoordinate(-33.25, -70.5),
                                                                   QGeoCoordinate(-33.3, -70.6)};
    QTest::newRow("blanks") << "   " << QList<QGeoCoordinate>{};
    // A tuple without a latitude yields no entry at all, not a coordinate with a zero in it.
    QTest::newRow("one number") << "12.5" << QList<QGeoCoordinate>{};
}

void TestMapsRules::coordinates()
{
    QFETCH(QString, text);
    QFETCH(QList<QGeoCoordinate>, expected);
    const QVariantList got = KmlLoader::parceKmlCoordinates(text);
    // The sizes are compared first so that a list that is too short or too long is reported as
    // such, before single coordinates are looked at.
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QCOMPARE(coordinateAt(got, i), expected.at(i));
}

void TestMapsRules::colours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("aabbggrr: green") << "ff00ff00" << "#00ff00";
    QTest::newRow("aabbggrr: red") << "ff0000ff" << "#ff0000";
    // The order in the file is alpha, blue, green, red, so 7f ff 00 00 has blue ff and the other
    // two 00. The alpha pair is dropped and the rest turned round, giving #0000ff.
    QTest::newRow("aabbggrr: blue, half transparent") << "7fff0000" << "#0000ff";
    QTest::newRow("six digits as written") << "00ff00" << "#00ff00";
    // The lone sign is no valid colour name, so a QColor made from it is invalid. The
    // MultiGeometry case in kmlFiles relies on that.
    QTest::newRow("missing: no colour") << "" << "#";
    // Text that is not hexadecimal is cut to six characters without being turned round, so the
    // result is again a name QColor does not accept.
    QTest::newRow("not hexadecimal: first six") << "zz00ff00" << "#zz00ff";
}

void TestMapsRules::colours()
{
    QFETCH(QString, text);
    QTEST(KmlLoader::kmlColourName(text), "name");
}

void TestMapsRules::kmlFiles()
{
    using Outcome = KmlLoader::Result::Outcome;

    // A polygon and a point: one entry each; the map centres on the point.
    KmlLoader::Result r = KmlLoader::load(fixtureBytes(QStringLiteral("polygon_point.kml")));
    QCOMPARE(r.outcome, Outcome::Loaded);
    QCOMPARE(r.polygons.size(), 1);
    QCOMPARE(r.lines.size(), 0);
    QCOMPARE(r.points.size(), 1);
    QCOMPARE(r.polygons[0].label, QStringLiteral("Depot\r\nGatenorth"));
    QCOMPARE(r.polygons[0].colour, QColor(QStringLiteral("#00ff00")));
    QCOMPARE(r.polygons[0].width, 0);
    QCOMPARE(r.polygons[0].coordinates.size(), 5);
    QCOMPARE(r.points[0].label, QStringLiteral("Fuel station"));
    QCOMPARE(r.points[0].colour, QColor(QStringLiteral("#ff0000")));
    // For a point the width holds its radius: 120 in this file, and 150 further down where the
    // description brings its own.
    QCOMPARE(r.points[0].width, 120);
    QVERIFY(r.hasCentre);
    QCOMPARE(r.centre, QGeoCoordinate(55.1, 37.123457));

    // Both geometries of one placemark.
    r = KmlLoader::load(fixtureBytes(QStringLiteral("line_and_polygon.kml")));
    QCOMPARE(r.lines.size(), 1);
    QCOMPARE(r.polygons.size(), 1);
    QCOMPARE(r.lines[0].width, 100);
    QCOMPARE(r.centre, QGeoCoordinate(20, 10)); // the polygon came last

    // Placemarks inside folders count.
    r = KmlLoader::load(fixtureBytes(QStringLiteral("folders.kml")));
    QCOMPARE(r.lines.size(), 1);
    QCOMPARE(r.polygons.size(), 1);
    QCOMPARE(r.lines[0].colour, QColor(QStringLiteral("#0000ff")));

    // A first placemark with MultiGeometry: its parts only, later placemarks ignored.
    r = KmlLoader::load(fixtureBytes(QStringLiteral("multigeometry.kml")));
    QCOMPARE(r.points.size(), 1);
    QCOMPARE(r.lines.size(), 1);
    QCOMPARE(r.points[0].label, QString());
    QVERIFY(!r.points[0].colour.isValid()); // "#"
    QCOMPARE(r.lines[0].label, QStringLiteral("Inner"));
    QCOMPARE(r.lines[0].colour, QColor(QStringLiteral("#00ff00")));
    QCOMPARE(r.lines[0].width, 5);
    QCOMPARE(r.centre, QGeoCoordinate(4, 3));

    // A point's own colour and radius come with its description.
    r = KmlLoader::load(fixtureBytes(QStringLiteral("description_point.kml")));
    QCOMPARE(r.points[0].colour, QColor(QStringLiteral("#00ff00")));
    QCOMPARE(r.points[0].width, 150);
    QCOMPARE(r.points[0].label, QStringLiteral("Client <b>bold</b>\r\nUnloading"));

    // Blanks for coordinates: an entry without any, no message, no centre.
    r = KmlLoader::load(fixtureBytes(QStringLiteral("blank_coordinates.kml")));
    QCOMPARE(r.outcome, Outcome::Loaded);
    QCOMPARE(r.points.size(), 1);
    QVERIFY(r.points[0].coordinates.isEmpty());
    // Loaded does not promise a position. Code that moves the map has to look at hasCentre before
    // it uses the centre.
    QVERIFY(!r.hasCentre);

    // No geometry at all.
    QCOMPARE(KmlLoader::load(fixtureBytes(QStringLiteral("no_geometry.kml"))).outcome, Outcome::NoPosition);
    // Empty input has an outcome of its own, distinct from NoPosition for a document that was read
    // but contains no geometry.
    QCOMPARE(KmlLoader::load(QByteArray()).outcome, Outcome::Nothing);
}

void TestMapsRules::refusedFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("not XML") << "not_xml.kml";
    QTest::newRow("root is not kml") << "wrong_root.kml";
    QTest::newRow("no Document") << "no_document.kml";
    QTest::newRow("entities that expand without end") << "billion_laughs.kml";
    QTest::newRow("an entity that reads another file") << "external_entity.kml";
}

void TestMapsRules::refusedFiles()
{
    QFETCH(QString, file);
    const KmlLoader::Result r = KmlLoader::load(fixtureBytes(file));
    QCOMPARE(r.outcome, KmlLoader::Result::Outcome::Invalid);
    QVERIFY(r.points.isEmpty() && r.lines.isEmpty() && r.polygons.isEmpty());
    // An empty limitText separates a document refused for its content from one refused for its
    // size or shape, where the text names the limit.
    QVERIFY(r.limitText.isEmpty());
}

namespace {

// A point placemark inside folders, its coordinates element `depth` levels
// down from the root; `closed` false leaves every element open.
QByteArray kmlInFolders(int depth, bool closed = true)
{
    // Five elements are always there, so a depth of 256 takes 251 folders and puts the coordinates
    // element on level 256. One more folder makes 257, the first depth to be refused.
    const int folders = depth - 5; // kml, Document, Placemark, Point, coordinates
    const QByteArray open = "<kml><Document>" + QByteArray("<Folder>").repeated(folders)
                            + "<Placemark><Point><coordinates>37.5,55.5";
    // Without closing tags the document is also malformed. Its row still expects the depth text,
    // so the depth must be noticed while elements open, ahead of any complaint about the missing
    // ends.
    if (!closed)
        return open;
    return open + "</coordinates></Point></Placemark>" + QByteArray("</Folder>").repeated(folders) + "</Document></kml>";
}

// `count` distinct attributes, each with an empty value.
QByteArray attributes(int count)
{
    QByteArray text;
    // The names a0, a1, a2 and so on differ because XML forbids the same attribute twice in one
    // element, and such a document would be refused for that instead of for a limit.
    for (int i = 0; i < count; ++i)
        text += " a" + QByteArray::number(i) + "=\"\"";
    return text;
}

// The point placemark, its Placemark element carrying `placemarkAttributes`,
// after `extra` elements of `extraAttributes` attributes each.
QByteArray kmlWithAttributes(const QByteArray &placemarkAttributes, int extra = 0, int extraAttributes = 0)
{
    // The extra elements come ahead of the placemark, so their attributes have already been met
    // when the placemark is reached. With extra at 0 nothing is inserted.
    const QByteArray others = ("<Folder" + attributes(extraAttributes) + "/>").repeated(extra);
    return "<kml><Document>" + others + "<Placemark" + placemarkAttributes
           + "><Point><coordinates>37.5,55.5</coordinates></Point></Placemark></Document></kml>";
}

} // namespace

// A document over a limit is refused with the limit named; one within
// them loads, however deep its placemarks sit and whatever its comments and
// values hold.
void TestMapsRules::limits_data()
{
    QTest::addColumn<QByteArray>("kml");
    QTest::addColumn<QString>("limitText");
    QTest::newRow("as deep as allowed") << kmlInFolders(256) << QString();
    QTest::newRow("one level deeper") << kmlInFolders(257) << QStringLiteral("Элементы вложены глубже 256 уровней.");
    QTest::newRow("nested 200,000 deep") << kmlInFolders(200000) << QStringLiteral("Элементы вложены глубже 256 уровней.");
    QTest::newRow("opened 200,000 deep, never closed")
        << kmlInFolders(200000, false) << QStringLiteral("Элементы вложены глубже 256 уровней.");
    const QByteArray point = "<Placemark><Point><coordinates>37.5,55.5</coordinates></Point></Placemark>";
    const QByteArray head = "<kml><Document>";
    const QByteArray tail = "</Document></kml>";
    // The spaces bring the document to exactly kMaxBytes with everything else counted in. They sit
    // between elements, so they alter the size and not the point that is loaded.
    const int fill = int(KmlLoader::kMaxBytes) - head.size() - tail.size() - point.size();
    QTest::newRow("as large as allowed")
        << head + point + QByteArray(fill, ' ') + tail << QString();
    QTest::newRow("one byte larger")
        << head + point + QByteArray(fill + 1, ' ') + tail << QStringLiteral("Файл больше 16 МБ.");

    QTest::newRow("as many attributes as allowed") << kmlWithAttributes(attributes(1024)) << QString();
    QTest::newRow("one attribute more")
        << kmlWithAttributes(attributes(1025)) << QStringLiteral("В элементе больше 1024 атрибутов.");
    QTest::newRow("80,000 attributes")
        << kmlWithAttributes(attributes(80000)) << QStringLiteral("В элементе больше 1024 атрибутов.");
    // 32 elements of 1024 attributes make 32,768, plus one on the placemark itself, and the
    // document still loads. Each element alone is within the limit of 1024, so the next row can
    // only fail on the sum over elements.
    QTest::newRow("32 elements of the most attributes") << kmlWithAttributes(attributes(1), 32, 1024) << QString();
    QTest::newRow("a 33rd such element")
        << kmlWithAttributes(attributes(1), 33, 1024) << QStringLiteral("В элементах файла слишком много атрибутов.");
    // This makes a million attributes, far more than the 33,793 refused in the row above, and it
    // still loads. The limit across elements is therefore no plain total: attributes crowded into
    // one element weigh more.
    QTest::newRow("100,000 elements of ten attributes") << kmlWithAttributes(QByteArray(), 100000, 10) << QString();
    // Signs in comments, character data, instructions and values are no attributes.
    const QByteArray signs = QByteArray("=").repeated(5000);
    // Each run of 5000 signs alone would pass 1024 if signs were simply counted. The values also
    // hold a ">" and a quote of the other kind, so ending the tag or the value at those would put
    // the signs outside the quotes. The placemark has just two attributes.
    QTest::newRow("signs that are no attributes")
        << "<?xml version=\"1.0\"?><?note " + signs + "?><kml><!-- " + signs + " --><Document><![CDATA[" + signs
               + "]]>" + signs + "<Placemark id='a > b " + signs + "' x=\"'" + signs
               + "\"><Point><coordinates>37.5,55.5</coordinates></Point></Placemark></Document></kml>"
        << QString();
}

void TestMapsRules::limits()
{
    QFETCH(QByteArray, kml);
    QFETCH(QString, limitText);
    const KmlLoader::Result r = KmlLoader::load(kml);
    QCOMPARE(r.limitText, limitText);
    // An accepted document must also deliver its single point at the right place, so a loader that
    // stopped early without a message would fail here.
    if (limitText.isEmpty()) {
        QCOMPARE(r.outcome, KmlLoader::Result::Outcome::Loaded);
        QCOMPARE(r.points.size(), 1);
        QCOMPARE(r.centre, QGeoCoordinate(55.5, 37.5));
    } else {
        QCOMPARE(r.outcome, KmlLoader::Result::Outcome::Invalid);
        QVERIFY(r.points.isEmpty());
    }
}

void TestMapsRules::outsideReaderAgrees_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("polygon and point") << "polygon_point.kml";
    QTest::newRow("folders") << "folders.kml";
}

void TestMapsRules::outsideReaderAgrees()
{
    QFETCH(QString, file);
    // A missing tool fails the test instead of skipping it, so the comparison cannot silently drop
    // out of a run.
    if (QStandardPaths::findExecutable(QStringLiteral("ogrinfo")).isEmpty())
        QFAIL("ogrinfo (gdal-bin) is missing: run deps/install");
    const QList<OgrFeature> features = ogrFeatures(fixture(file));
    QVERIFY(!features.isEmpty());
    const KmlLoader::Result r = KmlLoader::load(fixtureBytes(file));

    // The keys are the geometry words ogrinfo prints, which lets a feature pick the list of our
    // shapes to be compared with.
    QMap<QString, QList<KmlLoader::Shape>> ours{{"POINT", r.points}, {"LINESTRING", r.lines}, {"POLYGON", r.polygons}};
    QMap<QString, int> theirCounts;
    for (const OgrFeature &feature : features) {
        // Features are matched by their position within one geometry type. For a point, a polygon
        // and another point the indexes are 0, 0 and 1, because a type not met before starts at 0.
        const int index = theirCounts[feature.geometry]++;
        QVERIFY2(index < ours[feature.geometry].size(), qPrintable(feature.name));
        const KmlLoader::Shape &shape = ours[feature.geometry].at(index);
        QCOMPARE(firstLine(shape.label), feature.name);
        QCOMPARE(shape.colour.name(), feature.colour);
        QCOMPARE(shape.coordinates.size(), feature.lonLat.size());
        for (int i = 0; i < feature.lonLat.size(); ++i) {
            const QGeoCoordinate c = coordinateAt(shape.coordinates, i);
            // The loader rounds to six decimals while ogrinfo may print more, so both sides are
            // compared as text with six: 37.12345678 and 37.123457 both read "37.123457".
            QCOMPARE(QString::number(c.longitude(), 'f', 6), QString::number(feature.lonLat[i].first, 'f', 6));
            QCOMPARE(QString::number(c.latitude(), 'f', 6), QString::number(feature.lonLat[i].second, 'f', 6));
        }
    }
    // The loop above notices features that we lack. This one notices the reverse, shapes we loaded
    // that ogrinfo does not report.
    for (auto it = ours.cbegin(); it != ours.cend(); ++it)
        QCOMPARE(theirCounts.value(it.key()), it.value().size());
}

void TestMapsRules::mountingVerdicts_data()
{
    QTest::addColumn<QString>("devType");
    QTest::addColumn<QStringList>("xyz");
    QTest::addColumn<QList<int>>("rotation");
    QTest::addColumn<int>("xpos");
    QTest::addColumn<int>("zpos");
    QTest::addColumn<Mounting::Verdict>("verdict");
    using V = Mounting::Verdict;
    QTest::newRow("710 flat") << "Orvik710" << QStringList{"0", "0", "1000"} << QList<int>{180, 90, 0} << 0 << 0
                              << V::Good;
    QTest::newRow("unlisted model upside down") << "Orvik702" << QStringList{"0", "0", "-1000"}
                                                << QList<int>{0, 0, 180} << 0 << 180 << V::Bad;
    QTest::newRow("715 as 710") << "Orvik715" << QStringList{"0", "0", "1000"} << QList<int>{180, 90, 0} << 0 << 0
                                << V::Good;
    QTest::newRow("703 flat") << "Orvik703" << QStringList{"0", "0", "1000"} << QList<int>{180, 0, 0} << 0 << 0
                              << V::Good;
    QTest::newRow("712 exactly") << "712" << QStringList{"0", "0", "1000"} << QList<int>{0, 0, 180} << 0 << 180
                                 << V::Bad;
    // Acceleration and rotation are the same as for the 703, yet xpos is 180 instead of 0. The
    // position is measured against a reference that depends on the model, so the rotation alone
    // does not settle the verdict.
    QTest::newRow("714 flat") << "Orvik714" << QStringList{"0", "0", "1000"} << QList<int>{180, 0, 0} << 180 << 0
                              << V::Bad;
    QTest::newRow("704 on its side") << "Orvik704" << QStringList{"1000", "0", "0"} << QList<int>{90, 180, 0} << 90
                                     << 0 << V::Bad;
    // Text that cannot be read as a number counts as 0, so the result equals that of "710 flat".
    QTest::newRow("text that is no number") << "Orvik710" << QStringList{"x", "", "1000"} << QList<int>{180, 90, 0}
                                            << 0 << 0 << V::Good;
    // Equal readings on y and z mean a tilt of 45 degrees. It shows up as -45 in the rotation and
    // as 45 in zpos, which lies above 30 and not above 75, hence Undesirable.
    QTest::newRow("710 tilted 45 degrees") << "Orvik710" << QStringList{"0", "1000", "1000"}
                                           << QList<int>{180, 90, -45} << 0 << 45 << V::Undesirable;
}

void TestMapsRules::mountingVerdicts()
{
    QFETCH(QString, devType);
    QFETCH(QStringList, xyz);
    QFETCH(QList<int>, rotation);
    // The three readings become angles, the angles a rotation for the model, the rotation a
    // position, and the position a verdict. The device type enters twice, for the rotation and for
    // the position, and must be the same both times.
    const Mounting::Angles angles = Mounting::tiltAngles(xyz[0], xyz[1], xyz[2]);
    const Mounting::Rotation r = Mounting::modelRotation(devType, angles);
    // The angles are rounded for the comparison only; mountingPosition below receives the
    // unrounded rotation.
    QCOMPARE(qRound(r.x), rotation[0]);
    QCOMPARE(qRound(r.y), rotation[1]);
    QCOMPARE(qRound(r.z), rotation[2]);
    const Mounting::Position p = Mounting::mountingPosition(devType, r);
    QTEST(p.xpos, "xpos");
    QTEST(p.zpos, "zpos");
    QTEST(Mounting::verdict(p), "verdict");
}

void TestMapsRules::verdictThresholds_data()
{
    QTest::addColumn<int>("xpos");
    QTest::addColumn<int>("zpos");
    QTest::addColumn<Mounting::Verdict>("verdict");
    using V = Mounting::Verdict;
    // Both limits belong to the better verdict: 30 is still good and 75 still undesirable. The
    // worse axis decides, so 31 or 76 on one of them is enough even with 0 on the other.
    QTest::newRow("30/30 good") << 30 << 30 << V::Good;
    QTest::newRow("31/0 undesirable") << 31 << 0 << V::Undesirable;
    QTest::newRow("75/75 undesirable") << 75 << 75 << V::Undesirable;
    QTest::newRow("0/76 bad") << 0 << 76 << V::Bad;
}

void TestMapsRules::verdictThresholds()
{
    QFETCH(int, xpos);
    QFETCH(int, zpos);
    QTEST(Mounting::verdict({xpos, zpos}), "verdict");
}

// This main creates a QCoreApplication, so the tests run without a display. The moc file included
// after it is needed because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestMapsRules)
#include "tst_mapsrules.moc"
