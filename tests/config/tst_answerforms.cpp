// The read copy, the pages and the changed set agree, whatever form of
// answer the tracker gives: the real window reads the simulated tracker,
// which answers every configuration read in one form (plain, empty fields,
// labelled, missing parts, numbers no list entry carries, texts that are no
// number). After the read nothing is marked and nothing is to be written;
// after every group of the binding table that the tracker reported is
// rebuilt from its widgets without an edit (as an edit of a neighbouring
// field does) and every correction that waits for the typing to end has run
// (as a write does), the changed set holds the listed silent corrections
// only; and a file holding what the pages show, shown over the tracker's
// configuration, changes nothing either. Then the writes that follow: one
// edit writes its group alone; a value the tracker gave that its widget
// cannot show goes as the page shows it or as it was read, never stopping
// the write; and a value a field would refuse that the tracker does not hold
// stops the write, named by its page and label.
#include "config/bindingtable.h"
#include "config/configcontroller.h"
#include "config/configform.h"
#include "config/fieldcorrections.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "shell/formstyles.h"
#include "shell/mainwindow.h"

#include "fileopen.h"
#include "promptscript.h"
#include "readwindow.h"
#include "trackerlog.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <optional>

Q_DECLARE_METATYPE(SimConfiguration::Form)

namespace {

// The changed set the corrections give for a read copy: those the fill
// makes (held, marked and written from the read on), or those too that a
// rebuild of the group makes. Those made once the user typed in the field
// are never made here.
QJsonObject correctionsOf(const QJsonObject &read, bool whenShownOnly = false)
{
    using When = FieldCorrection::When;
    QJsonObject expected;
    for (auto it = read.constBegin(); it != read.constEnd(); ++it) {
        QJsonObject fields = it.value().toObject();
        bool corrected = false;
        for (auto field = fields.begin(); field != fields.end(); ++field) {
            const FieldCorrection *correction = FieldCorrections::of(it.key(), field.key());
            if (!correction || correction->when == When::Typed || correction->when == When::Written
                || (whenShownOnly && correction->when != When::Shown))
                continue;
            if (const auto value = correction->corrected(field.value().toString())) {
                *field = *value;
                corrected = true;
            }
        }
        if (corrected)
            expected.insert(it.key(), fields);
    }
    return expected;
}

bool marked(const QWidget *widget)
{
    const QString style = widget->styleSheet();
    for (const char *edited : {FormStyles::editError, FormStyles::cellChanged, FormStyles::checkBoxChecked,
                               FormStyles::checkBoxUncheckedEdit, FormStyles::comboBoxChanged,
                               FormStyles::comboBoxCellChanged}) {
        if (style == QLatin1String(edited))
            return true;
    }
    return false;
}

QString text(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Sets one widget of the window as the user would: "name=text" for a line
// edit, "name=+" or "name=-" for a check box, "name=n" for a spin box's value
// or a combo box's entry. Gives the setting that puts it back.
QString setWidget(QWidget *window, const QString &setting)
{
    const QString name = setting.section(QLatin1Char('='), 0, 0);
    const QString value = setting.section(QLatin1Char('='), 1);
    QWidget *widget = window->findChild<QWidget *>(name);
    if (!widget)
        qFatal("no widget %s", qPrintable(name));
    QString before;
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        before = edit->text();
        edit->setText(value);
    } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        before = box->isChecked() ? QStringLiteral("+") : QStringLiteral("-");
        box->setChecked(value == QLatin1String("+"));
    } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
        before = QString::number(spin->value());
        spin->setValue(value.toInt());
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        before = QString::number(combo->currentIndex());
        combo->setCurrentIndex(value.toInt());
    }
    return name + QLatin1Char('=') + before;
}

} // namespace

class TestAnswerForms : public ReadWindowTest
{
    Q_OBJECT

    ConfigController *config = nullptr;
    MainWindow *window = nullptr;

    bool readTracker()
    {
        const bool ready = rig.read();
        config = rig.config;
        window = rig.window.get();
        return ready;
    }

    // Every group the tracker reported rebuilt from its widgets as they
    // stand (through its parameter number, as an edit of any of its widgets
    // does), then the corrections that wait for the end of the typing.
    void touchEveryGroup()
    {
        ConfigForm &form = config->pages();
        const QJsonObject read = config->readCopy();
        for (int number = 1; number <= 157; ++number) {
            const QStringList groups = BindingTable::form().groupsOf(number);
            if (std::any_of(groups.cbegin(), groups.cend(),
                            [&read](const QString &group) { return read.contains(group); }))
                form.changeConfig(number);
        }
        QSet<QString> ownGroups;
        for (const BindingRow &row : BindingTable::form().rows()) {
            if (row.ownGroup && read.contains(row.group))
                ownGroups.insert(row.group);
        }
        for (const QString &group : qAsConst(ownGroups))
            form.changeGroup(group);
        form.finishEditing();
    }

private slots:
    void readFillNoEditChangesNothing_data()
    {
        QTest::addColumn<SimConfiguration::Form>("form");
        using F = SimConfiguration::Form;
        for (F form : {F::Plain, F::Empty, F::Labelled, F::Short, F::Unlisted, F::Text})
            QTest::newRow(qPrintable(SimConfiguration::formName(form))) << form;
    }

    void readFillNoEditChangesNothing()
    {
        QFETCH(SimConfiguration::Form, form);
        PromptScript prompts; // a box a page shows (the CAN active-mode warning) is answered
        rig.tracker->configForm = form;
        QVERIFY(readTracker());
        const QJsonObject read = config->readCopy();

        // Every group of the binding table was read, but for the numbered ones
        // of inputs and sensors the tracker does not have (it reports two BLE
        // fuel sensors).
        if (form == SimConfiguration::Form::Plain || form == SimConfiguration::Form::Labelled) {
            static const QRegularExpression numbered(
                QStringLiteral("^(input_limits_|bounce_in|iofuellim|llsFilters_|llsDetector_|llsble_)\\d+$"));
            QStringList unread;
            for (const BindingRow &row : BindingTable::form().rows()) {
                if (row.bindsField() && !read.contains(row.group) && !unread.contains(row.group)
                    && !numbered.match(row.group).hasMatch())
                    unread << row.group;
            }
            QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QLatin1Char(' '))));
        }
        // The cells of the BLE tables are rows of the binding table too.
        for (const char *group : {"llsble_0", "llsble_1", "ble_id_listen_0", "ble_id_listen_3"}) {
            QVERIFY2(read.contains(QLatin1String(group)), group);
            QVERIFY2(!BindingTable::form().fieldRows(QLatin1String(group)).isEmpty(), group);
        }

        // Read and shown: nothing marked, nothing to write, but for what the
        // fill corrects.
        const QJsonObject shownCorrected = correctionsOf(read, true);
        QCOMPARE(text(config->changes()), text(shownCorrected));
        QStringList markedWidgets;
        for (const BindingRow &row : BindingTable::form().rows()) {
            QWidget *widget = config->pages().binding().widget(row.widget);
            if (widget && marked(widget) && !shownCorrected.contains(row.group))
                markedWidgets << row.widget;
        }
        QVERIFY2(markedWidgets.isEmpty(), qPrintable(markedWidgets.join(QLatin1Char(' '))));

        // Rebuilt without an edit: only the listed corrections.
        touchEveryGroup();
        QCOMPARE(text(config->changes()), text(correctionsOf(read)));

        // A file holding what the pages now show, shown over the tracker's
        // configuration with tracking on, adds nothing to the bound groups.
        const QJsonObject before = config->changes();
        config->pages().fill(config->workingCopy());
        QJsonObject bound;
        for (auto it = config->changes().constBegin(); it != config->changes().constEnd(); ++it) {
            if (!BindingTable::form().fieldRows(it.key()).isEmpty())
                bound.insert(it.key(), it.value());
        }
        QCOMPARE(text(bound), text(before));
    }

    // The tracker's configuration saved by the program and opened again while
    // the tracker is connected, in every answer form: nothing is to be written.
    void ownFileOverTheTrackerChangesNothing_data() { readFillNoEditChangesNothing_data(); }

    void ownFileOverTheTrackerChangesNothing()
    {
        QFETCH(SimConfiguration::Form, form);
        PromptScript prompts;
        rig.tracker->configForm = form;
        QVERIFY(readTracker());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("own.json"));
        QVERIFY(config->saveConfFile(path));
        QVERIFY(openConfigFile(config, path));
        QCOMPARE(text(config->changes()), QStringLiteral("{}"));
        QCOMPARE(prompts.asked.size(), 0);
    }

    // The tracker's Modbus table is empty (its answer "MDBPARAMS=" and 159
    // commas): an edit of the main server writes that group and the restart,
    // no Modbus row.
    void oneEditWritesItsGroupOnly()
    {
        PromptScript prompts; // the question is answered Yes
        rig.tracker->configForm = SimConfiguration::Form::Plain;
        rig.tracker->setAnswer(QStringLiteral("MDBPARAMS"), QStringLiteral("MDBPARAMS=") + QString(159, QLatin1Char(',')));
        QVERIFY(readTracker());
        QCOMPARE(config->readCopy().value("mdb_param_7").toObject(),
                 QJsonDocument::fromJson(R"({"devAddr":"","type":"","regAddr":"","formula":"","description":""})")
                     .object());

        QLineEdit *host = window->form()->host0_ip_line;
        UserInput::retype(host, QStringLiteral("gps.new.test"));
        QCOMPARE(config->changes().keys(), QStringList{"server_params"});

        const int before = rig.tracker->received.size();
        UserInput::click(window->form()->writeConfigButton);
        QTRY_VERIFY_WITH_TIMEOUT(rig.tracker->received.mid(before).contains(QStringLiteral("RELOAD")), 15000);
        QCOMPARE(TrackerLog::setLines(rig.tracker->received.mid(before)),
                 (QStringList{"SETSERV gps.new.test:20100,alt.sim.test:20200", "RELOAD"}));
    }

    // A value a widget cannot show as the tracker gave it, edited around:
    // another field of its group is edited, then put back (nothing is left to
    // write, nothing is marked), then edited again and written. The line
    // holds the value as read, whether the widget shows another value in its
    // place (drawn as held, never as edited) or nothing of it; nothing is
    // refused.
    void keptValueWrittenAsRead_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("edit");      // see setWidget()
        QTest::addColumn<QString>("shownOther"); // the widget that shows another value, or none
        QTest::addColumn<QString>("line");

        QTest::newRow("idle time -1 shown as 23:59:59")
            << "POWERSAVE" << "POWERSAVE=90000,-1" << "standbyDaysEdit=2" << "idleTimeEdit"
            << "POWERSAVE 176400,-1";
        QTest::newRow("fast charge 2 shown off") << "CHARGE" << "CHARGE=2,2000" << "capasityLineEdit=1000"
                                                 << "fastChargeCheckBox" << "CHARGE 2,1000";
        QTest::newRow("fast charge not supported shown off")
            << "CHARGE" << "CHARGE=Not supported.,2000" << "capasityLineEdit=1000" << "fastChargeCheckBox"
            << "CHARGE Not supported.,1000";
        QTest::newRow("autorun argument with a blank")
            << "AUTORUN" << "AUTORUN=0,/eeprom/main.amx,a b" << "scriptAutoRunCheckBox=+" << ""
            << "AUTORUN 1,/eeprom/main.amx,ab";
        QTest::newRow("script values switch not supported")
            << "SETAMX" << "SETAMX=Not supported.,0x00000005" << "scriptParam3_checkBox=+"
            << "enableScriptParamsCheckBox" << "SETAMX Not supported.,0x0000000d";
        QTest::newRow("CAN-LOG switch not supported")
            << "SETCANLOG" << "SETCANLOG=Not supported.,0x0000001f" << "can5_checkBox=+" << "pollCanLogcheckBox"
            << "SETCANLOG Not supported.,0x0000003f";
        QTest::newRow("iQFreeze switch not supported")
            << "SETIQFREEZE" << "SETIQFREEZE=Not supported.,0x0000000f" << "iqfr5_checkBox=+"
            << "pollIqfreezeCheckBox" << "SETIQFREEZE Not supported.,0x0000002f";
        QTest::newRow("FMS switch not supported")
            << "SETFMS" << "SETFMS=Not supported.,0x00000101" << "fms3_checkBox=+" << "pollFmsCheckBox"
            << "SETFMS Not supported.,0x00000109";
        QTest::newRow("geofence fields left out") << "SETGEO" << "SETGEO=1" << "priorityGeoCheckBox=+"
                                                  << "extraPoinGeoCheckBox" << "SETGEO 1,,1,";
        QTest::newRow("an entry no list carries") << "RS485" << "RS485=77,19200,0" << "rs485ParityComboBox=1"
                                                  << "" << "RS485 77,19200,1";
        QTest::newRow("a text in a list by number") << "RS485" << "RS485=abc,19200,0"
                                                    << "rs485ParityComboBox=1" << "" << "RS485 abc,19200,1";
        QTest::newRow("a text in a number field") << "PERIOD" << "PERIOD min=PERI,max=180"
                                                  << "periodMaxLine=200" << "" << "PERIOD PERI,200";
        QTest::newRow("a CAN speed the list lacks")
            << "CANMODE" << "CANMODE=3,33333,0" << "canModeComboBox=1" << "" << "CANMODE 1,33333,0";
        QTest::newRow("a CAN mode the list lacks")
            << "CANMODE" << "CANMODE=9,500000,0" << "canSpeedComboBox=0" << "" << "CANMODE 9,125000,0";
        QTest::newRow("a 1-Wire address longer than its field")
            << "OWFIXED" << "OWFIXED=28FF0011223344AA,,," << "ow_adr1=5" << "" << "OWFIXED 28FF0011223344AA,5,";
    }

    void keptValueWrittenAsRead()
    {
        QFETCH(QString, request);
        QFETCH(QString, answer);
        QFETCH(QString, edit);
        QFETCH(QString, shownOther);
        QFETCH(QString, line);

        PromptScript prompts; // the question is answered Yes
        rig.tracker->configForm = SimConfiguration::Form::Plain;
        rig.tracker->setAnswer(request, answer);
        QVERIFY(readTracker());
        QVERIFY2(config->changes().isEmpty(), qPrintable(text(config->changes())));
        QWidget *correctedWidget = shownOther.isEmpty() ? nullptr : window->findChild<QWidget *>(shownOther);
        QVERIFY(shownOther.isEmpty() || correctedWidget);

        // Edited and put back: nothing to write, nothing marked.
        const QString undo = setWidget(window, edit);
        QVERIFY(!config->changes().isEmpty());
        if (correctedWidget)
            QVERIFY2(!marked(correctedWidget), qPrintable(correctedWidget->styleSheet()));
        setWidget(window, undo);
        QVERIFY2(config->changes().isEmpty(), qPrintable(text(config->changes())));
        if (correctedWidget)
            QVERIFY2(!marked(correctedWidget), qPrintable(correctedWidget->styleSheet()));
        int before = rig.tracker->received.size();
        UserInput::click(window->form()->writeConfigButton);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.last().text, QStringLiteral("Отсутствуют изменения для записи в терминал"));
        QCOMPARE(rig.tracker->received.mid(before), QStringList());

        // Edited and written.
        setWidget(window, edit);
        before = rig.tracker->received.size();
        UserInput::click(window->form()->writeConfigButton);
        QTRY_VERIFY_WITH_TIMEOUT(rig.tracker->received.mid(before).contains(QStringLiteral("RELOAD")), 15000);
        QCOMPARE(TrackerLog::setLines(rig.tracker->received.mid(before)), (QStringList{line, "RELOAD"}));
        QCOMPARE(prompts.asked.at(1).text, QStringLiteral("Записать конфигурацию в трекер?"));
        for (const Prompt::Request &asked : qAsConst(prompts.asked))
            QVERIFY2(asked.title != QStringLiteral("Ошибка записи конфигурации"), qPrintable(asked.text));
    }

    // A click of output 0 switches the output at once; the output boxes are
    // live controls, no edit of the configuration.
    void outputClickIsNoEdit()
    {
        PromptScript prompts;
        rig.tracker->configForm = SimConfiguration::Form::Plain;
        QVERIFY(readTracker());
        QCheckBox *output = window->form()->output0CheckBox;
        QVERIFY(!output->isChecked());
        UserInput::click(output);
        QTRY_VERIFY_WITH_TIMEOUT(rig.tracker->received.contains(QStringLiteral("OUTPUT0 1")), 15000);
        QCOMPARE(text(config->changes()), QStringLiteral("{}"));
        QVERIFY(!marked(output));
        QTRY_VERIFY_WITH_TIMEOUT(window->state() == DEV_READY, 15000);
        UserInput::click(output);
        QTRY_VERIFY_WITH_TIMEOUT(rig.tracker->received.contains(QStringLiteral("OUTPUT0 0")), 15000);
        QCOMPARE(text(config->changes()), QStringLiteral("{}"));
    }

    // A Modbus device address above the highest one is shown as the highest:
    // the screen, the copy held and the line written agree, and the cell is
    // marked from the read on.
    void modbusAddressClampedWhenShown()
    {
        PromptScript prompts;
        rig.tracker->configForm = SimConfiguration::Form::Plain;
        rig.tracker->setAnswer(QStringLiteral("MDBPARAMS"),
                               QStringLiteral("MDBPARAMS=300,3,100,x*2,Temp") + QString(155, QLatin1Char(',')));
        QVERIFY(readTracker());
        auto *address = qobject_cast<QLineEdit *>(window->form()->modbusTableWidget->cellWidget(0, 3));
        QCOMPARE(address->text(), QStringLiteral("247"));
        QVERIFY(marked(address));
        QCOMPARE(config->workingCopy().value("mdb_param_0").toObject().value("devAddr").toString(),
                 QStringLiteral("247"));
        QCOMPARE(text(config->changes()),
                 QStringLiteral(R"({"mdb_param_0":{"description":"Temp","devAddr":"247","formula":"x*2",)"
                                R"("regAddr":"100","type":"3"}})"));

        const int before = rig.tracker->received.size();
        UserInput::click(window->form()->writeConfigButton);
        QTRY_VERIFY_WITH_TIMEOUT(rig.tracker->received.mid(before).contains(QStringLiteral("RELOAD")), 15000);
        QCOMPARE(TrackerLog::setLines(rig.tracker->received.mid(before)),
                 (QStringList{"MDBPARAM0 247,3,100,x*2,Temp,", "RELOAD"}));
    }

    // A value its field would refuse that the tracker does not hold (here
    // from a configuration file shown over the tracker's) is named by its
    // page and the label the user reads, and nothing is sent. (The tracker's
    // own value in that field is written back as read: see above.)
    void refusedValueNamedByPageAndLabel()
    {
        PromptScript prompts;
        rig.tracker->configForm = SimConfiguration::Form::Plain;
        QVERIFY(readTracker());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("peri.json"));
        QVERIFY(config->saveConfFile(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        QJsonObject period = saved.value("period").toObject();
        period.insert("min", "PERI");
        saved.insert("period", period);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(saved).toJson());
        file.close();
        QVERIFY(openConfigFile(config, path));
        QCOMPARE(window->form()->periodMinLine->text(), QStringLiteral("PERI"));
        QCOMPARE(text(config->changes()), QStringLiteral(R"({"period":{"max":"180","min":"PERI"}})"));

        const int asked = prompts.asked.size();
        const int before = rig.tracker->received.size();
        UserInput::click(window->form()->writeConfigButton);
        QCOMPARE(prompts.asked.size(), asked + 1);
        QCOMPARE(prompts.asked.last().title, QStringLiteral("Ошибка записи конфигурации"));
        const QString message = prompts.asked.last().text;
        QVERIFY2(message.contains(QStringLiteral("страница <strong>Навигация</strong>, поле <strong>"
                                                 "Период в движении, сек")),
                 qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("period")) && !message.contains(QStringLiteral(">min<")),
                 qPrintable(message));
        // The refusal comes before anything is sent (the fake link hands lines over as they are written).
        QCOMPARE(rig.tracker->received.mid(before), QStringList());
        QCOMPARE(config->changes().keys(), QStringList{"period"});
    }
};

QTEST_MAIN(TestAnswerForms)
#include "tst_answerforms.moc"
