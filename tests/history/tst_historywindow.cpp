// The history page and the system information of the real window, offscreen,
// with the simulated tracker of tools/trksim on a pseudo-terminal: a black box
// of 50,000 records and the network, SIM and fuel sensor answers of
// tests/fixtures/history/sysinfo.fixture. What trksim received is read back
// from its own log (--log-requests).
#include "history/historycontroller.h"
#include "history/historymodel.h"
#include "history/historypager.h"
#include "history/historyrecdateform.h"
#include "history/systemreportcontroller.h"

#include "app/programwindow.h"
#include "config/configcontroller.h"
#include "core/apppaths.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "monitor/statuscalc.h"
#include "monitor/statuscalculatorcontroller.h"
#include "services/opener.h"
#include "shell/resizabletableform.h"

#include "outsidetools.h"
#include "promptscript.h"
#include "ptytracker.h"
#include "testenvironment.h"
#include "userinput.h"
#include "servicepage.h"
#include "../files/wirefaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>

#include <memory>

namespace {

const int blackBoxTop = 50000;

// Answers the next save dialog as the user does: a name typed, a filter chosen.
void answerSaveDialog(QObject *context, const QString &name, const QString &filter = QString())
{
    QTimer::singleShot(50, context, [=] {
        QFileDialog *dialog = nullptr;
        for (QWidget *candidate : QApplication::topLevelWidgets()) {
            if (auto *found = qobject_cast<QFileDialog *>(candidate); found && found->isVisible())
                dialog = found;
        }
        if (!dialog) {
            answerSaveDialog(context, name, filter); // not open yet
            return;
        }
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
        static_cast<QDialog *>(dialog)->accept(); // public in QDialog
    });
}

} // namespace

class TestHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void historyPageReadsPagesAndExports();
    void exportTypeFollowsTheFilter();
    void searchByDayAndTheTableWindow();
    void systemInformationAndItsReport();
    void pageShownDuringAReadWaitsForIt();
    void unpluggedOnTheHistoryPageKeepsTheRecords();

private:
    MainWindowForm *ui() const { return window->form(); }
    HistoryController *history() const { return window->controller<HistoryController>(); }
    SystemReportController *report() const { return window->controller<SystemReportController>(); }
    HistoryModel *model() const { return history()->historyPager()->model(); }
    bool readEnded() const { return window->state() == DEV_READY && !history()->historyPager()->isReading(); }
    // After a stop the page on its way is still taken: wait until the table
    // has not grown for a while (a loaded machine may deliver it late).
    bool tableSettled()
    {
        for (int tries = 0; tries < 20; ++tries) {
            const int before = model()->rowCount();
            QTest::qWait(500);
            if (readEnded() && model()->rowCount() == before)
                return true;
        }
        return false;
    }
    void fillThePages();
    // Shows the history page with its newest records, as the first test
    // leaves it, so that each test can run on its own.
    bool showTheHistoryPage();

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<PtyTracker> tracker;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<PromptScript> prompts;
    QList<QUrl> opened;
};

void TestHistoryWindow::initTestCase()
{
    REQUIRE_SHIPPED_FILES();
    // The texts compared are the Russian originals.
    writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    dir = std::make_unique<QTemporaryDir>();
    tracker = std::make_unique<PtyTracker>(
        dir->filePath(QStringLiteral("tracker0")), QStringLiteral("AVL12345678"),
        QStringList{"--black-box", QStringLiteral("%1,%1").arg(blackBoxTop), "--fixture",
                    QStringLiteral(TEST_FIXTURES_DIR "/history/sysinfo.fixture"), "--firmware", "3.2.1",
                    // the serial number the tracker itself reports (its USB serial carries "AVL")
                    "--serial", "12345678", "--log-requests"});
    QVERIFY(tracker->plug());
    ExtraPorts::offer({tracker->portEntry()});
    prompts = std::make_unique<PromptScript>();
    Opener::setHandler([this](const QUrl &url) {
        opened.append(url);
        return true;
    });

    window = std::make_unique<ProgramWindow>();
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(window->state() == DEV_READY && window->isDeviceReady(), 60000);
}

void TestHistoryWindow::cleanupTestCase()
{
    window.reset();
    Opener::setHandler(nullptr);
    prompts.reset();
    tracker.reset();
    ExtraPorts::withdraw();
}

bool TestHistoryWindow::showTheHistoryPage()
{
    // Already shown: a poll cycle may be running, which is no reason to read
    // the page again (that would ask for newer records and keep the rows).
    if (window->currentPage() == HISTORY_PAGE && model() && model()->rowCount() > 0)
        return QTest::qWaitFor([this] { return readEnded(); }, 15000);
    window->setRowsHidden(HISTORY_PAGE, HISTORY_PAGE, false);
    window->changePage(HISTORY_PAGE);
    return QTest::qWaitFor([this] { return model() && model()->rowCount() == 21 && readEnded(); }, 15000);
}

void TestHistoryWindow::historyPageReadsPagesAndExports()
{
    const int before = tracker->requests().size();
    window->setRowsHidden(HISTORY_PAGE, HISTORY_PAGE, false);
    window->changePage(HISTORY_PAGE);
    QTRY_VERIFY_WITH_TIMEOUT(model() && model()->rowCount() == 21 && readEnded(), 15000);

    // The header, the counters, then one line of the 21 newest.
    QStringList asked = tracker->requests().mid(before);
    asked.removeAll(QStringLiteral("STATUS"));
    QCOMPARE(asked, (QStringList{"HISTORY", "BBOX", recordLine(blackBoxTop - 1, blackBoxTop - 21)}));
    QCOMPARE(model()->text(0, 0).toInt(), blackBoxTop - 21);
    QCOMPARE(model()->text(20, 0).toInt(), blackBoxTop - 1);

    // Ctrl+End goes to the bottom, which asks for newer records; there are none.
    ui()->historyTable->setCurrentIndex(model()->index(0, 0));
    QTest::keyClick(ui()->historyTable, Qt::Key_End, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(tracker->requests().contains(recordLine(blackBoxTop, blackBoxTop + 20)), 10000);
    QTRY_VERIFY(readEnded());
    QCOMPARE(model()->rowCount(), 21);

    // Ctrl+Home goes to the top, which fetches older records in front.
    QTest::keyClick(ui()->historyTable, Qt::Key_Home, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(model()->rowCount() == 42 && readEnded(), 10000);
    QCOMPARE(model()->text(0, 0).toInt(), blackBoxTop - 42);

    // Up at the top and a wheel step away from the user fetch older records too.
    QTest::keyClick(ui()->historyTable, Qt::Key_Up);
    QTRY_VERIFY_WITH_TIMEOUT(model()->rowCount() == 63 && readEnded(), 10000);
    QTest::keyClick(ui()->historyTable, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(ui()->historyTable->verticalScrollBar()->value(), 0);
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(ui()->historyTable, &wheel);
    QTRY_VERIFY_WITH_TIMEOUT(model()->rowCount() == 84 && readEnded(), 10000);
    QCOMPARE(model()->text(0, 0).toInt(), blackBoxTop - 84);

    // A double click on a status cell asks for the calculator with the cell's text.
    QSignalSpy calculator(history(), &HistoryController::statusCalculatorNeeded);
    const QModelIndex status = model()->index(3, model()->columnIndex(QStringLiteral("Status")));
    QVERIFY(UserInput::doubleClickItem(ui()->historyTable, status));
    QVERIFY(UserInput::doubleClickItem(ui()->historyTable, model()->index(3, 0)));
    QCOMPARE(calculator.count(), 1);
    QCOMPARE(calculator.at(0).at(0).toString(), model()->text(3, status.column()));
    QCOMPARE(calculator.at(0).at(1).toInt(), int(HistoryController::TerminalStatusMode));
    StatusCalc *opened = window->controller<StatusCalculatorController>()->calculator();
    QVERIFY(opened);
    QCOMPARE(opened->findChild<QLineEdit *>(QStringLiteral("statusCode"))->text(), model()->text(3, status.column()));
    opened->close();

    // The whole box: the button stops it too.
    UserInput::click(ui()->getAllHistoryPushButton);
    QCOMPARE(ui()->getAllHistoryPushButton->text(), QStringLiteral("Прервать"));
    QTRY_VERIFY_WITH_TIMEOUT(model()->rowCount() > 84 + 42, 10000);
    UserInput::click(ui()->getAllHistoryPushButton);
    QTRY_VERIFY_WITH_TIMEOUT(readEnded(), 10000);
    QCOMPARE(ui()->getAllHistoryPushButton->text(), QStringLiteral("Считать всю историю"));
    // The page on its way is still taken; nothing more is asked.
    const int read = model()->rowCount();
    QTest::qWait(300);
    QVERIFY(model()->rowCount() <= read + 21);
    const int settled = model()->rowCount();
    QTest::qWait(300);
    QCOMPARE(model()->rowCount(), settled);

    // A range replaces the table.
    ui()->upHistoryRecLineEdit->setText(QStringLiteral("120"));
    ui()->downHistoryRecLineEdit->setText(QStringLiteral("100"));
    UserInput::click(ui()->getRangeHistoryPushButton);
    QTRY_VERIFY_WITH_TIMEOUT(readEnded() && model()->rowCount() == 21, 10000);
    QCOMPARE(model()->text(0, 0), QStringLiteral("100"));
    QCOMPARE(ui()->getRangeHistoryPushButton->text(), QStringLiteral("Считать диапазон"));
    // The whole box then starts again at the newest record: read two pages of it.
    UserInput::click(ui()->getAllHistoryPushButton);
    QTRY_VERIFY_WITH_TIMEOUT(model()->rowCount() >= 42, 10000);
    UserInput::click(ui()->getAllHistoryPushButton);
    QVERIFY(tableSettled());
    QCOMPARE(model()->text(model()->rowCount() - 1, 0).toInt(), blackBoxTop - 1);

    // The three exports land where the user said.
    const QString folder = dir->filePath(QStringLiteral("exports"));
    QDir().mkpath(folder);
    writeSetting(QStringLiteral("App"), QStringLiteral("HistoryDirPath"), folder);
    answerSaveDialog(window.get(), QStringLiteral("track"), QStringLiteral("CSV Files (*.csv)"));
    UserInput::click(ui()->exportHistoryPushButton);
    const QByteArray csv = readFile(folder + QStringLiteral("/track.csv"));
    QVERIFY(csv.startsWith("sep=;\r\nNum;Date;Time;Lat;Lon;"));
    const int rows = model()->rowCount();
    QCOMPARE(csv.count("\r\n"), 2 + rows);
    // The state line says where it went.
    QCOMPARE(ui()->globalStatusText->toolTip(), QStringLiteral("Файл сохранён: ") + folder + QStringLiteral("/track.csv"));

    answerSaveDialog(window.get(), QStringLiteral("track"), QStringLiteral("XLSX Files (*.xlsx)"));
    UserInput::click(ui()->exportHistoryPushButton);
    const QByteArray sheet = runTool(QStringLiteral("/usr/bin/python3"),
                                     {"-c",
                                      "import openpyxl,sys\n"
                                      "ws=openpyxl.load_workbook(sys.argv[1])['Sheet1']\n"
                                      "print(ws.max_row, ws['A1'].value, ws['A2'].value)\n",
                                      folder + QStringLiteral("/track.xlsx")});
    QCOMPARE(sheet.trimmed(), QByteArray::number(rows + 1) + " Num " + model()->text(0, 0).toUtf8());
    QCOMPARE(ui()->globalStatusText->toolTip(), QStringLiteral("Файл сохранён: ") + folder + QStringLiteral("/track.xlsx"));

    answerSaveDialog(window.get(), QStringLiteral("track"), QStringLiteral("Wialon Files(*.wln)"));
    UserInput::click(ui()->exportHistoryPushButton);
    const QByteArray track = runTool(QStringLiteral("/usr/bin/python3"),
                                     {QStringLiteral(TEST_SOURCE_DIR "/wln_lines.py"), folder + "/track.wln"});
    QCOMPARE(track.trimmed(), QByteArray::number(rows) + " lines");
    QCOMPARE(settingValue(QStringLiteral("App"), QStringLiteral("HistoryDirPath")).toString(), folder);

    // The factory CSV from the shortcut, on this page only.
    answerSaveDialog(window.get(), QStringLiteral("factory"));
    window->shortcut(MainWindow::Shortcut::FactoryExport)->activated();
    QVERIFY(readFile(folder + QStringLiteral("/factory.csv")).startsWith("sep=;\r\nNum;"));
    QVERIFY(prompts->asked.isEmpty());

    // A file that cannot be written is said so (nothing can be made in /proc).
    writeSetting(QStringLiteral("App"), QStringLiteral("HistoryDirPath"), QStringLiteral("/proc"));
    answerSaveDialog(window.get(), QStringLiteral("track"), QStringLiteral("CSV Files (*.csv)"));
    UserInput::click(ui()->exportHistoryPushButton);
    QCOMPARE(prompts->asked.size(), 1);
    QCOMPARE(prompts->asked.first().title, QStringLiteral("Ошибка"));
    // It names the file and the reason, not only that the save failed.
    QVERIFY2(prompts->asked.first().text.startsWith(QStringLiteral("Ошибка сохранения файла\nФайл /proc/track.csv не записан: ")),
             qPrintable(prompts->asked.first().text));
    prompts->asked.clear();
}

void TestHistoryWindow::exportTypeFollowsTheFilter()
{
    QVERIFY(showTheHistoryPage());
    const QString folder = dir->filePath(QStringLiteral("typed"));
    QDir().mkpath(folder);
    writeSetting(QStringLiteral("App"), QStringLiteral("HistoryDirPath"), folder);
    const QString csv = QStringLiteral("CSV Files (*.csv)");
    const QString xlsx = QStringLiteral("XLSX Files (*.xlsx)");
    const QString wln = QStringLiteral("Wialon Files(*.wln)");
    // The filter chosen x the name typed -> the file written, of the
    // filter's type whatever the name says.
    const struct
    {
        QString filter;
        const char *typed;
        const char *written;
    } table[] = {
        {csv, "plain", "plain.csv"},          {csv, "data.xlsx", "data.xlsx.csv"},
        {csv, "data.wln", "data.wln.csv"},    {xlsx, "plain", "plain.xlsx"},
        {xlsx, "data.csv", "data.csv.xlsx"},  {xlsx, "data.wln", "data.wln.xlsx"},
        {wln, "plain", "plain.wln"},          {wln, "data.csv", "data.csv.wln"},
        {wln, "data.xlsx", "data.xlsx.wln"},
    };
    for (const auto &row : table) {
        answerSaveDialog(window.get(), QString::fromLatin1(row.typed), row.filter);
        UserInput::click(ui()->exportHistoryPushButton);
        const QString written = folder + QLatin1Char('/') + QLatin1String(row.written);
        const QByteArray start = readFile(written).left(5);
        const QByteArray expected = row.filter == csv ? "sep=;" : row.filter == xlsx ? "PK\x03\x04" : "REG;";
        QVERIFY2(start.startsWith(expected), qPrintable(written));
    }
    // Nothing else was written: no file under the typed name alone.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), int(std::size(table)));
    QVERIFY(prompts->asked.isEmpty());
}

void TestHistoryWindow::searchByDayAndTheTableWindow()
{
    QVERIFY(showTheHistoryPage());
    // 100 records a day from 05.01.2026 on: record 31234 is of this day.
    const QDate day = QDate(2026, 1, 5).addDays(312);
    UserInput::click(ui()->searchHistoryByDatePushButton);
    auto *form = window->findChild<HistoryRecDateForm *>();
    QVERIFY(form);
    QCOMPARE(form->date(), history()->historyPager()->lastSearchedDay());
    form->setDate(day);
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("searchPushButton")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(readEnded() && model()->rowCount() == 21, 20000);
    QCOMPARE(model()->text(0, 1), day.toString(QStringLiteral("dd.MM.yyyy")));

    // A day without records.
    UserInput::click(ui()->searchHistoryByDatePushButton);
    form = window->findChild<HistoryRecDateForm *>();
    QTRY_VERIFY(form && form->isVisible());
    form->setDate(QDate(2020, 1, 1));
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("searchPushButton")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!prompts->asked.isEmpty(), 20000);
    QCOMPARE(prompts->asked.last().title, QStringLiteral("Поиск"));
    QCOMPARE(prompts->asked.last().text, QStringLiteral("Записи не найдены"));
    QTRY_COMPARE(window->state(), DEV_READY);

    // The table in its own window and back.
    UserInput::click(ui()->openHistoryTablePushButton);
    QVERIFY(history()->tableWindow());
    QCOMPARE(ui()->historyGroupBox->window(), history()->tableWindow());
    history()->tableWindow()->close();
    QTRY_VERIFY(!history()->tableWindow());
    QCOMPARE(ui()->historyGroupBox->parentWidget(), ui()->historyPage);
    QCOMPARE(ui()->historyGroupBox->geometry(), QRect(5, 0, 701, 416));
    prompts->asked.clear();
}

// What the other pages show of a tracker that passes every check, as a read
// would show it: not as edits (the report refuses unsaved changes).
void TestHistoryWindow::fillThePages()
{
    ConfigController *config = window->controller<ConfigController>();
    config->setTracking(false);
    ui()->date_lbl->setText(QStringLiteral("17.12.26"));
    ui()->time_lbl->setText(QStringLiteral("12:00:00"));
    ui()->lat_lbl->setText(QStringLiteral("55.751244"));
    ui()->lon_lbl->setText(QStringLiteral("37.618423"));
    ui()->sat_lbl->setText(QStringLiteral("9/7"));
    ui()->internalTemp->setText(QStringLiteral("25 C&#176;"));
    ui()->host0_ip_line->setText(settingValue(QStringLiteral("SystemReport"), QStringLiteral("GatewayHost")).toString());
    ui()->port0_line->setText(QStringLiteral("20332"));
    for (QComboBox *protocol : {ui()->mainServProtoComboBox, ui()->altServProtoComboBox, ui()->thirdServProtoComboBox}) {
        protocol->clear();
        protocol->addItem(QStringLiteral("Wialon Combine"), 2);
    }
    ui()->periodMaxLine->setText(QStringLiteral("120"));
    ui()->roamingSim0Check->setChecked(true);
    ui()->roamingSim1Check->setChecked(true);
    ui()->userDrcIdLineEdit->setText(QStringLiteral("3"));
    config->setTracking(true);
}

void TestHistoryWindow::systemInformationAndItsReport()
{
    // No list yet: both outputs refuse. The page opens without one while
    // edits are unsaved (the list waits for them).
    QVERIFY(openServicePage(ui()));
    window->controller<ConfigController>()->setChanges({{"device_name", QJsonObject{{"name", "x"}}}});
    UserInput::click(ui()->systemInfoPushButton);
    QCOMPARE(window->currentPage(), int(SYSTEM_INFO_PAGE));
    window->controller<ConfigController>()->setChanges({});
    prompts->asked.clear();
    UserInput::click(ui()->createSysReportPushButton);
    UserInput::click(ui()->exportSysInfoPushButton);
    QCOMPARE(prompts->asked.size(), 2);
    QCOMPARE(prompts->asked.at(0).text, QStringLiteral("Для формирования отчета необходимо устранить все имеющиеся ошибки"));
    QCOMPARE(prompts->asked.at(1).text, QStringLiteral("Для формирования файла необходимо устранить все имеющиеся ошибки"));
    prompts->asked.clear();

    // The network and SIM lines, the check list, then the sensor report.
    fillThePages();
    const int before = tracker->requests().size();
    QVERIFY(openServicePage(ui()));
    UserInput::click(ui()->systemInfoPushButton);
    QCOMPARE(window->currentPage(), int(SYSTEM_INFO_PAGE));
    QTableWidget *table = ui()->sysInfoTableWidget;
    QTRY_VERIFY_WITH_TIMEOUT(table->rowCount() > 0 && table->item(table->rowCount() - 1, 2)->text().startsWith("ДУТ"),
                             15000);
    QTRY_COMPARE(window->state(), DEV_READY);
    QStringList asked = tracker->requests().mid(before);
    asked.removeAll(QStringLiteral("STATUS"));
    QCOMPARE(asked, (QStringList{"GSMMODULE|NAVMODULE|ICCID|IMSI|NETWORK|NETMON|UPTIME", "LLSREPORT"}));
    QCOMPARE(table->item(table->rowCount() - 2, 2)->text(), QStringLiteral("ДУТ LLS 0"));
    QCOMPARE(table->item(table->rowCount() - 1, 4)->text(), QStringLiteral("Отсутствует связь с ДУТ"));
    QVERIFY(table->isColumnHidden(1));
    QStringList failures;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 1)->text() == QLatin1String(":/pict/failure.png"))
            failures.append(table->item(row, 2)->text() + ": " + table->item(row, 3)->text());
    }
    QVERIFY2(report()->isReportAllowed(), qPrintable(failures.join("; ")));
    QVERIFY2(prompts->asked.isEmpty(), qPrintable(prompts->asked.value(0).text));

    // The PDF in system_reports, opened only once written.
    UserInput::click(ui()->createSysReportPushButton);
    QCOMPARE(opened.size(), 1);
    const QString pdf = opened.first().toLocalFile();
    QCOMPARE(QFileInfo(pdf).absolutePath(), AppPaths::writablePath(QStringLiteral("system_reports")));
    QVERIFY(QFileInfo(pdf).fileName().startsWith(QStringLiteral("Orvik710_12345678_")));
    const QString text = QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}));
    for (const QString &expected : QStringList{"Информация о системе", "Терминал", "IMEI", "Температура", "MegaFon",
                                               "3.9.6"})
        QVERIFY2(text.contains(expected), qPrintable(expected));
    QVERIFY(runTool(QStringLiteral("pdfinfo"), {pdf}).contains("(A4)"));

    // The CSV with its CRC line.
    const QString folder = dir->filePath(QStringLiteral("reports"));
    QDir().mkpath(folder);
    writeSetting(QStringLiteral("App"), QStringLiteral("RepDirPath"), folder);
    answerSaveDialog(window.get(), QStringLiteral("system"));
    UserInput::click(ui()->exportSysInfoPushButton);
    const QByteArray check = checkReportCrc(folder + QStringLiteral("/system.csv"));
    QCOMPARE(check, QByteArray("True ") + QByteArray::number(table->rowCount()));
    QCOMPARE(ui()->globalStatusText->toolTip(), QStringLiteral("Файл сохранён: ") + folder + QStringLiteral("/system.csv"));

    // A report that cannot be written is said so, and nothing is opened.
    const QString reports = AppPaths::writablePath(QStringLiteral("system_reports"));
    QVERIFY(QDir(reports).removeRecursively());
    QFile blocker(reports);
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    UserInput::click(ui()->createSysReportPushButton);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(prompts->asked.size(), 1);
    QVERIFY2(prompts->asked.first().text.startsWith(QStringLiteral("Ошибка сохранения файла\nФайл ") + reports + "/"),
             qPrintable(prompts->asked.first().text));
    QFile::remove(reports);
    writeSetting(QStringLiteral("App"), QStringLiteral("RepDirPath"), QStringLiteral("/proc"));
    answerSaveDialog(window.get(), QStringLiteral("system"));
    UserInput::click(ui()->exportSysInfoPushButton);
    QCOMPARE(prompts->asked.size(), 2);
    QVERIFY2(prompts->asked.last().text.startsWith(QStringLiteral("Ошибка сохранения файла\nФайл /proc/system.csv не записан: ")),
             qPrintable(prompts->asked.last().text));
    prompts->asked.clear();

    // Unsaved edits: the page and its list stay, nothing is asked.
    const int rows = table->rowCount();
    const int asked2 = tracker->requests().size();
    window->controller<ConfigController>()->setChanges({{"device_name", QJsonObject{{"name", "x"}}}});
    window->changePage(STATUS_PAGE);
    QVERIFY(openServicePage(ui()));
    UserInput::click(ui()->systemInfoPushButton);
    QCOMPARE(window->currentPage(), int(SYSTEM_INFO_PAGE));
    QCOMPARE(prompts->asked.size(), 1);
    QCOMPARE(prompts->asked.first().title, QStringLiteral("Предупреждение"));
    QCOMPARE(table->rowCount(), rows);
    QTest::qWait(200);
    // The status polls of the pages passed on the way (a loaded machine may
    // send one of the status page's batches) are no request of the list.
    QStringList later = tracker->requests().mid(asked2);
    later.erase(std::remove_if(later.begin(), later.end(),
                               [](const QString &line) {
                                   return line.split(QLatin1Char('|')).contains(QStringLiteral("STATUS"));
                               }),
                later.end());
    QVERIFY2(later.isEmpty(), qPrintable(later.join(' ')));
    window->controller<ConfigController>()->setChanges({});
}

// Coming back to the page while the whole box is read: its header is asked
// once the read has ended (before, it went between two pages of the read,
// and the link refused it).
void TestHistoryWindow::pageShownDuringAReadWaitsForIt()
{
    QVERIFY(showTheHistoryPage());
    WireFaults faults;
    UserInput::click(ui()->getAllHistoryPushButton);
    QTRY_COMPARE_WITH_TIMEOUT(window->state(), DEV_HISTORY_READ, 10000);
    const int from = tracker->requests().size();
    window->changePage(SERVER_PAGE);
    window->changePage(HISTORY_PAGE);
    QTRY_VERIFY_WITH_TIMEOUT(tracker->requests().size() >= from + 3, 10000);
    QVERIFY(!tracker->requests().mid(from).contains(QStringLiteral("HISTORY")));
    UserInput::click(ui()->getAllHistoryPushButton); // stopped
    QTRY_VERIFY_WITH_TIMEOUT(tracker->requests().mid(from).contains(QStringLiteral("HISTORY")), 10000);
    QVERIFY(tableSettled());
    QVERIFY2(faults.seen().isEmpty(), qPrintable(faults.text()));
}

void TestHistoryWindow::unpluggedOnTheHistoryPageKeepsTheRecords()
{
    QSignalSpy ended(history()->historyPager(), &HistoryPager::readEnded);
    window->changePage(HISTORY_PAGE);
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() == 1 && readEnded(), 10000);
    const int rows = model()->rowCount();
    QVERIFY(rows > 0);
    tracker->unplug();
    QTRY_COMPARE_WITH_TIMEOUT(window->state(), DEV_DISCONNECTED, 10000);
    QVERIFY(model());
    QCOMPARE(model()->rowCount(), rows);
    QVERIFY(!ui()->terminalMenu->item(HISTORY_PAGE)->isHidden());
    // Gone when the window leaves the page with the tracker away... and a new
    // read clears it: the window asks for that.
    emit window->historyClearNeeded();
    QVERIFY(!model());
    QCOMPARE(ui()->historyTable->model(), nullptr);
}

QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
