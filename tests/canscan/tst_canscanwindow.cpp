// The CAN scanner page and the CAN log flags windows in the window, on an
// in-process simulated tracker: start and stop, the fetch cycle in blocks
// and its ends (a stop, a short block, a user command), the mode switch,
// a filter row from a selection, the CSV file (read back by Python), the
// enlarged table; and end to end on trksim's pseudo-terminal with the real
// status poll.
#include "faketransport.h"
#include "filedialoganswer.h"
#include "promptscript.h"
#include "readywindow.h"
#include "simtracker.h"
#include "testenvironment.h"
#include "trackerwindow.h"
#include "userinput.h"

#include "can/byteitem.h"
#include "can/canscancontroller.h"
#include "can/canscantable.h"
#include "can/securityflagscontroller.h"
#include "can/securityflagsform.h"
#include "catalogue/db_worker.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "monitor/livestatuscontroller.h"
#include "monitor/statuspollcontroller.h"
#include "shell/inputformdialog.h"
#include "shell/mainwindow.h"
#include "shell/resizabletableform.h"
#include "shell/usbdiscoverycontroller.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>


namespace {

// Records "count,id,bytes,data" of n identifiers 0x100, 0x101, ...
QStringList records(int n, int countBase = 1, int data = 0x10)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << QStringLiteral("%1,0x%2,2,0x%3,0x01").arg(countBase + i).arg(0x100 + i, 0, 16).arg(data, 2, 16, QLatin1Char('0'));
    return list;
}

QByteArray runPython(const QString &script, const QStringList &arguments)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + arguments);
    python.waitForFinished(10000);
    return python.readAllStandardOutput();
}

// The window with a ready tracker on an in-process USB link, on the CAN
// scanner page.
struct ScanRig : ReadyWindow
{
    ScanRig()
    {
        scan = window.controller<CanScanController>();
        // The type entries of the catalogue, as for a connected Orvik710.
        window.findChild<DB_Worker *>()->setCurrentFwGroup(QStringLiteral("group_710"));
        ui->stackedWidget->setCurrentWidget(ui->canScanPage);
        window.show();
    }

    QStringList scanLines() const { return wire().filter(QStringLiteral("CANSCAN")); }

    void cycle(int cycleNumber, const QStringList &list)
    {
        if (tracker.canScan.cycles.size() < cycleNumber)
            tracker.canScan.cycles.resize(cycleNumber);
        tracker.canScan.cycles[cycleNumber - 1] = list;
    }

    bool start()
    {
        UserInput::click(ui->getCanMsgPushButton);
        return QTest::qWaitFor([this] { return scan->isRunning() && idle(); }, 5000);
    }

    // One status poll asking for the count, then the end of the poll's cycle.
    void pollCount()
    {
        window.storeState(DEV_READ_STATUS);
        link->request(CMD_CANSCAN_STATUS_READ);
        QTRY_VERIFY(idle());
        window.setGlobalState(DEV_READY);
    }

    // Waits until the cycle has ended and the link is quiet.
    bool cycleDone()
    {
        return QTest::qWaitFor([this] { return !scan->isTableUpdating() && idle() && window.state() == DEV_READY; },
                               5000);
    }

    QTableWidget *table() const { return ui->canScanTableWidget; }

    CanScanController *scan = nullptr;
};

} // namespace

class TestCanScanWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        qRegisterMetaType<can_flt_t>();
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    }

    void startFetchAndStop();
    void cycleIsMergedOnceComplete();
    void cycleEnds_data();
    void cycleEnds();
    void userCommandEndsTheCycleFirst();
    void refusalsWhileAutodetecting();
    void refusedWhileAnotherExchangeRuns();
    void modeSwitchStopsAndClears();
    void filterRowFromASelection();
    void csvFile();
    void unwritableCsvIsReported();
    void enlargedTableComesBack();
    void logFlagsWindowsFollowTheLiveWords();
    void endToEndStopMidCycleOnTrksim();
};

void TestCanScanWindow::startFetchAndStop()
{
    ScanRig rig;
    rig.cycle(1, records(30));
    QVERIFY(rig.start());
    QCOMPARE(rig.ui->getCanMsgPushButton->text(), QStringLiteral("Остановить"));
    QVERIFY(rig.statusPoll->isActive(StatusPollController::Activity::CanScan));

    rig.pollCount();
    QVERIFY(rig.cycleDone());
    QCOMPARE(rig.scanLines(),
             (QStringList{"CANSCAN START", "CANSCAN STATUS", "CANSCAN GET=0,24", "CANSCAN GET=24,6"}));
    QCOMPARE(rig.table()->rowCount(), 30);

    // A count of 0 fetches nothing.
    rig.cycle(2, {});
    rig.pollCount();
    QVERIFY(rig.cycleDone());
    QCOMPARE(rig.scanLines().size(), 5);

    UserInput::click(rig.ui->getCanMsgPushButton);
    QTRY_VERIFY(!rig.scan->isRunning());
    QCOMPARE(rig.scanLines().last(), QStringLiteral("CANSCAN STOP"));
    QCOMPARE(rig.ui->getCanMsgPushButton->text(), QStringLiteral("Запустить опрос"));
    QVERIFY(!rig.statusPoll->isActive(StatusPollController::Activity::CanScan));
    QCOMPARE(rig.table()->rowCount(), 30); // the table stays until it is cleared
    UserInput::click(rig.ui->clearCanScanTablePushButton);
    QCOMPARE(rig.table()->rowCount(), 0);
}

// The records of a cycle come block by block from the link
// (addCanScanParams); the table takes them only once the last block is in,
// and a later cycle updates the rows of the identifiers it knows.
void TestCanScanWindow::cycleIsMergedOnceComplete()
{
    ScanRig rig;
    rig.cycle(1, records(30));
    QStringList second = records(30, 100);
    second << QStringLiteral("1,0x7e8,1,0x05");
    rig.cycle(2, second);
    // The rows shown once each block has been handled.
    QList<int> rowsAfterBlock;
    QObject::connect(rig.link, &DeviceInterface::addCanScanParams, rig.table(),
                     [&rig, &rowsAfterBlock] { rowsAfterBlock << rig.table()->rowCount(); });
    QVERIFY(rig.start());

    rig.pollCount();
    QVERIFY(rig.cycleDone());
    rig.pollCount();
    QVERIFY(rig.cycleDone());
    QCOMPARE(rowsAfterBlock, (QList<int>{0, 30, 30, 31}));
    const QList<QTableWidgetItem *> known = rig.table()->findItems(QStringLiteral("0x100"), Qt::MatchExactly);
    QCOMPARE(known.size(), 1);
    QCOMPARE(rig.table()->item(known.first()->row(), CanScanTable::CountColumn)->text(), QStringLiteral("100"));
}

// However a cycle ends, the ready state after it lets the status poll go
// on (the gate does not take it again).
void TestCanScanWindow::cycleEnds_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("blockLimit");
    QTest::addColumn<QStringList>("gets");
    QTest::addColumn<int>("rows");
    QTest::newRow("complete") << QString() << 0 << QStringList{"CANSCAN GET=0,24", "CANSCAN GET=24,24", "CANSCAN GET=48,12"}
                              << 60;
    // The tracker answers at most 20 records a block: the next block starts
    // after those received, and every identifier comes.
    QTest::newRow("short blocks") << QString() << 20
                                  << QStringList{"CANSCAN GET=0,24", "CANSCAN GET=20,24", "CANSCAN GET=40,20"} << 60;
    // The tracker reports its scanner stopped in a block's answer.
    QTest::newRow("stopped mid-cycle") << QStringLiteral("CANSCAN GET=24,24") << 0
                                       << QStringList{"CANSCAN GET=0,24", "CANSCAN GET=24,24"} << 0;
}

void TestCanScanWindow::cycleEnds()
{
    QFETCH(QString, fixture);
    QFETCH(int, blockLimit);
    QFETCH(QStringList, gets);
    QFETCH(int, rows);
    ScanRig rig;
    rig.cycle(1, records(60));
    rig.tracker.canScan.blockLimit = blockLimit;
    if (!fixture.isEmpty())
        rig.tracker.setAnswer(fixture, QStringLiteral("CANSCAN=0"));
    QVERIFY(rig.start());
    rig.pollCount();
    QVERIFY(rig.cycleDone());
    QCOMPARE(rig.scanLines().filter(QStringLiteral("GET=")), gets);
    QCOMPARE(rig.table()->rowCount(), rows);
    QCOMPARE(rig.scan->isRunning(), fixture.isEmpty());

    // The next ready state is the window's again: nothing more is fetched.
    QSignalSpy ready(&rig.window, &MainWindow::readyStatus);
    rig.window.setGlobalState(DEV_READY);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(rig.scanLines().filter(QStringLiteral("GET=")), gets);
}

// A user command waits for the status read; a running cycle ends with its
// block in flight and the command follows, so no answers cross.
void TestCanScanWindow::userCommandEndsTheCycleFirst()
{
    ScanRig rig;
    rig.usb->latencyMs = 100;
    rig.cycle(1, records(60));
    QVERIFY(rig.start());
    rig.pollCount();
    QTRY_VERIFY(rig.scanLines().contains(QStringLiteral("CANSCAN GET=0,24")));
    QCOMPARE(rig.window.state(), DEV_READ_STATUS);
    UserInput::click(rig.ui->getCanMsgPushButton); // the stop waits for the block
    QTRY_VERIFY(!rig.scan->isRunning());
    QCOMPARE(rig.scanLines().mid(2),
             (QStringList{"CANSCAN GET=0,24", "CANSCAN STOP"}));
    QCOMPARE(rig.table()->rowCount(), 24); // what came is shown
    QVERIFY(!rig.scan->isTableUpdating());
}

void TestCanScanWindow::refusalsWhileAutodetecting()
{
    ScanRig rig;
    rig.statusPoll->setActivity(StatusPollController::Activity::CanAutodetect, true);
    UserInput::click(rig.ui->getCanMsgPushButton);
    QCOMPARE(rig.prompts.asked.size(), 1);
    QCOMPARE(rig.prompts.asked.first().title, QStringLiteral("Предупреждение"));
    QCOMPARE(rig.prompts.asked.first().text,
             QStringLiteral("Запущено автоопределение ТС в базе CAN, дождитесь окончания выполнения"));
    QVERIFY(rig.scanLines().isEmpty());
}

// Another exchange on the link: the start is refused with the busy box.
void TestCanScanWindow::refusedWhileAnotherExchangeRuns()
{
    ScanRig rig;
    rig.window.storeState(DEV_HISTORY_READ);
    UserInput::click(rig.ui->getCanMsgPushButton);
    QCOMPARE(rig.prompts.asked.size(), 1);
    QCOMPARE(rig.prompts.asked.first().title, QStringLiteral("Терминал занят"));
    QVERIFY(rig.scanLines().isEmpty());
    QVERIFY(!rig.scan->isRunning());
    QCOMPARE(rig.ui->getCanMsgPushButton->text(), QStringLiteral("Запустить опрос"));
}

void TestCanScanWindow::modeSwitchStopsAndClears()
{
    ScanRig rig;
    rig.cycle(1, records(3, 1, 0x10));
    rig.cycle(2, QStringList{records(3, 5, 0x10).at(0), records(3, 5, 0x20).at(1), records(3, 5, 0x10).at(2)});
    QVERIFY(rig.start());
    rig.pollCount();
    QVERIFY(rig.cycleDone());
    QCOMPARE(rig.table()->rowCount(), 3);

    UserInput::click(rig.ui->viewChangedOnlyCheckBox);
    QTRY_VERIFY(!rig.scan->isRunning());
    QCOMPARE(rig.scanLines().last(), QStringLiteral("CANSCAN STOP"));
    QCOMPARE(rig.table()->rowCount(), 0);
    QVERIFY(rig.scan->table()->isChangedOnly());

    // Started again: the first cycle only learns, the second shows the one
    // identifier whose data changed.
    rig.tracker.canScan.cycle = -1;
    QVERIFY(rig.start());
    rig.pollCount();
    QVERIFY(rig.cycleDone());
    QCOMPARE(rig.table()->rowCount(), 0);
    rig.pollCount();
    QVERIFY(rig.cycleDone());
    QCOMPARE(rig.table()->rowCount(), 1);
    QCOMPARE(rig.table()->item(0, CanScanTable::IdColumn)->text(), QStringLiteral("0x101"));
}

void TestCanScanWindow::filterRowFromASelection()
{
    ScanRig rig;
    rig.cycle(1, {QStringLiteral("4,0x7E8,5,0x01,0x02,0x03,0x04,0x05"), QStringLiteral("2,0x100,1,0x09")});
    QVERIFY(rig.start());
    rig.pollCount();
    QVERIFY(rig.cycleDone());
    QSignalSpy rows(rig.scan, &CanScanController::canFilterRowNeeded);

    QVERIFY(!rig.scan->prepareFilterMenu()); // no current row: no menu
    CanScanTable *table = rig.scan->table();
    const int row = table->rowOf(QStringLiteral("0x7E8"));
    rig.table()->setCurrentCell(row, CanScanTable::IdColumn);
    QMenu *menu = rig.scan->prepareFilterMenu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Добавить в CAN фильтр"));
    // The entry chosen with a right click on the current row.
    const auto chooseAddToFilter = [&rig, menu] {
        return UserInput::chooseFromContextMenu(rig.table(), rig.table()->currentIndex(), menu->actions().first());
    };
    QVERIFY(chooseAddToFilter());
    QCOMPARE(rig.prompts.asked.last().text, QStringLiteral("Не выбраны данные"));
    QVERIFY(!rig.scan->filterNumberDialog());

    // Bytes 2 and 3, signed.
    for (int byte : {2, 3})
        QTest::mousePress(table->byteItems(QStringLiteral("0x7E8")).at(byte)->label(-1), Qt::LeftButton);
    QComboBox *type = table->typeBox(table->rowOf(QStringLiteral("0x7E8")));
    type->setCurrentIndex(type->findData(QStringLiteral("1")));
    QVERIFY(rig.scan->prepareFilterMenu());
    QVERIFY(chooseAddToFilter());
    InputFormDialog *dialog = rig.scan->filterNumberDialog();
    QVERIFY(dialog && dialog->isVisible());
    dialog->inputLine()->setText(QStringLiteral("40"));
    UserInput::click(dialog->findChild<QPushButton *>(QStringLiteral("okButton")));
    QCOMPARE(rig.prompts.asked.last().text, QStringLiteral("Номер фильтра должен быть от 0 до 31"));
    QCOMPARE(rows.count(), 0);

    QVERIFY(chooseAddToFilter());
    dialog = rig.scan->filterNumberDialog();
    dialog->inputLine()->setText(QStringLiteral("7"));
    UserInput::click(dialog->findChild<QPushButton *>(QStringLiteral("okButton")));
    QCOMPARE(rows.count(), 1);
    QCOMPARE(rows.first().at(0).toInt(), 7);
    const can_flt_t filter = rows.first().at(1).value<can_flt_t>();
    QCOMPARE(filter.id, QStringLiteral("0x7E8"));
    QCOMPARE(filter.offset, QStringLiteral("16"));
    QCOMPARE(filter.size, QStringLiteral("16"));
    QCOMPARE(filter.type, QStringLiteral("1"));
    QVERIFY(filter.formula.isEmpty());
}

// The file holds the shown identifiers in text order, whatever the table's
// order; Python's csv module and od read it back.
void TestCanScanWindow::csvFile()
{
    ScanRig rig;
    rig.cycle(1, {QStringLiteral("3,0x8,1,0x0A"), QStringLiteral("12,0x100,3,0x01,0xA0,0xFF"),
                  QStringLiteral("2,0x7E8,2,0x02,0x03")});
    QVERIFY(rig.start());
    rig.pollCount();
    QVERIFY(rig.cycleDone());
    rig.table()->sortItems(CanScanTable::CountColumn, Qt::DescendingOrder);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scan.csv"));
    answerFileDialog(path);
    UserInput::click(rig.ui->saveCanScanTablePushButton);
    QTRY_VERIFY(QFile::exists(path));
    const QByteArray rows = runPython(
        QStringLiteral("import csv,sys\n"
                       "for row in csv.reader(open(sys.argv[1], newline=''), delimiter=';'): print('|'.join(row))"),
        {path});
    QCOMPARE(rows, QByteArray("1|0x100|0x01|0xA0|0xFF|12\n2|0x7E8|0x02|0x03|2\n3|0x8|0x0A|3\n"));
    QProcess od;
    od.start(QStringLiteral("od"), {QStringLiteral("-An"), QStringLiteral("-c"), path});
    QVERIFY(od.waitForFinished());
    QCOMPARE(QString::fromLatin1(od.readAllStandardOutput()).count(QStringLiteral("\\r  \\n")), 3);
    QCOMPARE(readSetting(QStringLiteral("App"), QStringLiteral("CanScanDirPath")).toString(), dir.path());
    QVERIFY(rig.prompts.asked.isEmpty());
}

void TestCanScanWindow::unwritableCsvIsReported()
{
    ScanRig rig;
    rig.cycle(1, records(2));
    QVERIFY(rig.start());
    rig.pollCount();
    QVERIFY(rig.cycleDone());
    QTemporaryDir dir;
    // A folder that is a file cannot hold the new file (whoever runs the test).
    const QString notAFolder = dir.filePath(QStringLiteral("plain"));
    QFile plain(notAFolder);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = notAFolder + QStringLiteral("/scan.csv");
    answerFileDialog(path);
    UserInput::click(rig.ui->saveCanScanTablePushButton);
    QTRY_COMPARE(rig.prompts.asked.size(), 1);
    QCOMPARE(rig.prompts.asked.first().title, QStringLiteral("Ошибка"));
    QVERIFY(rig.prompts.asked.first().text.startsWith(QStringLiteral("Ошибка сохранения файла scan.csv: ")));
    QVERIFY(!QFile::exists(path));
}

void TestCanScanWindow::enlargedTableComesBack()
{
    ScanRig rig;
    UserInput::click(rig.ui->openCanScanTablePushButton);
    ResizableTableForm *form = rig.scan->enlargedTable();
    QVERIFY(form && form->isVisible());
    QVERIFY(form->isAncestorOf(rig.ui->canScanGroupBox));
    form->resize(900, 700);
    QTRY_COMPARE(rig.ui->canScanTableWidget->width(), rig.ui->canScanGroupBox->width() - 10);
    form->close(); // by its title bar
    QTRY_VERIFY(!rig.scan->enlargedTable());
    QCOMPARE(rig.ui->canScanGroupBox->parentWidget(), rig.ui->canScanPage);
    QCOMPARE(rig.ui->canScanGroupBox->geometry(), QRect(5, 0, 701, 416));
    QVERIFY(rig.ui->canScanGroupBox->isVisible());
    // And by its button.
    UserInput::click(rig.ui->openCanScanTablePushButton);
    QVERIFY(rig.scan->enlargedTable());
    UserInput::click(rig.ui->openCanScanTablePushButton);
    QVERIFY(!rig.scan->enlargedTable());
    QCOMPARE(rig.ui->canScanGroupBox->parentWidget(), rig.ui->canScanPage);
}

void TestCanScanWindow::logFlagsWindowsFollowTheLiveWords()
{
    ScanRig rig;
    auto *flags = rig.window.controller<SecurityFlagsController>();
    // The CAN-LOG group as the model set-up of a CAN tracker leaves it.
    rig.ui->canLogGroupBox->setEnabled(true);
    rig.ui->showSecurityStateFlags->setEnabled(true);
    UserInput::click(rig.ui->showSecurityStateFlags);
    UserInput::click(rig.ui->showSecurityStateFlags);
    QList<SecurityFlagsForm *> forms = rig.window.findChildren<SecurityFlagsForm *>();
    QCOMPARE(forms.size(), 2);
    QVERIFY(flags);

    CANLOG_DATA data;
    data.values[6] = QStringLiteral("30000");
    data.values[7] = QStringLiteral("1");
    data.values[17] = QStringLiteral("4000000000000000");
    rig.window.controller<LiveStatusController>()->updateCanLogData(data);
    for (SecurityFlagsForm *form : forms) {
        QCOMPARE(form->groupBox(SecurityFlags::Word::Security)->title(), QStringLiteral("Охранная система (0x30000):"));
        QCOMPARE(form->groupBox(SecurityFlags::Word::Machinery)->title(),
                 QStringLiteral("Состояние сельхозтехники (0x4000000000000000):"));
    }
    QPointer<SecurityFlagsForm> closed = forms.first();
    UserInput::click(closed->findChild<QPushButton *>(QStringLiteral("closeSecurityFlagsFormButton")));
    QTRY_VERIFY(!closed);
    // The window's reset sends zero words to the one left.
    rig.window.clearLabels();
    SecurityFlagsForm *left = rig.window.findChild<SecurityFlagsForm *>();
    QCOMPARE(left->groupBox(SecurityFlags::Word::Alarms)->title(), QStringLiteral("Koнтроллеры аварий (0x00000000):"));
}

// The real program's poll on trksim: the tracker stops its scanner in the
// middle of a cycle, and the status poll goes on afterwards.
void TestCanScanWindow::endToEndStopMidCycleOnTrksim()
{
    QTemporaryDir home;
    const QString fixture = home.filePath(QStringLiteral("scan.fixture"));
    {
        QFile file(fixture);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QTextStream out(&file);
        for (const QString &record : records(30))
            out << "@canscan 1 " << record << "\n";
        out << "CANSCAN GET=24,6 => CANSCAN=0\n";
    }
    TrackerWindow rig({QStringLiteral("--fixture"), fixture, QStringLiteral("--log-requests"), QStringLiteral("--model"),
                      QStringLiteral("Orvik710")});
    PtyTracker &tracker = rig.tracker;
    PromptScript prompts;
    QVERIFY(rig.start());
    MainWindow &window = *rig.window;
    MainWindowForm *ui = window.form();
    window.changePage(CAN_SCANER_PAGE);
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->canScanPage);
    auto *scan = window.controller<CanScanController>();
    UserInput::click(ui->getCanMsgPushButton);
    QVERIFY(QTest::qWaitFor([&] { return scan->isRunning(); }, 10000));
    // The poll asks for the count, the blocks follow, the second is refused.
    QVERIFY(QTest::qWaitFor([&] { return !scan->isRunning(); }, 15000));
    const int stoppedAt = tracker.requests().size();
    QVERIFY(tracker.requests().contains(QStringLiteral("CANSCAN GET=24,6")));
    QVERIFY(!scan->isTableUpdating());
    // The poll goes on: more status requests come after the stop.
    QVERIFY(QTest::qWaitFor([&] { return tracker.requests().mid(stoppedAt).filter(QStringLiteral("STATUS")).size() >= 2; },
                            15000));
    QVERIFY(tracker.requests().mid(stoppedAt).filter(QStringLiteral("CANSCAN")).isEmpty());
}

QTEST_MAIN(TestCanScanWindow)
#include "tst_canscanwindow.moc"
