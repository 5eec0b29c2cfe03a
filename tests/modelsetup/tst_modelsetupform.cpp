/*
 * Carries out model plans on the form built in a real QMainWindow and checks the state of the
 * widgets afterwards. identify() is the common path: it makes a context and tracker data, gets a
 * plan from ModelSetup, and lets ModelFormApplier apply it to the window. Two hooks tie the
 * applier to the test: one hands it newestLocal, the other records the list sizes in netListSizes.
 * Several tests identify two trackers in turn on the same form, to see what the second one changes
 * or takes back.
 */
#include "catalogue/db_worker.h"
#include "catalogue/modelsetup.h"
#include "shell/modelsetup_applier.h"
#include "form/mainwindowform.h"
#include "promptscript.h"
#include "shell/pageenums.h"

#include <QListView>
#include <QMainWindow>
#include <QWhatsThis>
#include <QtTest>

#include <memory>

// The model set-up carried out on the real main window form, with the
// development catalogue.
class TestModelSetupForm : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<DB_Worker> catalogue;
    std::unique_ptr<QMainWindow> window;
    // Holds the pointers to the widgets that buildForm() creates in the window, so it is of use
    // only while the window exists.
    std::unique_ptr<MainWindowForm> ui;
    // What the applier is told is the newest firmware file on disk. With 0.0.0 no update is
    // offered; a test sets another version before it calls identify().
    QString newestLocal = QStringLiteral("0.0.0");
    // Gets one entry for each call of the hook, so a test can check the number of calls as well as
    // the size.
    QList<int> netListSizes;

    static DEVICE_PARAMS identity(const QString &device, const QString &firmware,
                                  const QString &options)
    {
        DEVICE_PARAMS params;
        params.fwVer = firmware;
        params.opt = options;
        params.device = device;
        params.devIdByName = QString(device).remove("Orvik", Qt::CaseInsensitive).replace('.', '_');
        params.imei = "861234567890123";
        // The markup is there on purpose: in a label that interprets rich text the tag would
        // vanish, and titleAndLabels() would notice.
        params.serialNumber = "AVL<b>12345";
        return params;
    }

    // What the read start does with the navigation: every row the model
    // set-up may show is hidden (row 0 always stays).
    void readStart()
    {
        for (int row = 1; row < ui->terminalMenu->count(); ++row)
            ui->terminalMenu->setRowHidden(row, true);
    }

    // Rows come in menu order and row 0 is left out, so expected lists must be sorted and must not
    // contain row 0.
    QList<int> shownRows() const
    {
        QList<int> rows;
        for (int row = 1; row < ui->terminalMenu->count(); ++row) {
            if (!ui->terminalMenu->isRowHidden(row))
                rows << row;
        }
        return rows;
    }

    // Returns the plan after it has been applied, for tests that check both sides. If missing is
    // given, it is overwritten with the object names the applier did not find.
    ModelPlan identify(const QString &device, const QString &firmware, const QString &options,
                       bool noReadCfg = false, QStringList *missing = nullptr)
    {
        ModelSetup::Context context;
        context.connected = true;
        context.noReadCfg = noReadCfg;
        // Read before the plan is applied, so this is the text left by the form or by the previous
        // tracker.
        context.shownSerialNumber = ui->snLabel->text();
        context.canBaseVersion = catalogue->initExtCanBase();
        const ModelPlan plan =
            ModelSetup(*catalogue).plan(identity(device, firmware, options), context);
        ModelFormApplier::Hooks hooks;
        // Ignores the device name it is given. It reads newestLocal when it is called, not when
        // the hook is set.
        hooks.localLastFirmware = [this](const QString &) { return newestLocal; };
        hooks.prepareNetListForm = [this](int size) { netListSizes << size; };
        // The applier gets only the window, not the form class: it looks up the widgets by their
        // object names, which is why it can report missing ones.
        ModelFormApplier applier(window.get(), hooks);
        applier.apply(plan);
        if (missing)
            *missing = applier.missingNames();
        return plan;
    }

    static QStringList itemTexts(const QComboBox *box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }

private slots:
    void init()
    {
        qputenv("ORVIK7XX_DATA_DIR", TEST_BINARY_DIR);
        catalogue = std::make_unique<DB_Worker>();
        QVERIFY(catalogue->checkDb());
        window = std::make_unique<QMainWindow>();
        ui = std::make_unique<MainWindowForm>();
        ui->buildForm(window.get());
        readStart();
        // Qt Test uses one object for all the tests, so plain members keep their values from the
        // test before and are reset here.
        newestLocal = QStringLiteral("0.0.0");
        netListSizes.clear();
    }

    void cleanup()
    {
        // A bubble shown by the firmware offer belongs to the application and not to this window,
        // so it has to be closed here or it could reach into the next test.
        QWhatsThis::hideText();
        // The form goes before the window, because it points to widgets that are deleted with the
        // window.
        ui.reset();
        window.reset();
        catalogue.reset();
    }

    void pageRows_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("noReadCfg");
        QTest::addColumn<QList<int>>("rows");

        // Pages every development group lists, without option conditions.
        const QList<int> pages{GNSS_MONITOR_PAGE, HISTORY_PAGE, ALT_NAVIGATION_PAGE, IO_PAGE,
                               ONE_WIRE_PAGE, INTERFACES_PAGE, RS485_PAGE, FUEL_FILTER_PAGE,
                               CANLOG_PAGE, IQFREEZE_PAGE, RFID_PAGE, BLE_ID_BEACON_PAGE,
                               MODBUS_PAGE, TACHO_PAGE, FOTOCAM_PAGE, VOICE_PAGE, SCRIPT_PAGE,
                               ECO_DRIVE_PAGE, GEOFENCE_PAGE, SERVICES_PAGE};
        // These pages are hidden when the configuration is not read, so they are missing from the
        // -noreadcfg row.
        const QList<int> config{GPS_PAGE, SIM_PAGE, SERVER_PAGE, SYSTEM_PAGE};
        const QList<int> ble{BLE_SCAN_PAGE, BLE_FLS_PAGE};
        const QList<int> can{CAN_PAGE, CAN_BASE_PAGE, CAN_FILTER_PAGE, CAN_PUSHER_PAGE,
                             CAN_SCANER_PAGE};

        // BLE pages are expected here although the options have no BLE word; of the models in this
        // table only the 710.B depends on it.
        QTest::newRow("702 without CAN") << "Orvik702" << "RS485 1-Wire KEY" << false
                                         << pages + config + ble;
        QTest::newRow("704 with CAN") << "Orvik704" << "CAN RS485 1-Wire BLE SDCARD KEY" << false
                                      << pages + config + ble + can;
        QTest::newRow("710.B without BLE") << "Orvik710.B" << "CAN RS485 1-Wire SDCARD" << false
                                           << pages + config + can;
        QTest::newRow("715 with WIFI") << "Orvik715" << "CAN CAN1 RS485 WIFI KEY Hosting" << false
                                       << pages + config + ble + can + QList<int>{WIFI_PAGE};
        // CAN_PAGE and WIFI_PAGE are gone in spite of their words, while the other four CAN pages
        // still follow the CAN word.
        QTest::newRow("-noreadcfg") << "Orvik715" << "CAN CAN1 RS485 WIFI KEY" << true
                                    << pages + ble + QList<int>{CAN_BASE_PAGE, CAN_FILTER_PAGE,
                                                                CAN_PUSHER_PAGE, CAN_SCANER_PAGE};
    }

    void pageRows()
    {
        QFETCH(QString, device);
        QFETCH(QString, options);
        QFETCH(bool, noReadCfg);
        QFETCH(QList<int>, rows);

        identify(device, "3.2.9", options, noReadCfg);

        // The rows are put together group by group in the table, while shownRows() returns them in
        // ascending order.
        std::sort(rows.begin(), rows.end());
        QCOMPARE(shownRows(), rows);
    }

    void titleAndLabels()
    {
        identify("Orvik710", "3.2.9", "CAN");
        // Tracker strings are shown as they are, never as markup.
        QCOMPARE(ui->snLabel->textFormat(), Qt::PlainText);
        QCOMPARE(ui->snLabel->text(), QString("AVL<b>12345"));
        QCOMPARE(ui->softVer_lbl->text(), QString("3.2.9"));
        QCOMPARE(ui->imei_lbl->text(), QString("861234567890123"));
        QCOMPARE(ui->mainTitleWindow->textFormat(), Qt::PlainText);
        QCOMPARE(ui->mainTitleWindow->text(), QString("Конфигуратор\tОрвик710 SN: AVL<b>12345"));
    }

    // Checks a pin that serves as an input and as an output, and the layout that follows from the
    // number of inputs. The tests ask isHidden() and not isVisible(): the window is not shown, so
    // isVisible() would be false for every widget, while isHidden() is true only for those hidden
    // explicitly.
    void inputWithSharedOutputPin()
    {
        // A model with every output first, so that the disabling shows.
        identify("Orvik704", "3.2.9", "CAN RS485");
        // Confirms the starting state: without it the disabled output below could be left over
        // from the built form.
        QVERIFY(ui->output1CheckBox->isEnabled());

        // Orvik702 firmware 2.x: ioCount 2,1 and in2 "Вход 3" with a digital
        // mode and an analogue mode on the pin of output 2.
        const ModelPlan plan = identify("Orvik702", "2.5.0", "RS485 1-Wire KEY");
        QCOMPARE(plan.fwGroup, QString("group_702_v2"));

        QCOMPARE(ui->in2comboBox->count(), 2);
        QCOMPARE(ui->in2comboBox->property("inName").toString(), QString("Вход 3"));
        QCOMPARE(ui->in2comboBox->itemData(0).value<IN_MODE>().value, QString("D"));
        // Outputs are numbered from 1 in the mode and from 0 in the widget names, so output 2 here
        // is output1CheckBox below. It is disabled with its scenario fields, and output0CheckBox
        // stays enabled.
        QCOMPARE(ui->in2comboBox->itemData(1).value<IN_MODE>().output, 2);
        QCOMPARE(ui->input2NameLabel->text(), QString("IN2 (Вход 3)"));
        QCOMPARE(ui->in2NameLabel->text(), QString("IN2 (Вход 3)"));
        QVERIFY(!ui->output1CheckBox->isEnabled());
        QVERIFY(!ui->out1ScenarioComboBox->isEnabled());
        QVERIFY(!ui->out1ScenarioParamLineEdit->isEnabled());
        QVERIFY(ui->output0CheckBox->isEnabled());

        // Inputs without an element are not offered: their whole row goes.
        QVERIFY(ui->in3NameLabel->isHidden());
        QVERIFY(ui->input3->isHidden());
        QVERIFY(ui->in3comboBox->isHidden());
        QVERIFY(ui->in5Log0Line->isHidden());
        QVERIFY(!ui->in2Log0Line->isHidden());

        // The counts size the boxes.
        QCOMPARE(ui->inputsSettingsGroupBox->height(), 100);
        // The group sits below the input settings with a gap of 5: a height of 100 puts it at y =
        // 105. The other positions here follow from heights in the same way, such as 100 + 5 + 67
        // = 172 for the SOS box.
        QCOMPARE(ui->outputGroup->geometry(), QRect(5, 105, 576, 67));
        QCOMPARE(ui->inputsGroupBox->height(), 75);
        // 80 is the height of 75 checked above plus a gap of 5.
        QCOMPARE(ui->internalSensors->pos(), QPoint(ui->inputsGroupBox->x(), 80));
        QCOMPARE(ui->inSosGroupBox->y(), 100 + 5 + 67);
        QVERIFY(!ui->out0NameLabel->isHidden());

        // A model with six inputs again offers every row.
        identify("Orvik704", "3.2.9", "CAN RS485");
        QVERIFY(!ui->in5comboBox->isHidden());
        QVERIFY(!ui->in5Log0Line->isHidden());
        // Five modes and not seven: the two of the smaller model were removed before the new ones
        // were added.
        QCOMPARE(ui->in2comboBox->count(), 5);
        QCOMPARE(ui->inputsSettingsGroupBox->height(), 220);
    }

    // twoSim in the row names is the catalogue's setting for the model. With one SIM the network
    // registration box moves left, from x = 255 to x = 5, into the free place.
    void secondSim_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("twoSims");
        QTest::addColumn<int>("netRegX");

        QTest::newRow("703: twoSim false") << "Orvik703" << false << 5;
        QTest::newRow("704: twoSim true") << "Orvik704" << true << 255;
    }

    void secondSim()
    {
        QFETCH(QString, device);
        QFETCH(bool, twoSims);
        QFETCH(int, netRegX);

        // Taken before the plan is applied, because only x may change; y, width and height are
        // compared with the form's own values.
        const QRect before = ui->netRegGroupBox->geometry();
        identify(device, "3.2.9", "RS485 BLE");

        // A sample of second-SIM widgets from several groups, enough to show that the whole SIM is
        // hidden and not just its main box.
        for (QWidget *sim1 : QList<QWidget *>{ui->sim1GroupBox, ui->simModeGroupBox,
                                              ui->mainSim1NameLabel, ui->altSim1HomePermCheckBox,
                                              ui->thirdSim1RoamingPermCheckBox})
            QCOMPARE(sim1->isHidden(), !twoSims);
        // The first SIM must stay in both rows, or a plan that hides everything would pass for the
        // model with one SIM.
        QVERIFY(!ui->mainSim0HomePermCheckBox->isHidden());
        QCOMPARE(ui->netRegGroupBox->geometry(),
                 QRect(netRegX, before.y(), before.width(), before.height()));
    }

    void networkLists_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("size");

        QTest::newRow("710: long lists") << "Orvik710" << 100;
        QTest::newRow("702: short lists") << "Orvik702" << 64;
    }

    void networkLists()
    {
        QFETCH(QString, device);
        QFETCH(int, size);

        const ModelPlan plan = identify(device, "3.2.9", "RS485");
        QCOMPARE(plan.netListMaxCount, size);
        // The list form must be prepared exactly once for an identification, with the size from
        // the plan.
        QCOMPARE(netListSizes, QList<int>{size});
        // The buttons for these lists are enabled only with the long lists of 100; with 64 both
        // are disabled.
        QCOMPARE(ui->blackNetworks0PushButton->isEnabled(), size == 100);
        QCOMPARE(ui->blackNetworks1PushButton->isEnabled(), size == 100);
    }

    // Each interface follows its own option word: CAN1 decides about the second CAN box, RS485
    // about the modes of its box. The CAN word is in every row, so the first CAN box is expected
    // throughout.
    void interfaces_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("can1");
        QTest::addColumn<QStringList>("rs485Items");

        const QStringList rs485{"Отключен", "ДУТ по LLS", "Modbus RTU", "Тахограф"};
        QTest::newRow("710 with CAN1") << "Orvik710" << "CAN CAN1 RS485 RS232" << true << rs485;
        QTest::newRow("704 without CAN1") << "Orvik704" << "CAN RS485" << false << rs485;
        QTest::newRow("704 without RS485") << "Orvik704" << "CAN" << false << QStringList();
    }

    void interfaces()
    {
        QFETCH(QString, device);
        QFETCH(QString, options);
        QFETCH(bool, can1);
        QFETCH(QStringList, rs485Items);

        identify(device, "3.2.9", options);

        QVERIFY(!ui->canGroupBox->isHidden() && ui->canGroupBox->isEnabled());
        QCOMPARE(ui->canModeComboBox->count(), 6);
        QCOMPARE(ui->canSpeedComboBox->itemText(0), QString("125000"));
        QCOMPARE(ui->can1GroupBox->isHidden(), !can1);
        // Without CAN1 the hidden box is left with a single entry, not an empty list.
        QCOMPARE(itemTexts(ui->can1ModeComboBox).size(), can1 ? 6 : 1);
        QCOMPARE(itemTexts(ui->rs485ComboBox), rs485Items);
        // Without the RS485 word the list is empty and the box is disabled, so there is nothing to
        // choose from.
        QCOMPARE(ui->rs485GroupBox->isEnabled(), !rs485Items.isEmpty());
    }

    void hiddenProtocolRow()
    {
        identify("Orvik710", "3.2.9", "CAN");
        for (QComboBox *box : {ui->mainServProtoComboBox, ui->altServProtoComboBox,
                               ui->thirdServProtoComboBox}) {
            // Hiding a row affects the drop-down list only: the entry still counts among the five
            // and can be found by its data. The hidden protocol has data "4" and also sits at
            // index 4; the two numbers are equal by chance.
            QCOMPARE(box->count(), 5);
            // view() returns a general item view; hiding a single row is a function of QListView,
            // hence the cast and the check.
            auto *list = qobject_cast<QListView *>(box->view());
            QVERIFY(list);
            QVERIFY(!list->isRowHidden(3));
            QVERIFY(list->isRowHidden(4));
            // The hidden protocol can still be selected by its value.
            QCOMPARE(box->findData("4"), 4);
        }
    }

    void bleSensorRows()
    {
        // The type boxes in column 1 are made by the test, and before identify(), because the
        // applier fills boxes that are already in the table. The table takes ownership of them.
        ui->bleSensorsTableWidget->setRowCount(8);
        for (int row = 0; row < 8; ++row)
            ui->bleSensorsTableWidget->setCellWidget(row, 1, new QComboBox);

        // The bigger model comes first and shows all eight rows, so that rows 4 to 7 have to be
        // hidden by the second identification.
        identify("Orvik710", "3.2.9", "CAN BLE");
        QVERIFY(!ui->bleSensorsTableWidget->isRowHidden(7));
        identify("Orvik703", "3.2.9", "RS485 BLE");
        for (int row = 0; row < 8; ++row) {
            auto *type = qobject_cast<QComboBox *>(ui->bleSensorsTableWidget->cellWidget(row, 1));
            // The types are filled in for hidden rows as well, and still number five after two
            // identifications.
            QCOMPARE(type->count(), 5);
            QCOMPARE(ui->bleSensorsTableWidget->isRowHidden(row), row >= 4);
        }
    }

    void tamperWithoutKey()
    {
        // With KEY first and without it second, on the same form: the box must be hidden again,
        // not just left unshown.
        identify("Orvik710", "3.2.9", "CAN KEY");
        QVERIFY(!ui->tamperGroupBox->isHidden());
        identify("Orvik703", "3.2.9", "RS485 BLE");
        QVERIFY(ui->tamperGroupBox->isHidden());
    }

    void unsupportedFirmware()
    {
        // Must exist before identify(), so that the warning is recorded in asked rather than put
        // to a user.
        PromptScript prompts;
        newestLocal = "1.5.0";
        // Switched off first, so that the enabled button at the end can only come from the offer:
        // 1.5.0 on disk is newer than 1.0.0.
        ui->updateFwButton->setEnabled(false);

        const ModelPlan plan = identify("Orvik702", "1.0.0", "RS485 1-Wire KEY");

        QVERIFY(!plan.fwSupported);
        // Exactly one prompt. A failure ends the test here, so first() is not called on an empty
        // list.
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().kind, Prompt::Kind::Warning);
        QCOMPARE(prompts.asked.first().title, QString("Предупреждение"));
        QCOMPARE(prompts.asked.first().text,
                 QString("Версия прошивки терминала не поддерживается конфигуратором"));
        QVERIFY(shownRows().isEmpty());
        QVERIFY(ui->sendCommand->isEnabled());
        // The update is offered all the same: it is how such a tracker is helped.
        QVERIFY(ui->updateFwButton->isEnabled());
    }

    void firmwareOffer_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("tracker");
        QTest::addColumn<bool>("offered");

        QTest::newRow("local newer") << "3.2.10" << "3.2.9" << true;
        QTest::newRow("local older") << "3.2.9" << "3.2.10" << false;
        QTest::newRow("no local file") << "0.0.0" << "3.2.9" << false;
    }

    void firmwareOffer()
    {
        QFETCH(QString, local);
        QFETCH(QString, tracker);
        QFETCH(bool, offered);

        newestLocal = local;
        // Starts from the opposite of the expected state, so the plan has to change the button in
        // both directions.
        ui->updateFwButton->setEnabled(!offered);
        const QString formToolTip = ui->updateFwButton->toolTip();

        identify("Orvik710", tracker, "CAN");

        QCOMPARE(ui->updateFwButton->isEnabled(), offered);
        // An inactive window gets no bubble and keeps its tool tip.
        QCOMPARE(ui->updateFwButton->toolTip(), formToolTip);
    }

    void firmwareOfferToActiveWindow()
    {
        window->show();
        window->activateWindow();
        // The bubble and the changed tool tip depend on the window being active. Some platforms
        // cannot activate windows, and there the test is skipped and not failed.
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            QSKIP("the platform does not activate windows");
        newestLocal = "3.2.10";

        identify("Orvik710", "3.2.9", "CAN");

        QVERIFY(ui->updateFwButton->isEnabled());
        // The tool tip names the local version, which is the one that would be installed.
        QCOMPARE(ui->updateFwButton->toolTip(),
                 QString("Обновить прошивку терминала до версии 3.2.10"));
    }

    void repeatedIdentification()
    {
        // Boxes from different parts of the form, filled from model lists, option words and both
        // CAN databases. The full set of option words below is chosen so that none of them stays
        // empty.
        const QList<QComboBox *> boxes{
            ui->fls1Model, ui->fls2SpillModel, ui->mainServProtoComboBox, ui->out0ScenarioComboBox,
            ui->canBaseIdComboBox, ui->extCanBaseIdComboBox, ui->rs485ComboBox, ui->ffMode23ComboBox,
            ui->kmlStorgeComboBox, ui->in0comboBox, ui->inStaticInputComboBox, ui->wifiRoleComboBox};
        identify("Orvik715", "3.2.9", "CAN CAN1 RS485 RS232 BLE WIFI SDCARD KEY");
        QList<int> counts;
        for (QComboBox *box : boxes)
            counts << box->count();
        // A box that is empty after the first identification would also be equal after the second
        // and prove nothing.
        QVERIFY(!counts.contains(0));

        // A new read hides the navigation rows but leaves the combo boxes filled, so the second
        // plan has to empty them itself.
        readStart();
        identify("Orvik715", "3.2.9", "CAN CAN1 RS485 RS232 BLE WIFI SDCARD KEY");
        for (int i = 0; i < boxes.size(); ++i)
            QVERIFY2(boxes.at(i)->count() == counts.at(i), qPrintable(boxes.at(i)->objectName()));

        // A smaller tracker keeps nothing of the bigger one.
        readStart();
        identify("Orvik703", "3.2.9", "RS485 1-Wire BLE");
        // Without the CAN word nothing is added to the vehicle lists, but they must still be
        // cleared of the entries of the 715.
        QCOMPARE(ui->canBaseIdComboBox->count(), 0);
        QCOMPARE(ui->extCanBaseIdComboBox->count(), 0);
        // The smaller model offers one scenario for this output, the disabled one with data -1, in
        // place of the list of the 715.
        QCOMPARE(itemTexts(ui->out2ScenarioComboBox), QStringList{"Отключён"});
        QCOMPARE(ui->out2ScenarioComboBox->itemData(0), QVariant(-1));
        // The extra parentheses are needed: the preprocessor does not see braces as a group and
        // would take the comma inside them as a further macro argument.
        QCOMPARE(itemTexts(ui->kmlStorgeComboBox), (QStringList{"FLASH память", "EEPROM память"}));
        QVERIFY(ui->switchExtCanBasePushButton->isHidden());
    }

    void wifiRoles()
    {
        identify("Orvik715", "3.2.9", "CAN WIFI");
        QCOMPARE(ui->wifiRoleComboBox->count(), 3);
        QVERIFY(ui->wifiRoleComboBox->isEnabled());
    }

    // Every object the set-up names exists in the form (the names are exact,
    // misspellings included).
    void everyNamedObjectExists()
    {
        QStringList missing;
        // One run with many option words and noReadCfg, then one with the small model and the
        // configuration read, so that different branches of the plan name their widgets. A wrong
        // name shows up in the failure message.
        identify("Orvik715", "3.2.9", "CAN CAN1 RS485 RS232 1-Wire BLE WIFI SDCARD KEY Hosting",
                 true, &missing);
        QCOMPARE(missing, QStringList());
        identify("Orvik702", "3.1.0", "RS485 1-Wire KEY", false, &missing);
        QCOMPARE(missing, QStringList());
    }
};

// Starts a QApplication, which must exist before the window and its widgets are created.
QTEST_MAIN(TestModelSetupForm)
#include "tst_modelsetupform.moc"
