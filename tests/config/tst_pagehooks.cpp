// The sensor, reader, interface and input pages of the real form over a
// document, with their hooks: what the fill shows beyond the bound widgets,
// the groups the edits build, and the CAN edit states.
#include "catalogue/modelsetup_plan.h"
#include "catalogue/pageenums.h"
#include "services/caninterfaceedits.h"
#include "config/configform.h"
#include "config/hooks_interfaces.h"
#include "config/hooks_io.h"
#include "config/hooks_sensors.h"
#include "core/apppaths.h"
#include "form/mainwindowform.h"
#include "promptscript.h"
#include "userinput.h"
#include "shell/formstyles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QTableWidget>
#include <QtTest>

namespace {

// A literal that does not parse becomes an empty object without any message, which a later
// comparison then reports as a difference.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// Compares the whole style sheet with the two edit marks for fields and combo boxes. Check boxes
// carry other styles, so the tests compare those directly with the checkBox constants.
bool edited(const QWidget *widget)
{
    return widget->styleSheet() == QLatin1String(FormStyles::editError)
           || widget->styleSheet() == QLatin1String(FormStyles::comboBoxChanged);
}

// Builds the data of one input mode entry. pairsNext marks a mode that also claims the following
// input, and pairedOnly marks the partner entry that the claimed input is put on; see
// pairedInputs() for the two working together.
IN_MODE inMode(const char *value, bool pairsNext = false, bool pairedOnly = false)
{
    IN_MODE mode;
    mode.value = QLatin1String(value);
    mode.flag1 = pairsNext;
    mode.flag2 = true;
    mode.hidden = pairedOnly;
    return mode;
}

} // namespace

// One window, one document and one set of hooks serve the whole class, and there is no init()
// slot. Each test therefore has to start from read() or resetPages(), otherwise it sees the
// widgets and groups the previous test left behind. The tests then edit widgets as a user would
// and compare the document's changed set, the edit marks and the counters of the hooks.
class TestPageHooks : public QObject
{
    Q_OBJECT

    QMainWindow window;
    MainWindowForm ui;
    ConfigDocument document;
    // The hooks below are built on the form, and the interface hooks on canEdits too. Reverse
    // destruction order removes the hooks first, so keep them declared after both.
    std::unique_ptr<ConfigForm> form;
    CanInterfaceEdits canEdits;
    std::unique_ptr<IoPageHooks> io;
    std::unique_ptr<SensorPageHooks> sensors;
    std::unique_ptr<InterfacePageHooks> interfaces;
    QMap<int, bool> rowsShown; // navigation rows the hooks showed or hid
    // Read through the connected service at the moment a hook asks, so a test may change it
    // without installing the hooks again.
    bool connected = true;

    // Stops the run with the name of the missing widget. Names are often put together from a
    // number here, and a null pointer would not tell which one was wrong.
    template <typename T = QWidget>
    T *widget(const QString &name)
    {
        T *found = window.findChild<T *>(name);
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        return found;
    }

    // The widgets as the window's reset and the model set-up leave them.
    void resetPages()
    {
        form->reset();
        sensors->reset();
        rowsShown.clear();
        // Hidden here so that a label found visible after a read was shown by that fill. The same
        // idea holds for the lines hidden and the editors disabled further down.
        for (int k = 0; k < 4; ++k) {
            for (const char *label :
                 {"tSensor%1_lbl", "tSensor%1Name_lbl", "rfidN%1_lbl", "rfid%1Key_lbl", "ibSensNum%1_lbl"})
                widget(QString::fromLatin1(label).arg(k))->hide();
        }
        ui.iButton_lbl->hide();
        for (int k = 0; k < 6; ++k) {
            for (const char *line : {"in%1Log0Line", "in%1Log1Line", "in%1BounceLineEdit", "ioFuel%1minLine",
                                     "ioFuel%1maxLine"})
                widget(QString::fromLatin1(line).arg(k))->hide();
            // Each of the six inputs gets the same four positions: 0 off, 1 discrete, 2 the mode
            // that pairs, 3 the partner entry. The tests select by these positions, so their order
            // matters.
            auto *modes = widget<QComboBox>(QStringLiteral("in%1comboBox").arg(k));
            modes->clear();
            modes->addItem(QStringLiteral("Выключен"), QVariant::fromValue(inMode("N")));
            modes->addItem(QStringLiteral("Дискретный"), QVariant::fromValue(inMode("D")));
            // Only input 0 gets a working pair mode, with the value "R" and the pairing flag set.
            // The other inputs get "x" without the flag.
            modes->addItem(QStringLiteral("Пара"), QVariant::fromValue(inMode(k == 0 ? "R" : "x", k == 0)));
            // The partner entry of input 1 carries the same "R" as the pair mode of input 0, which
            // is what links the two. The "y" on the other inputs matches no pair mode.
            modes->addItem(QStringLiteral("Пара"), QVariant::fromValue(inMode(k == 1 ? "R" : "y", false, true)));
        }
        // The 24 filter rows start disabled, so a row that is enabled after a read was named in
        // the answer.
        for (int n = 0; n < 24; ++n) {
            for (const char *name : {"ffMode%1ComboBox", "ffLevel%1LineEdit", "ffStep%1LineEdit", "refuel%1LineEdit",
                                     "drain%1LineEdit"})
                widget(QString::fromLatin1(name).arg(n))->setEnabled(false);
        }
        for (auto *parity : {ui.rs485ParityComboBox, ui.rs232ParityComboBox}) {
            parity->clear();
            parity->addItems({QStringLiteral("Нет"), QStringLiteral("Чёт"), QStringLiteral("Нечёт")});
            parity->setEnabled(false);
        }
        ui.rs485SpeedComboBox->clear();
        // These entries have a text and no data, so the speed boxes are selected and compared by
        // text, unlike the mode boxes below with their data 0 and 1.
        ui.rs485SpeedComboBox->addItems({QStringLiteral("9600"), QStringLiteral("19200")});
        for (auto *mode : {ui.rs485ComboBox, ui.canModeComboBox, ui.can1ModeComboBox}) {
            mode->clear();
            mode->addItem(QStringLiteral("Отключен"), 0);
            mode->addItem(QStringLiteral("Включен"), 1);
        }
        for (auto *speed : {ui.canSpeedComboBox, ui.can1SpeedComboBox}) {
            speed->clear();
            speed->addItems({QStringLiteral("250"), QStringLiteral("500")});
        }
        ui.out0ScenarioComboBox->clear();
        // The data of the first entry is -1, the value written when the scenario is switched off.
        ui.out0ScenarioComboBox->addItem(QStringLiteral("Отключён"), -1);
        ui.out0ScenarioComboBox->addItem(QStringLiteral("По входу"), 1);
        ui.out0ScenarioComboBox->setEnabled(true);
        // Comes last: emptying and refilling the combo boxes above changes their current index,
        // and whatever that may have put into the document is dropped here.
        document.clear();
    }

    // A read: the document becomes the read copy and fills the pages.
    void read(const char *text)
    {
        resetPages();
        *document.readCopyObject() = json(text);
        document.takeOverRead();
        // The edit states get the read copy before the form is filled, and the read is declared
        // ended only after the fill. Keep this bracket around form->fill(): canEditStates()
        // expects a freshly read page to count as unedited.
        canEdits.readStarted();
        canEdits.takeRead(document.readCopy());
        form->fill(document.readCopy());
        canEdits.readEnded();
    }

private slots:
    void initTestCase()
    {
        ui.buildForm(&window);
        form = std::make_unique<ConfigForm>(&window, document);
        PageServices services;
        // Six inputs, the number that resetPages() prepares. The services are lambdas, so the
        // hooks ask for the values when they need them.
        services.inputsCount = [] { return 6; };
        services.outputsCount = [] { return 4; };
        services.connected = [this] { return connected; };
        services.showRow = [this](int row, bool shown) { rowsShown.insert(row, shown); };
        // Gives the same three "text:number" entries whatever name is asked for. bleTableCells()
        // relies on them: a stored mode "2" has to show the text of the third entry.
        services.formElements = [](const QString &) { return QStringList{"Выключен:0", "Метка:1", "Маяк:2"}; };
        io = std::make_unique<IoPageHooks>(&window, *form, services);
        sensors = std::make_unique<SensorPageHooks>(&window, *form, services);
        interfaces = std::make_unique<InterfacePageHooks>(&window, *form, canEdits);
        // Installed once for the whole class, after the form and the hook objects exist.
        // Installing per test could connect the same widgets repeatedly.
        io->install();
        sensors->install();
        interfaces->install();
    }

    // Fills by hand and does not use read(), because read() would run resetPages() after the two
    // switches were ticked. They are ticked first so that the value "2" can show its different
    // effect: one switch stays on, the other goes off.
    void oneWireRowsAndUploadSwitches()
    {
        resetPages();
        ui.owTempCheckBox->setChecked(true);
        ui.owBtnCheckBox->setChecked(true);
        *document.readCopyObject() = json(R"({
            "ow_adr_settings": {"ow_adr0": "11", "ow_adr1": "0", "ow_adr2": "22", "ow_adr3": "33"},
            "owtemp_upload": {"param": "2"},
            "owbtn_upload": {"param": "2", "always_transmit": "0"}})");
        document.takeOverRead();
        form->fill(document.readCopy());

        // Four addresses were read, but "0" stands for an empty position, so three count and the
        // label of position 1 stays hidden.
        QCOMPARE(sensors->oneWireCount(), 3);
        for (int k : {0, 2, 3})
            QVERIFY(!widget(QStringLiteral("tSensor%1_lbl").arg(k))->isHidden());
        QVERIFY(widget(QStringLiteral("tSensor1_lbl"))->isHidden());
        // "2" keeps the temperature switch; the iButton switch takes exactly 1.
        QVERIFY(ui.owTempCheckBox->isChecked());
        QVERIFY(!ui.owBtnCheckBox->isChecked());
        QVERIFY(ui.iButton_lbl->isHidden());
    }

    void serialParity()
    {
        // The rs485 group has no parity and its box stays disabled; the rs232 group has parity
        // "2", which enables the box and selects index 2.
        read(R"({"rs485": {"rs485_mode": "1", "rs485_speed": "9600"},
                 "rs232": {"rs232_mode": "0", "rs232_speed": "9600", "rs232_parity": "2"}})");
        QVERIFY(!ui.rs485ParityComboBox->isEnabled());
        QVERIFY(ui.rs232ParityComboBox->isEnabled());
        QCOMPARE(ui.rs232ParityComboBox->currentIndex(), 2);

        // The parity the tracker left out stays out of what is written.
        ui.rs485SpeedComboBox->setCurrentText(QStringLiteral("19200"));
        // The key is present with an empty value, not with the index of the entry that the
        // disabled box displays. The untouched rs232 group does not appear.
        QCOMPARE(document.changed(),
                 json(R"({"rs485": {"rs485_mode": "1", "rs485_speed": "19200", "rs485_parity": ""}})"));
    }

    void canEditStates()
    {
        PromptScript prompts;
        read(R"({"can": {"can_mode": "1", "can_speed": "500", "can_activ": "0"},
                 "can1": {"can1_mode": "0", "can1_speed": "250", "can1_activ": "0"}})");
        // Page and read agree after the read, so the state is the plain one; the _E state stands
        // for a page that differs from what the interface runs.
        QCOMPARE(canEdits.state(0), CanCurrentState::DISCART);

        // The active mode is risky: said once, and the page now differs from what runs.
        ui.canActivCheckBox->setChecked(true);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().kind, Prompt::Kind::Warning);
        QCOMPARE(prompts.asked.first().title, QStringLiteral("Предупреждение"));
        QCOMPARE(canEdits.state(0), CanCurrentState::DISCART_E);
        QVERIFY(document.changed().contains(QStringLiteral("can")));

        // Taking the tick back returns the state and empties the changed set. It does not warn a
        // second time, as the count of one prompt further down confirms.
        ui.canActivCheckBox->setChecked(false);
        QCOMPARE(canEdits.state(0), CanCurrentState::DISCART);
        QVERIFY(!document.hasChanges());

        // The two interfaces are tracked apart: an edit on CAN1 moves the state of CAN1 alone, and
        // a change of speed asks nothing.
        ui.can1SpeedComboBox->setCurrentText(QStringLiteral("500"));
        QCOMPARE(canEdits.state(1), CanCurrentState::DISCART_E);
        QCOMPARE(canEdits.state(0), CanCurrentState::DISCART);
        QCOMPARE(prompts.asked.size(), 1);

        // A file shown while connected: the page differs from what CAN0 still runs.
        form->fill(json(R"({"can": {"can_mode": "1", "can_speed": "250", "can_activ": "0"}})"));
        // The fill set the page to 250, but the values in effect come from the last read and stay
        // at 500. That difference is what puts CAN0 in the edited state.
        QCOMPARE(canEdits.inEffect(0).baud, QStringLiteral("500"));
        QCOMPARE(canEdits.state(0), CanCurrentState::DISCART_E);
    }

    // A file shown before any read: the edit is stored and marked; only the state waits.
    void canEditBeforeAnyRead()
    {
        PromptScript prompts;
        resetPages();
        // resetPages() does not touch the edit states, so what earlier tests left there is
        // overwritten by hand. The document is then filled without takeRead(), which leaves
        // canEdits with nothing to compare against.
        canEdits.setState(0, CanCurrentState::INIT_W);
        canEdits.setInEffect(0, {});
        *document.readCopyObject() = json(R"({"can": {"can_mode": "1", "can_speed": "500", "can_activ": "0"}})");
        document.takeOverRead();
        form->fill(document.readCopy());

        ui.canSpeedComboBox->setCurrentText(QStringLiteral("250"));
        QCOMPARE(document.changed(), json(R"({"can": {"can_mode": "1", "can_speed": "250", "can_activ": "0"}})"));
        QVERIFY(edited(ui.canSpeedComboBox));
        QCOMPARE(canEdits.state(0), CanCurrentState::INIT_W);
        // Only a read says what the interface runs.
        QCOMPARE(canEdits.inEffect(0).baud, QString());
    }

    // Follows the reader count, the labels and the written group through three cases: readers at
    // the front, no reader left, and a reader behind a gap.
    void rfidReaders()
    {
        read(R"({"rfid": {"rfid_adr0": "1", "rfid_adr1": "2", "rfid_adr2": "", "rfid_adr3": ""}})");
        QCOMPARE(sensors->rfidCount(), 2);
        QVERIFY(!ui.rfidN0_lbl->isHidden() && !ui.rfidN1_lbl->isHidden());
        QVERIFY(ui.rfidN2_lbl->isHidden() && ui.rfidN3_lbl->isHidden());

        ui.rfid_adr0->clear();
        ui.rfid_adr1->clear();
        // With both addresses cleared the group shrinks to a single "-" in the first key; four
        // empty strings are not written.
        QCOMPARE(document.changed(), json(R"({"rfid": {"rfid_adr0": "-"}})"));

        // A reader behind an empty first position stays on the page, so that
        // a later write does not drop it.
        read(R"({"rfid": {"rfid_adr0": "", "rfid_adr1": "2"}})");
        // The count is of readers, not of positions, so one reader at position 1 gives 1 and its
        // label is still the one to show.
        QCOMPARE(sensors->rfidCount(), 1);
        QCOMPARE(ui.rfid_adr1->text(), QStringLiteral("2"));
        QVERIFY(!ui.rfidN1_lbl->isHidden());
        ui.rfid_adr2->setText(QStringLiteral("3"));
        // Adding a reader at position 2 builds the four addresses in place. The gap at position 0
        // stays an empty string, so the reader at position 1 is not moved forward.
        QCOMPARE(document.changed(), json(R"({"rfid": {"rfid_adr0": "", "rfid_adr1": "2", "rfid_adr2": "3",
                                                       "rfid_adr3": ""}})"));
    }

    // While the page holds the fixed UUID, an edit of major is neither marked nor stored. As soon
    // as another UUID is entered, the earlier edit counts as well: both fields are marked and the
    // group carries the major "7" typed before.
    void beaconIdsUnderTheFixedUuid()
    {
        const QByteArray beacon = QStringLiteral(R"({"ble_id_beacon": {"mode": "1", "uuid": "%1", "major": "1",
                                                    "minor": "2", "onepwr": "-59"}})")
                                      .arg(SensorPageHooks::FixedUuid)
                                      .toUtf8();
        read(beacon.constData());
        ui.bleIdBeaconMajorLineEdit->setText(QStringLiteral("7"));
        QVERIFY(!edited(ui.bleIdBeaconMajorLineEdit));
        QVERIFY(!document.hasChanges());

        ui.bleIdBeaconUuidLineEdit->setText(QStringLiteral("0F2C4B1E-5D3A-4C6B-9E8F-7A6B5C4D3E2F"));
        QVERIFY(edited(ui.bleIdBeaconMajorLineEdit));
        QVERIFY(edited(ui.bleIdBeaconUuidLineEdit));
        QCOMPARE(document.changed().value("ble_id_beacon").toObject().value("major").toString(), QStringLiteral("7"));
    }

    // The answer names rows 0 and 7 of the 24. Collecting the names of the enabled editors and
    // comparing the list catches a missing row as well as one enabled too many.
    void reportedFilterRowsOnly()
    {
        read(R"({"llsFilters_0": {"mode": "1", "level": "10", "step": "2"},
                 "llsFilters_7": {"mode": "2", "level": "20", "step": "3"}})");
        QStringList enabled;
        for (int n = 0; n < 24; ++n) {
            const QString row = QString::number(n);
            for (const QString &name : {"ffMode" + row + "ComboBox", "ffLevel" + row + "LineEdit",
                                        "ffStep" + row + "LineEdit"}) {
                if (widget(name)->isEnabled())
                    enabled << name;
            }
        }
        QCOMPARE(enabled, (QStringList{"ffMode0ComboBox", "ffLevel0LineEdit", "ffStep0LineEdit", "ffMode7ComboBox",
                                       "ffLevel7LineEdit", "ffStep7LineEdit"}));
    }

    void inputLimitsAndRanges()
    {
        read(R"({"input_limits_0": {"log0": "100", "log1": "200"},
                 "input_limits_1": {"log0": "100", "log1": "200"},
                 "iofuellim1": {"min": "1", "max": "2"}, "iofuellim2": {"min": "3", "max": "4"}})");
        // No group for input 2's thresholds: hidden, and never built.
        QVERIFY(ui.in2Log0Line->isHidden());
        QVERIFY(!ui.in1Log0Line->isHidden());
        // A threshold above the limit is cut: 50000 becomes 40000 in the line itself. The edit
        // then puts input_limits_0 into the changed set.
        UserInput::retype(ui.in0Log0Line, QStringLiteral("50000"));
        QCOMPARE(ui.in0Log0Line->text(), QStringLiteral("40000"));
        // Not even in the working copy, which a saved file holds.
        QVERIFY(!document.working().contains(QStringLiteral("input_limits_2")));
        QVERIFY(document.changed().contains(QStringLiteral("input_limits_0")));

        // Editing a range back takes only its own group out of the changed set.
        ui.ioFuel1maxLine->setText(QStringLiteral("7"));
        ui.ioFuel2minLine->setText(QStringLiteral("5"));
        QVERIFY(document.changed().contains(QStringLiteral("iofuellim2")));
        ui.ioFuel2minLine->setText(QStringLiteral("3"));
        QVERIFY(!document.changed().contains(QStringLiteral("iofuellim2")));
        QVERIFY(document.changed().contains(QStringLiteral("iofuellim1")));
        QVERIFY(!edited(ui.ioFuel2minLine));
    }

    // Choosing the entry with data -1 disables the parameter line, yet the group still carries the
    // "5" that line holds. Disabled here does not mean left out of what is written.
    void scenarioSwitchedOff()
    {
        read(R"({"out_scenario_0": {"scenario": "1", "param": "5"}})");
        QVERIFY(ui.out0ScenarioParamLineEdit->isEnabled());
        ui.out0ScenarioComboBox->setCurrentIndex(0);
        QCOMPARE(document.changed().value("out_scenario_0").toObject(), json(R"({"scenario": "-1", "param": "5"})"));
        QVERIFY(!ui.out0ScenarioParamLineEdit->isEnabled());
    }

    // The outputs' reported states are shown; "digital_output" alone is output 0.
    void outputStatesShown()
    {
        // Ticked before the read, so that the check below cannot pass merely because the box was
        // never ticked.
        ui.output2CheckBox->setChecked(true);
        read(R"({"digital_output": {"param": "1"}, "digital_output1": {"param": "1"},
                 "digital_output2": {"param": "0"}})");
        QVERIFY(ui.output0CheckBox->isChecked());
        QVERIFY(ui.output1CheckBox->isChecked());
        QVERIFY(!ui.output2CheckBox->isChecked());
        // Showing reported states must not count as editing the outputs.
        QVERIFY(!document.hasChanges());
    }

    // Input 0's pair mode locks input 1 on the partner item; a plain mode frees it.
    void pairedInputs()
    {
        read(R"({"inputs_mode": {"input0_mode": "D", "input1_mode": "D", "input2_mode": "N",
                                  "input3_mode": "N", "input4_mode": "N", "input5_mode": "N"}})");
        // Position 2 is the pair mode "R" of input 0. It moves input 1 from "D" to position 3, the
        // partner entry with the same value, and locks the box.
        ui.in0comboBox->setCurrentIndex(2);
        QCOMPARE(ui.in1comboBox->currentIndex(), 3);
        QVERIFY(!ui.in1comboBox->isEnabled());
        // Input 1 is written as "N" although its box stands on the entry with the value "R": the
        // pair is stored once, under input 0. Writing the shown entry would give both inputs the
        // mode.
        QCOMPARE(document.changed().value("inputs_mode").toObject(),
                 json(R"({"input0_mode": "R", "input1_mode": "N", "input2_mode": "N", "input3_mode": "N",
                          "input4_mode": "N", "input5_mode": "N"})"));
        QVERIFY(edited(ui.in0comboBox) && edited(ui.in1comboBox));

        ui.in0comboBox->setCurrentIndex(1);
        // When the pair is dissolved, input 1 goes to position 0 and not back to the "D" it was
        // read with. So the group stays changed even though input 0 is on "D" again.
        QCOMPARE(ui.in1comboBox->currentIndex(), 0);
        QVERIFY(ui.in1comboBox->isEnabled());
        QCOMPARE(document.changed().value("inputs_mode").toObject().value("input1_mode").toString(),
                 QStringLiteral("N"));
    }

    // Fields the tracker left out show their boxes unticked. Once a box of
    // the group is changed, they go back as the tracker held them, empty,
    // unmarked (the boxes nobody clicked are no edit); a box changed back
    // leaves the group as it was read, nothing marked.
    void geofenceFieldsLeftOut()
    {
        // geo_config brings one of its four fields, and eco_send_param brings a text where a 0 or
        // 1 belongs, which leaves that box unticked.
        read(R"({"geo_config": {"enable": "1"}, "eco_send_param": {"enable": "Not supported."}})");
        QVERIFY(ui.enableGeoSendCheckBox->isChecked());
        QVERIFY(!ui.enableEcoDriveParamsCheckBox->isChecked());
        ui.priorityGeoCheckBox->setChecked(true);
        // The comparison covers the whole changed set, so it also shows that filling the eco drive
        // box did not make eco_send_param an edit.
        QCOMPARE(document.changed(), json(R"({"geo_config": {"enable": "1", "extra_point": "",
                                                             "priority_point": "1", "name": ""}})"));
        QCOMPARE(ui.extraPoinGeoCheckBox->styleSheet(), QString(FormStyles::checkBoxNormal));
        QCOMPARE(ui.nameGeoCheckBox->styleSheet(), QString(FormStyles::checkBoxNormal));
        QCOMPARE(ui.enableGeoSendCheckBox->styleSheet(), QString(FormStyles::checkBoxCheckedNormal));
        ui.priorityGeoCheckBox->setChecked(false);
        QVERIFY(document.changed().isEmpty());
        QCOMPARE(ui.extraPoinGeoCheckBox->styleSheet(), QString(FormStyles::checkBoxNormal));
        QCOMPARE(ui.nameGeoCheckBox->styleSheet(), QString(FormStyles::checkBoxNormal));
    }

    // The cells of the BLE tables (made by their pages, then bound) filled from the groups.
    void bleTableCells()
    {
        QTableWidget *sensorsTable = ui.bleSensorsTableWidget;
        // Only one row of each table gets editors, row 5 here and row 1 in the other table. The
        // remaining cells have no widget, and binding has to cope with that. The number at the end
        // of an object name is the row.
        sensorsTable->setRowCount(8);
        auto *type = new QComboBox;
        type->setObjectName(QStringLiteral("sensType5"));
        type->addItem(QStringLiteral("Нет"), 0);
        type->addItem(QStringLiteral("ДУТ"), 1);
        // The table takes ownership of a widget set into a cell, so the editors are created with
        // new and not deleted here.
        sensorsTable->setCellWidget(5, 1, type);
        auto *mac = new QLineEdit;
        mac->setObjectName(QStringLiteral("mac5"));
        sensorsTable->setCellWidget(5, 2, mac);
        QTableWidget *listeners = ui.bleIdBeaconRecvTableWidget;
        listeners->setRowCount(4);
        auto *mode = new QComboBox;
        // Left without entries on purpose of the check below: the texts it shows in the end are
        // those of the formElements service.
        mode->setObjectName(QStringLiteral("bleIdBeaconMode1"));
        listeners->setCellWidget(1, 1, mode);
        const char *const editors[] = {"bleIdBeaconMaxDist1", "bleIdBeaconUuid1", "bleIdBeaconMajor1", "bleIdBeaconMinor1"};
        // Editors fill columns 2 to 5, hence the offset: column 2 takes editors[0], the distance,
        // and column 5 takes editors[3], the minor number.
        for (int column = 2; column < 6; ++column) {
            auto *editor = new QLineEdit;
            editor->setObjectName(QLatin1String(editors[column - 2]));
            listeners->setCellWidget(1, column, editor);
        }
        // Binding needs the cells and their object names in place, and it comes before the reads
        // so that the fill reaches them.
        sensors->bindBleSensorCells(sensorsTable);
        sensors->bindListenerCells(listeners);

        const char *groups = R"({"llsble_5": {"mac": "AA:BB:CC:DD:EE:05", "type": "1"},
                                 "ble_id_listen_1": {"mode": "2", "maxdist": "15", "defen": "0", "eventen": "1",
                                                     "uuid": "0F2C4B1E-5D3A-4C6B-9E8F-7A6B5C4D3E2F",
                                                     "major": "3", "minor": "4"}})";
        // Read twice, so that entries added on each fill would show: the mode list must have three
        // entries, not six.
        read(groups);
        read(groups);
        QCOMPARE(mac->text(), QStringLiteral("AA:BB:CC:DD:EE:05"));
        QCOMPARE(type->currentIndex(), 1);
        QCOMPARE(mode->count(), 3);
        QCOMPARE(mode->currentText(), QStringLiteral("Маяк"));
        QCOMPARE(qobject_cast<QLineEdit *>(listeners->cellWidget(1, 2))->text(), QStringLiteral("15"));
        QCOMPARE(qobject_cast<QLineEdit *>(listeners->cellWidget(1, 5))->text(), QStringLiteral("4"));
        // The group ble_id_listen_1 has a UUID and shows label 1; there is no group for row 0, so
        // its label stays hidden as resetPages() left it.
        QVERIFY(!widget(QStringLiteral("ibSensNum1_lbl"))->isHidden());
        QVERIFY(widget(QStringLiteral("ibSensNum0_lbl"))->isHidden());
    }

    void fuelSensorLists()
    {
        QFile settings(AppPaths::settingsFile());
        // The settings file is removed first, so the value found at the end of the test was
        // written during it and not left by an earlier run.
        settings.remove();
        read(R"({"lls_adreses": {"lls_adr0": "5", "lls_adr1": "9", "lls_adr2": ""}})");
        // The second identical read shows that the lists are rebuilt and not appended to: two
        // sensors and the blank entry must still make three.
        read(R"({"lls_adreses": {"lls_adr0": "5", "lls_adr1": "9", "lls_adr2": ""}})");
        QStringList sources;
        for (int i = 0; i < ui.fls1Source->count(); ++i)
            sources << ui.fls1Source->itemText(i) + QLatin1Char('/') + ui.fls1Source->itemData(i).toString();
        // The source lists carry the position of a sensor as data, with -1 for the blank entry,
        // while flsComboBox below carries the address: sensor 0 has data 0 here and 5 there. The
        // empty third address gives no entry.
        QCOMPARE(sources, (QStringList{"/-1", "LLS0 (адр: 5)/0", "LLS1 (адр: 9)/1"}));
        QCOMPARE(ui.fls2SpillSource->count(), 3);
        QCOMPARE(ui.flsComboBox->count(), 3);
        QCOMPARE(ui.flsComboBox->itemData(1).toInt(), 5);
        QCOMPARE(ui.flsComboBox->itemData(2).toInt(), 9);
        QCOMPARE(sensors->llsFlsCount(), 2);
        QCOMPARE(sensors->flsSourceMap(), (QMap<int, bool>{{0, false}, {1, false}}));
        // resetPages() clears the map ahead of each fill, so this is what the last read reported,
        // and no other navigation row was touched.
        QCOMPARE(rowsShown, (QMap<int, bool>{{TANK_CALIBRATION_PAGE, true}}));

        // The switch the fill looked at is in the file, readable by others.
        QProcess python;
        // The file is parsed by a program that does not use Qt, which shows that section and key
        // are stored as ordinary INI text. The test needs Python at this path; without it the wait
        // below returns false and the test fails.
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import configparser,sys; c=configparser.ConfigParser(); c.read(sys.argv[1]);"
                                     "print(c['TankCalibration']['TankCalibrationDisable'])"),
                      AppPaths::settingsFile()});
        QVERIFY(python.waitForFinished(10000));
        QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray("false"));

        // A single "-" means no sensors. The source list then loses its blank entry too, and the
        // calibration row is hidden.
        read(R"({"lls_adreses": {"lls_adr0": "-"}})");
        QCOMPARE(ui.fls1Source->count(), 0);
        QCOMPARE(sensors->llsFlsCount(), 0);
        QCOMPARE(rowsShown, (QMap<int, bool>{{TANK_CALIBRATION_PAGE, false}}));
    }
};

// The application object is created by this macro before the test object, as the widget members
// require. The moc include has to follow because the class with Q_OBJECT lives in this source
// file.
QTEST_MAIN(TestPageHooks)
#include "tst_pagehooks.moc"
