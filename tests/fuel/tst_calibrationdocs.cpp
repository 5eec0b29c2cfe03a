/*
 * Checks the passport and the CSV file built from one CalibrationDocInput, partly through the
 * helper functions and partly through finished files read by outside tools. fixture() turns a
 * scenario number into a complete input; a test alters a few fields, builds the HTML or the CSV
 * and compares what comes out. For the PDF, printed() writes the file into a temporary folder and
 * ReportCheck runs pdftotext, pdfinfo, pdffonts or pdfimages on it, so those programs have to be
 * installed. Captured log lines are kept in a shared list that must be cleared before use.
 */
#include "fuel/calibrationcsv.h"
#include "fuel/calibrationpassport.h"
#include "fuel/passportpieces.h"
#include "reportcheck.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

// The calibration documents: the time and name helpers, the passport's rows
// per scenario as a reader of the PDF sees them, and the CSV file as an
// accounting import reads it.

namespace {

// One tank 1 step of seven cells. Index 2 is the first sensor's level and index 5 the pour time;
// the dashes at 3 and 4 stand where a second sensor's pour and level would go. The poured amount
// fills both the running total and the step's own amount.
QStringList row(const QString &poured, const QString &level, const QString &pour = QStringLiteral("01:00"))
{
    return {poured, poured, level, QStringLiteral("-"), QStringLiteral("-"), pour, QStringLiteral("00:30")};
}

// The scenario decides the flags: 1 is one sensor, 2 and 3 are two sensors by sum and by average,
// 4 is two independent tanks, 5 and 6 are communicating tanks by sum and by average. 0 switches
// none of them on. Scenario 5, for example, sets useFls2, useTank2 and amountType. The other
// values are the same for every scenario, so some are filled in that a scenario does not use.
CalibrationDocInput fixture(int scenario)
{
    CalibrationDocInput in;
    in.scenario = scenario;
    in.contrAgent = QStringLiteral("Агро");
    in.customer = QStringLiteral("Петров");
    in.postCustomer = QStringLiteral("механик");
    in.installer1 = QStringLiteral("Иванов");
    in.installer2 = QStringLiteral("Сидоров");
    in.vehicleBrand = QStringLiteral("КАМАЗ");
    in.vehicleModel = QStringLiteral("5490");
    in.vehicleNum = QStringLiteral("А123ВС");
    in.useFls2 = scenario >= 2;
    in.useTank2 = scenario >= 4;
    in.amountType = scenario == 2 || scenario == 5;
    in.volTank1 = QStringLiteral("60");
    in.volTank2 = QStringLiteral("40");
    in.fls1Model = QStringLiteral("ТД-500");
    in.fls2Model = QStringLiteral("ТД-150");
    // Serial numbers are text: as a number 000123 would lose its zeros, and the passport test
    // looks for all six digits.
    in.fls1Sn = QStringLiteral("000123");
    in.fls2Sn = QStringLiteral("000456");
    in.fls1.fwText = QStringLiteral("2.0.7");
    in.fls1.minLevel = 12;
    in.fls1.maxLevel = 1010;
    in.fls1.temperature = -5;
    in.fls1.inNum = 1;
    in.fls1.adr = 3;
    in.reportDate = QStringLiteral("20260305");
    in.reportDateForCsv = QStringLiteral("20260305140709");
    // These times give the durations in the passport: 14:07:09 to 14:40:00 is 00:32:51 for tank 1,
    // 14:40:00 to 15:00:00 is 00:20:00 for tank 2.
    in.startTime1 = QStringLiteral("14:07:09");
    in.endTime1 = QStringLiteral("14:40:00");
    in.startTime2 = QStringLiteral("14:40:00");
    in.endTime2 = QStringLiteral("15:00:00");
    in.lat = QStringLiteral("55.75");
    in.lon = QStringLiteral("37.61");
    in.trackerTime = QStringLiteral("15:01:02");
    in.trackerSn = QStringLiteral("123456");
    in.trackerFw = QStringLiteral("7.1.2");
    // Three steps of one minute each, hence the 00:03:00 and the 180 seconds expected further
    // down. The last total, 20, is what the passport gives as the actual volume.
    in.tank1Rows = {row(QStringLiteral("0"), QStringLiteral("12")), row(QStringLiteral("10"), QStringLiteral("250")),
                    row(QStringLiteral("20"), QStringLiteral("498"))};
    // Tank 2 rows have six cells, not seven: the level is at index 3 and the pour time at index 4.
    // One row against tank 1's three also gives the unequal tables
    // shorterTank2TableGivesEmptyFields() needs.
    in.tank2Rows = {{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("-"), QStringLiteral("40"),
                     QStringLiteral("00:40"), QStringLiteral("00:30")}};
    in.version = QStringLiteral("3.9.6");
    in.buildDate = QStringLiteral("Oct 20 2026");
    return in;
}

// Returns the PDF's path, or an empty string when printing fails; the error text is dropped. The
// file name is fixed, so a second call with the same folder uses the same path, and the first
// result has to be read before that.
QString printed(CalibrationDocInput in, const QString &folder)
{
    const QString path = folder + QStringLiteral("/passport.pdf");
    QString error;
    if (!PassportPieces::printPdf(CalibrationPassport::html(in), path, &error))
        return QString();
    return path;
}

// The entries stand in the order in which pdftotext gives this block, because inOrder() goes on
// after the last match and never back. A new entry has to be put at its place in that order.
// Values such as the vehicle brand are not listed and so not checked by it.
const QStringList general = {"Контрагент:", "Агро", "Модель:", "5490", "Установщик 1:", "Иванов", "Марка:",
                             "Установщик 2:", "Сидоров", "Гос. номер:", "Представитель заказчика:", "Петров",
                             "Должность:"};

// A message handler is a plain function without captures, so keepLine() needs a list it can reach
// from anywhere. The static one lives on between tests, which is why a test must clear it first.
QStringList &loggedLines()
{
    static QStringList lines;
    return lines;
}

// Records the bare text in order of arrival and prints nothing. The type is ignored, so debug
// lines and warnings land in the list alike.
void keepLine(QtMsgType, const QMessageLogContext &, const QString &message)
{
    loggedLines() << message;
}

} // namespace

class TestCalibrationDocs : public QObject
{
    Q_OBJECT

private slots:
    void timeHelpers_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("span");
        // An end earlier than its start gives an empty span, not one across midnight: 23:50:00 to
        // 00:20:00 is no half hour here.
        QTest::newRow("over midnight") << "23:50:00" << "00:20:00" << "";
        QTest::newRow("twelve minutes") << "10:00:00" << "10:12:05" << "00:12:05";
        QTest::newRow("spill over midnight") << "23:59:30" << "00:00:40" << "";
    }
    void timeHelpers()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, span);
        QCOMPARE(PassportPieces::timeSpan(start, end), span);
    }

    // The good text is 1 * 3600 + 2 * 60 + 3 = 3723. In an unreadable one hour, minute and second
    // each count as -1, so the result is -3600 - 60 - 1 = -3661 and not a plain -1.
    void strTimeToSecReadsOrGivesMinusOnes()
    {
        QCOMPARE(PassportPieces::strTimeToSec("01:02:03", "hh:mm:ss"), 3723);
        QCOMPARE(PassportPieces::strTimeToSec("later", "hh:mm:ss"), -3661);
    }

    void pourTimesAddUp()
    {
        const QVector<QStringList> rows = {row("0", "1", "01:30"), row("1", "2", "00:45"), row("2", "3", "2:05"),
                                           row("3", "4", "abc")};
        // Argument 5 is the pour column of row(). 90 + 45 + 125 seconds make 260, which is
        // 00:04:20; the text abc adds nothing and does not spoil the sum.
        QCOMPARE(CalibrationPassport::pourTime(rows, 5), QStringLiteral("00:04:20"));
        CalibrationDocInput in = fixture(1);
        in.tank1Rows = {row("0", "1", "01:30"), row("1", "2", "00:45"), row("2", "3", "7"), row("3", "4", "ab")};
        // 01:30 and 00:45 make the 135. A text without a colon counts as whole minutes, so 7 adds
        // 420, and ab adds 0.
        QCOMPARE(CalibrationCsv::totalPourSeconds(in), 135 + 420);
        QCOMPARE(CalibrationPassport::bothTanksVolume("60", "40"), QStringLiteral("100"));
        // Volumes are added as whole numbers: 60.5 is not one and counts as 0, which leaves the 40
        // of tank 2.
        QCOMPARE(CalibrationPassport::bothTanksVolume("60.5", "40"), QStringLiteral("40"));
    }

    void fileNamesStayInTheirFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("csv");
        QTest::addColumn<QString>("pdf");
        QTest::newRow("refused characters") << "A/123:BC" << "A123BC" << "A123BC";
        // The two cleaners differ: the one for CSV names keeps a backslash and the dots, the one
        // for PDF names drops the backslash and shortens the run of dots. Both drop slashes,
        // colons, angle brackets and control characters.
        QTest::newRow("backslash") << "a\\b" << "a\\b" << "ab";
        QTest::newRow("parent folder") << "../../etc" << "....etc" << ".etc";
        QTest::newRow("control characters") << "x\ny\tz" << "xyz" << "xyz";
        QTest::newRow("markup") << "<b>X</b>" << "bXb" << "bXb";
    }
    void fileNamesStayInTheirFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, csv);
        QFETCH(QString, pdf);
        QCOMPARE(PassportPieces::csvFileName(name), csv);
        QCOMPARE(PassportPieces::pdfFileName(name), pdf);
        QCOMPARE(PassportPieces::pathInside("/r", PassportPieces::pdfFileName(name)), "/r/" + pdf);
        // The parent folder and an empty name are no files inside the folder, so pathInside()
        // answers with an empty path. A caller has to test for that before opening anything.
        QVERIFY(PassportPieces::pathInside("/r", "..").isEmpty());
        QVERIFY(PassportPieces::pathInside("/r", "").isEmpty());
    }

    // An empty second installer keeps its place, which shows as two underscores before the date.
    // The number A/1 loses its slash on the way into the name, and the two documents differ only
    // in their extension.
    void namesKeepEmptyPlaces()
    {
        CalibrationDocInput in = fixture(1);
        in.installer2.clear();
        in.vehicleNum = QStringLiteral("A/1");
        const QDateTime now(QDate(2026, 3, 5), QTime(14, 7));
        QCOMPARE(CalibrationPassport::fileName(in, now), QStringLiteral("A1_Агро_Иванов__2026.03.05_14-07.pdf"));
        QCOMPARE(CalibrationCsv::fileName(in, now), QStringLiteral("A1_Агро_Иванов__2026.03.05_14-07.csv"));
    }

    void smoothingTextsSetModeLetters_data()
    {
        QTest::addColumn<bool>("restored");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("median");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("letter");
        // The letter is written back into the sensor, m or i, when smoothing was restored at a
        // level above 0. Level 0 and a sensor not restored share one text, and the letter then
        // stays at the x set before the call.
        QTest::newRow("median") << true << 3 << true << "Медианный, 3" << "m";
        QTest::newRow("intelligent") << true << 3 << false << "Интеллектуалльный, 3" << "i";
        QTest::newRow("level 0") << true << 0 << true << "Не установлено" << "x";
        QTest::newRow("not restored") << false << 3 << true << "Не установлено" << "x";
    }
    void smoothingTextsSetModeLetters()
    {
        QFETCH(bool, restored);
        QFETCH(int, level);
        QFETCH(bool, median);
        QFETCH(QString, text);
        QFETCH(QString, letter);
        FLS_PARAMS sensor;
        sensor.smoothLevel = quint8(level);
        sensor.configByte = median ? FLS_PARAMS::MedianBit : 0;
        sensor.smoothTypeText = QStringLiteral("x");
        QCOMPARE(PassportPieces::smoothingText(sensor, restored), text);
        QCOMPARE(sensor.smoothTypeText, letter);
    }

    // Each scenario's information rows and step tables, read back from the PDF.
    void passportPdfShowsTheScenario_data()
    {
        // The labels are in reading order. White space is dropped on both sides of the comparison,
        // so a space before a colon makes no difference. The numbers at the end of scenario 1 are
        // the steps, counted from 1, with their totals and levels.
        QTest::addColumn<int>("scenario");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("1") << 1
                           << QStringList{"Общее время тарировки:", "00:32:51", "Время начала тарировки (UTC):",
                                          "Количество баков:", "1", "Общее время проливов:", "00:03:00",
                                          "Объем бака (факт):", "20", "Модель ДУТа:", "ТД-500",
                                          "Cглаживание по окончанию:", "Уровень пустого:", "12", "Данные LBS:",
                                          "MCC: 0, MNC: 0, LAC: 0, CID: 0", "Пролито", "Время стабилизации",
                                          "1", "0", "2", "10", "250", "3", "20", "498", "График тарировки"};
        QTest::newRow("2") << 2
                           << QStringList{"Общее время проливов :", "Серийный номер ДУТа 1:", "000123",
                                          "Версия FW терминала:", "Уровень пустого ДУТа 2:", "Модель ДУТа 2:",
                                          "ТД-150", "Алгоритм расчета:", "\"По сумме\"", "Сброс сглаживания",
                                          "ДУТ1: Нет, ДУТ2: Нет", "Объем пролива ДУТ1", "Выходной сигнал ДУТ2"};
        QTest::newRow("3") << 3
                           << QStringList{"Общее время проливов:", "Версия FW терминала:",
                                          "Уровень полного ДУТа 2:", "Серийный номер ДУТа 1:",
                                          "\"По среднему\""};
        // Each tank has its own times: tank 2's single row gives 00:00:40. The column title is
        // listed twice because there must be two step tables, and inOrder() looks for the second
        // title after the first.
        QTest::newRow("4") << 4
                           << QStringList{"Общее время тарировки бака 1:", "00:32:51", "Объем бака 1 (паспорт):",
                                          "60", "Общее время тарировки бака 2:", "00:20:00",
                                          "Объем бака 2 (паспорт):", "40", "Общее время проливов бака 2:",
                                          "00:00:40", "Тип баков:", "Независимые", "Пролито", "Пролито"};
        // Communicating tanks are shown as one volume, 60 + 40 = 100.
        QTest::newRow("5") << 5
                           << QStringList{"Объем баков (паспорт):", "100", "Общее время проливов :",
                                          "\"По сумме\"", "Тип баков:", "Сообщающиеся"};
        QTest::newRow("6") << 6 << QStringList{"Объем баков (паспорт):", "100", "\"По среднему\"", "Сообщающиеся"};
    }
    void passportPdfShowsTheScenario()
    {
        QFETCH(int, scenario);
        QFETCH(QStringList, labels);
        QTemporaryDir dir;
        const QString pdf = printed(fixture(scenario), dir.path());
        QVERIFY(!pdf.isEmpty());
        const QString text = ReportCheck::pdfText(pdf);
        QString missing;
        // One list searched in one pass also checks the order of the blocks: heading, general
        // block, the scenario's rows, tail. A label printed too early is not found.
        const QStringList expected = QStringList{"ПАСПОРТ ТАРИРОВКИ", "05.03.2026г."} + general + labels
                                     + QStringList{"Замечания:", "Представитель подрядчика", "Иванов",
                                                   "Представитель заказчика", "Петров",
                                                   "Паспорт пролива сформирован конфигуратором версии 3.9.6 от "
                                                   "(Oct 20 2026)"};
        QVERIFY2(ReportCheck::inOrder(text, expected, &missing), qPrintable(missing));
        QVERIFY(ReportCheck::run("/usr/bin/pdfinfo", {pdf}).contains("(A4)"));
        // The program's own font is embedded, so the Cyrillic text shows anywhere.
        const QStringList fonts = ReportCheck::run("/usr/bin/pdffonts", {pdf}).split('\n').filter("PTSans");
        QVERIFY(!fonts.isEmpty());
        // pdffonts shows the flags emb, sub and uni in this order. A yes with two more flags
        // behind it can only be emb, so embedding alone is tested.
        QVERIFY(fonts.first().contains(QRegularExpression("\\byes\\s+(yes|no)\\s+(yes|no)")));
    }

    // Building the passport logs each pour time it forms and the pictures it
    // refers to, as the installer's log shows them.
    void passportLogsPourTimesAndPictures_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<QStringList>("lines");
        // The space in the folder's name has to be encoded as %20, since the HTML refers to the
        // picture by an address.
        const QString plot = "PLOT IMG PATH: /tmp/calibration%20reports/plot.png/C:18";
        QTest::newRow("one tank") << 1 << QStringList{"Total tank calibration time: 00:03:00/C:17", plot};
        QTest::newRow("two sensors") << 5 << QStringList{"Total tank calibration time: 00:03:00/C:17", plot};
        QTest::newRow("two tanks") << 4
                                   << QStringList{"Total tank 1 calibration time: 00:03:00/C:17",
                                                  "Total tank 2 calibration time: 00:00:40/C:17", plot,
                                                  "PLOT IMG PATH: /tmp/calibration%20reports/plot_t2.png/C:18"};
        QTest::newRow("no scenario") << 0 << QStringList{};
    }
    void passportLogsPourTimesAndPictures()
    {
        QFETCH(int, scenario);
        QFETCH(QStringList, lines);
        CalibrationDocInput in = fixture(scenario);
        in.plotFolder = QStringLiteral("/tmp/calibration reports");
        loggedLines().clear();
        // The handler is swapped around html() alone and put back before the comparison, because a
        // failed QCOMPARE leaves the function at once and later messages would then go into the
        // list.
        const QtMessageHandler previous = qInstallMessageHandler(keepLine);
        CalibrationPassport::html(in);
        qInstallMessageHandler(previous);
        QCOMPARE(loggedLines(), lines);
    }

    // Scenario 0 still gets the general block but no times and no step tables. QTextDocument turns
    // the HTML into plain text, so the search sees what a reader would see and not the tags.
    void passportOfNoScenarioHasNoTables()
    {
        CalibrationDocInput in = fixture(0);
        const QString html = CalibrationPassport::html(in);
        QTextDocument document;
        document.setHtml(html);
        QVERIFY(document.toPlainText().contains("Должность:"));
        QVERIFY(!document.toPlainText().contains("Пролито"));
        QVERIFY(!document.toPlainText().contains("Общее время"));
    }

    // Two tanks are not enough for the titles: they come only once tank2Shown is set, and then in
    // the order of the tanks.
    void tankTitlesOnlyWhileTank2IsShown()
    {
        CalibrationDocInput in = fixture(4);
        QTextDocument document;
        document.setHtml(CalibrationPassport::html(in));
        QVERIFY(!document.toPlainText().contains("БАК №"));
        in.tank2Shown = true;
        document.setHtml(CalibrationPassport::html(in));
        const QString text = document.toPlainText();
        QVERIFY(text.indexOf("БАК №1") >= 0 && text.indexOf("БАК №2") > text.indexOf("БАК №1"));
    }

    // User text goes into HTML and has to be escaped on the way. The entity in the customer's name
    // checks the ampersand too: left unescaped, it would print as a bare ampersand.
    void textsPrintLiterally()
    {
        QTemporaryDir dir;
        CalibrationDocInput in = fixture(1);
        in.contrAgent = QStringLiteral("<b>X</b>");
        in.customer = QStringLiteral("<i>Y</i>&amp;");
        const QString text = ReportCheck::pdfText(printed(in, dir.path()));
        QVERIFY(text.contains("<b>X</b>"));
        QVERIFY(text.contains("<i>Y</i>&amp;"));
    }

    // The chart reaches the PDF, also from a folder whose name has a space.
    void chartIsEmbedded()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QStringLiteral("/calibration reports");
        // QImage::save() does not create folders, so this one has to exist first.
        QVERIFY(QDir().mkpath(folder));
        QImage plot(200, 120, QImage::Format_RGB32);
        plot.fill(Qt::blue);
        QVERIFY(plot.save(folder + "/plot.png", "PNG"));
        CalibrationDocInput in = fixture(1);
        in.plotFolder = folder;
        const QString pdf = printed(in, folder);
        const QString images = ReportCheck::run("/usr/bin/pdfimages", {"-list", pdf});
        // pdfimages gives page, number and type in its first three columns. The expression keeps
        // rows of type image and drops the heading and any rows of another type.
        QVERIFY2(images.split('\n').filter(QRegularExpression("^\\s*\\d+\\s+\\d+\\s+image")).size() == 1,
                 qPrintable(images));
    }

    // The chart's caption and its picture are on one page wherever the step
    // table ends: tables of 5 to 30 steps push the chart over the page end.
    void chartStaysWithItsCaption()
    {
        QTemporaryDir dir;
        QImage plot(640, 330, QImage::Format_RGB32);
        plot.fill(Qt::blue);
        QVERIFY(plot.save(dir.path() + "/plot.png", "PNG"));
        for (int steps = 5; steps <= 30; ++steps) {
            CalibrationDocInput in = fixture(1);
            in.plotFolder = dir.path();
            in.tank1Rows.clear();
            for (int i = 0; i < steps; ++i)
                in.tank1Rows.append(row(QString::number(i * 10), QString::number(12 + i * 20)));
            const QString pdf = printed(in, dir.path());
            QVERIFY(!pdf.isEmpty());
            const QStringList imageLines = ReportCheck::run("/usr/bin/pdfimages", {"-list", pdf})
                                               .split('\n')
                                               .filter(QRegularExpression("^\\s*\\d+\\s+\\d+\\s+image"));
            QCOMPARE(imageLines.size(), 1);
            // The first column is the page; simplified() removes the padding so that it becomes
            // field 0. The options -f and -l then limit pdftotext to that page.
            const int imagePage = imageLines.first().simplified().section(' ', 0, 0).toInt();
            const QString pageText = ReportCheck::run("/usr/bin/pdftotext",
                                                      {"-f", QString::number(imagePage), "-l",
                                                       QString::number(imagePage), pdf, "-"});
            QVERIFY2(pageText.contains("График тарировки"),
                     qPrintable(QStringLiteral("%1 steps: the caption is not on page %2").arg(steps).arg(imagePage)));
        }
    }

    // The remarks are lines drawn across the page, not runs of "_" that wrap
    // into stray pieces; the version line is in the passport's language.
    void tailDrawsRemarkLinesAndSpeaksTheLanguage()
    {
        QTemporaryDir dir;
        const QString text = ReportCheck::pdfText(printed(fixture(1), dir.path()));
        const int remarks = text.indexOf("Замечания:");
        const int signatures = text.indexOf("Представительподрядчика");
        QVERIFY(remarks >= 0 && signatures > remarks);
        // White space is already gone from the text, so nothing at all may remain between the
        // heading and the signatures; a single underscore would show here.
        QCOMPARE(text.mid(remarks + QString("Замечания:").size(), signatures - remarks - QString("Замечания:").size()),
                 QString());

        QTranslator english;
        QVERIFY(english.load(QStringLiteral(TEST_BINARY_DIR "/translations/en.qm")));
        // Has to be installed before the passport is built, since the texts are looked up while
        // html() runs.
        QCoreApplication::installTranslator(&english);
        const QString translated = ReportCheck::pdfText(printed(fixture(1), dir.path()));
        QCoreApplication::removeTranslator(&english);
        const int version = translated.indexOf("3.9.6");
        QVERIFY(version > 0);
        // Cuts from the version number up to and including the closing bracket, a length of end +
        // 1 - start.
        const QString versionAndDate = translated.mid(version, translated.indexOf(')', version) + 1 - version);
        QCOMPARE(versionAndDate, QStringLiteral("3.9.6(builtOct202026)"));
    }

    void unwritablePdfIsReported()
    {
        QString error;
        CalibrationDocInput in = fixture(1);
        QVERIFY(!PassportPieces::printPdf(CalibrationPassport::html(in), "/nonexistent/folder/p.pdf", &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists("/nonexistent/folder/p.pdf.part"));
    }

    // The scenario-1 file of three steps, byte for byte.
    void scenario1CsvMatchesTheKnownFile()
    {
        CalibrationDocInput in = fixture(1);
        in.tank1Rows = {row("10", "250"), row("20", "498"), row("30", "751")};
        // The HTML is dropped; the call stands before file() so that the CSV comes from an input
        // the passport was already built from.
        CalibrationPassport::html(in);
        QFile golden(QStringLiteral(TEST_FIXTURES_DIR "/fuelend/calibration_s1.csv"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(CalibrationCsv::file(in), golden.readAll());
    }

    void csvReadsBackAsWritten_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<int>("sensorFields");
        QTest::addColumn<QStringList>("firstRow");
        // A sensor takes 9 fields on its header line, so two make 18, also when the second sits in
        // tank 2. A step line has total and level, and for a second sensor two more: dashes from
        // tank 1's rows in scenario 2, tank 2's own 0 and 40 in scenario 4.
        QTest::newRow("one sensor") << 1 << 9 << QStringList{"0", "12"};
        QTest::newRow("two sensors") << 2 << 18 << QStringList{"0", "12", "-", "-"};
        QTest::newRow("two tanks") << 4 << 18 << QStringList{"0", "12", "0", "40"};
    }
    void csvReadsBackAsWritten()
    {
        QFETCH(int, scenario);
        QFETCH(int, sensorFields);
        QFETCH(QStringList, firstRow);
        QTemporaryDir dir;
        CalibrationDocInput in = fixture(scenario);
        // A separator and a line break inside a value: written as they are, they would add fields
        // and lines and upset the counts below. The tracker's number shows the replacement, 12;34
        // becomes 12 34.
        in.contrAgent = QStringLiteral("a;b\r\nc");
        in.trackerSn = QStringLiteral("12;34");
        if (scenario == 4) // a full tank 2 table: no row ends in an empty field
            in.tank2Rows = {in.tank2Rows.first(), in.tank2Rows.first(), in.tank2Rows.first()};
        QFile file(dir.path() + "/c.csv");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(CalibrationCsv::file(in));
        file.close();
        const QJsonObject csv = ReportCheck::csv(file.fileName());
        QVERIFY(csv.value("crc_ok").toBool());
        QVERIFY(csv.value("crlf").toBool());
        const QJsonArray lines = csv.value("lines").toArray();
        // Five header lines and one line for each tank 1 step, here 5 + 3 = 8.
        QCOMPARE(lines.size(), 5 + in.tank1Rows.size());
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines.at(i).toObject().value("header").toBool(), i < 5);
        QCOMPARE(ReportCheck::fields(csv, 0).value(2), QStringLiteral("-5"));
        QCOMPARE(ReportCheck::fields(csv, 3), (QStringList{"12 34", "7.1.2", "3.9.6"}));
        // The end joins the report date with trackerTime, 15:01:02, and not with endTime1. The 180
        // are tank 1's 3 * 60 seconds; scenario 4 expects the same number, so tank 2's pours are
        // not in it.
        QCOMPARE(ReportCheck::fields(csv, 2), (QStringList{"20260305140709", "20260305150102", "180"}));
        QCOMPARE(ReportCheck::fields(csv, 4).size(), sensorFields);
        QCOMPARE(ReportCheck::fields(csv, 5), firstRow);
    }

    // Tank 2 rows missing beside tank 1's leave their fields empty.
    void shorterTank2TableGivesEmptyFields()
    {
        CalibrationDocInput in = fixture(4);
        const QList<QByteArray> lines = CalibrationCsv::body(in).split('\n');
        QCOMPARE(lines.at(6), QByteArray("10;250;;\r"));
        QCOMPARE(lines.at(7), QByteArray("20;498;;\r"));
    }
};

// The class with Q_OBJECT is declared in this .cpp file, so the .moc include after this line has
// to stay.
QTEST_MAIN(TestCalibrationDocs)
#include "tst_calibrationdocs.moc"
