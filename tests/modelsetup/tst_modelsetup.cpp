/*
 * Builds model plans from a device name, a firmware version and a string of option words, and
 * compares the planned values and form actions with expected ones. identity() makes the tracker
 * data, plan() hands it with a context to a ModelSetup over the catalogue, and the tests read the
 * returned ModelPlan without carrying it out. The catalogue is shared state: init() sets
 * ORVIK7XX_DATA_DIR and reopens it before each test row, and one test swaps it for an edited copy.
 * A few tests call the parsing and selection helpers directly, with no plan.
 */
#include "catalogue/db_worker.h"
#include "catalogue/modelsetup.h"
#include "core/apppaths.h"
#include "shell/pageenums.h"
#include "core/settings.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The decisions of the model set-up, over the development catalogue, without
// a window: what the plan says is checked through its summary queries.
class TestModelSetup : public QObject
{
    Q_OBJECT

private:
    // Lives for one test row only: init() creates it and cleanup() drops it. plan() dereferences
    // it without a check, so it must be set before plan() is called.
    std::unique_ptr<DB_Worker> catalogue;

    // Tracker data as an identification would deliver it. The IMEI and serial number are fixed;
    // title() expects this exact serial number in the window title, so changing it here breaks
    // those rows.
    static DEVICE_PARAMS identity(const QString &device, const QString &firmware,
                                  const QString &options)
    {
        DEVICE_PARAMS params;
        params.fwVer = firmware;
        params.opt = options;
        params.device = device;
        // remove() and replace() edit the string in place, so they work on a copy of the const
        // argument. "Orvik710.B" gives "710_B"; "Brant20" has no such prefix and stays "Brant20".
        params.devIdByName = QString(device).remove("Orvik", Qt::CaseInsensitive).replace('.', '_');
        params.imei = "861234567890123";
        params.serialNumber = "AVL0012345";
        return params;
    }

    // The ModelSetup is a temporary that ends with the call; the plan is returned by value and can
    // be read afterwards. Without a second argument the tracker counts as connected over USB.
    ModelPlan plan(const DEVICE_PARAMS &params, ModelSetup::Context context = connectedUsb())
    {
        return ModelSetup(*catalogue).plan(params, context);
    }

    // USB is the case where neither btMode nor remoteMode is set, so only the connected flag is
    // touched here.
    static ModelSetup::Context connectedUsb()
    {
        ModelSetup::Context context;
        context.connected = true;
        return context;
    }

private slots:
    // Qt Test runs this before every test function and again before every data row, but after the
    // _data function, so the _data functions cannot use the catalogue. If a check fails here, the
    // test row is not run.
    void init()
    {
        // Set again for every row, because staticInputEnabledOnlyWithEntries() points the variable
        // at a temporary directory that is deleted when that test returns.
        qputenv("ORVIK7XX_DATA_DIR", TEST_BINARY_DIR);
        catalogue = std::make_unique<DB_Worker>();
        QVERIFY(catalogue->checkDb());
    }

    void cleanup() { catalogue.reset(); }

    // The packet size depends on three things: the model, the kind of link and the stored setting.
    // Each row varies one or two of them around the plain case of a 71x model on USB.
    void usbPacketSize_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QVariant>("stored"); // null: the setting is missing
        QTest::addColumn<int>("expected");    // 0: the packet size is left alone

        QTest::newRow("715 USB, setting missing") << "Orvik715" << "usb" << QVariant() << 320;
        QTest::newRow("715 Bluetooth") << "Orvik715" << "bt" << QVariant() << 0;
        QTest::newRow("715 server link") << "Orvik715" << "remote" << QVariant() << 0;
        // A usable stored number wins over the default: 512 stays 512, where a missing setting
        // gives 320.
        QTest::newRow("710.B USB, stored 512") << "Orvik710.B" << "usb" << QVariant(512) << 512;
        // A stored 0, like the text in the next row, is not used as a size and the plan falls back
        // to 320. The settings file still keeps the stored value, as the last check of the test
        // shows.
        QTest::newRow("711 USB, stored 0") << "Orvik711" << "usb" << QVariant(0) << 320;
        QTest::newRow("711 USB, stored text") << "Orvik711" << "usb" << QVariant("abc") << 320;
        QTest::newRow("712 USB") << "Orvik712" << "usb" << QVariant() << 320;
        // The digits 71 alone do not decide it: 714 gets no packet size even on USB.
        QTest::newRow("714 USB: not a 71x model") << "Orvik714" << "usb" << QVariant() << 0;
        QTest::newRow("704 USB") << "Orvik704" << "usb" << QVariant() << 0;
    }

    void usbPacketSize()
    {
        QFETCH(QString, device);
        QFETCH(QString, link);
        QFETCH(QVariant, stored);
        QFETCH(int, expected);

        // The plan writes the default when the setting is missing, so the file left by the
        // previous row would turn a "setting missing" row into one with 320 stored.
        QFile::remove(AppPaths::settingsFile());
        if (!stored.isNull())
            writeSetting("Device", "Usb71xMaxPackSize", stored);
        // For "usb" both comparisons below give false, which leaves the plain USB context.
        ModelSetup::Context context = connectedUsb();
        context.btMode = link == "bt";
        context.remoteMode = link == "remote";

        const ModelPlan result = plan(identity(device, "3.2.9", "CAN RS485"), context);

        // usbPackSize is optional; an unset value reads as 0 here and so matches the zeros of the
        // table.
        QCOMPARE(result.usbPackSize.value_or(0), expected);
        // The setting is read, and written with its default, for every model.
        QCOMPARE(readSetting("Device", "Usb71xMaxPackSize"),
                 stored.isNull() ? QVariant(320) : stored);
    }

    // noReadCfg is a flag of the context, not a word of the options string; the other columns are
    // what the plan should make of the two together.
    void optionWords_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("noReadCfg");
        QTest::addColumn<bool>("canRow");
        QTest::addColumn<bool>("wifiRow");
        QTest::addColumn<bool>("hosting");
        QTest::addColumn<bool>("key");

        QTest::newRow("CAN WIFI") << "CAN WIFI" << false << true << true << false << false;
        // The CAN page is shown although the string has only "can1": the words are looked for
        // without regard to case, and CAN is found inside CAN1.
        QTest::newRow("lower-case can1 wifi") << "can1 wifi" << false << true << true << false << false;
        // The same words as in the first row, so the hidden CAN and WIFI rows can only come from
        // the flag.
        QTest::newRow("-noreadcfg") << "CAN WIFI" << true << false << false << false << false;
        QTest::newRow("Hosting KEY") << "RS485 Hosting KEY" << false << false << false << true << true;
        QTest::newRow("nothing") << "" << false << false << false << false << false;
    }

    void optionWords()
    {
        QFETCH(QString, options);
        QFETCH(bool, noReadCfg);
        QFETCH(bool, canRow);
        QFETCH(bool, wifiRow);
        QFETCH(bool, hosting);
        QFETCH(bool, key);

        ModelSetup::Context context = connectedUsb();
        context.noReadCfg = noReadCfg;
        const ModelPlan result = plan(identity("Orvik710", "3.2.9", options), context);

        // Device and firmware are the same in every row, so the flag alone replaces group_710 with
        // group_test.
        QCOMPARE(result.fwGroup, noReadCfg ? QString("group_test") : QString("group_710"));
        QCOMPARE(result.shownRows().contains(CAN_PAGE), canRow);
        QCOMPARE(result.shownRows().contains(WIFI_PAGE), wifiRow);
        // Navigation, SIM, server and system rows stay hidden with -noreadcfg.
        QCOMPARE(result.shownRows().contains(GPS_PAGE), !noReadCfg);
        QCOMPARE(result.shownRows().contains(SYSTEM_PAGE), !noReadCfg);
        QCOMPARE(result.hostingSupport, hosting);
        // Hosting works in reverse on these two controls: with the word they are disabled, and
        // without it the plan must leave them enabled, not merely unmentioned.
        QCOMPARE(result.finalEnabled("mainGpsServiceComboBox"), QVariant(!hosting));
        QCOMPARE(result.finalEnabled("url_line_3"), QVariant(!hosting));
        QCOMPARE(result.keySupport, key);
        QCOMPARE(result.finalVisible("tamperGroupBox"), QVariant(key));
    }

    // Firmware 1.0.0 of Orvik702 has no group in the catalogue. The plan is then nearly empty, but
    // not quite: it still carries a warning, the option words and the firmware offer.
    void unsupportedFirmware()
    {
        const ModelPlan result = plan(identity("Orvik702", "1.0.0", "RS485 1-Wire KEY"));

        QVERIFY(!result.fwSupported);
        QVERIFY(result.fwGroup.isEmpty());
        QVERIFY(result.statusCmdList.isEmpty());
        QVERIFY(result.shownRows().isEmpty());
        QVERIFY(!result.terminalModel);
        // Commands can still be sent by hand to a tracker whose firmware has no group.
        QCOMPARE(result.finalEnabled("sendCommand"), QVariant(true));
        const auto warning = std::find_if(result.actions.cbegin(), result.actions.cend(),
                                          [](const FormAction &a) {
                                              return a.op == FormAction::Op::Warning;
                                          });
        // A failed QVERIFY returns from the test, so the iterator is dereferenced below only when
        // a warning was found.
        QVERIFY(warning != result.actions.cend());
        QCOMPARE(warning->name, QString("Предупреждение"));
        QCOMPARE(warning->text, QString("Версия прошивки терминала не поддерживается конфигуратором"));
        // The firmware-update offer still closes the set-up.
        QCOMPARE(result.actions.last().op, FormAction::Op::FirmwareOffer);
        // The option words are applied before the group is looked up.
        QCOMPARE(result.finalVisible("tamperGroupBox"), QVariant(true));
    }

    // The version selects the group within one model: 2.5.14 leads to group_710_v2, while 3.2.9
    // leads to group_710 in optionWords().
    void supportedFirmwareState()
    {
        const ModelPlan result = plan(identity("Orvik710", "2.5.14", "CAN CAN1 WIFI KEY"));

        QVERIFY(result.fwSupported);
        QCOMPARE(result.fwGroup, QString("group_710_v2"));
        QCOMPARE(result.lastFwVer, QString("2.5.14"));
        QCOMPARE(result.devType, QString("710"));
        // Despite its name this field holds the full device name; the firmware version is in
        // lastFwVer, checked above.
        QCOMPARE(result.fwVer, QString("Orvik710"));
        QVERIFY(!result.multiCommands);
        QVERIFY(result.newProtocol);
        QVERIFY(!result.statusCmdList.isEmpty());
        // 4294967295 is 0xFFFFFFFF, a mask with all 32 bits set. The smaller model below has its
        // own mask with some bits cleared.
        QCOMPARE(result.statusBitMask, 4294967295u);
        QCOMPARE(result.inputsCount, 6);
        QCOMPARE(result.outputsCount, 4);
        QCOMPARE(result.netListMaxCount, 100);
        QVERIFY(result.wifiSupport);
        QCOMPARE(result.fmtVer, 2);
        QCOMPARE(result.actions.last().op, FormAction::Op::FirmwareOffer);

        // The smaller model: hidden fuel sensors, short lists, its own mask.
        const ModelPlan small = plan(identity("Orvik702", "3.1.0", "RS485 1-Wire KEY"));
        QCOMPARE(small.statusBitMask, 0x0057F6FFu);
        QVERIFY(!small.allFls);
        QVERIFY(!small.multiCommands);
        // The list size follows the model, 100 against 64 here; the form enables the network list
        // buttons by it.
        QCOMPARE(small.netListMaxCount, 64);
        QCOMPARE(small.fmtVer, 0);
        QCOMPARE(small.finalVisible("lls_adr6"), QVariant(false));
        QCOMPARE(small.finalVisible("switchExtCanBasePushButton"), QVariant(false));
    }

    void title_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("expected");

        QTest::newRow("connected Orvik") << "Orvik710" << true << "Конфигуратор\tОрвик710 SN: AVL0012345";
        // Only the Orvik name is put into Cyrillic letters; a name of the other family is shown
        // unchanged.
        QTest::newRow("second family") << "Brant20" << true << "Конфигуратор\tBrant20 SN: AVL0012345";
        // Without a connection the title takes the serial number from the context, AVL0000001, and
        // not the one in the tracker data.
        QTest::newRow("file shown") << "Orvik704" << false << "Конфигуратор\tОрвик704 SN: AVL0000001";
    }

    void title()
    {
        QFETCH(QString, device);
        QFETCH(bool, connected);
        QFETCH(QString, expected);

        ModelSetup::Context context;
        context.connected = connected;
        // Differs on purpose from the serial number set in identity(), so the title shows which of
        // the two sources was used.
        context.shownSerialNumber = "AVL0000001";
        const ModelPlan result = plan(identity(device, "3.2.9", ""), context);

        QString title;
        QStringList labels;
        // Actions are read in plan order, so if the title were set twice the later text would be
        // the one compared. Other text actions are kept by name only.
        for (const FormAction &action : result.actions) {
            if (action.op != FormAction::Op::PlainText)
                continue;
            if (action.name == "mainTitleWindow")
                title = action.text;
            else
                labels << action.name;
        }
        QCOMPARE(title, expected);
        // The identity labels change only for a connected tracker.
        QCOMPARE(labels.contains("snLabel"), connected);
        QCOMPARE(labels.contains("imei_lbl"), connected);
        QCOMPARE(labels.contains("softVer_lbl"), connected);
    }

    void bleVariant_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("skip");

        // The 710.B is the model where the missing word matters: its BLE commands are skipped and
        // its BLE pages stay hidden.
        QTest::newRow("710.B without BLE") << "Orvik710.B" << "CAN RS485 1-Wire SDCARD" << true;
        QTest::newRow("710.B with ble") << "Orvik710.B" << "CAN ble" << false;
        // Without the BLE word a 704 still keeps its BLE pages, so the word cannot be read as a
        // general condition.
        QTest::newRow("704 without BLE") << "Orvik704" << "CAN RS485" << false;
    }

    void bleVariant()
    {
        QFETCH(QString, device);
        QFETCH(QString, options);
        QFETCH(bool, skip);

        const ModelPlan result = plan(identity(device, "3.2.9", options));
        QCOMPARE(result.skipBleCommands, skip);
        QCOMPARE(result.shownRows().contains(BLE_SCAN_PAGE), !skip);
        QCOMPARE(result.shownRows().contains(BLE_FLS_PAGE), !skip);
    }

    void canRows_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("canRows");

        QTest::newRow("CAN") << "CAN RS485" << true;
        QTest::newRow("no CAN") << "RS485 1-Wire" << false;
    }

    void canRows()
    {
        QFETCH(QString, options);
        QFETCH(bool, canRows);

        const ModelPlan result = plan(identity("Orvik704", "3.2.9", options));
        // These four pages depend on the CAN word. CAN_PAGE is left to optionWords(), as it also
        // depends on noReadCfg.
        for (int row : {CAN_SCANER_PAGE, CAN_FILTER_PAGE, CAN_PUSHER_PAGE, CAN_BASE_PAGE})
            QCOMPARE(result.shownRows().contains(row), canRows);
        // Pages without an option condition are shown either way.
        QVERIFY(result.shownRows().contains(CANLOG_PAGE));
        // The vehicle list: an empty entry, then "id - vehicle" in id order.
        const QList<ComboEntry> vehicles = result.finalItems("canBaseIdComboBox");
        // Without CAN the list must stay empty, so not even the blank first entry may be added.
        QCOMPARE(vehicles.isEmpty(), !canRows);
        if (canRows) {
            QCOMPARE(vehicles.first().text, QString());
            // The blank entry carries 0 as its data, so picking no vehicle still yields a number;
            // the catalogue's ids follow from 1.
            QCOMPARE(vehicles.first().data, QVariant(0));
            QCOMPARE(vehicles.at(1).text, QString("1 - Грузовик А (Евро-5)"));
            QCOMPARE(vehicles.at(1).data, QVariant(1));
        }
    }

    void terminalModel_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("source");
        QTest::addColumn<float>("scale");

        QTest::newRow("710") << "Orvik710" << "qrc:/pict/3d/710.obj" << 1.2f;
        QTest::newRow("710.B") << "Orvik710.B" << "qrc:/pict/3d/710.obj" << 1.2f;
        QTest::newRow("703") << "Orvik703" << "qrc:/pict/3d/703.obj" << 1.0f;
        QTest::newRow("715") << "Orvik715" << "qrc:/pict/3d/715.obj" << 1.1f;
        QTest::newRow("704") << "Orvik704" << "qrc:/pict/3d/704.obj" << 1.6f;
        // The family name plays no part for this model: Brant704 gets the same 3D model and scale
        // as Orvik704.
        QTest::newRow("bare 704") << "Brant704" << "qrc:/pict/3d/704.obj" << 1.6f;
        // 702 has no picture of its own and gets 700.obj at scale 1.0, the same result as a name
        // that is not recognised in the next row.
        QTest::newRow("702") << "Orvik702" << "qrc:/pict/3d/700.obj" << 1.0f;
        // The name is matched with regard to case, unlike the option words: "orvik710" is not
        // taken for a 710.
        QTest::newRow("lower case") << "orvik710" << "qrc:/pict/3d/700.obj" << 1.0f;
    }

    void terminalModel()
    {
        QFETCH(QString, device);
        QFETCH(QString, source);
        QFETCH(float, scale);

        const TerminalModel model = terminalModelFor(device);
        QCOMPARE(model.source, QUrl(source));
        // QCOMPARE compares floats with a tolerance, so scales such as 1.2f need not match bit for
        // bit.
        QCOMPARE(model.scale, scale);
    }

    void firmwareOffer_data()
    {
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("tracker");
        QTest::addColumn<bool>("offered");

        // Runs of digits are compared as numbers: 10 is greater than 9, so 3.2.10 is newer than
        // 3.2.9. A plain text comparison would stop at "1" against "9" and decide the opposite.
        QTest::newRow("newer by digit run") << "3.2.10" << "3.2.9" << true;
        QTest::newRow("older by digit run") << "3.2.9" << "3.2.10" << false;
        QTest::newRow("same") << "3.2.9" << "3.2.9" << false;
        // 0.0.0 stands for no local firmware file and is never newer than a real version.
        QTest::newRow("no local file") << "0.0.0" << "3.1.12" << false;
        // An empty tracker version counts as older than a local file, so the update is offered.
        QTest::newRow("tracker unknown") << "3.0.1" << "" << true;
    }

    void firmwareOffer()
    {
        QFETCH(QString, local);
        QFETCH(QString, tracker);
        QFETCH(bool, offered);

        const FirmwareOffer offer = firmwareOfferFor(local, tracker);
        QCOMPARE(offer.offered, offered);
        // The local version is filled in even when nothing is offered, so callers have to look at
        // the offered flag.
        QCOMPARE(offer.version, local);
    }

    // Catalogue entries are strings with parts separated by colons. The helpers turn them into
    // combo box entries, and missing parts must give defaults rather than an error.
    void entries()
    {
        const QList<ComboEntry> textData =
            ModelEntries::textData({"Отключен:0:0:0", "Без данных", "IN0:1"}, false);
        QCOMPARE(textData.at(0).text, QString("Отключен"));
        // The data is the second part alone; further parts (a tachograph type's access flags) are not.
        QCOMPARE(textData.at(0).data, QVariant(QString("0")));
        // An entry without a colon gets an empty string as its data, not its own text.
        QCOMPARE(textData.at(1).data, QVariant(QString()));
        // The second argument turns the data into a number: "IN0:1" gives the integer 1, where
        // false would give the string "1".
        QCOMPARE(ModelEntries::textData({"IN0:1"}, true).first().data, QVariant(1));

        const QList<ComboEntry> protocols = ModelEntries::serverProtocols({"EGTS:1", "NDTP:4:1"});
        QCOMPARE(protocols.at(0).hiddenRow, false);
        // The third part hides the row: "NDTP:4:1" has data "4" and is hidden, "EGTS:1" has no
        // third part and is shown.
        QCOMPARE(protocols.at(1).hiddenRow, true);
        QCOMPARE(protocols.at(1).data, QVariant(QString("4")));

        // Read from left to right: name, value C, then four flags 0, 1, 0 and 12, output 3 and
        // hidden 1. Any number but 0 sets a flag, so 12 makes flag4 true.
        const ComboEntry full = ModelEntries::inputMode("Счётный:C:0:1:0:12:3:1");
        const IN_MODE mode = full.data.value<IN_MODE>();
        QCOMPARE(full.text, QString("Счётный"));
        QCOMPARE(mode.value, QString("C"));
        QVERIFY(!mode.flag1 && mode.flag2 && !mode.flag3 && mode.flag4);
        QCOMPARE(mode.output, 3);
        // Hiding is recorded twice, in the mode itself and in the entry that holds it.
        QVERIFY(mode.hidden && full.hiddenRow);
        // Fields missing at the end count as empty or 0.
        const IN_MODE shortMode = ModelEntries::inputMode("Дискретный:D:1").data.value<IN_MODE>();
        QVERIFY(shortMode.flag1 && !shortMode.flag2 && !shortMode.hidden);
        QCOMPARE(shortMode.output, 0);

        // Three ways to look for a word: mentions() ignores case and accepts CAN inside CAN1,
        // containsExactCase() respects case, and hasWord() wants the whole word, so CAN is not
        // found where only CAN1 is listed.
        const OptionWords words("CAN1 wifi SoftAcc");
        QVERIFY(words.mentions("CAN") && words.mentions("WIFI"));
        QVERIFY(words.containsExactCase("CAN1") && !words.containsExactCase("WIFI"));
        QVERIFY(!words.hasWord("CAN") && words.hasWord("CAN1"));
    }

    // The static navigation input's list is enabled only when the catalogue
    // gives it entries (it once was enabled empty, offering nothing to pick).
    void staticInputEnabledOnlyWithEntries_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::newRow("entries in the catalogue") << true;
        QTest::newRow("no entries in the catalogue") << false;
    }

    void staticInputEnabledOnlyWithEntries()
    {
        QFETCH(bool, listed);
        QTemporaryDir dir;
        if (!listed) {
            // A catalogue whose firmware groups name no such element, edited by sqlite3.
            const QString db = dir.filePath("devices.db");
            // The edits go into a copy, because the development catalogue is shared by the other
            // tests.
            QVERIFY(QFile::copy(DB_Worker::devicesDbPath(), db));
            // QFile::copy() takes over the permissions of the source, so a read-only catalogue
            // would give a copy that sqlite3 cannot change.
            QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
            QProcess sqlite;
            sqlite.start("sqlite3", {db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'group_%'"});
            QVERIFY(sqlite.waitForFinished());
            QString edits;
            // One UPDATE for each group table, clearing the element in all three language columns.
            // arg() leaves the doubled percent sign as it is, and LIKE reads two of them like one.
            // Skipping empty parts drops the piece after the last newline.
            for (const QString &table : QString::fromUtf8(sqlite.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
                edits += QString("UPDATE %1 SET elements = 'gone', elements_en = 'gone', elements_es = 'gone' "
                                 "WHERE elements LIKE 'inStaticInputComboBox;%%';\n").arg(table);
            sqlite.start("sqlite3", {db});
            QVERIFY(sqlite.waitForStarted());
            sqlite.write(edits.toUtf8());
            // sqlite3 reads its statements from standard input and ends at the end of the input;
            // without closing the channel the wait below would run into its timeout.
            sqlite.closeWriteChannel();
            QVERIFY(sqlite.waitForFinished());
            QCOMPARE(sqlite.exitCode(), 0);
            // The old worker goes first, then the variable changes, then the new worker is made,
            // so that it opens the edited copy.
            catalogue.reset();
            qputenv("ORVIK7XX_DATA_DIR", dir.path().toUtf8());
            catalogue = std::make_unique<DB_Worker>();
            QVERIFY(catalogue->checkDb());
        }
        const ModelPlan result = plan(identity("Orvik710", "3.2.9", "CAN BLE WIFI"));
        // Without a firmware group there would be no entries and no enabling either, and the row
        // without entries would pass for the wrong reason.
        QVERIFY(result.fwSupported);
        bool entries = false;
        bool enabled = false;
        // One non-empty AddItems is enough to count as having entries, while for Enabled the last
        // action decides, as it would on the form.
        for (const FormAction &action : result.actions) {
            if (action.name != QLatin1String("inStaticInputComboBox"))
                continue;
            if (action.op == FormAction::Op::AddItems)
                entries = entries || !action.entries.isEmpty();
            else if (action.op == FormAction::Op::Enabled)
                enabled = action.flag;
        }
        QCOMPARE(entries, listed);
        QCOMPARE(enabled, listed);
    }

    // Every combo box the set-up fills is emptied first in the same plan, so a
    // second identification cannot double its entries.
    void everyFilledComboIsEmptiedFirst()
    {
        const QStringList devices{"Orvik702", "Orvik703", "Orvik704", "Orvik710", "Orvik710.B",
                                  "Orvik711", "Orvik712", "Orvik714", "Orvik715"};
        for (const QString &device : devices) {
            const ModelPlan result =
                plan(identity(device, "3.2.9", "CAN CAN1 RS485 RS232 1-Wire BLE WIFI SDCARD KEY"));
            // An unsupported firmware gives a plan that fills hardly anything, and the loop below
            // would pass without checking much.
            QVERIFY2(result.fwSupported, qPrintable(device));
            // Starts empty for each device, since the clearing has to be in the same plan. The
            // loop follows plan order, so a box cleared only after it is filled fails too.
            QSet<QString> cleared;
            for (const FormAction &action : result.actions) {
                if (action.op == FormAction::Op::ClearItems)
                    cleared << action.name;
                else if (action.op == FormAction::Op::AddItems)
                    QVERIFY2(cleared.contains(action.name), qPrintable(device + " " + action.name));
            }
        }
    }
};

// Starts a QCoreApplication without any GUI, so nothing called from these tests may create a
// widget.
QTEST_GUILESS_MAIN(TestModelSetup)
#include "tst_modelsetup.moc"
