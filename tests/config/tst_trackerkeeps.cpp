// What the tracker holds after the user edits one field of a group and
// writes, judged by the simulated tracker itself (it takes each line apart
// by its read answer's layout): every value the user did not touch stays in
// the slot the tracker gave it, a time past a day stays whole beside an
// edited neighbour, a number the user empties is corrected as the field
// says when it is left, and an echo without the values sent is questioned.
// The window is driven with real keys and clicks on the focused widgets.
#include "config/configcontroller.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "shell/mainwindow.h"

#include "fileopen.h"
#include "promptscript.h"
#include "readwindow.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QtTest>

#include "filedialoganswer.h"

namespace {

// "request => answer" of a table row.
QPair<QString, QString> split(const QString &row)
{
    return {row.section(QStringLiteral(" => "), 0, 0), row.section(QStringLiteral(" => "), 1)};
}

} // namespace

class TestTrackerKeeps : public QObject
{
    Q_OBJECT

    ReadWindow rig;

    MainWindowForm *ui() const { return rig.window->form(); }
    template<typename W>
    W *widget(const QString &name) const
    {
        return rig.window->findChild<W *>(name);
    }

    // The tracker holds `answers` (on top of the built-in configuration); the window reads it.
    bool readWith(const QStringList &answers)
    {
        rig.tracker->configForm = SimConfiguration::Form::Plain;
        for (const QString &answer : answers)
            rig.tracker->setAnswer(split(answer).first, split(answer).second);
        return rig.read();
    }

    // The write button clicked and the write run to its end; false when it stops before RELOAD.
    bool write()
    {
        const int before = rig.tracker->received.size();
        UserInput::click(ui()->writeConfigButton);
        const auto reloaded = [&] { return rig.tracker->received.mid(before).contains(QStringLiteral("RELOAD")); };
        return QTest::qWaitFor([&] {
            const DevStates state = rig.window->state();
            return reloaded() || state == DEV_WRITE_ERROR || state == DEV_NOT_RESPOND;
        }, 20000) && reloaded();
    }

    // What the user does: "retype <widget> <text>", "empty <widget>",
    // "choose <combo box> <index>", "up <time edit>" (the hours one up).
    bool act(const QString &action)
    {
        const QStringList words = action.split(QLatin1Char(' '));
        const QString &what = words.at(0);
        if (what == QLatin1String("retype")) {
            auto *edit = widget<QLineEdit>(words.at(1));
            if (!edit)
                return false;
            UserInput::retype(edit, words.value(2));
        } else if (what == QLatin1String("empty")) {
            auto *edit = widget<QLineEdit>(words.at(1));
            if (!edit)
                return false;
            UserInput::empty(edit);
        } else if (what == QLatin1String("choose")) {
            // An entry by its index, or "next": the next one a user can choose (or the one before).
            auto *combo = widget<QComboBox>(words.at(1));
            if (!combo)
                return false;
            if (words.at(2) != QLatin1String("next"))
                return UserInput::choose(combo, words.at(2).toInt());
            const int before = combo->currentIndex();
            for (int step : {1, 2, 3, -1, -2}) {
                if (UserInput::choose(combo, before + step) && combo->currentData() != QVariant())
                    return true;
            }
            return combo->currentIndex() != before;
        } else if (what == QLatin1String("up")) {
            auto *time = widget<QTimeEdit>(words.at(1));
            if (!time || !UserInput::focus(time))
                return false;
            time->setCurrentSection(QDateTimeEdit::HourSection);
            QTest::keyClick(time, Qt::Key_Up);
        } else {
            return false;
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    }

    void cleanup()
    {
        rig.window.reset(); // before its tracker
        rig = ReadWindow();
    }

    void untouchedValuesStayAsHeld_data()
    {
        QTest::addColumn<QStringList>("held");    // the tracker's answers, "request => answer"
        QTest::addColumn<QString>("action");      // what the user does
        QTest::addColumn<QStringList>("expected"); // "request => pattern of its answer" afterwards

        // The servers, the 1-Wire and fuel sensor addresses, the readers, the
        // input modes, the track and the protocols: an empty slot before a
        // filled one stays empty, the filled one stays in its slot.
        QTest::newRow("servers")
            << QStringList{"SETSERV => SETSERV=main.a.net:20332,,third.c.net:20334"} << "retype port0_line 20335"
            << QStringList{"SETSERV => ^SETSERV=main\\.a\\.net:20335,,third\\.c\\.net:20334$"};
        QTest::newRow("1-Wire addresses") << QStringList{"OWFIXED => OWFIXED=,123456,,"} << "retype ow_adr2 7"
                                          << QStringList{"OWFIXED => ^OWFIXED=,123456,7,$"};
        QTest::newRow("fuel sensor addresses") << QStringList{"LLS485 => LLS485=,9"} << "retype lls_adr2 7"
                                               << QStringList{"LLS485 => ^LLS485=,9,7,?$"};
        QTest::newRow("reader addresses") << QStringList{"SETRFID => SETRFID=,2"} << "retype rfid_adr2 3"
                                          << QStringList{"SETRFID => ^SETRFID=,2,3,?$"};
        QTest::newRow("input modes") << QStringList{"SETINPUTS => SETINPUTS=D,,A"} << "choose in0comboBox next"
                                     << QStringList{"SETINPUTS => ^SETINPUTS=[^,D]*,,A$"};
        QTest::newRow("track") << QStringList{"TRACK => TRACK=10,15,100,10,,5,1"} << "retype angel_line 16"
                               << QStringList{"TRACK => ^TRACK=10,16,100,10,,5,1$"};
        QTest::newRow("protocols")
            << QStringList{"SETSERV => SETSERV=a.test:1,,c.test:3", "SETPROTOCOL => SETPROTOCOL=1,,2"}
            << "choose mainServProtoComboBox next" << QStringList{"SETPROTOCOL => ^SETPROTOCOL=[^1,]+,,2$"};
        // Times past a day beside an edited neighbour.
        QTest::newRow("discharge past a day") << QStringList{"DISCHARGE => DISCHARGE=90061,100000"}
                                              << "up backUpTimeEdit"
                                              << QStringList{"DISCHARGE => ^DISCHARGE=(?!90061,)\\d+,100000$"};
        QTest::newRow("active window of a day") << QStringList{"ACTIVEWIN => ACTIVEWIN=3600,86400"}
                                                << "up activWinStartTimeEdit"
                                                << QStringList{"ACTIVEWIN => ^ACTIVEWIN=7200,86400$"};
        QTest::newRow("power save past a day") << QStringList{"POWERSAVE => POWERSAVE=90061,86401"}
                                               << "up standbyTimeEdit"
                                               << QStringList{"POWERSAVE => ^POWERSAVE=93661,86401$"};
        // A number the user empties, corrected when it is left.
        QTest::newRow("packet size emptied") << QStringList{"TRAFFIC => TRAFFIC=10,120,1000"} << "empty maxPackSizeLine"
                                             << QStringList{"TRAFFIC => ^TRAFFIC=10,120,536$"};
        QTest::newRow("camera off delay emptied") << QStringList{"CAMPWRCONFIG => CAMPWRCONFIG=0,5,600"}
                                                  << "empty powerCamOffDelayLineEdit"
                                                  << QStringList{"CAMPWRCONFIG => ^CAMPWRCONFIG=0,5,60$"};
        QTest::newRow("registration pause emptied") << QStringList{"REGPAUSE => REGPAUSE=300"}
                                                    << "empty netRegPauseLineEdit"
                                                    << QStringList{"REGPAUSE => ^REGPAUSE=60$"};
    }

    void untouchedValuesStayAsHeld()
    {
        QFETCH(QStringList, held);
        QFETCH(QString, action);
        QFETCH(QStringList, expected);
        PromptScript prompts; // the write's question answered Yes
        rig.tracker->identity.options = QStringLiteral("CAN BLE WIFI 1-Wire RS485 RS232 SDCARD");
        QVERIFY(readWith(held));
        QVERIFY2(act(action), qPrintable(action));
        QVERIFY(!rig.config->changes().isEmpty());
        QVERIFY(write());
        for (const Prompt::Request &asked : qAsConst(prompts.asked))
            QVERIFY2(asked.title != QStringLiteral("Ошибка записи конфигурации"), qPrintable(asked.text));
        for (const QString &row : expected) {
            const QString answer = rig.tracker->respond(split(row).first);
            QVERIFY2(QRegularExpression(split(row).second).match(answer).hasMatch(), qPrintable(answer));
        }
    }

    // The read keeps each protocol in its slot: the third server's protocol
    // is the third, not the second.
    void protocolsReadInTheirSlots()
    {
        QVERIFY(readWith({"SETSERV => SETSERV=a.test:1,b.test:2,c.test:3", "SETPROTOCOL => SETPROTOCOL=1,,2"}));
        QCOMPARE(ui()->thirdServProtoComboBox->currentData().toString(), QStringLiteral("2"));
        QCOMPARE(ui()->mainServProtoComboBox->currentData().toString(), QStringLiteral("1"));
        QVERIFY(rig.config->readCopy().value(QStringLiteral("protocol")).toObject().value(QStringLiteral("alt"))
                    .toString().isEmpty());
    }

    // An echo of the keyword and "=" without the values sent is questioned;
    // the keyword alone confirms the line.
    void echoWithoutTheValues_data()
    {
        QTest::addColumn<QString>("echo");
        QTest::addColumn<bool>("questioned");
        QTest::newRow("keyword and nothing") << "CHARGE=" << true;
        QTest::newRow("keyword alone") << "CHARGE" << false;
        QTest::newRow("the values") << "CHARGE=1,900" << false;
    }

    void echoWithoutTheValues()
    {
        QFETCH(QString, echo);
        QFETCH(bool, questioned);
        PromptScript prompts({Prompt::Yes, Prompt::No}); // write: yes; the mismatch: stop
        QVERIFY(readWith({"CHARGE => CHARGE=1,2000"}));
        rig.tracker->setAnswer(QStringLiteral("CHARGE 1,900"), echo);
        UserInput::retype(ui()->capasityLineEdit, QStringLiteral("900"));
        const int before = rig.tracker->received.size();
        UserInput::click(ui()->writeConfigButton);
        QVERIFY(QTest::qWaitFor([&] {
            return rig.tracker->received.mid(before).contains(QStringLiteral("RELOAD"))
                   || rig.window->state() == DEV_WRITE_ERROR;
        }, 20000));
        bool asked = false;
        for (const Prompt::Request &request : qAsConst(prompts.asked))
            asked = asked || request.title == QStringLiteral("Ошибка записи конфигурации");
        QCOMPARE(asked, questioned);
        QCOMPARE(rig.tracker->received.mid(before).contains(QStringLiteral("RELOAD")), !questioned);
    }

    // A pause the user empties goes into a saved file corrected (the file
    // read by Python's json); a file holding an empty pause is written
    // corrected too, never as "REGPAUSE" without a value.
    void emptiedPauseInAFile()
    {
        PromptScript prompts;
        QVERIFY(readWith({"REGPAUSE => REGPAUSE=300"}));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("pause.json"));
        UserInput::typeOver(ui()->netRegPauseLineEdit, QString());
        answerFileDialog(path);
        UserInput::click(ui()->saveFileButton);
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(path); }, 10000));
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), QStringLiteral("import json,sys; print(json.load(open(sys.argv[1]))"
                                                           "['net_reg_pause']['time'])"),
                      path});
        QVERIFY(python.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), QStringLiteral("60"));

        // A file of another program's holding the empty pause.
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QJsonObject document = QJsonDocument::fromJson(saved.readAll()).object();
        QJsonObject pause = document.value(QStringLiteral("net_reg_pause")).toObject();
        pause.insert(QStringLiteral("time"), QString());
        document.insert(QStringLiteral("net_reg_pause"), pause);
        const QString emptied = folder.filePath(QStringLiteral("emptied.json"));
        QFile out(emptied);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(document).toJson());
        out.close();
        QVERIFY(openConfigFile(rig.config, emptied));
        QVERIFY(write());
        QCOMPARE(rig.tracker->respond(QStringLiteral("REGPAUSE")), QStringLiteral("REGPAUSE=60"));
    }

    // A CAN speed the list lacks stays drawn as held once the read is over,
    // the whole value in its tool tip.
    void canSpeedTheListLacksStaysMarked()
    {
        QVERIFY(readWith({"CANMODE => CANMODE=3,33333,1"}));
        QComboBox *speed = ui()->canSpeedComboBox;
        QVERIFY2(speed->styleSheet().contains(QLatin1String("dashed")), qPrintable(speed->styleSheet()));
        QCOMPARE(speed->toolTip(), QStringLiteral("33333"));
    }

    // The output boxes switch the output at once and are no edit of the
    // configuration: nothing to write, a read asks nothing.
    void outputBoxesAreLiveControls()
    {
        PromptScript prompts;
        QVERIFY(readWith({}));
        QCheckBox *output = ui()->output0CheckBox;
        QVERIFY(!output->isChecked());
        const int before = rig.tracker->received.size();
        UserInput::click(output);
        QVERIFY(QTest::qWaitFor([&] { return rig.tracker->received.mid(before).contains(QStringLiteral("OUTPUT0 1")); },
                                10000));
        QVERIFY(QTest::qWaitFor([&] { return rig.ready(); }, 10000));
        QVERIFY2(rig.config->changes().isEmpty(), QJsonDocument(rig.config->changes()).toJson());
        QCOMPARE(rig.tracker->respond(QStringLiteral("OUTPUT0")), QStringLiteral("OUTPUT0=1"));

        // A read asks nothing about changes not written, and a write sends nothing.
        const int asked = prompts.asked.size();
        QVERIFY(rig.read());
        for (const Prompt::Request &request : prompts.asked.mid(asked))
            QVERIFY2(!request.text.contains(QStringLiteral("изменения")), qPrintable(request.text));
        QVERIFY(output->isChecked()); // the state the tracker reports
        const int sent = rig.tracker->received.size();
        UserInput::click(ui()->writeConfigButton);
        QVERIFY(!rig.tracker->received.mid(sent).contains(QStringLiteral("RELOAD")));
        QVERIFY(rig.config->changes().isEmpty());
    }
};

QTEST_MAIN(TestTrackerKeeps)
#include "tst_trackerkeeps.moc"
