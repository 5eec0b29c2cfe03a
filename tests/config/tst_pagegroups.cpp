/*
 * Runs the real window form over a ConfigDocument and checks both directions of the traffic
 * between them: what a fill puts into the widgets, and which groups an edit then rebuilds. Before
 * each test the combo lists are restocked and the same base answer is read again, so a test starts
 * from known widgets although window, form and document are shared. Tests then edit widgets or
 * read a variant of that answer, and look at two views of the document: the working copy, which
 * holds whole groups, and the changed set, which a group leaves once it equals the read copy
 * again.
 */
#include "config/configform.h"
#include "config/hooks_pages.h"
#include "form/mainwindowform.h"
#include "userinput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMainWindow>
#include <QSlider>
#include <QTimeEdit>
#include <QtTest>

namespace {

// Text that does not parse gives an empty object and no error, so a typo in a literal shows up
// only as a failed comparison or an absent group.
QJsonObject json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// The base answer that init() reads before each test. Several values are picked for the conversion
// they exercise: 5415 seconds is 1:30:15, home_net 5 is binary 101, and gnss_mode 1 has to be
// matched with a list entry written "01". A changed value here moves the expectations of several
// tests.
const char *kRead = R"({
    "quality_track": {"speed_min": "5", "angle": "10", "distance": "500", "speed_change": "10",
                      "min_diastance_between_points": "20", "threshold_speed": "30", "additional_points": "1"},
    "pstatic": {"param": "1"},
    "in_static": {"param": "0", "log_level": "5"},
    "gnss_mode": {"param": "1"},
    "gnss_replace": {"mode": "A", "lat": "55.7", "lon": "37.6"},
    "ntp_mode": {"enable": "1", "ntp_serv_0": "pool.ntp.org", "ntp_serv_1": "", "ntp_serv_2": "", "ntp_serv_3": "",
                 "ntp_serv_mask": "1"},
    "sim_mode": {"mode": "1", "switch_time": "5415"},
    "roaming_sim0": {"param": "0"},
    "roaming_sim1": {"param": "1"},
    "net_reg_pause": {"time": "300"},
    "protocol": {"main": "P1", "alt": "", "third": ""},
    "sim0_perm": {"home_net": "5", "roaming_net": "0"},
    "lbs_upload": {"param": "2"},
    "odometr": {"param": "2"},
    "white_list": {"enabled": "1", "number_1": "+79001112233"},
    "rings_param": {"auto_answer": "0", "ring_melody": "1", "ring_vol": "30"}
})";

// Catalogue answers: the operation count field is not offered.
QStringList noElements(const QString &)
{
    return {};
}

} // namespace

// The navigation, SIM, server and voice groups on the real form: what their
// hooks add to the fill and to the rebuild of a group.
class TestPageGroups : public QObject
{
    Q_OBJECT

    QMainWindow window;
    // Members are destroyed in reverse order, so the form, which is built on the window and the
    // document, goes before both. Keep it declared after them.
    MainWindowForm ui;
    ConfigDocument document;
    std::unique_ptr<ConfigForm> form;

    // Returns null for a name or type that does not match, and the callers dereference the result
    // at once, so a misspelt name ends in a crash and not in a failed check.
    template<typename T = QWidget>
    T *w(const char *name) { return window.findChild<T *>(name); }

    // A group that is not in the changed set comes back as an empty object. A check that a field
    // is missing therefore also passes when the whole group is missing; pair it with a check on a
    // field that must be there.
    QJsonObject changedGroup(const char *group) const { return document.changed().value(group).toObject(); }
    QJsonObject workingGroup(const char *group) const { return document.working().value(group).toObject(); }

    // Text and data of an entry are the same string, so a test can compare either. Adding the
    // first entry to the emptied box makes it current, hence index 0 is selected until a fill
    // chooses another.
    void setItems(const char *box, const QStringList &data)
    {
        auto *combo = w<QComboBox>(box);
        combo->clear();
        for (const QString &d : data)
            combo->addItem(d, d);
    }

    void read(const QJsonObject &values)
    {
        // The old widget state and document go first, then the new read copy is taken over, and
        // the fill comes last because it takes its values from that copy.
        form->reset();
        document.clear();
        *document.readCopyObject() = values;
        document.takeOverRead();
        form->fill(document.readCopy());
    }

private slots:
    // Runs once for the whole class. The widgets must exist before the form and the hooks are
    // given the window.
    void initTestCase()
    {
        ui.buildForm(&window);
        form = std::make_unique<ConfigForm>(&window, document);
        PageHooks::install(*form, &window, noElements);
    }

    // Qt Test calls this before each test function and again before each data row. The lists are
    // stocked ahead of read(), because the fill can only select entries that already exist.
    void init()
    {
        setItems("gnssModeComboBox", {"01", "2"});
        setItems("mainServProtoComboBox", {"P1", "P2"});
        setItems("altServProtoComboBox", {"P1", "P2"});
        setItems("thirdServProtoComboBox", {"P1", "P2"});
        w<QCheckBox>("pointsForMinSpeedCheckBox")->setEnabled(false);
        w("accOperationCountLineEdit")->setEnabled(false); // as the label reset leaves it
        read(json(kRead));
    }

    // The disabled box keeps additional_points out of the rebuilt group. Checking speed_min as
    // well proves that the group was rebuilt and is not simply absent. Once the box is enabled,
    // the next edit brings the field back as "1".
    void stopFixationCountsOnlyWhileOffered()
    {
        w<QLineEdit>("speedMin_line")->setText("6");
        QVERIFY(!changedGroup("quality_track").contains("additional_points"));
        QCOMPARE(changedGroup("quality_track").value("speed_min").toString(), QStringLiteral("6"));

        w<QCheckBox>("pointsForMinSpeedCheckBox")->setEnabled(true);
        w<QLineEdit>("speedMin_line")->setText("7");
        QCOMPARE(changedGroup("quality_track").value("additional_points").toString(), QStringLiteral("1"));
    }

    void accelerometerFixation()
    {
        // The checks use isHidden(), which reports the widget's own hide flag. Nothing in this
        // class shows the window, and isVisible() would be false for a widget in a window that is
        // not shown.
        QVERIFY(!w("pstatic_checkBox")->isHidden());
        QVERIFY(w("accSens_line")->isEnabled());
        QVERIFY(!w("accOperationCountLineEdit")->isEnabled()); // the catalogue does not offer it
        w<QCheckBox>("pstatic_checkBox")->setChecked(false);
        QVERIFY(!w("accSens_line")->isEnabled());
        QCOMPARE(changedGroup("pstatic"), json(R"({"param": "0"})"));

        QJsonObject unsupported = json(kRead);
        // The param carries a text in place of 0 or 1, and the fill answers by hiding the box.
        unsupported["pstatic"] = json(R"({"param": "Not supported."})");
        read(unsupported);
        QVERIFY(w("pstatic_checkBox")->isHidden());
        // A later tracker that has it shows the box again.
        read(json(kRead));
        QVERIFY(!w("pstatic_checkBox")->isHidden());
    }

    // Values no entry carries, and entries written otherwise than the value:
    // while the box shows what the fill chose, the value read is kept.
    void comboValuesNoEntryCarries()
    {
        auto *gnssMode = w<QComboBox>("gnssModeComboBox");
        QCOMPARE(gnssMode->currentIndex(), 0); // "01" found by number
        // Rebuilds without any edit first. The current entry has the data "01", yet the group must
        // stay "1" as read, or a rebuild alone would look like a change.
        form->changeConfig(137);
        QVERIFY(!document.changed().contains("gnss_mode"));
        QCOMPARE(workingGroup("gnss_mode"), json(R"({"param": "1"})"));
        gnssMode->setCurrentIndex(1);
        QCOMPARE(changedGroup("gnss_mode"), json(R"({"param": "2"})"));
        // Going back to the first entry restores the "1" that was read, not the entry's own "01",
        // so the group drops out of the changed set.
        gnssMode->setCurrentIndex(0);
        QVERIFY(!document.changed().contains("gnss_mode"));

        form->changeConfig(14);
        QCOMPARE(workingGroup("in_static").value("log_level").toString(), QStringLiteral("5"));
        QVERIFY(!document.changed().contains("in_static"));
    }

    // A roaming box keeps its state on a value other than 0 and 1; a
    // switching mode that is no number selects the mode 0; neither is
    // written back as the box or the list shows it.
    void roamingAndSwitchingModeFills()
    {
        setItems("simModeBox", {"0", "1", "3"});
        auto *roaming = w<QCheckBox>("roamingSim0Check");
        auto *mode = w<QComboBox>("simModeBox");
        roaming->setChecked(true);
        // The same odd value is tried from both states: three of them on a ticked box, and "x"
        // again after "0" has unticked it. Trying one state alone could not tell "kept" from "set
        // to a default".
        for (const char *value : {"2", "x", ""}) {
            form->fill({{"roaming_sim0", QJsonObject{{"param", value}}}});
            QVERIFY2(roaming->isChecked(), value);
        }
        form->fill({{"roaming_sim0", json(R"({"param": "0"})")}});
        QVERIFY(!roaming->isChecked());
        form->fill({{"roaming_sim0", json(R"({"param": "x"})")}});
        QVERIFY(!roaming->isChecked());

        QJsonObject values = json(kRead);
        values["sim_mode"] = json(R"({"mode": "abc", "switch_time": "5415"})");
        values["roaming_sim0"] = json(R"({"param": "x"})");
        read(values);
        QCOMPARE(mode->currentIndex(), 0);
        form->changeConfig(11);
        form->changeConfig(17);
        QVERIFY(document.changed().isEmpty());
        QCOMPARE(workingGroup("sim_mode").value("mode").toString(), QStringLiteral("abc"));
        QCOMPARE(workingGroup("roaming_sim0").value("param").toString(), QStringLiteral("x"));
        // A real choice by the user does replace the "abc" that was read: index 2 carries "3".
        mode->setCurrentIndex(2);
        QCOMPARE(changedGroup("sim_mode").value("mode").toString(), QStringLiteral("3"));

        // "77" is a number, but the list holds only 0, 1 and 3, so nothing is selected. This
        // differs from "abc" above, which falls back to index 0.
        values["sim_mode"] = json(R"({"mode": "77", "switch_time": "5415"})");
        read(values);
        QCOMPARE(mode->currentIndex(), -1);
    }

    // An edit rebuilds its group from the widgets. ntp_serv_mask was read as "1" but has no
    // widget, so it is gone from the working copy after the first edit; lat and lon leave
    // gnss_replace in the same way once mode B is chosen.
    void fieldsNoWidgetShowsAreNotRebuilt()
    {
        w<QLineEdit>("ntpServ1LineEdit")->setText("time.x");
        QVERIFY(!workingGroup("ntp_mode").contains("ntp_serv_mask"));
        QCOMPARE(workingGroup("ntp_mode").value("ntp_serv_1").toString(), QStringLiteral("time.x"));

        w<QComboBox>("altGnssStrategyComboBox")->addItem("B", "B");
        w<QComboBox>("altGnssStrategyComboBox")->setCurrentIndex(w<QComboBox>("altGnssStrategyComboBox")->count() - 1);
        QCOMPARE(workingGroup("gnss_replace"), json(R"({"mode": "B"})"));
    }

    void switchInterval_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QTime>("shown");
        // 5415 = 1 × 3600 + 30 × 60 + 15. In the next row 90000 - 86400 = 3600, which a time of
        // day can only show as 1:00:00.
        QTest::newRow("hours, minutes, seconds") << "5415" << QTime(1, 30, 15);
        QTest::newRow("past a day wraps") << "90000" << QTime(1, 0, 0);
    }

    void switchInterval()
    {
        QFETCH(QString, stored);
        QFETCH(QTime, shown);
        QJsonObject values = json(kRead);
        values["sim_mode"] = json(QStringLiteral(R"({"mode": "1", "switch_time": "%1"})").arg(stored));
        read(values);
        QCOMPARE(w<QTimeEdit>("switchTimeEdit")->time(), shown);
    }

    // Five minutes are raised to ten in the editor itself, and the group gets the same value in
    // seconds, 10 × 60 = 600. A time above the limit passes unaltered.
    void switchIntervalNeverBelowTenMinutes()
    {
        w<QTimeEdit>("switchTimeEdit")->setTime(QTime(0, 5, 0));
        QCOMPARE(w<QTimeEdit>("switchTimeEdit")->time(), QTime(0, 10, 0));
        QCOMPARE(workingGroup("sim_mode").value("switch_time").toString(), QStringLiteral("600"));
        w<QTimeEdit>("switchTimeEdit")->setTime(QTime(1, 30, 15));
        QCOMPARE(workingGroup("sim_mode").value("switch_time").toString(), QStringLiteral("5415"));
    }

    void roamingGroupsChangeApart()
    {
        w<QCheckBox>("roamingSim0Check")->setChecked(true);
        QCOMPARE(changedGroup("roaming_sim0"), json(R"({"param": "1"})"));
        QVERIFY(!document.changed().contains("roaming_sim1"));
    }

    // The accepted range is 60 to 86400 seconds. Typing 120 passes through "1" and "12", both
    // below the minimum, so a correction on each key would spoil the entry. 99999 is cut to 86400,
    // and an emptied field becomes 60 when finishEditing() runs.
    void registrationPauseCorrectedOnceLeft()
    {
        auto *line = w<QLineEdit>("netRegPauseLineEdit");
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("120"));
        QCOMPARE(line->text(), QStringLiteral("120")); // typing is never corrected halfway
        UserInput::retype(line, QStringLiteral("99999"));
        QCOMPARE(line->text(), QStringLiteral("86400"));
        QCOMPARE(workingGroup("net_reg_pause").value("time").toString(), QStringLiteral("86400"));
        // A write corrects whatever field still has the focus.
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        form->finishEditing();
        QCOMPARE(workingGroup("net_reg_pause").value("time").toString(), QStringLiteral("60"));
    }

    // The pause the tracker holds is written as it holds it unless the user
    // types another: a write (or leaving the field) without typing changes nothing.
    void registrationPauseHeldIsLeftAlone_data()
    {
        QTest::addColumn<QString>("held");
        // 59 and 86401 lie just outside the limits of 60 and 86400, "abc" is no number and "" is
        // an empty field. Typed by a user these would be corrected; read from the tracker they
        // must survive.
        for (const char *held : {"0", "59", "86401", "abc", ""})
            QTest::newRow(held) << QString::fromLatin1(held);
    }

    void registrationPauseHeldIsLeftAlone()
    {
        QFETCH(QString, held);
        QJsonObject values = json(kRead);
        values.insert("net_reg_pause", QJsonObject{{"time", held}});
        read(values);
        auto *line = w<QLineEdit>("netRegPauseLineEdit");
        UserInput::leave(line);
        form->finishEditing();
        QCOMPARE(line->text(), held);
        QVERIFY(!document.changed().contains("net_reg_pause"));
    }

    // With no net_reg_pause group in the answer, finishEditing() must not turn the empty field
    // into the minimum of 60 and so create a group the tracker never reported.
    void registrationPauseOfATrackerWithoutItStaysAlone()
    {
        QJsonObject values = json(kRead);
        values.remove("net_reg_pause");
        read(values);
        form->finishEditing();
        QVERIFY(w<QLineEdit>("netRegPauseLineEdit")->text().isEmpty());
        QVERIFY(!document.changed().contains("net_reg_pause"));
    }

    // The two other boxes are disabled and display the main protocol, although their own values
    // were read as empty. The group still carries them as "", so returning the main box to P1
    // makes it equal to the read copy again.
    void otherProtocolsFollowTheMainOne()
    {
        auto *main = w<QComboBox>("mainServProtoComboBox");
        auto *alt = w<QComboBox>("altServProtoComboBox");
        auto *third = w<QComboBox>("thirdServProtoComboBox");
        QVERIFY(!alt->isEnabled());
        QVERIFY(!third->isEnabled());
        QCOMPARE(alt->currentData().toString(), QStringLiteral("P1"));

        main->setCurrentIndex(1);
        QCOMPARE(third->currentData().toString(), QStringLiteral("P2"));
        QCOMPARE(changedGroup("protocol"), json(R"({"main": "P2", "alt": "", "third": ""})"));
        main->setCurrentIndex(0);
        QVERIFY(!document.changed().contains("protocol"));
    }

    // Named as the server boxes: the alternative server is data 1, the third data 2.
    void fileRecipientsFollowTheServers()
    {
        QJsonObject values = json(kRead);
        values["server_params"] = json(R"({"ip": "gps.a", "port": "1", "dn": "", "dn_port": "",
                                           "third_ip": "gps.c", "third_port": "3"})");
        read(values);
        // Joins text and data of each entry as "text=data", so one comparison covers wording,
        // data, order and number of entries.
        const auto items = [this](const char *name) {
            QStringList shown;
            auto *box = w<QComboBox>(name);
            for (int i = 0; i < box->count(); ++i)
                shown << box->itemText(i) + "=" + box->itemData(i).toString();
            return shown;
        };
        QCOMPARE(items("dddServerComboBox"), QStringList({"Основной=0", "Дополнительный=2"}));
        QCOMPARE(items("camServerComboBox"),
                 QStringList({"Память терминала=-1", "Основной сервер=0", "Дополнительный сервер=2"}));
        // A later edit leaves the lists as the document gave them.
        w<QLineEdit>("url_line")->setText("gps.b");
        QCOMPARE(items("dddServerComboBox").size(), 2);
        // Now dn is filled and the third address is left out, so entry 1 takes the place of entry
        // 2.
        values["server_params"] = json(R"({"ip": "gps.a", "port": "1", "dn": "gps.b", "dn_port": "2"})");
        read(values);
        QCOMPARE(items("dddServerComboBox"), QStringList({"Основной=0", "Альтернативный=1"}));
    }

    // home_net 5 is 4 + 1: bit 0 belongs to the main box, bit 1 to the alternative and bit 2 to
    // the third. Unticking the main box removes the 1 and leaves "4".
    void permissionBitsAndKeptBoxes()
    {
        QVERIFY(w<QCheckBox>("mainSim0HomePermCheckBox")->isChecked());
        QVERIFY(!w<QCheckBox>("altSim0HomePermCheckBox")->isChecked());
        QVERIFY(w<QCheckBox>("thirdSim0HomePermCheckBox")->isChecked());
        w<QCheckBox>("mainSim0HomePermCheckBox")->setChecked(false);
        QCOMPARE(changedGroup("sim0_perm").value("home_net").toString(), QStringLiteral("4"));

        // "2": the LBS box keeps what it showed, the odometer box unchecks.
        w<QCheckBox>("lbsCheckBox")->setChecked(true);
        w<QCheckBox>("odometrCheckBox")->setChecked(true);
        form->fill(json(kRead));
        QVERIFY(w<QCheckBox>("lbsCheckBox")->isChecked());
        QVERIFY(!w<QCheckBox>("odometrCheckBox")->isChecked());
    }

    void managementPhones()
    {
        QJsonObject values = json(kRead);
        values["phones"] = json(R"({"number_0": "+7900", "number_1": "", "number_2": "", "number_3": "",
                                    "number_4": "+7904", "number_5": "+7905"})");
        read(values);
        QCOMPARE(w<QLineEdit>("managementTelList0LineEdit")->text(), QStringLiteral("+7900"));
        QCOMPARE(w<QLineEdit>("managementTelList4LineEdit")->text(), QStringLiteral("+7904"));
        // The sixth number has no field: the next rebuild drops it.
        w<QLineEdit>("managementTelList1LineEdit")->setText("+7901");
        QVERIFY(!workingGroup("phones").contains("number_5"));
        QCOMPARE(workingGroup("phones").size(), 5);
    }

    void voiceGroups()
    {
        QVERIFY(!w<QCheckBox>("enableWhiteList")->isChecked()); // "1": only the listed numbers
        QCOMPARE(w<QLineEdit>("whiteTelList0LineEdit")->text(), QStringLiteral("+79001112233"));
        // The read volume is 30 but the slider shows 40. The changed set must stay free of
        // rings_param, so the rounded position is not taken for an edit.
        QCOMPARE(w<QSlider>("ringVolumeSlider")->value(), 40);
        QVERIFY(!document.changed().contains("rings_param"));

        // A file opened while tracking: its volume differs from the read copy
        // and is kept as the file has it, though the slider can only show 40.
        QJsonObject file = json(kRead);
        file["rings_param"] = json(R"({"auto_answer": "0", "ring_melody": "1", "ring_vol": "20"})");
        // Moves the slider off 40 first, so that finding it at 40 afterwards shows the fill has
        // set it.
        w<QSlider>("ringVolumeSlider")->setValue(70);
        form->fill(file);
        QCOMPARE(w<QSlider>("ringVolumeSlider")->value(), 40);
        QCOMPARE(changedGroup("rings_param").value("ring_vol").toString(), QStringLiteral("20"));
    }
};

// The macro creates the application object before the test object, which the QMainWindow member
// needs. The moc include below is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestPageGroups)
#include "tst_pagegroups.moc"
