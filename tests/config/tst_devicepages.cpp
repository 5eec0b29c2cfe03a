// The device pages of the real form over a document: parameter masks, the
// system page's times and clamps, the tachograph access fields, the script
// autorun, the CAN base program, WiFi stations, cameras, the Modbus table and
// the status masks.
#include "config/configform.h"
#include "config/devicepagehooks.h"
#include "catalogue/modelsetup.h"
#include "config/modbustable.h"
#include "form/mainwindowform.h"
#include "promptscript.h"
#include "userinput.h"
#include "shell/formstyles.h"
#include "shell/timezones.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <QtTest>

namespace {

QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

const char *kRead = R"({
    "can_log_settings": {"mode": "1", "params": "0x1F"},
    "fms_settings": {"mode": "0", "params": "0x00000000"},
    "iqfreeze_settings": {"mode": "Not supported.", "params": "Not supported."},
    "tacho_send_params": {"enable": "0", "mask": "0x0000"},
    "can_base_params": {"enable": "0", "mask": "0x00000000"},
    "tacho_config": {"type": "3", "user_id": "77", "auth_key": "K1"},
    "powersave_settings": {"standbyTime": "90061", "idleTime": "-1"},
    "charge_settings": {"enabled": "1", "capasity": "900"},
    "time_zone": {"value": "-3"},
    "storge_settings": {"param": "1"},
    "script_autorun": {"mode": "0", "path": "", "arg": ""},
    "ext_can_base_config": {"enable": "0", "config_id": "12"},
    "wifi_sta_0": {"ssid": "a", "pass": "pa"},
    "wifi_sta_1": {"ssid": "b", "pass": "pb"},
    "wifi_sta_2": {"ssid": "c", "pass": "pc"},
    "wifi_sta_3": {"ssid": "d", "pass": "pd"},
    "analog_cam0_param": {"ratio": "50"},
    "mdb_param_2": {"devAddr": "1", "type": "3", "regAddr": "100", "formula": "", "description": "T"},
    "statusMask": {"param": "0x0000001F", "priority": "0x00000100"}
})";

const QStringList kTachoTypes{"None:0:0:0", "X:3:1:0", "Y:5:0:1"};
const QStringList kRequestTypes{"Read holding:3", "Read input:4"};

} // namespace

class TestDevicePages : public QObject
{
    Q_OBJECT

    QMainWindow window;
    MainWindowForm ui;
    ConfigDocument document;
    std::unique_ptr<ConfigForm> form;
    std::unique_ptr<DevicePageHooks> hooks;
    bool offline = true;

    template<class W>
    W *find(const QString &name)
    {
        W *widget = window.findChild<W *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QCheckBox *box(const QString &name) { return find<QCheckBox>(name); }
    QLineEdit *line(const QString &name) { return find<QLineEdit>(name); }
    QLineEdit *cell(int row, int column)
    {
        return qobject_cast<QLineEdit *>(ui.modbusTableWidget->cellWidget(row, column));
    }

    QJsonObject changed(const char *group) const { return document.changed().value(QLatin1String(group)).toObject(); }
    QString working(const char *group, const char *field) const
    {
        return document.workingValue(QLatin1String(group), QLatin1String(field));
    }

    void show(const QJsonObject &read)
    {
        form->reset();
        document.clear();
        *document.readCopyObject() = read;
        document.takeOverRead();
        form->fill(document.readCopy());
    }

private slots:
    void initTestCase()
    {
        ui.buildForm(&window);
        for (const TimeZones::Entry &zone : TimeZones::entries())
            ui.timeZoneComboBox->addItem(zone.text, zone.data);
        // Filled as the model set-up fills it from the catalogue's entries.
        for (const ComboEntry &entry : ModelEntries::textData(kTachoTypes))
            ui.tachoTypeComboBox->addItem(entry.text, entry.data);
        ui.storgeComboBox->addItems({QStringLiteral("Терминал"), QStringLiteral("SD")});
        ui.extCanBaseIdComboBox->addItem(QStringLiteral("12 - bus"), 12);
        form = std::make_unique<ConfigForm>(&window, document);
        PageServices services;
        services.formElements = [](const QString &element) {
            return element == QLatin1String("tachoTypeComboBox") ? kTachoTypes : kRequestTypes;
        };
        services.connected = [this] { return !offline; };
        hooks = std::make_unique<DevicePageHooks>(&window, &ui, *form, services,
                                                  [] { return QStringLiteral("/eeprom/"); });
    }

    void init()
    {
        ui.storgeComboBox->setEnabled(true);
        ui.scriptNameLabel->clear();
        show(json(kRead));
    }

    // One check box per bit; the read mask is compared bit by bit.
    void maskBoxes()
    {
        for (int bit = 0; bit < 21; ++bit)
            QCOMPARE(box(QStringLiteral("can%1_checkBox").arg(bit))->isChecked(), bit < 5);
        box("can5_checkBox")->setChecked(true);
        QCOMPARE(changed("can_log_settings"), (json(R"({"mode": "1", "params": "0x0000003f"})")));
        QCOMPARE(box("can5_checkBox")->styleSheet(), QString(FormStyles::checkBoxChecked));
        // Back to the read state: normal again, the upper-case read counts as equal.
        box("can5_checkBox")->setChecked(false);
        QVERIFY(!document.changed().contains("can_log_settings"));
        QCOMPARE(working("can_log_settings", "params"), QStringLiteral("0x0000001f"));
        QCOMPARE(box("can5_checkBox")->styleSheet(), QString(FormStyles::checkBoxNormal));
    }

    void fullMasksInTheirWidths_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("mask");
        QTest::newRow("FMS") << "fms%1_checkBox" << 28 << "fms_settings" << "params" << "0x0fffffff";
        QTest::newRow("tachograph") << "tachoSend%1_checkBox" << 12 << "tacho_send_params" << "mask" << "0x0fff";
        QTest::newRow("CAN base") << "canBase%1_checkBox" << 9 << "can_base_params" << "mask" << "0x000001ff";
    }

    void fullMasksInTheirWidths()
    {
        QFETCH(QString, pattern);
        QFETCH(int, boxes);
        QFETCH(QString, group);
        QFETCH(QString, field);
        QFETCH(QString, mask);
        for (int bit = 0; bit < boxes; ++bit)
            box(pattern.arg(bit))->setChecked(true);
        QCOMPARE(document.changed().value(group).toObject().value(field).toString(), mask);
    }

    // A read "Not supported." counts as a mask of 0 and shows the switch off.
    // The text is kept, also once a value box is ticked: the switch the user
    // did not touch goes back as the tracker gave it, drawn as held.
    void unsupportedReadShownOffByTheSwitch()
    {
        QVERIFY(!box("pollIqfreezeCheckBox")->isChecked());
        box("iqfr3_checkBox")->setChecked(true);
        QVERIFY(box("pollIqfreezeCheckBox")->styleSheet().contains(QLatin1String("dashed")));
        QCOMPARE(box("iqfr3_checkBox")->styleSheet(), QString(FormStyles::checkBoxChecked));
        QCOMPARE(changed("iqfreeze_settings"), (json(R"({"mode": "Not supported.", "params": "0x00000008"})")));
        box("iqfr3_checkBox")->setChecked(false);
        QVERIFY(!document.changed().contains("iqfreeze_settings"));
        QCOMPARE(working("iqfreeze_settings", "mode"), QStringLiteral("Not supported."));
        // Put back, the switch holds what it cannot show: marked as held, the text in its tool tip.
        QVERIFY(form->binding().heldNotShown().contains(QStringLiteral("pollIqfreezeCheckBox")));
        QCOMPARE(box("pollIqfreezeCheckBox")->toolTip(), QStringLiteral("Not supported."));
        box("pollIqfreezeCheckBox")->setChecked(true);
        QCOMPARE(box("pollIqfreezeCheckBox")->styleSheet(), QString(FormStyles::checkBoxChecked));
        QCOMPARE(changed("iqfreeze_settings"), (json(R"({"mode": "1", "params": "0x00000000"})")));
    }

    void systemTimes()
    {
        QCOMPARE(ui.standbyDaysEdit->value(), 1);
        QCOMPARE(ui.standbyTimeEdit->time(), QTime(1, 1, 1));
        QCOMPARE(ui.idleTimeEdit->time(), QTime(23, 59, 59));
        QCOMPARE(ui.timeZoneComboBox->currentText(), QStringLiteral("UTC-03:00"));

        show(json(R"({"powersave_settings": {"standbyTime": "700000", "idleTime": "0"}, "time_zone": {"value": "+3"}})"));
        QCOMPARE(ui.standbyDaysEdit->value(), 6);
        QCOMPARE(ui.standbyTimeEdit->time(), QTime(2, 26, 40));
        QCOMPARE(ui.timeZoneComboBox->currentIndex(), -1);
        // What the widgets cannot hold goes back as the tracker gave it, also
        // once the group is to be written for an edit of another of its
        // fields (it used to go as the widgets showed it, cut to six days);
        // the widgets stay drawn as holding it.
        ui.idleTimeEdit->setTime(QTime(0, 0, 1));
        QCOMPARE(working("powersave_settings", "standbyTime"), QStringLiteral("700000"));
        QVERIFY(ui.standbyDaysEdit->styleSheet().contains(QLatin1String("dashed")));
        QCOMPARE(ui.standbyTimeEdit->styleSheet(), QString(FormStyles::lineEditNormal));
        QCOMPARE(ui.idleTimeEdit->styleSheet(), QString(FormStyles::editError));
        ui.idleTimeEdit->setTime(QTime(0, 0, 0));
        QVERIFY(!document.changed().contains("powersave_settings"));
        QCOMPARE(working("powersave_settings", "standbyTime"), QStringLiteral("700000"));
        // Eight days are more than the days box shows: held, the seconds in its tool tip.
        QVERIFY(form->binding().heldNotShown().contains(QStringLiteral("standbyDaysEdit")));
        QCOMPARE(ui.standbyDaysEdit->toolTip(), QStringLiteral("700000"));
        QCOMPARE(ui.idleTimeEdit->styleSheet(), QString(FormStyles::lineEditNormal));
        // Once one of them is edited the field is what they show; both are marked.
        ui.standbyDaysEdit->setValue(5);
        QCOMPARE(working("powersave_settings", "standbyTime"), QStringLiteral("440800"));
        QCOMPARE(ui.standbyDaysEdit->styleSheet(), QString(FormStyles::editError));
        QCOMPARE(ui.standbyTimeEdit->styleSheet(), QString(FormStyles::editError));
    }

    void capacityClamped()
    {
        line("capasityLineEdit")->setText(QStringLiteral("1101"));
        QCOMPARE(line("capasityLineEdit")->text(), QStringLiteral("1100"));
        QCOMPARE(changed("charge_settings"), (json(R"({"enabled": "1", "capasity": "1100"})")));
    }

    void storageFilledOnlyWhileEnabled()
    {
        QCOMPARE(ui.storgeComboBox->currentIndex(), 1);
        ui.storgeComboBox->setCurrentIndex(0);
        ui.storgeComboBox->setEnabled(false);
        show(json(kRead));
        QCOMPARE(ui.storgeComboBox->currentIndex(), 0);
    }

    void serialNumberOnlyOffline()
    {
        ui.snLabel->setText(QStringLiteral("AVL1"));
        offline = false;
        show(json(R"({"serial_number": {"param": "AVL2"}})"));
        QCOMPARE(ui.snLabel->text(), QStringLiteral("AVL1"));
        offline = true;
        show(json(R"({"serial_number": {"param": "AVL2"}})"));
        QCOMPARE(ui.snLabel->text(), QStringLiteral("AVL2"));
    }

    // Type 3 uses the user id, not the key: after a fill and after a change.
    void tachographAccessFields()
    {
        ui.tachoUserIdLineEdit->setEnabled(false);
        ui.tachoAuthKeyLineEdit->setEnabled(true);
        show(json(kRead));
        QVERIFY(ui.tachoUserIdLineEdit->isEnabled());
        QVERIFY(!ui.tachoAuthKeyLineEdit->isEnabled());

        ui.tachoTypeComboBox->setCurrentIndex(2); // type 5: the key only
        QVERIFY(!ui.tachoUserIdLineEdit->isEnabled());
        QVERIFY(ui.tachoAuthKeyLineEdit->isEnabled());
        QCOMPARE(changed("tacho_config"), (json(R"({"type": "5", "user_id": "77", "auth_key": "K1"})")));
    }

    void autorunNeedsAScript()
    {
        PromptScript prompts;
        const QJsonObject before = document.changed();
        box("scriptAutoRunCheckBox")->setChecked(true);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().text, QStringLiteral("Не выбран скрипт для автозапуска!"));
        QCOMPARE(document.changed(), before);

        // With a script: the folder and the name; the argument without blanks, compared as shown.
        ui.scriptNameLabel->setText(QStringLiteral("run.amx"));
        ui.scriptArgLineEdit->setEnabled(true);
        line("scriptArgLineEdit")->setText(QStringLiteral("a b"));
        QCOMPARE(changed("script_autorun"), (json(R"({"mode": "1", "path": "/eeprom/run.amx", "arg": "ab"})")));
        QCOMPARE(prompts.asked.size(), 1);
        ui.scriptArgLineEdit->setEnabled(false);
        box("scriptAutoRunCheckBox")->setChecked(false);
        QCOMPARE(working("script_autorun", "arg"), QString());
        QVERIFY(!document.working().value("script_autorun").toObject().contains("arg"));
    }

    void configurationScriptGoesWithTheWrite_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("carried");
        QTest::newRow("with a body") << "AAE=" << true;
        QTest::newRow("empty body") << "" << false;
    }

    void configurationScriptGoesWithTheWrite()
    {
        QFETCH(QString, body);
        QFETCH(bool, carried);
        QJsonObject file = json(R"({"script_autorun": {"mode": "1", "path": "/eeprom/run.amx", "arg": ""}})");
        file.insert("script_file", QJsonObject{{"name", "run.amx"}, {"body", body}});
        show(file);
        QCOMPARE(ui.scriptNameLabel->text(), QStringLiteral("run.amx"));
        QCOMPARE(document.changed().contains("script_file"), carried);
    }

    // The writer sends the switch only; the chosen program stays for a saved file.
    void extendedBaseKeepsItsProgram()
    {
        QCOMPARE(ui.extCanBaseIdComboBox->currentData().toInt(), 12);
        box("enableSendExtCanBaseParamsCheckBox")->setChecked(true);
        QCOMPARE(changed("ext_can_base_config"), (json(R"({"enable": "1", "config_id": "12"})")));
    }

    void canBaseProfileTrackedOnlyAfterARead()
    {
        ui.canBaseIdComboBox->clear();
        ui.canBaseIdComboBox->addItem(QString(), 0);
        ui.canBaseIdComboBox->addItem(QStringLiteral("4 - truck"), 4);
        hooks->setReadDone(false);
        ui.canBaseIdComboBox->setCurrentIndex(1);
        QVERIFY(!document.changed().contains("can_base"));
        hooks->setReadDone(true);
        ui.canBaseIdComboBox->setCurrentIndex(0);
        QCOMPARE(changed("can_base"), (json(R"({"can_id": "0"})")));
    }

    void wifiStations()
    {
        line("wifiStaSsid2LineEdit")->setText(QStringLiteral("cc"));
        for (int n = 0; n < 4; ++n)
            QVERIFY(document.working().contains(QStringLiteral("wifi_sta_%1").arg(n)));
        QCOMPARE(document.changed().keys(), QStringList{"wifi_sta_2"});

        ui.wifiStationGroupBox->setEnabled(false);
        show(json(kRead));
        QVERIFY(!ui.wifiStationGroupBox->isEnabled());
        show(json(R"({"wifi_role": {"param": "7"}})"));
        QVERIFY(ui.wifiStationGroupBox->isEnabled());
    }

    void cameraRatioCheckedOnLeaving()
    {
        PromptScript prompts;
        UserInput::retype(line("cam0RatioLineEdit"), QStringLiteral("5"));
        QCOMPARE(line("cam0RatioLineEdit")->text(), QStringLiteral("10"));
        QCOMPARE(document.changed().keys(), QStringList{"analog_cam0_param"});
    }

    void modbusRows()
    {
        QCOMPARE(cell(2, 6)->text(), QStringLiteral("100"));
        QCOMPARE(qobject_cast<QComboBox *>(ui.modbusTableWidget->cellWidget(2, 4))->currentText(),
                 QStringLiteral("Read holding"));
        QVERIFY(!document.hasChanges());

        cell(2, 6)->setText(QStringLiteral("101"));
        QVERIFY(document.changed().contains("mdb_param_2"));
        QCOMPARE(cell(2, 6)->styleSheet(), QString(FormStyles::cellChanged));
        cell(2, 6)->setText(QStringLiteral("100"));
        QVERIFY(!document.changed().contains("mdb_param_2"));
        QCOMPARE(cell(2, 6)->styleSheet(), QString(FormStyles::cellNormal));

        // A row never filled has no request types: its type is 0; the address is capped.
        cell(4, 3)->setText(QStringLiteral("999"));
        QCOMPARE(cell(4, 3)->text(), QStringLiteral("247"));
        QCOMPARE(changed("mdb_param_4"),
                 (json(R"({"devAddr": "247", "type": "0", "regAddr": "", "formula": "", "description": ""})")));
        // The float precision is stored nowhere: its editor takes nothing.
        QVERIFY(!cell(4, 5)->isEnabled());

        // The transmit boxes are bits of "mdb_send_params".
        find<QCheckBox>("modbusSend_4")->setChecked(true);
        QCOMPARE(working("mdb_send_params", "mask"), QStringLiteral("0x00000010"));

        document.changedSetObject()->remove("mdb_param_4");
        document.changedSetObject()->remove("mdb_send_params");
        hooks->modbus().clear();
        QVERIFY(!document.hasChanges());
        QCOMPARE(cell(2, 6)->text(), QString());
        QCOMPARE(cell(4, 3)->styleSheet(), QString(FormStyles::cellNormal));
    }

    // A configuration shown over the tracker's (a file opened while it is
    // connected): a Modbus row is stored once filled, the differing fields
    // marked; the request types are there once. An address the cell shows
    // clamped is what the row holds and writes, marked (it used to be kept
    // as the file gave it: the cell said 247 while 300 was written).
    void modbusRowShownOverTheTracker()
    {
        auto *request = qobject_cast<QComboBox *>(ui.modbusTableWidget->cellWidget(2, 4));
        form->fill(json(R"({"mdb_param_2": {"devAddr": "300", "type": "4", "regAddr": "100",
                                             "formula": "", "description": "T"}})"));
        QCOMPARE(cell(2, 3)->text(), QStringLiteral("247"));
        QCOMPARE(request->currentText(), QStringLiteral("Read input"));
        QCOMPARE(request->count(), kRequestTypes.size());
        QCOMPARE(changed("mdb_param_2"),
                 json(R"({"devAddr": "247", "type": "4", "regAddr": "100", "formula": "", "description": "T"})"));
        QCOMPARE(working("mdb_param_2", "devAddr"), QStringLiteral("247"));
        QCOMPARE(cell(2, 3)->styleSheet(), QString(FormStyles::cellChanged));
        QCOMPARE(request->styleSheet(), QString(FormStyles::comboBoxCellChanged));
        QCOMPARE(cell(2, 6)->styleSheet(), QString(FormStyles::cellNormal));

        // The tracker's values shown again: nothing of the row is left to write.
        form->fill(json(kRead));
        QVERIFY(!document.changed().contains("mdb_param_2"));
        QCOMPARE(request->count(), kRequestTypes.size());
        QCOMPARE(request->styleSheet(), QString(FormStyles::comboBoxCellNormal));
        QCOMPARE(cell(2, 3)->styleSheet(), QString(FormStyles::cellNormal));
    }

    // The same address read from the tracker: held, marked and written clamped from the read on.
    void modbusAddressClampedFromTheRead()
    {
        QJsonObject read = json(kRead);
        read.insert("mdb_param_2", json(R"({"devAddr": "300", "type": "3", "regAddr": "100", "formula": "",
                                            "description": "T"})"));
        show(read);
        QCOMPARE(cell(2, 3)->text(), QStringLiteral("247"));
        QCOMPARE(cell(2, 3)->styleSheet(), QString(FormStyles::cellChanged));
        QCOMPARE(changed("mdb_param_2"),
                 json(R"({"devAddr": "247", "type": "3", "regAddr": "100", "formula": "", "description": "T"})"));
        QCOMPARE(document.changed().keys(), QStringList{"mdb_param_2"});
    }

    void modbusLiveValues()
    {
        QTableWidget *table = ui.modbusTableWidget;
        hooks->modbus().showValues({{1, "4"}});
        hooks->modbus().showValues({{3, "12.5"}, {40, "7"}});
        QCOMPARE(table->item(3, 1)->text(), QStringLiteral("12.5"));
        QCOMPARE(table->item(1, 1)->text(), QString());
        QCOMPARE(table->rowCount(), 32);
    }

    void statusMasksShown()
    {
        QSignalSpy masks(hooks.get(), &DevicePageHooks::statusMasksFilled);
        show(json(kRead));
        QCOMPARE(masks.size(), 1);
        QCOMPARE(masks.first().value(0).toUInt(), 0x1Fu);
        QCOMPARE(masks.first().value(1).toUInt(), 0x100u);
    }
};

QTEST_MAIN(TestDevicePages)
#include "tst_devicepages.moc"
