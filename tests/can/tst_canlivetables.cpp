// The CAN interfaces, the filter table and the pusher table on the window:
// their live settings against a simulated tracker, the rules of the cells,
// and the vehicle CAN profiles that hold both tables.
#include "canwindowrig.h"
#include "fileopen.h"
#include "promptscript.h"
#include "testenvironment.h"
#include "userinput.h"

#include "can/caninterfacescontroller.h"
#include "can/canfiltercontroller.h"
#include "can/canpushercontroller.h"
#include "can/canscancontroller.h"
#include "services/caninterfaceedits.h"
#include "commands/setcommandbuilder.h"
#include "config/configcontroller.h"
#include "core/clock.h"
#include "form/mainwindowform.h"
#include "shell/formstyles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

using S = CanCurrentState;

const CanWindowRig::Groups trackerConfig = {
    {"can", {{"can_mode", "0"}, {"can_speed", "500000"}, {"can_activ", "0"}}},
    {"can1", {{"can1_mode", "0"}, {"can1_speed", "500000"}, {"can1_activ", "0"}}},
    {"canFilterMask", {{"enabled", "1"}, {"mask", "0x00000001"}}},
    {"canFilterParams_0", {{"id", "0x100"}, {"offset", "0"}, {"size", "8"}, {"type", "0"}, {"formula", "X"}, {"description", "rpm"}}},
    {"can_pusher_0", {{"period", "1000"}, {"id", "0x10"}, {"ext", "0"}, {"rtr", "0"}, {"lenght", "1"}, {"data", "0x01,"}}},
};

void selectNumber(QComboBox *box, int number)
{
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i).toString() == QString::number(number)) {
            box->setCurrentIndex(i);
            return;
        }
    }
    QFAIL("no such entry");
}

QLineEdit *cell(CanWindowRig &rig, const QString &name)
{
    auto *edit = rig.child<QLineEdit>(name);
    if (!edit)
        qWarning() << "no cell" << name;
    return edit;
}

// Types a filter row as the user does: text cells, then leaving offset and length.
void typeFilter(CanWindowRig &rig, int row, const QString &id, const QString &offset, const QString &size, int type,
                const QString &formula = QString(), const QString &description = QString())
{
    cell(rig, QStringLiteral("id%1").arg(row))->setText(id);
    UserInput::retype(cell(rig, QStringLiteral("offset%1").arg(row)), offset);
    UserInput::retype(cell(rig, QStringLiteral("size%1").arg(row)), size);
    selectNumber(rig.child<QComboBox>(QStringLiteral("canFilterType%1").arg(row)), type);
    cell(rig, QStringLiteral("formula%1").arg(row))->setText(formula);
    cell(rig, QStringLiteral("descript%1").arg(row))->setText(description);
}

QString runJq(const QString &filter, const QString &path)
{
    QProcess jq;
    jq.start(QStringLiteral("jq"), {QStringLiteral("-c"), filter, path});
    jq.waitForFinished();
    return QString::fromUtf8(jq.readAllStandardOutput()).trimmed();
}

QStringList interfaceLog;
QtMessageHandler previousHandler = nullptr;

void collectInterfaceLog(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("Set CAN0 state")) || message.startsWith(QLatin1String("Set CAN1 state")))
        interfaceLog.append(message);
    previousHandler(type, context, message);
}

} // namespace

// Which interface editors are usable on the page now.
static QStringList usableEditors(CanWindowRig &rig)
{
    MainWindowForm *ui = rig.window.form();
    QStringList usable;
    for (QWidget *editor : std::initializer_list<QWidget *>{
             ui->canModeComboBox, ui->canSpeedComboBox, ui->canActivCheckBox, ui->getCanSpeedPushButton,
             ui->can1ModeComboBox, ui->can1SpeedComboBox, ui->can1ActivCheckBox, ui->getCan1SpeedPushButton,
             ui->rsToUsbButton}) {
        if (editor->isEnabled())
            usable << editor->objectName();
    }
    return usable;
}

class TestCanLiveTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void cleanup() { Clock::setScale(1); }

    // ---- Interfaces ----

    // Apply on CAN0: one line, and the answer must echo layer 1 and the
    // values the page shows. Whatever the answer, the page is given back:
    // no running progress bar, the interface editors enabled.
    void interfaceApply_data()
    {
        QTest::addColumn<QString>("answer"); // "echo": the tracker's own, empty: silence
        QTest::addColumn<int>("state");
        QTest::newRow("echo") << "echo" << int(S::SETCURRENT);
        QTest::newRow("layer 0") << "CANMODE=L:0,1,250000,0" << int(S::SETCURRENT_E);
        QTest::newRow("another speed") << "CANMODE=L:1,1,500000,0" << int(S::SETCURRENT_E);
        QTest::newRow("four digits") << "CANMODE=L:1,1,2500,0" << int(S::SETCURRENT_E);
        QTest::newRow("CANMODE0") << "CANMODE0=L:1,1,250000,0" << int(S::SETCURRENT);
        QTest::newRow("silence") << QString() << int(S::SETCURRENT_E);
    }

    void interfaceApply()
    {
        QFETCH(QString, answer);
        QFETCH(int, state);
        Clock::setScale(0.01);
        CanWindowRig rig;
        const QString line = QStringLiteral("CANMODE L:1,1,250000,0,");
        if (answer != QLatin1String("echo"))
            rig.tracker.setAnswer(line, answer);
        rig.read(trackerConfig);
        MainWindowForm *ui = rig.window.form();
        auto *interfaces = rig.window.controller<CanInterfacesController>();
        selectNumber(ui->canModeComboBox, 1);
        ui->canSpeedComboBox->setCurrentText(QStringLiteral("250000"));
        QCOMPARE(interfaces->state(0), S::DISCART_E);
        QVERIFY(ui->acceptCan0ParamsPushButton->isEnabled());
        rig.tracker.received.clear();
        const QStringList usable = usableEditors(rig);
        QVERIFY(usable.contains(QStringLiteral("canModeComboBox")));

        UserInput::click(ui->acceptCan0ParamsPushButton);
        QTRY_COMPARE(int(interfaces->state(0)), state);
        QCOMPARE(rig.tracker.received, QStringList{line});
        const bool ok = state == int(S::SETCURRENT);
        QCOMPARE(rig.texts().mid(1), ok ? QStringList() : QStringList{"Ошибка установки текущих параметров"});
        QCOMPARE(interfaces->confirmed(0).baud, ok ? QStringLiteral("250000") : QStringLiteral("500000"));
        QCOMPARE(ui->discartCan0ParamsPushButton->isEnabled(), true);
        QCOMPARE(ui->acceptCan0ParamsPushButton->isEnabled(), !ok);
        QCOMPARE(interfaces->state(1), S::DISCART);
        QCOMPARE(rig.window.state(), DEV_READY);
        // The page is given back: the progress bar stopped, the editors usable.
        QCOMPARE(ui->progressBar->maximum(), 1);
        QCOMPARE(usableEditors(rig), usable);
    }

    // The end of an exchange started from the ready state (a page asking a
    // few values) puts the pages back to what the tracker runs without
    // touching what they show; the end of a read fills them again.
    void exchangeEndKeepsThePage()
    {
        CanWindowRig rig;
        rig.read(trackerConfig);
        MainWindowForm *ui = rig.window.form();
        auto *interfaces = rig.window.controller<CanInterfacesController>();
        selectNumber(ui->canModeComboBox, 1);
        QCOMPARE(interfaces->state(0), S::DISCART_E);

        QVERIFY(rig.window.isDeviceReady());
        rig.window.controller<ConfigController>()->readXmlBuffer({});
        QCOMPARE(interfaces->state(0), S::DISCART);
        QCOMPARE(ui->canModeComboBox->currentData().toString(), QStringLiteral("1"));

        rig.read(trackerConfig);
        QCOMPARE(interfaces->state(0), S::DISCART);
        QCOMPARE(ui->canModeComboBox->currentData().toString(), QStringLiteral("0"));
    }

    // The page and the configuration share one edit state per interface:
    // every move is logged once, and a move made by the configuration shows
    // on the page's buttons.
    void interfaceStateIsTheConfigurations()
    {
        CanWindowRig rig;
        interfaceLog.clear();
        previousHandler = qInstallMessageHandler(collectInterfaceLog);
        rig.read(trackerConfig);
        MainWindowForm *ui = rig.window.form();
        auto *interfaces = rig.window.controller<CanInterfacesController>();
        CanInterfaceEdits &edits = rig.window.controller<ConfigController>()->canInterfaces();
        selectNumber(ui->canModeComboBox, 1);
        ui->canSpeedComboBox->setCurrentText(QStringLiteral("250000"));
        UserInput::click(ui->acceptCan0ParamsPushButton);
        QTRY_COMPARE(interfaces->state(0), S::SETCURRENT);
        qInstallMessageHandler(previousHandler);

        const QStringList expected{"Set CAN0 state: DISCART",      "Set CAN1 state: DISCART",
                                   "Set CAN0 state: DISCART_E",    "Set CAN0 state: SETCURRENT_W",
                                   "Set CAN0 state: SETCURRENT"};
        QCOMPARE(interfaceLog, expected);
        QCOMPARE(edits.inEffect(0).baud, QStringLiteral("250000"));

        QVERIFY(!ui->acceptCan0ParamsPushButton->isEnabled());
        edits.handle(0, CanEditState::Event::EditedAway);
        QCOMPARE(interfaces->state(0), S::SETCURRENT_E);
        QVERIFY(ui->acceptCan0ParamsPushButton->isEnabled());
    }

    // The detected speed is selected like an edit (so a speed other than the
    // running one offers apply); a failure, or an answer without its
    // keyword, warns and gives the page back.
    void speedDetection_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("boxes");
        const QStringList failed{"Не удалось определить скорость шины CAN0, проверьте подключение к шине"};
        QTest::newRow("250000") << "CANAUTOBAUD=250000" << "250000" << int(S::DISCART_E) << QStringList{};
        QTest::newRow("running speed") << "CANAUTOBAUD=500000" << "500000" << int(S::DISCART) << QStringList{};
        QTest::newRow("none") << "CANAUTOBAUD=0" << "500000" << int(S::DISCART) << failed;
        QTest::newRow("no keyword") << "OK" << "500000" << int(S::DISCART) << failed;
    }

    void speedDetection()
    {
        QFETCH(QString, answer);
        QFETCH(QString, speed);
        QFETCH(int, state);
        QFETCH(QStringList, boxes);
        CanWindowRig rig;
        rig.tracker.setAnswer(QStringLiteral("CANAUTOBAUD"), answer);
        rig.read(trackerConfig);
        MainWindowForm *ui = rig.window.form();
        // The model has no CAN1: its group stays off after the detection.
        QVERIFY(!ui->can1GroupBox->isEnabled());
        const QStringList usable = usableEditors(rig);
        UserInput::click(ui->getCanSpeedPushButton);
        QTRY_VERIFY(ui->canGroupBox->isEnabled());
        QTRY_COMPARE(rig.window.state(), DEV_READY);
        QCOMPARE(ui->canSpeedComboBox->currentText(), speed);
        QCOMPARE(int(rig.window.controller<CanInterfacesController>()->state(0)), state);
        QCOMPARE(rig.texts(), boxes);
        QVERIFY(ui->rsToUsbButton->isEnabled());
        QCOMPARE(usableEditors(rig), usable);
        QCOMPARE(ui->progressBar->maximum(), 1);
    }

    // ---- Filters ----

    // The cell rules, as the user leaves the cells.
    void filterCellRules_data()
    {
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("shownOffset");
        QTest::addColumn<QString>("shownSize");
        QTest::addColumn<int>("shownType");
        QTest::addColumn<bool>("warned");
        QTest::newRow("clamped") << "69" << "45" << 0 << "63" << "32" << 0 << false;
        for (int type : {2, 3, 6, 7})
            QTest::addRow("type %d not in bytes", type) << "4" << "8" << type << "4" << "8" << 0 << true;
        for (int type : {4, 5})
            QTest::addRow("type %d in bits", type) << "4" << "8" << type << "4" << "8" << type << false;
        QTest::newRow("empty counts as 0") << "" << "" << 2 << "" << "" << 2 << false;
    }

    void filterCellRules()
    {
        QFETCH(QString, offset);
        QFETCH(QString, size);
        QFETCH(int, type);
        CanWindowRig rig;
        rig.read(trackerConfig);
        typeFilter(rig, 4, QStringLiteral("0x7e8"), offset, size, type);
        QTEST(cell(rig, "offset4")->text(), "shownOffset");
        QTEST(cell(rig, "size4")->text(), "shownSize");
        QTEST(rig.child<QComboBox>("canFilterType4")->currentData().toString().toInt(), "shownType");
        QFETCH(bool, warned);
        QCOMPARE(rig.texts(), warned ? QStringList{"Для использования типа Little endian смещение и размер должны быть "
                                                   "кратны одному байту"}
                                     : QStringList{});
        const QJsonObject stored = rig.window.controller<ConfigController>()->changes().value("canFilterParams_4").toObject();
        QCOMPARE(stored.value("offset").toString(), cell(rig, "offset4")->text());
    }

    // Two edited filters go out in one line; the echo confirms them by
    // value; an edit undone later returns to the applied state.
    void filterApply()
    {
        CanWindowRig rig;
        rig.read(trackerConfig);
        rig.showPage(CAN_FILTER_PAGE);
        auto *filters = rig.window.controller<CanFilterController>();
        typeFilter(rig, 3, QStringLiteral("0x7e8"), QStringLiteral("8"), QStringLiteral("16"), 2,
                   QStringLiteral("X*0.25"), QStringLiteral("rpm"));
        cell(rig, "formula0")->setText(QStringLiteral("X/2"));
        QCOMPARE(filters->state(), S::DISCART_E);
        rig.tracker.received.clear();

        rig.window.shortcut(MainWindow::Shortcut::Accept)->activated();
        QTRY_COMPARE(filters->state(), S::SETCURRENT);
        QCOMPARE(rig.tracker.received,
                 QStringList{"CANFILTER0 L:1,0x100,0,8,0,X/2,rpm,|CANFILTER3 L:1,0x7e8,8,16,2,X*0.25,rpm,"});
        QVERIFY(rig.texts().isEmpty());
        QVERIFY(!filters->rowMarked(3));

        cell(rig, "formula3")->setText(QStringLiteral("X"));
        QCOMPARE(filters->state(), S::SETCURRENT_E);
        cell(rig, "formula3")->setText(QStringLiteral("X*0.25"));
        QCOMPARE(filters->state(), S::SETCURRENT);
        // Against the stored configuration the rows stay changed.
        QVERIFY(rig.window.controller<ConfigController>()->changes().contains("canFilterParams_3"));
    }

    void filterEchoLackingARow()
    {
        CanWindowRig rig;
        rig.tracker.setAnswer(QStringLiteral("CANFILTER3 L:1,0x1,0,8,0,,,"),
                              QStringLiteral("CANFILTER0=L:1,0x00000100,0,8,0,X,rpm"));
        rig.read(trackerConfig);
        auto *filters = rig.window.controller<CanFilterController>();
        typeFilter(rig, 3, QStringLiteral("0x1"), QStringLiteral("0"), QStringLiteral("8"), 0);
        UserInput::click(rig.window.form()->acceptCarFilterPushButton);
        QTRY_COMPARE(filters->state(), S::SETCURRENT_E);
        QVERIFY(filters->rowMarked(3));
        QCOMPARE(rig.texts(), QStringList{"Ошибка записи текущего CAN фильтра"});
    }

    // A value that would change what the line does never goes out.
    void filterRefusesUnsafeValues()
    {
        CanWindowRig rig;
        rig.read(trackerConfig);
        auto *filters = rig.window.controller<CanFilterController>();
        can_flt_t values;
        values.id = QStringLiteral("0x1");
        values.formula = QStringLiteral("1|RELOAD");
        filters->setRow(2, values);
        rig.tracker.received.clear();
        filters->apply();
        QVERIFY(rig.tracker.received.isEmpty());
        QCOMPARE(filters->state(), S::DISCART_E);
        QCOMPARE(rig.prompts.asked.size(), 1);
    }

    void filterValues()
    {
        CanWindowRig rig;
        rig.tracker.setAnswer(QStringLiteral("CAN"), QStringLiteral("CAN F5=12.5 F7=-3"));
        rig.read(trackerConfig);
        rig.link->request(CMD_CAN_READ);
        QTableWidget *table = rig.window.form()->canFilterTableWidget;
        QTRY_COMPARE(table->item(5, 1)->text(), QStringLiteral("12.5"));
        QCOMPARE(table->item(7, 1)->text(), QStringLiteral("-3"));
        for (int row : {0, 4, 6, 8, 31})
            QCOMPARE(table->item(row, 1)->text(), QString());
    }

    // A configuration file's filter rows, transmit mask and pusher rows fill
    // the tables. With the tracker they count in the changed set and the
    // write sends them; with none they are shown, the page takes what is
    // typed, and a save keeps both.
    void fileRowsFillTheTables_data()
    {
        QTest::addColumn<bool>("withTracker");
        QTest::newRow("with the tracker") << true;
        QTest::newRow("with no tracker") << false;
    }

    void fileRowsFillTheTables()
    {
        QFETCH(bool, withTracker);
        CanWindowRig rig;
        ConfigController *config = rig.window.controller<ConfigController>();
        if (withTracker) {
            // A whole read, so that the writer knows what the firmware takes.
            QVERIFY(rig.tracker.loadFixture(QStringLiteral(TEST_FIXTURES_DIR "/can/orvik704.txt")));
            rig.tracker.setAnswer(QStringLiteral("CANFILTERS"), QStringLiteral("CANFILTERS=0x00000100,0,8,0,X,rpm"));
            rig.tracker.setAnswer(QStringLiteral("SETCAN"), QStringLiteral("SETCAN=1,0x00000001"));
            rig.tracker.setAnswer(QStringLiteral("CANPUSH"), QStringLiteral("CANPUSH=1000,0x10,0,0,1,0x01,"));
            config->readConfig();
            QTRY_VERIFY_WITH_TIMEOUT(rig.window.state() == DEV_READY && rig.window.isDeviceReady(), 30000);
            QCOMPARE(cell(rig, "id0")->text(), QStringLiteral("0x00000100"));
        }
        QTemporaryDir dir;
        const QJsonObject file{
            {"OrvikConfiguration", "3.9.6"},
            {"fw_ver", QJsonObject{{"param", "3.2.5"}}},
            {"dev_info", QJsonObject{{"device", "Orvik704"}, {"dev_id_by_name", "704"}, {"opt", "CAN CAN1"}}},
            {"canFilterParams_0", QJsonObject{{"id", "0x200"}, {"offset", "8"}, {"size", "16"}, {"type", "0"},
                                              {"formula", "X*2"}, {"description", "speed"}}},
            {"canFilterMask", QJsonObject{{"enabled", "1"}, {"mask", "0x00000003"}}},
            {"can_pusher_1", QJsonObject{{"period", "500"}, {"id", "0x18"}, {"ext", "1"}, {"rtr", "0"},
                                         {"lenght", "2"}, {"data", "0x0A,0x0B,"}}},
        };
        const QString path = dir.filePath(QStringLiteral("can.json"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(file).toJson()) > 0);
        out.close();
        QVERIFY(openConfigFile(config, path));
        QCOMPARE(rig.texts(), QStringList());

        auto *filters = rig.window.controller<CanFilterController>();
        auto *pushers = rig.window.controller<CanPusherController>();
        QCOMPARE(cell(rig, "id0")->text(), QStringLiteral("0x200"));
        QCOMPARE(cell(rig, "offset0")->text(), QStringLiteral("8"));
        QCOMPARE(cell(rig, "descript0")->text(), QStringLiteral("speed"));
        QCOMPARE(filters->row(0).type, QStringLiteral("0"));
        QVERIFY(rig.child<QCheckBox>("transmit0")->isChecked());
        QVERIFY(rig.child<QCheckBox>("transmit1")->isChecked());
        QVERIFY(!rig.child<QCheckBox>("transmit2")->isChecked());
        QCOMPARE(cell(rig, "canPusherPeriod1")->text(), QStringLiteral("500"));
        QCOMPARE(pushers->row(1).ext, QStringLiteral("1"));
        QCOMPARE(cell(rig, "canPusherData_1_byte_1")->text(), QStringLiteral("0x0B"));
        QVERIFY(rig.window.form()->canFilterTableWidget->isEnabled());
        QVERIFY(rig.window.form()->canPusherTableWidget->isEnabled());

        if (withTracker) {
            // What differs from the tracker is marked, counted and may be applied live.
            const QStringList groups{"canFilterMask", "canFilterParams_0", "can_pusher_1"};
            for (const QString &group : groups)
                QVERIFY2(config->changes().contains(group), qPrintable(group));
            QCOMPARE(cell(rig, "id0")->styleSheet(), QLatin1String(FormStyles::cellChanged));
            QCOMPARE(filters->state(), S::DISCART_E);
            QCOMPARE(pushers->state(), S::DISCART_E);
            rig.tracker.received.clear();
            QVERIFY(config->writeConfig());
            QTRY_VERIFY(rig.tracker.received.contains(QStringLiteral("RELOAD")));
            const QStringList sent = rig.tracker.received;
            QVERIFY2(sent.contains(QStringLiteral("CANFILTER0 0x200,8,16,0,X*2,speed,")), qPrintable(sent.join('\n')));
            QVERIFY2(sent.contains(QStringLiteral("SETCAN 1,0x00000003")), qPrintable(sent.join('\n')));
            QVERIFY2(sent.contains(QStringLiteral("CANPUSH1 500,0x18,1,0,2,0x0A,0x0B,")), qPrintable(sent.join('\n')));
            return;
        }

        // No tracker: the file is the working copy, nothing runs to apply to.
        QVERIFY(!config->hasChanges());
        QCOMPARE(config->workingCopy().value("canFilterParams_0").toObject().value("id").toString(),
                 QStringLiteral("0x200"));
        QCOMPARE(filters->state(), S::DISCART);
        typeFilter(rig, 2, QStringLiteral("0x7E8"), QStringLiteral("0"), QStringLiteral("8"), 0);
        cell(rig, "canPusherPeriod4")->setText(QStringLiteral("250"));
        QCOMPARE(config->workingCopy().value("canFilterParams_2").toObject().value("id").toString(),
                 QStringLiteral("0x7E8"));
        QCOMPARE(config->workingCopy().value("can_pusher_4").toObject().value("period").toString(),
                 QStringLiteral("250"));
        QVERIFY(!rig.window.form()->acceptCarFilterPushButton->isEnabled());
        QVERIFY(!rig.window.form()->acceptCarPusherPushButton->isEnabled());
        const QString saved = dir.filePath(QStringLiteral("saved.json"));
        QVERIFY(config->saveConfFile(saved));
        QCOMPARE(runJq(QStringLiteral("[.canFilterParams_0.id, .canFilterParams_2.id, .canFilterMask.mask, "
                                      ".can_pusher_1.data, .can_pusher_4.period]"),
                       saved),
                 QStringLiteral("[\"0x200\",\"0x7E8\",\"0x00000003\",\"0x0A,0x0B,\",\"250\"]"));
    }

    // ---- Transmit mask ----

    // The transmit mask goes back as the tracker (or a file shown over it)
    // gave it, in whatever spelling, until a transmit box changes; from then
    // on it is written in eight hexadecimal digits. A box changed and changed
    // back is no change.
    void transmitMaskKeptUntilAMarkChanges_data()
    {
        QTest::addColumn<QString>("trackerMask");
        QTest::addColumn<QString>("fileMask"); // null: no file opened
        QTest::addColumn<QStringList>("edits"); // "switch", or the number of a transmit box
        QTest::addColumn<QString>("written");   // the SETCAN line of the write; empty: nothing to write

        const QString noFile;
        QTest::newRow("empty") << "" << noFile << QStringList() << "";
        QTest::newRow("empty, switch") << "" << noFile << QStringList{"switch"} << "SETCAN 0,";
        QTest::newRow("empty, box") << "" << noFile << QStringList{"3"} << "SETCAN 1,0x00000008";
        QTest::newRow("no 0x") << "77" << noFile << QStringList() << "";
        QTest::newRow("no 0x, switch") << "77" << noFile << QStringList{"switch"} << "SETCAN 0,77";
        QTest::newRow("no 0x, box") << "77" << noFile << QStringList{"0"} << "SETCAN 1,0x00000076";
        QTest::newRow("no 0x, box and back") << "77" << noFile << QStringList{"3", "3"} << "";
        QTest::newRow("no 0x, box and back, switch") << "77" << noFile << QStringList{"3", "3", "switch"}
                                                     << "SETCAN 0,77";
        QTest::newRow("text, switch") << "abc" << noFile << QStringList{"switch"} << "SETCAN 0,abc";
        QTest::newRow("text, box") << "abc" << noFile << QStringList{"0"} << "SETCAN 1,0x00000abd";
        QTest::newRow("eight digits, switch") << "0x00000001" << noFile << QStringList{"switch"}
                                              << "SETCAN 0,0x00000001";
        QTest::newRow("eight digits, box") << "0x00000001" << noFile << QStringList{"31"} << "SETCAN 1,0x80000001";

        QTest::newRow("file, same bits") << "0x00000001" << "0x1" << QStringList() << "";
        QTest::newRow("file, same bits, switch") << "0x00000001" << "0x1" << QStringList{"switch"} << "SETCAN 0,0x1";
        QTest::newRow("file, other bits") << "0x00000001" << "3" << QStringList() << "SETCAN 1,3";
        QTest::newRow("file, other bits, box") << "0x00000001" << "3" << QStringList{"5"} << "SETCAN 1,0x00000023";
        QTest::newRow("file, empty") << "0x00000001" << "" << QStringList() << "SETCAN 1,";
        QTest::newRow("file, empty, box") << "0x00000001" << "" << QStringList{"1"} << "SETCAN 1,0x00000002";
        QTest::newRow("file, empty, back to the tracker's") << "0x00000001" << "" << QStringList{"0"} << "";
    }

    void transmitMaskKeptUntilAMarkChanges()
    {
        QFETCH(QString, trackerMask);
        QFETCH(QString, fileMask);
        QFETCH(QStringList, edits);
        QFETCH(QString, written);

        CanWindowRig rig;
        ConfigController *config = rig.window.controller<ConfigController>();
        CanWindowRig::Groups tracker = trackerConfig;
        tracker["canFilterMask"]["mask"] = trackerMask;
        tracker["dev_info"] = {{"device", "Orvik704"}};
        rig.read(tracker);
        rig.window.setDeviceReady(true);
        QCOMPARE(config->changes(), QJsonObject());

        QTemporaryDir dir;
        if (!fileMask.isNull()) {
            const QJsonObject file{
                {"OrvikConfiguration", "3.9.6"},
                {"dev_info", QJsonObject{{"device", "Orvik704"}}},
                {"canFilterMask", QJsonObject{{"enabled", "1"}, {"mask", fileMask}}},
            };
            const QString path = dir.filePath(QStringLiteral("mask.json"));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(QJsonDocument(file).toJson()) > 0);
            out.close();
            QVERIFY(openConfigFile(config, path));
            QCOMPARE(rig.texts(), QStringList());
        }
        for (const QString &edit : qAsConst(edits)) {
            const QString box = edit == QLatin1String("switch") ? QStringLiteral("enableSendCanParamsCheckBox")
                                                                : QStringLiteral("transmit") + edit;
            UserInput::click(rig.child<QCheckBox>(box));
        }

        // The group alone is what the write would send.
        QStringList groups = config->changes().keys();
        QCOMPARE(groups, written.isEmpty() ? QStringList() : QStringList{"canFilterMask"});
        if (written.isEmpty())
            return;
        const SetCommand command =
            buildSetCommand(QStringLiteral("canFilterMask"), config->changes().value("canFilterMask").toObject(), {});
        QCOMPARE(command.status, SetCommand::Status::Ready);
        QCOMPARE(command.line, written);
    }

    // A mask kept as the tracker gave it goes over the wire so, and the
    // tracker's echo of it ends the write well.
    void keptMaskIsWritten()
    {
        CanWindowRig rig;
        ConfigController *config = rig.window.controller<ConfigController>();
        QVERIFY(rig.tracker.loadFixture(QStringLiteral(TEST_FIXTURES_DIR "/can/orvik704.txt")));
        rig.tracker.setAnswer(QStringLiteral("SETCAN"), QStringLiteral("SETCAN=1,77"));
        config->readConfig();
        QTRY_VERIFY_WITH_TIMEOUT(rig.window.state() == DEV_READY && rig.window.isDeviceReady(), 30000);
        QVERIFY(rig.child<QCheckBox>("transmit0")->isChecked());
        QVERIFY(!rig.child<QCheckBox>("transmit3")->isChecked());
        QCOMPARE(config->changes(), QJsonObject());

        UserInput::click(rig.window.form()->enableSendCanParamsCheckBox);
        rig.tracker.received.clear();
        QVERIFY(config->writeConfig());
        QTRY_VERIFY(rig.tracker.received.contains(QStringLiteral("RELOAD")));
        QCOMPARE(rig.tracker.received.filter(QStringLiteral("SETCAN")), QStringList{"SETCAN 0,77"});
        // The question before the write and the restart: no echo mismatch, no
        // error. (The restart box comes from the event loop.)
        QTRY_COMPARE(rig.texts().size(), 2);
        QCOMPARE(rig.texts(), (QStringList{"Записать конфигурацию в трекер?", "Терминал перезагружается..."}));
    }

    // ---- Pushers ----

    void pusherApply()
    {
        CanWindowRig rig;
        rig.read(trackerConfig);
        rig.showPage(CAN_PUSHER_PAGE);
        auto *pushers = rig.window.controller<CanPusherController>();
        can_push_t row3;
        row3.period = "100", row3.id = "0x123", row3.ext = "0", row3.rtr = "0", row3.dlc = "2";
        row3.bytes[0] = "0x01", row3.bytes[1] = "0xFF", row3.bytes[2] = "0x05";
        pushers->loadRow(3, row3);
        can_push_t row5;
        row5.period = "50", row5.id = "0x1FFFFFFF", row5.ext = "1", row5.rtr = "0", row5.dlc = "0";
        pushers->loadRow(5, row5);
        QCOMPARE(pushers->state(), S::DISCART_E);
        rig.tracker.received.clear();
        // The save shortcut belongs to the filter page.
        rig.window.shortcut(MainWindow::Shortcut::Save)->activated();
        QCOMPARE(rig.window.findChildren<QFileDialog *>().size(), 0);

        rig.window.shortcut(MainWindow::Shortcut::Accept)->activated();
        QTRY_COMPARE(pushers->state(), S::SETCURRENT);
        QCOMPARE(rig.tracker.received,
                 QStringList{"CANPUSH3 L:1,100,0x123,0,0,2,0x01,0xFF,|CANPUSH5 L:1,50,0x1FFFFFFF,1,0,0,"});
    }

    // The data text leaves empty cells out; a byte echoed with another
    // spelling of its value is confirmed, and the page's spelling stays what
    // runs, so nothing is marked afterwards.
    void pusherDataAndEcho()
    {
        CanWindowRig rig;
        rig.tracker.setAnswer(QStringLiteral("CANPUSH2 L:1,10,0x5,0,0,2,0x1,0x03,|CANPUSH4 L:1,10,0x5,0,0,0,"),
                              QStringLiteral("CANPUSH2=L:1,10,0x5,0,0,2,0x01,0x03,|CANPUSH4=L:1,10,0x5,0,0,0,"));
        rig.read(trackerConfig);
        auto *pushers = rig.window.controller<CanPusherController>();
        can_push_t gap;
        gap.period = "10", gap.id = "0x5", gap.ext = "0", gap.rtr = "0", gap.dlc = "0";
        gap.bytes[0] = "0x01", gap.bytes[2] = "0x03";
        pushers->loadRow(4, gap);
        const QJsonObject stored = rig.window.controller<ConfigController>()->changes().value("can_pusher_4").toObject();
        QCOMPARE(stored.value("data").toString(), QStringLiteral("0x01,0x03,"));
        can_push_t row;
        row.period = "10", row.id = "0x5", row.ext = "0", row.rtr = "0", row.dlc = "2";
        row.bytes[0] = "0x1", row.bytes[1] = "0x03";
        pushers->loadRow(2, row);

        pushers->apply();
        QTRY_COMPARE(pushers->state(), S::SETCURRENT);
        QVERIFY(!pushers->rowMarked(2) && !pushers->rowMarked(4));
        cell(rig, "canPusherData_2_byte_1")->setText(QStringLiteral("0x3"));
        QCOMPARE(pushers->state(), S::SETCURRENT_E);
        cell(rig, "canPusherData_2_byte_1")->setText(QStringLiteral("0x03"));
        QCOMPARE(pushers->state(), S::SETCURRENT);
    }

    void pusherRefusesHalfTypedCells_data()
    {
        QTest::addColumn<int>("column"); // 1 period, 2 id, 5 length, 6 data
        QTest::newRow("id") << 2;
        QTest::newRow("data") << 6;
    }

    void pusherRefusesHalfTypedCells()
    {
        QFETCH(int, column);
        CanWindowRig rig;
        rig.read(trackerConfig);
        auto *pushers = rig.window.controller<CanPusherController>();
        can_push_t row;
        row.period = "10", row.id = "0x5", row.ext = "0", row.rtr = "0", row.dlc = "1", row.bytes[0] = "0x01";
        if (column == 2)
            row.id = "0x";
        else
            row.bytes[0] = "0x";
        pushers->loadRow(1, row);
        rig.tracker.received.clear();
        pushers->apply();
        QVERIFY(rig.tracker.received.isEmpty());
        QCOMPARE(rig.texts(), QStringList{"Некорректный формат данных"});
        QCOMPARE(pushers->state(), S::DISCART_E);
    }

    // ---- Discards ----

    // A discard puts the stored values back (each touched row recorded once,
    // offset and length included), sends the reset, and its answer decides.
    void discardRestoresTheStoredValues_data()
    {
        QTest::addColumn<QString>("feature");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("state");
        for (const char *feature : {"filter", "pusher", "CAN0"}) {
            QTest::addRow("%s done", feature) << feature << "CANRESET=1" << int(S::DISCART);
            QTest::addRow("%s refused", feature) << feature << "CANRESET=0" << int(S::DISCART_E);
        }
    }

    void discardRestoresTheStoredValues()
    {
        QFETCH(QString, feature);
        QFETCH(QString, answer);
        QFETCH(int, state);
        CanWindowRig rig;
        const QString line = feature == QLatin1String("filter")   ? QStringLiteral("CANRESET FILTER")
                             : feature == QLatin1String("pusher") ? QStringLiteral("CANRESET PUSHER")
                                                                  : QStringLiteral("CANRESET CAN0");
        rig.tracker.setAnswer(line, answer);
        rig.read(trackerConfig);
        ConfigController *config = rig.window.controller<ConfigController>();
        std::function<int()> current;
        QString group;
        QStringList usable;
        if (feature == QLatin1String("filter")) {
            auto *filters = rig.window.controller<CanFilterController>();
            can_flt_t moved = filters->row(0);
            moved.offset = QStringLiteral("16");
            filters->setRow(0, moved);
            current = [filters] { return int(filters->state()); };
            group = QStringLiteral("canFilterParams_0");
            QVERIFY(config->changes().contains(group));
            filters->discard();
            QCOMPARE(cell(rig, "offset0")->text(), QStringLiteral("0"));
        } else if (feature == QLatin1String("pusher")) {
            auto *pushers = rig.window.controller<CanPusherController>();
            cell(rig, "canPusherPeriod0")->setText(QStringLiteral("500"));
            current = [pushers] { return int(pushers->state()); };
            group = QStringLiteral("can_pusher_0");
            QVERIFY(config->changes().contains(group));
            pushers->discard();
            QCOMPARE(cell(rig, "canPusherPeriod0")->text(), QStringLiteral("1000"));
        } else {
            auto *interfaces = rig.window.controller<CanInterfacesController>();
            rig.window.form()->canSpeedComboBox->setCurrentText(QStringLiteral("250000"));
            current = [interfaces] { return int(interfaces->state(0)); };
            group = QStringLiteral("can");
            QVERIFY(config->changes().contains(group));
            usable = usableEditors(rig);
            interfaces->discard(0);
            QCOMPARE(rig.window.form()->canSpeedComboBox->currentText(), QStringLiteral("500000"));
        }
        QTRY_COMPARE(current(), state);
        QVERIFY(rig.tracker.received.contains(line));
        QVERIFY(!config->changes().contains(group)); // the working copy is the stored one again
        QCOMPARE(rig.window.state(), DEV_READY);
        if (state == int(S::DISCART_E))
            QVERIFY(rig.texts().last().startsWith(QStringLiteral("Ошибка сброса текущ")));
        if (feature == QLatin1String("CAN0")) {
            QCOMPARE(rig.window.form()->progressBar->maximum(), 1);
            QCOMPARE(usableEditors(rig), usable);
        }
    }

    // A filter row the tracker does not hold (fewer filters than rows) is no
    // edit: typed into and erased again it is unmarked and not to write, and
    // after a discard no unused row is written, its type no entry of the list.
    void unusedFilterRowsStayAsHeld()
    {
        PromptScript prompts; // the discard's and the write's questions: Yes
        CanWindowRig rig;
        rig.read(trackerConfig);
        ConfigController *config = rig.window.controller<ConfigController>();
        rig.showPage(CAN_FILTER_PAGE);
        QLineEdit *id = cell(rig, QStringLiteral("id1"));
        auto *type = rig.child<QComboBox>(QStringLiteral("canFilterType1"));
        QCOMPARE(type->currentIndex(), -1);
        UserInput::typeOver(id, QStringLiteral("0x5"));
        UserInput::typeOver(id, QString());
        UserInput::leave(id);
        QCOMPARE(type->styleSheet(), QLatin1String(FormStyles::comboBoxCellNormal));
        QVERIFY2(!config->changes().contains(QStringLiteral("canFilterParams_1")),
                 QJsonDocument(config->changes()).toJson());

        // Row 0 edited and discarded: the rows come back as the tracker holds them.
        UserInput::retype(cell(rig, QStringLiteral("offset0")), QStringLiteral("16"));
        UserInput::click(rig.window.form()->discartCarFilterPushButton);
        QTRY_VERIFY(!config->changes().contains(QStringLiteral("canFilterParams_0")));
        for (int row = 1; row < 32; ++row) {
            const QString group = QStringLiteral("canFilterParams_%1").arg(row);
            QVERIFY2(!config->changes().contains(group), qPrintable(group));
        }
        QCOMPARE(type->currentIndex(), -1);
    }

    // While another exchange runs, a live request is refused: the user is
    // told, nothing goes out, and the page is as it was before the click
    // (its state, what it shows, its editors, no running progress bar).
    void liveRequestsRefusedWhileBusy_data()
    {
        QTest::addColumn<QString>("action");
        for (const char *action : {"CAN0 apply", "CAN0 discard", "CAN0 speed", "filter apply", "filter discard",
                                   "pusher apply", "pusher discard"})
            QTest::newRow(action) << QString::fromLatin1(action);
    }

    void liveRequestsRefusedWhileBusy()
    {
        QFETCH(QString, action);
        CanWindowRig rig;
        rig.read(trackerConfig);
        MainWindowForm *ui = rig.window.form();
        auto *interfaces = rig.window.controller<CanInterfacesController>();
        auto *filters = rig.window.controller<CanFilterController>();
        auto *pushers = rig.window.controller<CanPusherController>();
        std::function<int()> state;
        std::function<QString()> shown;
        std::function<void()> use;
        if (action.startsWith(QLatin1String("CAN0"))) {
            ui->canSpeedComboBox->setCurrentText(QStringLiteral("250000"));
            state = [interfaces] { return int(interfaces->state(0)); };
            shown = [ui] { return ui->canSpeedComboBox->currentText(); };
            use = action.endsWith(QLatin1String("apply"))     ? std::function<void()>([ui] { UserInput::click(ui->acceptCan0ParamsPushButton); })
                  : action.endsWith(QLatin1String("discard")) ? std::function<void()>([ui] { UserInput::click(ui->discartCan0ParamsPushButton); })
                                                              : std::function<void()>([ui] { UserInput::click(ui->getCanSpeedPushButton); });
        } else if (action.startsWith(QLatin1String("filter"))) {
            cell(rig, "formula0")->setText(QStringLiteral("X/2"));
            state = [filters] { return int(filters->state()); };
            shown = [&rig] { return cell(rig, "formula0")->text(); };
            use = action.endsWith(QLatin1String("apply")) ? std::function<void()>([ui] { UserInput::click(ui->acceptCarFilterPushButton); })
                                                          : std::function<void()>([ui] { UserInput::click(ui->discartCarFilterPushButton); });
        } else {
            cell(rig, "canPusherPeriod0")->setText(QStringLiteral("500"));
            state = [pushers] { return int(pushers->state()); };
            shown = [&rig] { return cell(rig, "canPusherPeriod0")->text(); };
            use = action.endsWith(QLatin1String("apply")) ? std::function<void()>([ui] { UserInput::click(ui->acceptCarPusherPushButton); })
                                                          : std::function<void()>([ui] { UserInput::click(ui->discartCarPusherPushButton); });
        }
        QCOMPARE(state(), int(S::DISCART_E));
        const QString before = shown();
        const QStringList usable = usableEditors(rig);
        rig.clearWire();
        rig.window.storeState(DEV_HISTORY_READ);

        use();
        QVERIFY2(rig.texts().contains(QStringLiteral("Идёт обмен с терминалом. Повторите действие, когда он закончится.")),
                 qPrintable(rig.texts().join('\n')));
        QCOMPARE(rig.wire(), QStringList());
        QCOMPARE(state(), int(S::DISCART_E));
        QCOMPARE(shown(), before);
        QCOMPARE(usableEditors(rig), usable);
        QVERIFY(ui->canGroupBox->isEnabled());
        QCOMPARE(ui->progressBar->maximum(), 1);
    }

    // ---- Vehicle profiles ----

    // Saved, loaded and saved again, the profile reads the same as parsed
    // JSON, except where the tables cannot hold it: a gap in the data bytes
    // closes, a type the catalogue lacks is no type.
    void profileRoundTrip()
    {
        QTemporaryDir dir;
        CanWindowRig rig;
        rig.read(trackerConfig);
        rig.showPage(CAN_FILTER_PAGE);
        MainWindowForm *ui = rig.window.form();
        ui->carNameLineEdit->setText(QStringLiteral("Trak"));
        typeFilter(rig, 3, QStringLiteral("0x7e8"), QStringLiteral("8"), QStringLiteral("16"), 2, QStringLiteral("X"), QStringLiteral("oil"));
        can_push_t pusher;
        pusher.period = "100", pusher.id = "0x123", pusher.ext = "1", pusher.rtr = "0", pusher.dlc = "3";
        pusher.bytes[0] = "0x01", pusher.bytes[2] = "0x03";
        rig.window.controller<CanPusherController>()->loadRow(3, pusher);

        const QString first = dir.filePath(QStringLiteral("first.json"));
        QString proposed;
        answerFileDialog(first, &proposed);
        rig.window.shortcut(MainWindow::Shortcut::Save)->activated();
        QVERIFY(QFile::exists(first));
        QCOMPARE(proposed, QStringLiteral("Trak.json"));
        QCOMPARE(runJq(".params|length", first), QStringLiteral("32"));
        QCOMPARE(runJq("[.params[16:][]|keys[]|select(startswith(\"pusher\"))]|unique", first), QStringLiteral("[\"pusherData\"]"));
        QCOMPARE(runJq(".params[3].pusherData", first), QStringLiteral("\"0x01,0x03,\""));

        // A fresh window takes the profile in.
        CanWindowRig other;
        other.read(trackerConfig);
        other.showPage(CAN_FILTER_PAGE);
        answerFileDialog(first);
        other.window.shortcut(MainWindow::Shortcut::Open)->activated();
        QCOMPARE(other.window.form()->carNameLineEdit->text(), QStringLiteral("Trak"));
        QCOMPARE(cell(other, "canPusherData_3_byte_1")->text(), QStringLiteral("0x03"));
        QVERIFY(other.window.controller<CanFilterController>()->rowMarked(3));
        const QString second = dir.filePath(QStringLiteral("second.json"));
        answerFileDialog(second);
        other.window.shortcut(MainWindow::Shortcut::Save)->activated();
        QCOMPARE(runJq(".", second), runJq(".", first));
    }

    // A row taken from the scanner keeps its transmit mark and description,
    // and is recorded once, offset and length included.
    void rowFromTheScanner()
    {
        CanWindowRig rig;
        rig.read(trackerConfig);
        can_flt_t scanned;
        scanned.id = "0x7e8", scanned.offset = "16", scanned.size = "8", scanned.type = "0", scanned.name = "scan";
        emit rig.window.controller<CanScanController>()->canFilterRowNeeded(0, scanned);
        auto *filters = rig.window.controller<CanFilterController>();
        QCOMPARE(cell(rig, "id0")->text(), QStringLiteral("0x7e8"));
        QCOMPARE(cell(rig, "descript0")->text(), QStringLiteral("rpm"));
        QVERIFY(rig.child<QCheckBox>(QStringLiteral("transmit0"))->isChecked());
        QVERIFY(filters->rowMarked(0));
        const QJsonObject stored = rig.window.controller<ConfigController>()->changes().value("canFilterParams_0").toObject();
        QCOMPARE(stored.value("offset").toString(), QStringLiteral("16"));
        QCOMPARE(stored.value("description").toString(), QStringLiteral("rpm"));
        QCOMPARE(filters->state(), S::DISCART_E);
    }

    void profileWithUnknownTypeAndOffsetOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Row 0 as the tracker has it but the offset; row 1 with a type the catalogue lacks.
        file.write(R"({"car_name":"V","params":[
            {"transmit":true,"id":"0x100","offset":"8","size":"8","type":"0","formula":"X","description":"rpm"},
            {"id":"0x2","offset":"0","size":"8","type":"9","formula":"","description":""}]})");
        file.close();
        CanWindowRig rig;
        rig.read(trackerConfig);
        answerFileDialog(path);
        rig.window.controller<CanFilterController>()->loadProfile();
        auto *filters = rig.window.controller<CanFilterController>();
        QVERIFY(filters->rowMarked(0));
        QCOMPARE(rig.window.controller<ConfigController>()->changes().value("canFilterParams_0").toObject().value("offset").toString(),
                 QStringLiteral("8"));
        QCOMPARE(rig.child<QComboBox>("canFilterType1")->currentIndex(), -1);
        QVERIFY(!filters->rowMarked(2));
    }

    // A profile that cannot be written is reported.
    void unwritableProfileIsReported()
    {
        CanWindowRig rig;
        rig.read(trackerConfig);
        answerFileDialog(QStringLiteral("/proc/can_profile_test.json"));
        rig.window.controller<CanFilterController>()->saveProfile();
        QCOMPARE(rig.prompts.asked.size(), 1);
        QVERIFY(rig.prompts.asked.first().text.startsWith(QStringLiteral("Не удалось записать файл")));
    }

    // A profile whose cells break their rules or hold values of another
    // type is loaded but for those values, and the user is told which rows
    // they were in; a file that is no profile is refused with the reason.
    // (One bad value used to refuse the whole profile, so 32 filter and 16
    // pusher rows could be reached only by editing the file by hand.)
    void profileWithBadValues_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("formula"); // formula0 after the load
        QTest::newRow("second command in a formula")
            << QByteArray(R"({"car_name":"X","params":[{"id":"0x1","formula":"1|RELOAD"},{"id":"0x2","type":3}]})")
            << "Недопустимые значения профиля не загружены (строки 0, 1); остальное загружено." << "";
        QTest::newRow("10 MB")
            << QByteArray(R"({"car_name":"X","params":[]})") + QByteArray(10 << 20, ' ')
            << "Профиль ТС не загружен: Файл больше 1 МБ." << "X";
    }

    void profileWithBadValues()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QFETCH(QString, formula);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.json"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        CanWindowRig rig;
        rig.read(trackerConfig);
        answerFileDialog(path);
        rig.window.controller<CanFilterController>()->loadProfile();
        QCOMPARE(rig.texts(), QStringList{message});
        QCOMPARE(cell(rig, "formula0")->text(), formula);
        if (formula.isEmpty()) {
            // The rest of the rows came in; nothing bad can reach the tracker.
            QCOMPARE(rig.window.form()->carNameLineEdit->text(), QStringLiteral("X"));
            QCOMPARE(cell(rig, "id0")->text(), QStringLiteral("0x1"));
            QCOMPARE(cell(rig, "id1")->text(), QStringLiteral("0x2"));
            QCOMPARE(rig.child<QComboBox>("canFilterType1")->currentIndex(), -1);
        } else {
            QCOMPARE(rig.window.form()->carNameLineEdit->text(), QString());
        }
        rig.tracker.received.clear();
        rig.window.controller<CanFilterController>()->apply();
        QVERIFY(!rig.tracker.received.join(QLatin1Char('\n')).contains(QLatin1String("RELOAD")));
    }

    // Whatever the window lets the user type, Ctrl+S in the middle of it
    // saves a profile the window loads back the same, or saves nothing and
    // names the row: an offset or length past the frame becomes its bound
    // on the screen and in the file, and a half-typed value ("0x", a lone
    // "0") is for the user to finish. (Such cells were written as they
    // stood, and the file they made was then refused whole.)
    void profileTheWindowSavesLoadsBack_data()
    {
        QTest::addColumn<QString>("name");  // the cell typed into
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved"); // the cell once saved; empty: nothing saved
        QTest::newRow("offset past the frame") << "offset3" << "65" << "63";
        QTest::newRow("length past 32 bits") << "size3" << "40" << "32";
        QTest::newRow("offset at its bound") << "offset3" << "63" << "63";
        QTest::newRow("formula") << "formula3" << "X*2" << "X*2";
        QTest::newRow("whole pusher byte") << "canPusherData_3_byte_0" << "0xA" << "0xA";
        QTest::newRow("half-typed identifier") << "id3" << "0x" << "";
        QTest::newRow("identifier begun") << "id3" << "0" << "";
        QTest::newRow("half-typed pusher identifier") << "canPusherId3" << "0x" << "";
        QTest::newRow("half-typed pusher byte") << "canPusherData_3_byte_1" << "0x" << "";
        QTest::newRow("pusher byte begun") << "canPusherData_3_byte_0" << "0" << "";
    }

    void profileTheWindowSavesLoadsBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.json"));
        CanWindowRig rig;
        rig.read(trackerConfig);
        rig.showPage(CAN_FILTER_PAGE);
        rig.window.form()->carNameLineEdit->setText(QStringLiteral("Trak"));
        QLineEdit *edit = cell(rig, name);
        QVERIFY(edit);
        edit->setFocus();
        QTest::keyClicks(edit, typed); // still in the cell when Ctrl+S comes
        QCOMPARE(edit->text(), typed);

        if (saved.isEmpty()) {
            // Refused before a file is asked for: no dialog, no file.
            bool dialogShown = false;
            QTimer watch;
            connect(&watch, &QTimer::timeout, [&dialogShown] {
                for (QWidget *widget : QApplication::topLevelWidgets()) {
                    if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible()) {
                        dialogShown = true;
                        dialog->reject();
                    }
                }
            });
            watch.start(10);
            rig.window.shortcut(MainWindow::Shortcut::Save)->activated();
            QVERIFY(!dialogShown);
            QCOMPARE(rig.texts(), QStringList{QStringLiteral(
                                      "Профиль ТС не сохранён: недописанные или недопустимые значения в строках 3.")});
            QCOMPARE(edit->text(), typed); // left for the user to finish
            QVERIFY(QDir(dir.path()).isEmpty());
            return;
        }
        answerFileDialog(first);
        rig.window.shortcut(MainWindow::Shortcut::Save)->activated();
        QVERIFY2(rig.texts().isEmpty(), qPrintable(rig.texts().join(QLatin1Char('\n'))));
        QVERIFY(QFile::exists(first));
        QCOMPARE(edit->text(), saved); // the screen shows what the file holds

        // Loaded into a fresh window: nothing left out, the same cell, the same file.
        CanWindowRig other;
        other.read(trackerConfig);
        other.showPage(CAN_FILTER_PAGE);
        answerFileDialog(first);
        other.window.shortcut(MainWindow::Shortcut::Open)->activated();
        QVERIFY2(other.texts().isEmpty(), qPrintable(other.texts().join(QLatin1Char('\n'))));
        QCOMPARE(cell(other, name)->text(), saved);
        const QString second = dir.filePath(QStringLiteral("second.json"));
        answerFileDialog(second);
        other.window.shortcut(MainWindow::Shortcut::Save)->activated();
        QCOMPARE(runJq(".", second), runJq(".", first));
    }
};

QTEST_MAIN(TestCanLiveTables)
#include "tst_canlivetables.moc"
