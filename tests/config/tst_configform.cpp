/*
 * Drives one ConfigForm over a ConfigDocument inside a real QMainWindow. Before each test the
 * document is loaded with the same JSON and shown in the form; the test then types into widgets
 * looked up by object name. Results are read from the document's working and changed objects, the
 * widgets' style sheets, the emitted signals and the recorded message boxes. Window, form and
 * document are shared by the whole run, so the tests stay independent only through the reload in
 * init().
 */
#include "config/configform.h"
#include "form/mainwindowform.h"
#include "promptscript.h"
#include "userinput.h"
#include "shell/formstyles.h"

#include <QCheckBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QtTest>

namespace {

QJsonObject json(const char *text)
{
    // Malformed text gives a null document, whose object() is empty, so a typo in an expected
    // literal compares as {} instead of failing to parse.
    return QJsonDocument::fromJson(text).object();
}

// Expected values below lean on these: port 20100 is the one given back, address 9 is the one
// duplicated, and only two of the sensor addresses are present.
const char *kRead = R"({
    "period": {"min": "10", "max": "60"},
    "server_params": {"ip": "gps.x", "port": "20100", "dn": "", "dn_port": "", "third_ip": "", "third_port": ""},
    "lls_adreses": {"lls_adr0": "3", "lls_adr1": "9"},
    "traffic": {"record_count": "1", "keepalive": "30", "max_pack_size": "1000"},
    "input_limits_0": {"log0": "100", "log1": "200"},
    "power_cam_config": {"always_on": "1", "on_delay": "5", "off_delay": "120"}
})";

} // namespace

// The configuration pages of the real form over a document: fill, change
// tracking with its marks, and the checks when a field is left.
class TestConfigForm : public QObject
{
    Q_OBJECT

    QMainWindow window;
    MainWindowForm ui;
    ConfigDocument document;
    // Created in initTestCase(), once buildForm() has made the widgets. Declared last, so it is
    // destroyed before the document and window it was given.
    std::unique_ptr<ConfigForm> form;

    // Gives null when no QLineEdit has that object name. Callers use the result unchecked, so the
    // names must match the form's.
    QLineEdit *line(const char *name) { return window.findChild<QLineEdit *>(name); }

    void typeInto(const char *name, const QString &text)
    {
        UserInput::typeOver(line(name), text);
    }

    void leave(const char *name)
    {
        UserInput::leave(line(name));
    }

private slots:
    void initTestCase()
    {
        ui.buildForm(&window);
        form = std::make_unique<ConfigForm>(&window, document);
    }

    void init()
    {
        // Qt Test runs this before each test function and each data row, so edits made by one row
        // do not reach the next.
        form->reset();
        document.clear();
        *document.readCopyObject() = json(kRead);
        document.takeOverRead();
        form->fill(document.readCopy());
    }

    void fillShowsTheReadValuesUnmarked()
    {
        QCOMPARE(line("periodMinLine")->text(), QStringLiteral("10"));
        QCOMPARE(line("host0_ip_line")->text(), QStringLiteral("gps.x"));
        QCOMPARE(line("lls_adr1")->text(), QStringLiteral("9"));
        QVERIFY(window.findChild<QCheckBox *>("alwaysPowerCamCheckBox")->isChecked());
        QCOMPARE(line("periodMinLine")->styleSheet(), QString(FormStyles::lineEditNormal));
        // Nothing here turns tracking on explicitly: it must be on after fill(), and filling must
        // not itself count as an edit.
        QVERIFY(form->tracking());
        QVERIFY(!document.hasChanges());
    }

    void editAndEditBack()
    {
        QSignalSpy saved(form.get(), &ConfigForm::saveEnabled);
        typeInto("periodMinLine", "20");
        // The changed set carries the whole group, so the untouched max of 60 comes along with the
        // new min, while only the edited field is marked.
        QCOMPARE(document.changed(), json(R"({"period":{"min":"20","max":"60"}})"));
        QCOMPARE(line("periodMinLine")->styleSheet(), QString(FormStyles::editError));
        QCOMPARE(line("periodMaxLine")->styleSheet(), QString(FormStyles::lineEditNormal));

        typeInto("periodMinLine", "10");
        QVERIFY(!document.hasChanges());
        QCOMPARE(line("periodMinLine")->styleSheet(), QString(FormStyles::lineEditNormal));
        QCOMPARE(document.workingValue("period", "min"), QStringLiteral("10"));
        // Two characters for "20" and two for "10": replacing the old text adds no signal of its
        // own, and typing back to the read value still emits.
        QCOMPARE(saved.count(), 4); // once a typed character
    }

    // Each widget raises its number once per change, and only while tracking.
    void oneRaisePerChange_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("number");
        // Whether the widget must also raise editFinished; where false, that signal has to stay
        // silent.
        QTest::addColumn<bool>("leaves");

        QTest::newRow("port") << "port0_line" << 5 << true;
        QTest::newRow("filter step") << "ffStep5LineEdit" << 73 << false;
        QTest::newRow("drain") << "drain5LineEdit" << 97 << false;
        QTest::newRow("fms") << "fms3_checkBox" << 54 << false;
        QTest::newRow("modbus") << "enableSendModbusParamsCheckBox" << 119 << false;
        QTest::newRow("home quality") << "periodStaticHomeLineEdit" << 151 << true;
    }

    void oneRaisePerChange()
    {
        QFETCH(QString, widget);
        QFETCH(int, number);
        QFETCH(bool, leaves);

        FormBinding &binding = form->binding();
        QSignalSpy changed(&binding, &FormBinding::changed);
        QSignalSpy finished(&binding, &FormBinding::editFinished);
        // Picks a value that differs from the present one, so every call is a real change: the
        // port goes from 20100 to 1, then to 2. A name that matches no line edit is taken as a
        // check box and toggled.
        const auto touch = [&] {
            if (auto *edit = window.findChild<QLineEdit *>(widget)) {
                UserInput::retype(edit, edit->text() == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1"));
            } else {
                auto *box = window.findChild<QCheckBox *>(widget);
                box->setChecked(!box->isChecked());
            }
        };

        form->setTracking(false);
        touch();
        // The sum is zero only if both signals stayed silent, so the counts checked after tracking
        // is back on belong to the second touch alone.
        QCOMPARE(changed.count() + finished.count(), 0);

        form->setTracking(true);
        touch();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.value(0).value(0).toInt(), number);
        QCOMPARE(finished.count(), leaves ? 1 : 0);
        if (leaves)
            QCOMPARE(finished.value(0).value(0).toInt(), number);
    }

    void checksWhenLeaving_data()
    {
        QTest::addColumn<QStringList>("typed");    // name=text, typed in order, the last one left
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("boxes");

        QTest::newRow("port 70000 gives the last port back")
            << QStringList{"port0_line=70000"} << "server_params"
            << R"({"dn":"","dn_port":"","ip":"gps.x","port":"20100","third_ip":"","third_port":""})"
            << QStringList{"Укажите номер порта от 0 до 65535"};
        // Equal servers are reported but kept: all three remain gps.x:20100 in the stored group.
        QTest::newRow("three equal servers, one box")
            << QStringList{"url_line=gps.x", "url_port_line=20100", "url_line_3=gps.x", "url_port_line_3=20100"}
            << "server_params"
            << R"({"dn":"gps.x","dn_port":"20100","ip":"gps.x","port":"20100","third_ip":"gps.x","third_port":"20100"})"
            << QStringList{"Задание одинаковых серверов ни к чему хорошему не приведет!"};
        // 9 is already held by lls_adr1, so lls_adr4 is emptied; the stored group now has all
        // seven keys, though only two were read.
        QTest::newRow("a sensor address twice")
            << QStringList{"lls_adr4=9"} << "lls_adreses"
            << R"({"lls_adr0":"3","lls_adr1":"9","lls_adr2":"","lls_adr3":"","lls_adr4":"","lls_adr5":"","lls_adr6":""})"
            << QStringList{"Адреса ДУТ должны быть уникальны и не могут повторяться"};
        // With no address left the group shrinks to a single "-" entry, without a box.
        QTest::newRow("seven empty addresses") << QStringList{"lls_adr0=", "lls_adr1="} << "lls_adreses"
                                               << R"({"lls_adr0":"-"})" << QStringList{};
        // log0 is cut to 40000 and log1, read as 200, is raised to match it, both silently.
        QTest::newRow("threshold 50000") << QStringList{"in0Log0Line=50000"} << "input_limits_0"
                                         << R"({"log0":"40000","log1":"40000"})" << QStringList{};
        QTest::newRow("empty packet size") << QStringList{"maxPackSizeLine="} << "traffic"
                                           << R"({"keepalive":"30","max_pack_size":"536","record_count":"1"})"
                                           << QStringList{};
    }

    void checksWhenLeaving()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, group);
        QFETCH(QString, stored);
        QFETCH(QStringList, boxes);

        PromptScript prompts;
        // Splits at the first '=', so "lls_adr0=" types an empty text.
        for (const QString &entry : typed)
            typeInto(qPrintable(entry.section(QLatin1Char('='), 0, 0)), entry.section(QLatin1Char('='), 1));
        // The boxes of the last field left (each field left on the way to it runs the check too).
        const int before = prompts.asked.size();
        leave(qPrintable(typed.last().section(QLatin1Char('='), 0, 0)));

        // The whole group is compared, so a missing or extra key fails as well as a wrong value.
        QCOMPARE(document.working().value(group).toObject(), json(qPrintable(stored)));
        QStringList asked;
        for (const Prompt::Request &request : prompts.asked.mid(before)) {
            QCOMPARE(request.title, QStringLiteral("Ошибка ввода"));
            asked << request.text;
        }
        // An empty list in the row demands that no box appeared.
        QCOMPARE(asked, boxes);
    }

    // Parameter numbers outside the groups only enable saving.
    void numbersWithoutAGroup()
    {
        for (int number : {0, 65, 158}) {
            QSignalSpy saved(form.get(), &ConfigForm::saveEnabled);
            // A copy taken before the call, to show that the working values stay as they were.
            const QJsonObject before = document.working();
            form->changeConfig(number);
            QCOMPARE(saved.count(), 1);
            QCOMPARE(document.working(), before);
        }
    }
};

// Widgets need the QApplication that this macro creates.
QTEST_MAIN(TestConfigForm)
#include "tst_configform.moc"
