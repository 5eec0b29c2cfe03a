/*
 * Known numbers go through SpillCalc and the resulting cell texts are compared exactly, while the
 * passport and the CSV are written to a temporary folder and read back through ReportCheck. Both
 * documents start from fixture(), whose portion rows come from SpillCalc::confirm(), so a change
 * in that arithmetic also shows up in the document tests. SpillPassport::html() fills in part of
 * the input it is given, and the CSV test calls it before SpillCsv::file(). The distance test
 * needs an interpreter at /usr/bin/python3.
 */
#include "fuel/passportpieces.h"
#include "fuel/spillcalc.h"
#include "fuel/spilldocs.h"
#include "reportcheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

// The control spill's arithmetic, the server's volume in the hosting answer,
// the distance of a resumed calibration, and the spill's passport and CSV file.

namespace {

// Builds one complete fill of a 500-litre tank. The expected texts further down are tied to these
// values: the slash in the vehicle number tests the file names, and the levels before (10, 1000)
// and after (11, 1001) differ so that swapped columns would show.
SpillDocInput fixture(bool twoSensors)
{
    SpillDocInput in;
    in.contrAgent = QStringLiteral("Агро");
    in.customer = QStringLiteral("Петров");
    in.postCustomer = QStringLiteral("механик");
    in.installer1 = QStringLiteral("Иванов");
    in.vehicleBrand = QStringLiteral("КАМАЗ");
    in.vehicleModel = QStringLiteral("5490");
    in.vehicleNum = QStringLiteral("А/123");
    in.volTank = QStringLiteral("500");
    in.useFls2 = twoSensors;
    in.drain = false;
    in.fls1Model = QStringLiteral("ТД-500");
    in.fls1Sn = QStringLiteral("typed-77");
    in.fls1.temperature = 21;
    in.fls1.smoothLevel = 5;
    in.fls1.configByte = FLS_PARAMS::MedianBit;
    in.fls1.minLevelBefore = 10;
    in.fls1.maxLevelBefore = 1000;
    in.fls1.minLevel = 11;
    in.fls1.maxLevel = 1001;
    in.reportDate = QStringLiteral("20240305");
    in.reportDateForCsv = QStringLiteral("20240305140709");
    in.startTime = QStringLiteral("10:00:00");
    in.endTime = QStringLiteral("10:12:05");
    in.trackerTime = QStringLiteral("10:13:00");
    in.tankDeviation = 2;
    // The second portion starts from the 690 litres of the first: 690 + 10 = 700 expected, 690
    // reported, so a deviation of 10 or 1.44928 %. The PDF and CSV tests look for these figures.
    in.rows = {SpillCalc::confirm(0, false, 690, 0, 10, 100, 0).cells,
               SpillCalc::confirm(1, false, 690, 690, 10, 120, 0).cells};
    in.version = QStringLiteral("3.9.6");
    in.buildDate = QStringLiteral("Oct 20 2026");
    return in;
}

} // namespace

class TestSpillDocs : public QObject
{
    Q_OBJECT

private slots:
    // A row's values must have the exact type of their columns, hence 500.0 and not 500 for a
    // double; QtTest checks this at run time.
    void portions_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("drain");
        QTest::addColumn<double>("server");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("portion");
        QTest::addColumn<QStringList>("cells");
        // At step 0 there is no earlier volume, so the server's 500 is itself the expected volume
        // and the deviation is 0.
        QTest::newRow("first drain") << 0 << true << 500.0 << 0.0 << 50.0
                                     << QStringList{"50", "7", "0", "500", "500", "0", "0"};
        // A drain subtracts the portion: 500 - 50 = 450 expected, 455 - 450 = 5 over, and 5 / 450
        // gives 1.11111 %.
        QTest::newRow("drain") << 1 << true << 455.0 << 500.0 << 50.0
                               << QStringList{"50", "7", "0", "455", "450", "5", "1.11111"};
        // A fill adds the portion, and its deviation is expected minus server, 700 - 690 = 10. The
        // percentage is taken of 690, not of the expected 700.
        QTest::newRow("fill") << 1 << false << 690.0 << 690.0 << 10.0
                              << QStringList{"10", "7", "0", "690", "700", "10", "1.44928"};
        // A server volume of 0 still gives the difference 0 - 400, but the percentage becomes a
        // dash.
        QTest::newRow("no server value") << 2 << true << 0.0 << 450.0 << 50.0
                                         << QStringList{"50", "7", "0", "0", "400", "-400", "-"};
        // Here 50 - 50 leaves 0 expected, so a percentage of it would divide by zero; the cell
        // holds a dash instead.
        QTest::newRow("nothing expected") << 2 << true << 20.0 << 50.0 << 50.0
                                          << QStringList{"50", "7", "0", "20", "0", "20", "-"};
    }
    void portions()
    {
        QFETCH(int, step);
        QFETCH(bool, drain);
        QFETCH(double, server);
        QFETCH(double, before);
        QFETCH(double, portion);
        QFETCH(QStringList, cells);
        QCOMPARE(SpillCalc::confirm(step, drain, server, before, portion, 7, 0).cells, cells);
    }

    void tankFigures()
    {
        // 5 litres of 250 are 2 %; a tank volume that is no number gives 0 instead of a division
        // by it.
        QCOMPARE(SpillCalc::tankDeviation(5, "250"), 2.0);
        QCOMPARE(SpillCalc::tankDeviation(5, "abc"), 0.0);
        // 40 % of 250 is 100, halved to 50. For 333 the exact portion is 66.6, and the fraction is
        // cut off, not rounded up.
        QCOMPARE(SpillCalc::portionVolume("250", "2"), QStringLiteral("50"));
        QCOMPARE(SpillCalc::portionVolume("333", "2"), QStringLiteral("66"));
        // The limit of 1.5 itself still counts as black, and the sign does not matter: -1.6 is as
        // red as 1.6 would be.
        QCOMPARE(SpillPassport::deviationColour(1.5), QStringLiteral("black"));
        QCOMPARE(SpillPassport::deviationColour(1.51), QStringLiteral("red"));
        QCOMPARE(SpillPassport::deviationColour(-1.6), QStringLiteral("red"));
    }

    // The tank volume a spill starts from, and its portion of 40 % in two:
    // large volumes never wrap round into a negative portion.
    void tankVolumes_data()
    {
        QTest::addColumn<QString>("volume");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("portion");
        QTest::newRow("whole litres") << "250" << true << "50";
        QTest::newRow("eight digits") << "99999999" << true << "19999999";
        // A fifth of 5000000000 is 1000000000; the volume does not fit in 32 bits, so this row
        // fails if the arithmetic is narrowed to int.
        QTest::newRow("past 32 bits") << "5000000000" << true << "1000000000";
        // This number would fit in 64 bits and is still refused, so the accepted range ends below
        // what the integer type can hold. Refused volumes give the portion "0".
        QTest::newRow("past the range") << "999999999999999999" << false << "0";
        QTest::newRow("more digits than 64 bits") << "99999999999999999999" << false << "0";
        QTest::newRow("fraction") << "12.5" << false << "0";
        QTest::newRow("zero") << "0" << false << "0";
        QTest::newRow("negative") << "-5" << false << "0";
        QTest::newRow("blanks around") << " 250 " << true << "50";
        QTest::newRow("empty") << "" << false << "0";
    }
    void tankVolumes()
    {
        QFETCH(QString, volume);
        QFETCH(bool, accepted);
        QFETCH(QString, portion);
        QCOMPARE(SpillCalc::tankVolume(volume).has_value(), accepted);
        QCOMPARE(SpillCalc::portionVolume(volume, "2"), portion);
    }

    void serverValue_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("twoSensors");
        QTest::addColumn<double>("volume"); // -1: none found
        // Each entry is a trap for the search: two RS485[n] sensors, one value with two litre
        // figures, a virtual level between them, and a lower-case name that must not match
        // although it comes last.
        const QByteArray answer = R"j([{"name":"RS485[0] ДУТ","value":"100 л"},
            {"name":"Уровень топлива (Виртуальный)","value":"310.5 л"},
            {"name":"RS485[1] ДУТ","value":"120 л, было 90.5 л"},
            {"name":"rs485[2]","value":"999 л"}])j";
        // RS485[1] is the last matching name, and of its "120 л, было 90.5 л" the second figure
        // counts.
        QTest::newRow("one sensor: last RS485[n], last litres") << answer << false << 90.5;
        QTest::newRow("two sensors: the virtual level") << answer << true << 310.5;
        QTest::newRow("no litres") << QByteArray(R"([{"name":"RS485[0]","value":"12 %"}])") << false << -1.0;
        QTest::newRow("no sensor") << QByteArray(R"([{"name":"Зажигание","value":"1 л"}])") << false << -1.0;
    }
    void serverValue()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, twoSensors);
        QFETCH(double, volume);
        // Runs both stages as a chain: serverDraft() picks from the JSON array by the number of
        // sensors, and serverVolume() gets the litres from it, or nothing.
        const std::optional<double> found =
            SpillCalc::serverVolume(SpillCalc::serverDraft(QJsonDocument::fromJson(json).array(), twoSensors));
        QCOMPARE(found.value_or(-1), volume);
    }

    void delayColours()
    {
        // The pairs sit on the edges of the bands: green from 5, orange from 10, red from 30. A
        // negative delay is black like 0.
        const QVector<QPair<int, QString>> cases = {{0, "black"}, {-3, "black"}, {5, "green"},  {9, "green"},
                                                    {10, "orange"}, {29, "orange"}, {30, "red"}};
        for (const auto &c : cases)
            QCOMPARE(SpillCalc::delayColour(c.first), c.second);
    }

    // The distance against the same formula written in Python.
    void distanceMatchesAnOutsideFormula()
    {
        // Covers identical points, steps of about a metre and about 145 metres, the origin, and
        // two places in different hemispheres.
        const QVector<QVector<double>> places = {{55.75, 37.61, 55.75, 37.61}, {55.75, 37.61, 55.75001, 37.61},
                                                 {55.75, 37.61, 55.7513, 37.61}, {0, 0, 0, 0},
                                                 {-33.9, 18.4, 51.5, -0.12}};
        for (const QVector<double> &p : places) {
            // Seventeen significant digits carry a double through text without loss, so both sides
            // compute from the same coordinates. The factor 6372795 is the sphere's radius in
            // metres and has to agree with the one behind SpillCalc::distance().
            const QString script = QStringLiteral(
                "import math\nf1,l1,f2,l2=[math.radians(x) for x in (%1,%2,%3,%4)]\nd=l2-l1\n"
                "y=math.hypot(math.cos(f2)*math.sin(d),math.cos(f1)*math.sin(f2)-math.sin(f1)*math.cos(f2)*math.cos(d))\n"
                "x=math.sin(f1)*math.sin(f2)+math.cos(f1)*math.cos(f2)*math.cos(d)\n"
                "print(repr(math.atan2(y,x)*6372795))")
                                       .arg(p[0], 0, 'g', 17)
                                       .arg(p[1], 0, 'g', 17)
                                       .arg(p[2], 0, 'g', 17)
                                       .arg(p[3], 0, 'g', 17);
            // Output that is no number parses as 0 here; the places that lie apart would then
            // fail, while the identical ones would still pass.
            const double outside = ReportCheck::run("/usr/bin/python3", {"-c", script}).trimmed().toDouble();
            QVERIFY(qAbs(SpillCalc::distance(p[0], p[1], p[2], p[3]) - outside) < 1e-6);
        }
        // Checks independent of the script: 0.00001 degrees of latitude is about 1.11 m, and
        // 0.0013 degrees about 145 m.
        QVERIFY(qAbs(SpillCalc::distance(55.75, 37.61, 55.75001, 37.61) - 1.1) < 0.1);
        QVERIFY(SpillCalc::distance(55.75, 37.61, 55.7513, 37.61) > 100);
    }

    void passportRows_data()
    {
        QTest::addColumn<bool>("twoSensors");
        QTest::addColumn<int>("rows");
        QTest::newRow("one sensor") << false << 16;
        QTest::newRow("two sensors") << true << 18;
    }
    void passportRows()
    {
        QFETCH(bool, twoSensors);
        QFETCH(int, rows);
        SpillDocInput in = fixture(twoSensors);
        const QString html = SpillPassport::html(in);
        // Takes the text before the first closing tag, so that the rows of later tables are not
        // counted.
        const QString infoTable = html.section(QStringLiteral("</table>"), 0, 0);
        QCOMPARE(infoTable.count(QStringLiteral("<tr>")), rows);
        // fixture() sets only the median bit in configByte; the letter is there after html() has
        // run.
        QCOMPARE(in.fls1.smoothTypeText, QStringLiteral("m"));
    }

    void passportPdfReads()
    {
        QTemporaryDir dir;
        SpillDocInput in = fixture(false);
        // Markup in a typed name has to reach the PDF as visible characters, and its angle
        // brackets and slash have to drop out of the file name, leaving bXb.
        in.installer2 = QStringLiteral("<b>X</b>");
        in.tankDeviation = 1.51;
        const QString pdf = dir.path() + "/" + SpillPassport::fileName(in, QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
        QCOMPARE(QFileInfo(pdf).fileName(),
                 QStringLiteral("Паспорт_контрольного_пролива_А123_Агро_Иванов_bXb_2024.03.05_14-07.pdf"));
        QString error;
        QVERIFY2(PassportPieces::printPdf(SpillPassport::html(in), pdf, &error), qPrintable(error));
        QString missing;
        // The texts must occur in this order, which ties short cells such as "10" to their row.
        // 00:12:05 is the time from 10:00:00 to 10:12:05.
        QVERIFY2(ReportCheck::inOrder(ReportCheck::pdfText(pdf),
                                      {"ПАСПОРТ ПРОЛИВА", "05.03.2024г.", "Установщик 2:", "<b>X</b>",
                                       "Общее время пролива:", "00:12:05", "Заливом топлива",
                                       "Серийный номер ДУТа 1:", "typed-77", "Сглаживание ДУТа 1 по окончанию:",
                                       "Медианный, 5", "Значение сервера, л", "1", "10", "100", "0", "690", "690",
                                       "2", "10", "120", "0", "690", "700", "10", "1.44928",
                                       "Итоговое отклонение от пролива 1.44928%, 10л",
                                       "Итоговое отклонение от бака 1.51%", "Замечания:", "Иванов", "Петров",
                                       "версии 3.9.6 от (Oct 20 2026)"},
                                      &missing),
                 qPrintable(missing));
        // The tank deviation of 1.51 lies just past the 1.5 limit, while the spill's 1.44928 stays
        // within it.
        QVERIFY(SpillPassport::html(in).contains("color:red"));
    }

    void csvReadsBackAsWritten_data()
    {
        QTest::addColumn<bool>("twoSensors");
        QTest::newRow("one sensor") << false;
        QTest::newRow("two sensors") << true;
    }
    void csvReadsBackAsWritten()
    {
        QFETCH(bool, twoSensors);
        QTemporaryDir dir;
        SpillDocInput in = fixture(twoSensors);
        // Called for its effect on the input, not for the returned text: the sensor line checked
        // below expects the smoothing letter "m", which fixture() does not set.
        SpillPassport::html(in);
        const QString path = dir.path() + "/" + SpillCsv::fileName(in, QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
        // The empty second installer keeps its place in the name, hence the double underscore.
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Контрольный_пролив_А123_Агро_Иванов__2024.03.05_14-07.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(SpillCsv::file(in));
        // Closing flushes the buffered bytes, so the check below reads the complete file.
        file.close();
        const QJsonObject csv = ReportCheck::csv(path);
        QVERIFY(csv.value("crc_ok").toBool());
        QVERIFY(csv.value("crlf").toBool());
        QCOMPARE(ReportCheck::fields(csv, 0), (QStringList{twoSensors ? "2" : "1", "+", "21", "500"}));
        // The second stamp is put together from reportDate and trackerTime: 20240305 and 10:13:00
        // give 20240305101300.
        QCOMPARE(ReportCheck::fields(csv, 2), (QStringList{"20240305140709", "20240305101300", "", "", "3.9.6"}));
        QCOMPARE(ReportCheck::fields(csv, 3),
                 (QStringList{"", "", "", "-1", "0", "10", "1000", "11", "1001", "m", "5"}));
        // A second sensor adds its own line of 11 fields at index 4 and pushes the deviation line,
        // and all after it, down by one.
        const int deviationLine = twoSensors ? 5 : 4;
        QCOMPARE(ReportCheck::fields(csv, 4).size(), twoSensors ? 11 : 1);
        QCOMPARE(ReportCheck::fields(csv, deviationLine), QStringList{"2"});
        // A portion line carries the first six cells of its row; the percentage is left out.
        QCOMPARE(ReportCheck::fields(csv, deviationLine + 2), (QStringList{"10", "120", "0", "690", "700", "10"}));
        // The deviation line is followed by the two portion lines and nothing else: 7 lines with
        // one sensor, 8 with two.
        QCOMPARE(csv.value("lines").toArray().size(), deviationLine + 3);
        QVERIFY(!csv.value("lines").toArray().at(deviationLine + 1).toObject().value("header").toBool());
    }
};

QTEST_MAIN(TestSpillDocs)
#include "tst_spilldocs.moc"
