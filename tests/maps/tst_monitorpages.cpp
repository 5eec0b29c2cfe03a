// The monitoring pages of the window on an in-process tracker: the BLE scan
// (start, records fetched after a status, stop, the mode question, the
// table's order and menu), the BLE sensor and beacon tables with their
// change marks, the satellite bars and counters, eco-driving and the
// mounting verdict, the current geofence, and the KML files on the PC.
#include "faketransport.h"
#include "fileopen.h"
#include "promptscript.h"
#include "readywindow.h"
#include "satrecords.h"
#include "simtracker.h"
#include "slowfile.h"
#include "testenvironment.h"
#include "userinput.h"

#include "config/configcontroller.h"
#include "config/configform.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "monitor/beaconscontroller.h"
#include "monitor/blescancontroller.h"
#include "monitor/blesensorscontroller.h"
#include "monitor/ecodrivingcontroller.h"
#include "monitor/geofencecontroller.h"
#include "monitor/geofencemapcontroller.h"
#include "monitor/mountingcontroller.h"
#include "monitor/satelliteviewcontroller.h"
#include "monitor/statuspollcontroller.h"
#include "shell/formstyles.h"
#include "shell/mainwindow.h"
#include "shell/trackersceneview.h"
#include "shell/modelsetupcontroller.h"
#include "shell/usbdiscoverycontroller.h"

#include <Qt3DCore/QTransform>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The window with a ready tracker on an in-process USB link.
struct PagesRig : ReadyWindow
{
    PagesRig()
    {
        bleScan = window.controller<BleScanController>();
        sensors = window.controller<BleSensorsController>();
        beacons = window.controller<BeaconsController>();
        config = window.controller<ConfigController>();
        config->setTracking(true); // as after a read
    }

    // The BLE modes of the catalogue, one chosen.
    void bleModes(int chosen)
    {
        const QList<QPair<QString, int>> modes{{"Отключен", 0}, {"Датчики", 1}, {"ДУТы BLE", 2},
                                               {"Конфигурирование и ДУТы BLE", 3}};
        ui->bleModeComboBox->clear();
        for (const auto &mode : modes)
            ui->bleModeComboBox->addItem(mode.first, mode.second);
        ui->bleModeComboBox->setCurrentIndex(ui->bleModeComboBox->findData(chosen));
    }

    // A scan the tracker has started.
    void startScan()
    {
        bleModes(2);
        tracker.setAnswer(QStringLiteral("BLESCAN START"), QStringLiteral("BLESCAN=1,0"));
        QTest::mouseClick(ui->scanBlePushButton, Qt::LeftButton);
    }

    // One poll of the scan status, then the end of the poll's cycle.
    void pollScanStatus(int count)
    {
        tracker.setAnswer(QStringLiteral("BLESCAN STATUS"), QStringLiteral("BLESCAN=0,%1").arg(count));
        window.storeState(DEV_READ_STATUS);
        link->request(CMD_BLESCAN_STATUS_READ);
        QTRY_VERIFY(idle());
        window.setGlobalState(DEV_READY);
    }

    void scanRecords(int first, int last)
    {
        for (int i = first; i <= last; ++i)
            tracker.setAnswer(QStringLiteral("BLESCAN GET=%1").arg(i),
                              QStringLiteral("BLESCAN=0,9,%1,AA:BB:CC:DD:EE:%2,-%3,\"Sensor %1\"")
                                  .arg(i)
                                  .arg(i, 2, 10, QLatin1Char('0'))
                                  .arg(40 + i));
    }

    BleScanController *bleScan = nullptr;
    BleSensorsController *sensors = nullptr;
    BeaconsController *beacons = nullptr;
    ConfigController *config = nullptr;
};

QJsonObject group(std::initializer_list<QPair<QString, QString>> fields)
{
    QJsonObject object;
    for (const auto &field : fields)
        object.insert(field.first, field.second);
    return object;
}

QString fixture(const QString &name)
{
    return QStringLiteral(TEST_FIXTURES_DIR "/maps/") + name;
}

} // namespace

class TestMonitorPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void scanFetchesTheRecordsAStatusAnnounces();
    void scanStopWaitsForTheStatusRead();
    void scanInTheWrongMode();
    void scanTableOrderAndMenu();

    void sensorTableMarksAndStores();
    void beaconTableBoundsAndSwitches();
    void bleCellsKeepWhatWasRead();
    void beaconValuesOnTheStatusPage();

    void satelliteBarsAndCounters();
    void skyPlotItems();

    void ecoModeAndCalibrations();
    void mountingVerdict();

    void currentGeofenceIsPlainText();
    void kmlFilesOnThePc();
    void bigKmlFilesLeaveTheWindowAnswering_data();
    void bigKmlFilesLeaveTheWindowAnswering();
    void kmlSaveFailureIsReported();
    void kmlFileReadWhileTheWindowCloses();
};

void TestMonitorPages::initTestCase()
{
    REQUIRE_SHIPPED_FILES();
    // The texts compared below are the Russian source texts.
    writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
}

void TestMonitorPages::scanFetchesTheRecordsAStatusAnnounces()
{
    PagesRig rig;
    rig.startScan();
    QTRY_VERIFY(rig.bleScan->isRunning());
    QCOMPARE(rig.wire(), QStringList{"BLESCAN START"});
    QCOMPARE(rig.ui->scanBlePushButton->text(), QStringLiteral("Остановить"));

    // A count of 3: records 0, 1 and 2 one after another, then ready and polling again.
    rig.scanRecords(0, 4);
    rig.statusPoll->setSurvey(true);
    rig.usb->writes.clear();
    rig.pollScanStatus(3);
    QTRY_COMPARE(rig.ui->bleDevsTable->rowCount(), 3);
    QTRY_COMPARE(rig.window.state(), DEV_READY);
    QCOMPARE(rig.wire(), (QStringList{"BLESCAN STATUS", "BLESCAN GET=0", "BLESCAN GET=1", "BLESCAN GET=2"}));
    QVERIFY(rig.statusPoll->timer()->isActive());
    QCOMPARE(rig.ui->bleDevsTable->item(2, 1)->text(), QStringLiteral("AA:BB:CC:DD:EE:02"));
    QCOMPARE(rig.ui->bleDevsTable->item(2, 3)->text(), QStringLiteral("Sensor 2"));

    // Later 5: only 3 and 4; then 4: nothing.
    rig.usb->writes.clear();
    rig.pollScanStatus(5);
    QTRY_COMPARE(rig.ui->bleDevsTable->rowCount(), 5);
    QTRY_COMPARE(rig.window.state(), DEV_READY);
    QCOMPARE(rig.wire(), (QStringList{"BLESCAN STATUS", "BLESCAN GET=3", "BLESCAN GET=4"}));
    rig.usb->writes.clear();
    rig.pollScanStatus(4);
    QCOMPARE(rig.wire(), QStringList{"BLESCAN STATUS"});
    QCOMPARE(rig.window.state(), DEV_READY);

    // A record that comes after the stop request is still shown; nothing more is asked.
    rig.tracker.setAnswer(QStringLiteral("BLESCAN STOP"), QStringLiteral("BLESCAN=0,0"));
    rig.bleScan->updateGetBleScanStatus(7);
    rig.window.setGlobalState(DEV_READY);   // asks for record 5
    QTest::mouseClick(rig.ui->scanBlePushButton, Qt::LeftButton);
    QTRY_VERIFY(!rig.bleScan->isRunning());
    QCOMPARE(rig.ui->bleDevsTable->rowCount(), 6);
    QVERIFY(!rig.wire().contains(QStringLiteral("BLESCAN GET=6")));
    QCOMPARE(rig.wire().last(), QStringLiteral("BLESCAN STOP"));
    QCOMPARE(rig.ui->scanBlePushButton->text(), QStringLiteral("Поиск BLE устройств"));
    QCOMPARE(rig.ui->bleDevsTable->rowCount(), 6); // kept until the next start
}

// A late answer to a running status read is never taken for the stop's.
void TestMonitorPages::scanStopWaitsForTheStatusRead()
{
    PagesRig rig;
    rig.startScan();
    QTRY_VERIFY(rig.bleScan->isRunning());
    rig.tracker.setAnswer(QStringLiteral("BLESCAN STATUS"), QStringLiteral("BLESCAN=0,0"));
    rig.tracker.setAnswer(QStringLiteral("BLESCAN STOP"), QStringLiteral("BLESCAN=0,0"));
    rig.usb->latencyMs = 200;
    // The poll: its status read ends the cycle once answered.
    QObject::connect(rig.link, &DeviceInterface::answerGetBleScanStatus, &rig.window,
                     [&rig] { rig.window.setGlobalState(DEV_READY); }, Qt::QueuedConnection);
    bool statusAnsweredFirst = false;
    QSignalSpy statusAnswers(rig.link, &DeviceInterface::answerGetBleScanStatus);
    QObject::connect(rig.bleScan, &BleScanController::stopBleScan, rig.bleScan,
                     [&] { statusAnsweredFirst = statusAnswers.count() == 1; });
    QSignalSpy stopAsked(rig.bleScan, &BleScanController::stopBleScan);
    rig.window.storeState(DEV_READ_STATUS);
    rig.link->request(CMD_BLESCAN_STATUS_READ);
    QTest::mouseClick(rig.ui->scanBlePushButton, Qt::LeftButton);
    QTRY_COMPARE(stopAsked.count(), 1);
    QVERIFY(statusAnsweredFirst);
    QTRY_VERIFY(!rig.bleScan->isRunning());
    QCOMPARE(rig.wire().mid(1), (QStringList{"BLESCAN STATUS", "BLESCAN STOP"}));
}

void TestMonitorPages::scanInTheWrongMode()
{
    PagesRig rig;
    rig.bleModes(1);
    rig.prompts.answers = {Prompt::Cancel, Prompt::Yes};
    QTest::mouseClick(rig.ui->scanBlePushButton, Qt::LeftButton);
    QCOMPARE(rig.prompts.asked.size(), 1);
    QCOMPARE(rig.prompts.asked[0].title, QStringLiteral("Поиск BLE устройств"));
    QCOMPARE(rig.prompts.asked[0].buttons, Prompt::Buttons(Prompt::Yes) | Prompt::Cancel);
    QVERIFY(rig.prompts.asked[0].text.contains(QStringLiteral("\"ДУТы BLE\" или \"Конфигурирование и ДУТы BLE\"")));
    QVERIFY(rig.ui->stackedWidget->currentWidget() != rig.ui->systemPage);
    QTest::mouseClick(rig.ui->scanBlePushButton, Qt::LeftButton);
    QCOMPARE(rig.ui->stackedWidget->currentWidget(), rig.ui->systemPage);
    QCOMPARE(rig.ui->bleModeComboBox->currentData().toInt(), 1); // not changed for the user
    QVERIFY(rig.wire().isEmpty());
}

void TestMonitorPages::scanTableOrderAndMenu()
{
    PagesRig rig;
    QVERIFY(!rig.bleScan->prepareContextMenu()); // no current row
    // A scan running on the tracker: eleven devices, fetched as the tracker
    // answers each record.
    rig.window.setGlobalState(DEV_BLE_SCAN_STARTED);
    QVERIFY(rig.bleScan->isRunning());
    rig.scanRecords(0, 10);
    rig.pollScanStatus(11);
    QTableWidget *table = rig.ui->bleDevsTable;
    QTRY_COMPARE(table->rowCount(), 11);
    table->sortItems(0, Qt::AscendingOrder);
    QCOMPARE(table->item(9, 0)->text(), QStringLiteral("9"));
    QCOMPARE(table->item(10, 0)->text(), QStringLiteral("10"));
    table->sortItems(2, Qt::AscendingOrder); // RSSI by value: -50 first
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("-50"));

    // The menu: copy and sensors 0 to 3, or to 7 for models with eight.
    table->setCurrentCell(0, 1);
    rig.ui->bleSensorsTableWidget->setRowHidden(4, true);
    QMenu *menu = rig.bleScan->prepareContextMenu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 5);
    rig.ui->bleSensorsTableWidget->setRowHidden(4, false);
    QCOMPARE(rig.bleScan->prepareContextMenu()->actions().size(), 9);
    // Each entry chosen with a right click on the current row.
    const auto choose = [table](QAction *entry) {
        return UserInput::chooseFromContextMenu(table, table->currentIndex(), entry);
    };
    QVERIFY(choose(menu->actions().first()));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("AA:BB:CC:DD:EE:10"));

    // "Задать MAC для BLE датчика 2": the editor gets the MAC, llsble_2 is changed.
    QAction *assign = menu->actions().at(3);
    QCOMPARE(assign->text(), QStringLiteral("Задать MAC для BLE датчика 2"));
    QVERIFY(choose(assign));
    QCOMPARE(rig.sensors->macEditor(2)->text(), QStringLiteral("AA:BB:CC:DD:EE:10"));
    QVERIFY(rig.config->changes().contains(QStringLiteral("llsble_2")));
    QCOMPARE(rig.config->changes().size(), 1);

    // Without a current row it does nothing.
    table->setCurrentItem(nullptr);
    rig.bleScan->askFlsBle(menu->actions().at(2));
    QVERIFY(!rig.config->changes().contains(QStringLiteral("llsble_1")));
}

void TestMonitorPages::sensorTableMarksAndStores()
{
    PagesRig rig;
    rig.config->setReadValue(QStringLiteral("llsble_2"), QStringLiteral("mac"), QStringLiteral("11:22:33:44:55:66"));
    rig.config->setReadValue(QStringLiteral("llsble_2"), QStringLiteral("type"), QStringLiteral("1"));
    rig.config->setReadValue(QStringLiteral("llsble_0"), QStringLiteral("mac"), QString());
    rig.config->setReadValue(QStringLiteral("llsble_0"), QStringLiteral("type"), QStringLiteral("0"));
    for (int row : {0, 2}) {
        QComboBox *type = rig.sensors->typeBox(row);
        type->addItem(QStringLiteral("Отключен"), 0);
        type->addItem(QStringLiteral("Датчик топлива"), 1);
    }
    rig.sensors->typeBox(2)->setCurrentIndex(1);
    rig.sensors->macEditor(2)->setText(QStringLiteral("11:22:33:44:55:66"));
    QVERIFY(rig.config->changes().isEmpty());

    // A MAC that differs: orange, in the changed set; typed back: out again.
    QLineEdit *mac = rig.sensors->macEditor(2);
    mac->setText(QStringLiteral("11:22:33:44:55:77"));
    QCOMPARE(mac->styleSheet(), QLatin1String(FormStyles::cellChanged));
    QCOMPARE(rig.config->changes().value(QStringLiteral("llsble_2")).toObject(),
             group({{"mac", "11:22:33:44:55:77"}, {"type", "1"}}));
    mac->setText(QStringLiteral("11:22:33:44:55:66"));
    QCOMPARE(mac->styleSheet(), QLatin1String(FormStyles::cellNormal));
    QVERIFY(rig.config->changes().isEmpty());

    // Another type with the MAC as it was: only the combo box is marked.
    rig.sensors->typeBox(0)->setCurrentIndex(1);
    QCOMPARE(rig.sensors->typeBox(0)->styleSheet(), QLatin1String(FormStyles::comboBoxCellChanged));
    QCOMPARE(rig.sensors->macEditor(0)->styleSheet(), QLatin1String(FormStyles::cellNormal));
    QCOMPARE(rig.config->changes().value(QStringLiteral("llsble_0")).toObject(),
             group({{"mac", ""}, {"type", "1"}}));

    // Clearing the table changes no group; with the window's reset nothing comes back.
    const QJsonObject before = rig.config->changes();
    rig.sensors->reset();
    QCOMPARE(rig.config->changes(), before);
    QVERIFY(rig.sensors->macEditor(2)->text().remove(QLatin1Char(':')).isEmpty());
    QCOMPARE(rig.sensors->typeBox(0)->count(), 0);
    rig.window.clearLabels();
    QVERIFY(rig.config->changes().isEmpty());

    // Live values of the visible rows; values no longer reported go.
    rig.ui->bleSensorsTableWidget->setRowHidden(4, true);
    emit rig.link->updateBleSensors({{1, "512"}, {5, "900"}}, {{1, "21.5"}}, {{8, "3.3"}, {15, "7"}});
    QTableWidget *table = rig.ui->bleSensorsTableWidget;
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("512"));
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("21.5"));
    QCOMPARE(table->item(1, 5)->text(), QStringLiteral("3.3"));
    QCOMPARE(table->item(1, 12)->text(), QStringLiteral("7"));
    QCOMPARE(table->item(5, 3)->text(), QString()); // not shown without eight sensors
    emit rig.link->updateBleSensors({{2, "1"}}, {}, {});
    QCOMPARE(table->item(1, 3)->text(), QString());
    QCOMPARE(table->item(2, 3)->text(), QStringLiteral("1"));
}

void TestMonitorPages::beaconTableBoundsAndSwitches()
{
    PagesRig rig;
    const QString listen1 = QStringLiteral("ble_id_listen_1");
    for (const auto &field : QList<QPair<QString, QString>>{{"mode", "0"}, {"maxdist", ""}, {"defen", "1"},
                                                          {"eventen", "0"}, {"uuid", ""}, {"major", ""},
                                                          {"minor", ""}})
        rig.config->setReadValue(listen1, field.first, field.second);
    QCheckBox *defen = rig.beacons->defaultBox(1);
    defen->blockSignals(true);
    defen->setChecked(true);
    defen->blockSignals(false);

    // Out of range: the editor shows the bound, which is stored.
    QTest::keyClicks(rig.beacons->distanceEditor(1), QStringLiteral("150"));
    QCOMPARE(rig.beacons->distanceEditor(1)->text(), QStringLiteral("100"));
    QCOMPARE(rig.config->changes().value(listen1).toObject().value(QStringLiteral("maxdist")).toString(),
             QStringLiteral("100"));
    QTest::keyClicks(rig.beacons->majorEditor(1), QStringLiteral("70000"));
    QCOMPARE(rig.beacons->majorEditor(1)->text(), QStringLiteral("65535"));
    QCOMPARE(rig.config->changes().value(listen1).toObject().value(QStringLiteral("major")).toString(),
             QStringLiteral("65535"));
    QTest::keyClicks(rig.beacons->uuidEditor(1), QStringLiteral("zz-12ab"));
    QCOMPARE(rig.beacons->uuidEditor(1)->text(), QStringLiteral("-12ab"));

    // Back to the tracker's values: out of the changed set.
    rig.beacons->distanceEditor(1)->clear();
    rig.beacons->majorEditor(1)->clear();
    rig.beacons->uuidEditor(1)->clear();
    QVERIFY(!rig.config->changes().contains(listen1));

    // "Передавать 0" unchecked while the tracker has "1": the edited picture, then back.
    defen->setChecked(false);
    QCOMPARE(defen->styleSheet(), QLatin1String(FormStyles::checkBoxUncheckedEdit));
    QVERIFY(rig.config->changes().contains(listen1));
    defen->setChecked(true);
    QCOMPARE(defen->styleSheet(), QLatin1String(FormStyles::checkBoxUncheckedCheck));
    QVERIFY(!rig.config->changes().contains(listen1));

    // Clearing keeps the configuration and the switches.
    rig.beacons->majorEditor(1)->setText(QStringLiteral("7"));
    const QJsonObject before = rig.config->changes();
    rig.beacons->reset();
    QCOMPARE(rig.config->changes(), before);
    QVERIFY(rig.beacons->majorEditor(1)->text().isEmpty());
    QVERIFY(defen->isChecked());
    rig.window.clearLabels();
    QVERIFY(rig.config->changes().isEmpty());
}

// Values a cell cannot show (no entry, a radius or an identifier past its
// bound, a MAC the input mask cannot hold) stay as the tracker gave them
// until their cell is edited; only a typed value is held to its bound. A
// switch neither 0 nor 1 is kept too, also once another cell of the row is
// edited: its box is drawn as holding what it cannot show.
void TestMonitorPages::bleCellsKeepWhatWasRead()
{
    PagesRig rig;
    const QJsonObject read{
        {"ble_id_listen_2", group({{"mode", "9"}, {"maxdist", "150"}, {"defen", "2"}, {"eventen", "1"}, {"uuid", ""},
                                   {"major", "70000"}, {"minor", ""}})},
        {"llsble_3", group({{"mac", "abc"}, {"type", "7"}})}};
    for (auto it = read.constBegin(); it != read.constEnd(); ++it) {
        const QJsonObject fields = it.value().toObject();
        for (auto field = fields.constBegin(); field != fields.constEnd(); ++field)
            rig.config->setReadValue(it.key(), field.key(), field.value().toString());
    }
    ConfigForm &pages = rig.config->pages();
    pages.setTracking(false);
    pages.fill(read);
    QCOMPARE(rig.beacons->distanceEditor(2)->text(), QStringLiteral("150"));
    QVERIFY(!rig.beacons->defaultBox(2)->isChecked());

    // Rebuilt without an edit (as an edit of another row's cell, or the scan's assignment, does): nothing changed.
    pages.changeGroup(QStringLiteral("ble_id_listen_2"));
    pages.changeConfig(BleSensorsController::FirstSensorNumber + 3);
    QVERIFY2(rig.config->changes().isEmpty(), QJsonDocument(rig.config->changes()).toJson());

    // An edit of one cell writes the others as they were read, the switch too (drawn as held).
    QTest::keyClicks(rig.beacons->uuidEditor(2), QStringLiteral("ab"));
    QCOMPARE(rig.config->changes().value(QStringLiteral("ble_id_listen_2")).toObject(),
             group({{"mode", "9"}, {"maxdist", "150"}, {"defen", "2"}, {"eventen", "1"}, {"uuid", "ab"},
                    {"major", "70000"}, {"minor", ""}}));
    QVERIFY(rig.beacons->defaultBox(2)->styleSheet().contains(QLatin1String("dashed")));
    QCOMPARE(rig.beacons->uuidEditor(2)->styleSheet(), QLatin1String(FormStyles::cellChanged));
    QCOMPARE(rig.beacons->distanceEditor(2)->styleSheet(), QLatin1String(FormStyles::cellNormal));
    rig.sensors->assignMac(3, QStringLiteral("11:22:33:44:55:66"));
    QCOMPARE(rig.config->changes().value(QStringLiteral("llsble_3")).toObject(),
             group({{"mac", "11:22:33:44:55:66"}, {"type", "7"}}));

    // A typed radius past its bound is held to it.
    QLineEdit *distance = rig.beacons->distanceEditor(2);
    distance->selectAll();
    QTest::keyClicks(distance, QStringLiteral("120"));
    QCOMPARE(distance->text(), QStringLiteral("100"));
    QCOMPARE(rig.config->changes().value(QStringLiteral("ble_id_listen_2")).toObject().value("maxdist").toString(),
             QStringLiteral("100"));
}

void TestMonitorPages::beaconValuesOnTheStatusPage()
{
    PagesRig rig;
    auto label = [&rig](const char *name) { return rig.window.findChild<QLabel *>(QLatin1String(name)); };
    emit rig.link->updateBleIdValues({{"0", "111", "5"}, {"2", "<b>7</b>", "3"}, {"2", "8", "4"}, {"9", "1", "1"}});
    QCOMPARE(label("bleBeaconId0_lbl")->text(), QStringLiteral("111"));
    QCOMPARE(label("bleBeaconId2_lbl")->text(), QStringLiteral("8"));
    QCOMPARE(label("bleBeaconDist2_lbl")->text(), QStringLiteral("4"));
    QCOMPARE(label("bleBeaconId2_lbl")->textFormat(), Qt::PlainText);
    emit rig.link->updateBleIdValues({{"2", "42", "1"}});
    QCOMPARE(label("bleBeaconId0_lbl")->text(), QString());
    QCOMPARE(label("bleBeaconId1_lbl")->text(), QString());
    QCOMPARE(label("bleBeaconId3_lbl")->text(), QString());
    QCOMPARE(label("bleBeaconId2_lbl")->text(), QStringLiteral("42"));
}

void TestMonitorPages::satelliteBarsAndCounters()
{
    PagesRig rig;
    auto *view = rig.window.controller<SatelliteViewController>();
    QList<SAT_PARAMS> records;
    for (int i = 1; i <= 5; ++i)
        records << sat("A", i, 30);
    for (int i = 6; i <= 12; ++i)
        records << sat("V", i, 30);
    for (int i = 13; i <= 15; ++i)
        records << sat("N", i, 30);
    emit rig.link->updateSats(&records);
    QCOMPARE(rig.ui->countActiveSatLbl->text(), QStringLiteral("5"));
    QCOMPARE(rig.ui->countVisibleSatLbl->text(), QStringLiteral("12"));
    QCOMPARE(rig.ui->countNotTrackedSatLbl->text(), QStringLiteral("3"));
    QCOMPARE(view->barOrder().size(), 15);
    QCOMPARE(view->barLabel(1)->styleSheet(), QStringLiteral("font: bold 13px; font-family: \"PT Sans\";"));
    QVERIFY(view->bar(6)->styleSheet().contains(QLatin1String("#000040")));

    // A level of 60 fills the bar and reads 60, new or existing.
    records = {sat("A", 195, 60), sat("A", 1, 60)};
    emit rig.link->updateSats(&records);
    QCOMPARE(view->bar(195)->value(), 51);
    QCOMPARE(view->bar(195)->format(), QStringLiteral("60"));
    QCOMPARE(view->barLabel(195)->text(), QStringLiteral("3"));
    QCOMPARE(view->bar(1)->value(), 51);
    QCOMPARE(view->bar(1)->format(), QStringLiteral("60"));
    QCOMPARE(view->barOrder(), (QList<int>{1, 195})); // the others went

    // A satellite that drops out and comes back gets a bar at the right end.
    records = {sat("A", 195, 20)};
    emit rig.link->updateSats(&records);
    records = {sat("A", 1, 20), sat("A", 195, 20)};
    emit rig.link->updateSats(&records);
    QCOMPARE(view->barOrder(), (QList<int>{195, 1}));

    // Outside the table: black, no name; an unknown letter keeps the look.
    records = {sat("A", 100, 20), sat("X", 2, 20)};
    emit rig.link->updateSats(&records);
    QVERIFY(view->bar(100)->styleSheet().contains(QLatin1String("#000000")));
    QCOMPARE(view->bar(100)->toolTip(), QString());
    QCOMPARE(view->bar(2)->styleSheet(), QString());

    // No list: no bars, counters 0.
    emit rig.link->updateSats(nullptr);
    QCOMPARE(view->barOrder(), QList<int>{});
    QCOMPARE(rig.ui->countVisibleSatLbl->text(), QStringLiteral("0"));
    QTRY_COMPARE(rig.ui->satsLayout->count(), 0);
}

void TestMonitorPages::skyPlotItems()
{
    PagesRig rig;
    auto *view = rig.window.controller<SatelliteViewController>();
    const int gridItems = view->scene()->items().size();
    QCOMPARE(gridItems, 5);
    QList<SAT_PARAMS> records{sat("A", 70, 10, 30, 90), sat("V", 100, 10, 0, 0), sat("X", 7, 10, 10, 10)};
    emit rig.link->updateSats(&records);
    // The first: a circle and its number; the second is not plotted; the third has no circle.
    QCOMPARE(view->scene()->items().size(), gridItems + 3);
    QGraphicsEllipseItem *circle = nullptr;
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *ellipse = qgraphicsitem_cast<QGraphicsEllipseItem *>(item);
        if (ellipse && ellipse->rect().size() == QSizeF(14, 14))
            circle = ellipse;
    }
    QVERIFY(circle);
    QCOMPARE(circle->rect(), QRectF(265, 195, 14, 14));
    QCOMPARE(circle->pen().width(), 2);
    QCOMPARE(circle->pen().color(), QColor(128, 0, 0));
}

void TestMonitorPages::ecoModeAndCalibrations()
{
    PagesRig rig;
    ECO_CONFIG config;
    config.mode = 2;
    config.W = QStringLiteral("1.5");
    emit rig.link->updateEcoConfig(config);
    QCOMPARE(rig.ui->ecoConfModeLabel->text(), QStringLiteral("Калибровка курса"));
    QCOMPARE(rig.ui->ecoConfWLabel->text(), QStringLiteral("1.5"));
    config.mode = 7;
    emit rig.link->updateEcoConfig(config);
    QCOMPARE(rig.ui->ecoConfModeLabel->text(), QStringLiteral("Калибровка курса"));
    ECO_VALUES values{QStringLiteral("0.3"), QStringLiteral("0.4"), QStringLiteral("0.5"), QStringLiteral("<i>1</i>")};
    emit rig.link->updateEcoValues(values);
    QCOMPARE(rig.ui->ecoMaxVrtLabel->text(), QStringLiteral("<i>1</i>"));
    QCOMPARE(rig.ui->ecoMaxVrtLabel->textFormat(), Qt::PlainText);

    // No sends nothing; Yes asks the tracker.
    rig.prompts.answers = {Prompt::No, Prompt::No};
    QTest::mouseClick(rig.ui->calibrationPosPushButton, Qt::LeftButton);
    QTest::mouseClick(rig.ui->calibrationInclPushButton, Qt::LeftButton);
    QVERIFY(rig.wire().isEmpty());
    QCOMPARE(rig.prompts.asked.at(0).title, QStringLiteral("Калибровка положения"));
    QCOMPARE(rig.prompts.asked.at(1).title, QStringLiteral("Калибровка инклинометра"));
    rig.tracker.setAnswer(QStringLiteral("ECOZERO"), QStringLiteral("ECOZERO=1"));
    rig.tracker.setAnswer(QStringLiteral("INCLINEZERO"), QStringLiteral("INCLINEZERO=1"));
    rig.prompts.answers = {Prompt::Yes, Prompt::Yes};
    QTest::mouseClick(rig.ui->calibrationPosPushButton, Qt::LeftButton);
    QTRY_VERIFY(rig.idle());
    QTest::mouseClick(rig.ui->calibrationInclPushButton, Qt::LeftButton);
    QTRY_VERIFY(rig.idle());
    QCOMPARE(rig.wire(), (QStringList{"ECOZERO", "INCLINEZERO"}));
    QTRY_COMPARE(rig.prompts.asked.last().text, QStringLiteral("Калибровка инклинометра успешно завершена"));
}

void TestMonitorPages::mountingVerdict()
{
    PagesRig rig;
    auto *mounting = rig.window.controller<MountingController>();
    const QString model[6] = {"2.5.14", "CAN BLE", "710", "Orvik710", "", ""};
    rig.window.controller<ModelSetupController>()->setCurrentFwVer(DEVICE_PARAMS(model));

    // The window's 3D model turns the way the tracker is mounted.
    if (Qt3DCore::QTransform *scene = rig.window.trackerScene()->transform()) {
        emit rig.link->updateAccValues({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1000")});
        QCOMPARE(qRound(scene->rotationX()), 180);
        QCOMPARE(rig.ui->textPosLabel->text(), QStringLiteral("Хорошее положение терминала"));
        rig.ui->textPosLabel->clear();
    }

    // Without the 3D view (as with -no3d): the values, no verdict.
    mounting->setTerminalTransform(nullptr);
    emit rig.link->updateAccValues({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1000")});
    QCOMPARE(rig.ui->accXYZ->text(), QStringLiteral("0, 0, 1000"));
    QVERIFY(rig.ui->textPosLabel->text().isEmpty());

    Qt3DCore::QTransform transform;
    mounting->setTerminalTransform(&transform);
    emit rig.link->updateAccValues({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1000")});
    QCOMPARE(rig.ui->textPosLabel->text(), QStringLiteral("Хорошее положение терминала"));
    QCOMPARE(qRound(transform.rotationX()), 180);
    QCOMPARE(qRound(transform.rotationY()), 90);
    QVERIFY(mounting->accValuesOk());
    QVERIFY(!rig.ui->logoPosLabel->pixmap(Qt::ReturnByValue).isNull());

    emit rig.link->updateAccValues({QStringLiteral("0"), QStringLiteral("1000"), QStringLiteral("1000")});
    QCOMPARE(rig.ui->textPosLabel->text(), QStringLiteral("Нежелательное положение терминала"));
    QVERIFY(!mounting->accValuesOk());

    // A new tracker never carries the old verdict.
    emit rig.link->updateAccValues({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1000")});
    QVERIFY(mounting->accValuesOk());
    rig.window.clearLabels();
    QVERIFY(!mounting->accValuesOk());
    QVERIFY(rig.ui->textPosLabel->text().isEmpty());

    emit rig.link->updateAccValues({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("-1000")});
    QCOMPARE(rig.ui->textPosLabel->text(), QStringLiteral("Плохое положение терминала"));
}

void TestMonitorPages::currentGeofenceIsPlainText()
{
    PagesRig rig;
    emit rig.link->updateGeoValues(QStringLiteral("3"), QStringLiteral("<b>Depot</b>"));
    QCOMPARE(rig.ui->curGeoNumLabel->text(), QStringLiteral("3"));
    QCOMPARE(rig.ui->curGeoNameLabel->text(), QStringLiteral("<b>Depot</b>"));
    QCOMPARE(rig.ui->curGeoNameLabel->textFormat(), Qt::PlainText);
    QVERIFY(rig.ui->curGeoNameLabel->toolTip().contains(QLatin1String("&lt;b&gt;")));
    emit rig.link->updateGeoValues(QStringLiteral("4"), QString());
    QCOMPARE(rig.ui->curGeoNameLabel->text(), QString());

    auto *map = rig.window.controller<GeofenceMapController>();
    QCOMPARE(map->getCurCoordinates(), QGeoCoordinate(45.03547, 38.975313));
    rig.ui->lat_lbl->setText(QStringLiteral("0"));
    rig.ui->lon_lbl->setText(QStringLiteral("37.5"));
    QCOMPARE(map->getCurCoordinates(), QGeoCoordinate(0, 37.5));
    QVERIFY(!map->isValidCoordinate());
    rig.ui->nav_lbl->setText(QStringLiteral("1"));
    QVERIFY(map->isValidCoordinate());
    QCOMPARE(map->tileHost(), QStringLiteral("https://tile.openstreetmap.org/"));
}

void TestMonitorPages::kmlFilesOnThePc()
{
    PagesRig rig;
    QTemporaryDir dir;
    auto *geofence = rig.window.controller<GeofenceController>();
    auto *map = rig.window.controller<GeofenceMapController>();
    QSignalSpy centres(map, &GeofenceMapController::qmlSetMapCenter);

    // A polygon and a point: one entry each, centred on the point.
    openKmlFile(geofence, fixture(QStringLiteral("polygon_point.kml")));
    QCOMPARE(map->polygons().rowCount(), 1);
    QCOMPARE(map->points().rowCount(), 1);
    QCOMPARE(centres.last().at(0).value<QGeoCoordinate>(), QGeoCoordinate(55.1, 37.123457));
    QCOMPARE(readSetting(QStringLiteral("App"), QStringLiteral("KmlDirPath")).toString(),
             QStringLiteral(TEST_FIXTURES_DIR "/maps"));

    // Refused files: the box, the models and the map as they were, nothing to upload.
    for (const char *name : {"billion_laughs.kml", "external_entity.kml"}) {
        rig.prompts.asked.clear();
        openKmlFile(geofence, fixture(QLatin1String(name)));
        QCOMPARE(rig.prompts.asked.size(), 1);
        QCOMPARE(rig.prompts.asked[0].text, QStringLiteral("Некорректный KML файл"));
        QCOMPARE(map->polygons().rowCount(), 1);
        QCOMPARE(map->points().rowCount(), 1);
        QVERIFY(geofence->openedFile().isEmpty());
    }
    // Over a limit: refused the same way, the limit named below.
    const QByteArray deep = "<kml><Document>" + QByteArray("<Folder>").repeated(200000)
                            + QByteArray("</Folder>").repeated(200000) + "</Document></kml>";
    const QByteArray large = "<kml><Document>" + QByteArray(int(KmlLoader::kMaxBytes), ' ') + "</Document></kml>";
    const std::pair<QByteArray, QString> overLimits[] = {
        {deep, QStringLiteral("Элементы вложены глубже 256 уровней.")},
        {large, QStringLiteral("Файл больше 16 МБ.")}};
    for (const auto &[bytes, limit] : overLimits) {
        QFile file(dir.filePath(QStringLiteral("over.kml")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        rig.prompts.asked.clear();
        openKmlFile(geofence, file.fileName());
        QCOMPARE(rig.prompts.asked.size(), 1);
        QCOMPARE(rig.prompts.asked[0].text, QStringLiteral("Некорректный KML файл\n") + limit);
        QCOMPARE(map->polygons().rowCount(), 1);
        QCOMPARE(map->points().rowCount(), 1);
        QVERIFY(geofence->openedFile().isEmpty());
    }
    rig.prompts.asked.clear();
    geofence->writeToTracker();
    QCOMPARE(rig.prompts.asked[0].text, QStringLiteral("Не выбран файл для загрузки"));

    // A file that cannot be read is reported, and what was open stays.
    openKmlFile(geofence, fixture(QStringLiteral("folders.kml")));
    rig.prompts.asked.clear();
    openKmlFile(geofence, dir.filePath(QStringLiteral("missing.kml")));
    QCOMPARE(rig.prompts.asked.size(), 1);
    QVERIFY(rig.prompts.asked[0].text.startsWith(QStringLiteral("Не удалось открыть файл")));
    QCOMPARE(geofence->openedFile(), fixture(QStringLiteral("folders.kml")));
    QCOMPARE(map->lines().rowCount(), 1);

    // Saving before any read from the tracker does nothing.
    const QString target = dir.filePath(QStringLiteral("geofence.kml"));
    geofence->saveKmlFileAt(target);
    QVERIFY(!QFile::exists(target));
}

// Files as large as a user may open, made here: the window's own timer
// keeps firing while one is read, and what it holds is shown or refused as
// for any file.
void TestMonitorPages::bigKmlFilesLeaveTheWindowAnswering_data()
{
    QTest::addColumn<QByteArray>("kml");
    QTest::addColumn<QString>("refusal"); // empty: loaded
    QByteArray attributes;
    for (int i = 0; i < 80000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    QTest::newRow("80,000 attributes")
        << "<kml><Document><Placemark" + attributes
               + "><Point><coordinates>37.5,55.5</coordinates></Point></Placemark></Document></kml>"
        << QStringLiteral("Некорректный KML файл\nВ элементе больше 1024 атрибутов.");
    QByteArray points;
    points.reserve(12 * 1000000);
    for (int i = 0; i < 1000000; ++i)
        points += "37." + QByteArray::number(i % 1000) + ",55.5 ";
    QTest::newRow("1,000,000 points")
        << "<kml><Document><Placemark><LineString><coordinates>" + points
               + "</coordinates></LineString></Placemark></Document></kml>"
        << QString();
}

void TestMonitorPages::bigKmlFilesLeaveTheWindowAnswering()
{
    QFETCH(QByteArray, kml);
    QFETCH(QString, refusal);
    PagesRig rig;
    QTemporaryDir dir;
    auto *geofence = rig.window.controller<GeofenceController>();
    auto *map = rig.window.controller<GeofenceMapController>();
    QFile file(dir.filePath(QStringLiteral("big.kml")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kml) == kml.size());
    file.close();

    int beats = 0;
    QTimer beat;
    connect(&beat, &QTimer::timeout, this, [&beats] { ++beats; });
    beat.start(0);
    openKmlFile(geofence, file.fileName());
    beat.stop();
    QVERIFY2(beats > 0, "the window's timer fired while the file was read");
    if (refusal.isEmpty()) {
        QVERIFY(rig.prompts.asked.isEmpty());
        QCOMPARE(map->lines().rowCount(), 1);
        QCOMPARE(geofence->openedFile(), file.fileName());
    } else {
        QCOMPARE(rig.prompts.asked.size(), 1);
        QCOMPARE(rig.prompts.asked[0].text, refusal);
        QCOMPARE(map->points().rowCount(), 0);
        QVERIFY(geofence->openedFile().isEmpty());
    }
}

void TestMonitorPages::kmlSaveFailureIsReported()
{
    PagesRig rig;
    QTemporaryDir dir;
    rig.tracker.putFile(QStringLiteral("/flash/geofence.kml"), "<kml><Document/></kml>");
    rig.tracker.fsNeedsLogin = false;
    auto *geofence = rig.window.controller<GeofenceController>();
    rig.ui->kmlStorgeComboBox->addItem(QStringLiteral("FLASH память"), QStringLiteral("/flash/"));
    // The tracker's file read (its login code derives from the serial number shown).
    rig.ui->snLabel->setText(QStringLiteral("AVL0012345"));
    geofence->readFromTracker();
    QTRY_VERIFY(!geofence->isBusy() && rig.idle());
    QCOMPARE(geofence->trackerFile(), QByteArray("<kml><Document/></kml>"));

    // A folder that does not exist: reported, nothing written.
    rig.prompts.asked.clear();
    const QString nowhere = dir.filePath(QStringLiteral("missing/geofence.kml"));
    geofence->saveKmlFileAt(nowhere);
    QCOMPARE(rig.prompts.asked.size(), 1);
    QVERIFY(rig.prompts.asked[0].text.startsWith(QStringLiteral("Не удалось сохранить файл")));
    QVERIFY(!QFile::exists(nowhere));

    // Written whole where it can be.
    const QString target = dir.filePath(QStringLiteral("geofence.kml"));
    geofence->saveKmlFileAt(target);
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray("<kml><Document/></kml>"));
}

// While a PC file is read a second one is refused, and the file opened
// before stays the one to upload; a window closed meanwhile shows nothing
// of the file read, and its end is told once.
void TestMonitorPages::kmlFileReadWhileTheWindowCloses()
{
    PagesRig rig;
    QTemporaryDir dir;
    auto *geofence = rig.window.controller<GeofenceController>();
    auto *map = rig.window.controller<GeofenceMapController>();
    QVERIFY(openKmlFile(geofence, fixture(QStringLiteral("folders.kml"))));
    const auto shown = [map] {
        return QVector<int>{map->polygons().rowCount(), map->lines().rowCount(), map->points().rowCount()};
    };
    const QVector<int> before = shown();
    const QString path = dir.filePath(QStringLiteral("slow.kml"));
    SlowFile file(path);
    QVERIFY(file.isReady());
    QSignalSpy ends(geofence, &GeofenceController::kmlFileOpened);
    QVERIFY(geofence->openKmlFileAt(path));
    QVERIFY(!geofence->openKmlFileAt(fixture(QStringLiteral("square.kml"))));
    QCOMPARE(geofence->openedFile(), fixture(QStringLiteral("folders.kml")));

    QSignalSpy closing(&rig.window, &MainWindow::aboutToClose);
    rig.window.close();
    QTRY_COMPARE_WITH_TIMEOUT(closing.count(), 1, 30000);
    QFile polygon(fixture(QStringLiteral("polygon_point.kml")));
    QVERIFY(polygon.open(QIODevice::ReadOnly));
    QVERIFY(file.give(polygon.readAll()));
    QVERIFY(ends.wait(30000));
    QCOMPARE(ends.first().at(0).toString(), path);
    QVERIFY(!ends.first().at(1).toBool());
    QCOMPARE(shown(), before);
    QCOMPARE(geofence->openedFile(), fixture(QStringLiteral("folders.kml")));
    QVERIFY(rig.prompts.asked.isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(ends.count(), 1);
}

QTEST_MAIN(TestMonitorPages)
#include "tst_monitorpages.moc"
