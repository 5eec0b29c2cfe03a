#include "catalogue/db_worker.h"
#include "commands/flsframes.h"
#include "services/fsrequestrouter.h"
#include "fuel/flsupdatefwform.h"
#include "fuel/smoothingsetupform.h"
#include "shell/disabledhints.h"
#include "fuelrig.h"
#include "promptscript.h"
#include "widgetlookup.h"
#include "testenvironment.h"
#include "userinput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The RS-485 fuel sensor page in the real window, against the simulated
// sensors: choosing a sensor, smoothing, empty and full levels, the sensor
// report and the sensor firmware update.

namespace {

QString escortFrame(const QByteArray &hex)
{
    QByteArray frame = QByteArray::fromHex(hex);
    frame += char(FlsFrames::crc8Maxim(frame));
    return QStringLiteral("S485=%1:%2").arg(frame.size()).arg(QString::fromLatin1(frame.toHex().toUpper()));
}

QStringList texts(const QList<Prompt::Request> &asked)
{
    QStringList list;
    for (const Prompt::Request &request : asked)
        list << request.text;
    return list;
}

// The line of a smoothing write as the link sends it.
QString smoothingLine(quint8 address, quint8 level, quint8 type, quint8 backup)
{
    FlsFrames::Arguments arguments;
    arguments.address = address;
    arguments.smoothLevel = level;
    arguments.smoothType = type;
    arguments.backupByte = backup;
    arguments.writeCode = QByteArray::fromHex("5AA53C");
    return FlsFrames::requestLine(FlsFrames::Request::SmoothingSet, FlsFrames::Escort, arguments, true).sent;
}

} // namespace

class TestFuelPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void choosingASensorShowsItsSettings();
    void informationAnswerAsksTheSettingsOfItsAddress();
    void levelSets_data();
    void levelSets();
    void levelSetOfNoSensorSendsNothing();
    void choiceAndLevelSetDuringAStatusCycle();
    void twoLevelSetsOneBoxEach_data();
    void twoLevelSetsOneBoxEach();
    void levelSetWhileAnotherWaitsIsRefused_data();
    void levelSetWhileAnotherWaitsIsRefused();
    void levelSetsOfTheSmoothingDialog();
    void manualSmoothing_data();
    void manualSmoothing();
    void manualSmoothingWaitsForAPausedWrite();
    void restoreSequenceMarksSensor2First();
    void smoothingDialogOfTheCalibrationEnd();
    void italonAveragingIsKeptIn2To128_data();
    void italonAveragingIsKeptIn2To128();
    void italonOnlyAloneOnTheBus();
    void reportTable();
    void aBusyTrackerGetsNoSensorRequest_data();
    void aBusyTrackerGetsNoSensorRequest();
    void everyGoodAnswerStartsTheReReadsAnew();
    void firmwareUpdate_data();
    void firmwareUpdate();
    void firmwareFileCheckFails();
    void firmwareUpdateWithoutSerialNumberSendsNothing();
    void sameFileForASecondSensorIsCheckedFirst();
};

void TestFuelPage::choosingASensorShowsItsSettings()
{
    FuelRig rig;
    QVERIFY(rig.tracker.flsBus.addSensor(
        "number=0,address=5,serial=12345,fw=222,level=1500,min=10,max=4000,mode=0x49,options=0x80,length=29"));
    rig.configure({"5"});
    QComboBox *sensors = rig.ui()->flsComboBox;
    QCOMPARE(sensors->count(), 2);
    QCOMPARE(sensors->itemText(1), QStringLiteral("ДУТ 0 (адр: 5)"));
    QCOMPARE(rig.ui()->fls1Source->itemText(1), QStringLiteral("LLS0 (адр: 5)"));

    QVERIFY(UserInput::choose(sensors, 1));
    QTRY_COMPARE(rig.ui()->flsMaxLevelLabel->text(), QStringLiteral("4000"));
    QCOMPARE(rig.ui()->flsCurLevelLabel->text(), QStringLiteral("1500"));
    QCOMPARE(rig.ui()->flsMinLevelLabel->text(), QStringLiteral("10"));
    QCOMPARE(rig.ui()->flsSmoothTypeComboBox->currentIndex(), 1); // median
    QVERIFY(!rig.ui()->flsSmoothLevelComboBox->isEnabled());
    QCOMPARE(rig.ui()->flsSmoothLevelLineEdit->text(), QStringLiteral("9"));
    QVERIFY(rig.ui()->flsMaxVal4095->isChecked());
    const FLS_PARAMS &chosen = rig.sensors()->state().flsInfo;
    QCOMPARE(chosen.sn, QStringLiteral("012345"));
    QCOMPARE(chosen.fwText, QStringLiteral("2.2.2"));
    QVERIFY(chosen.isEscort);
    QCOMPARE(rig.window->state(), DEV_READY);
    QCOMPARE(rig.tracker.received.mid(0, 2), (QStringList{"S485 4:64:1500:19200:3105FC5D", "S485 4:64:1500:19200:3105F0FE"}));
}

void TestFuelPage::informationAnswerAsksTheSettingsOfItsAddress()
{
    FuelRig rig;
    PromptScript prompts;
    rig.sensors()->updateFlsInfo(QStringLiteral("3E05FC39300000DE0012"));
    QCOMPARE(rig.takeWire(), QStringList{"S485 4:64:1500:19200:3105F0FE"});
    QCOMPARE(rig.sensors()->state().flsInfo.sn, QStringLiteral("012345"));

    // An answer too short for what it must hold is a failed one.
    rig.sensors()->updateFlsInfo(QStringLiteral("3E05FC3930"));
    QCOMPARE(texts(prompts.asked), QStringList{"Ошибка чтения информации с ДУТа"});
    QVERIFY(rig.takeWire().isEmpty());
}

void TestFuelPage::levelSets_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("answer"); // empty: the simulated sensor answers
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");

    QTest::newRow("full, ten bytes") << true << QString() << "Уровень полного успешно установлен (10000)" << "10000";
    QTest::newRow("full, nine bytes") << true << escortFrame("3E05F51027000000")
                                      << "Ошибка установки уровня полного\nДУТ (адрес 5)" << "";
    QTest::newRow("empty, eight bytes") << false << QString() << "Уровень пустого успешно установлен (10000)"
                                        << "10000";
}

// The rig runs time 100 times faster; a level set's answer wait (30 s) then
// ends in 300 ms, which a busy machine can pass before the answer is handled.
// The level set tests run time ten times faster: the wait ends in 3 s.
static void slowEnoughForALoadedMachine()
{
    Clock::setScale(0.1);
}

// The sensor of address 5 picked in the page's list, as a user does before
// its buttons can be used (its information is not asked for here).
static void pickSensor(FuelRig &rig)
{
    rig.configure({"5"});
    rig.ui()->flsComboBox->setCurrentIndex(1);
}

void TestFuelPage::levelSets()
{
    QFETCH(bool, full);
    QFETCH(QString, answer);
    QFETCH(QString, box);
    QFETCH(QString, label);

    FuelRig rig;
    slowEnoughForALoadedMachine();
    QVERIFY(rig.tracker.flsBus.addSensor("address=5,level=10000"));
    rig.sensors()->state().flsInfo.adr = 5;
    pickSensor(rig);
    FlsFrames::Arguments arguments;
    arguments.address = 5;
    arguments.writeCode = QByteArray::fromHex("5AA53C");
    const QString line = FlsFrames::requestLine(full ? FlsFrames::Request::FullLevelSet : FlsFrames::Request::EmptyLevelSet,
                                                 FlsFrames::Escort, arguments, true)
                             .sent;
    if (!answer.isEmpty())
        rig.tracker.setAnswer(line, answer);

    PromptScript prompts({Prompt::Yes});
    QVERIFY(full ? rig.sensors()->flsSetMaxLevel() : rig.sensors()->flsSetMinLevel());
    QCOMPARE(prompts.asked.first().text, full ? QStringLiteral("Установить текущий уровень в качестве полного?")
                                              : QStringLiteral("Установить текущий уровень в качестве пустого?"));
    QTRY_COMPARE(prompts.asked.size(), 2);
    QCOMPARE(prompts.asked.last().text, box);
    QCOMPARE((full ? rig.ui()->flsMaxLevelLabel : rig.ui()->flsMinLevelLabel)->text(), label);
    QCOMPARE(rig.tracker.received, QStringList{line});

    // One answer, one box: nothing waits for a second one.
    if (full)
        emit rig.link()->answerSetFlsMaxLevel(QStringLiteral("00"));
    else
        emit rig.link()->answerSetFlsMinLevel(QStringLiteral("00"));
    QCOMPARE(prompts.asked.size(), 2);
}

void TestFuelPage::levelSetOfNoSensorSendsNothing()
{
    FuelRig rig;
    PromptScript prompts({Prompt::Yes, Prompt::Yes});
    QVERIFY(!rig.sensors()->flsSetMaxLevel(3));
    QVERIFY(!rig.sensors()->flsSetMinLevel(-1));
    // Before, a set with no sensor picked on the page went to address 0 and
    // then reported a failure; now its buttons wait for a sensor, saying so,
    // and nothing is asked or sent for a sensor that is not there.
    rig.configure({"5", "7"});
    QCOMPARE(rig.ui()->flsComboBox->currentIndex(), 0);
    for (QPushButton *button : {rig.ui()->flsSetMaxLevelPushButton, rig.ui()->flsSetMinLevelPushButton,
                                rig.ui()->setManualFlsSmoothPushButton}) {
        QVERIFY(!button->isEnabled());
        QVERIFY(DisabledHints::toolTipOf(button).contains(QStringLiteral("Выберите ДУТ в списке")));
    }
    QVERIFY(!rig.sensors()->flsSetMaxLevel(0));
    QVERIFY(!rig.sensors()->flsSetMinLevel(0));
    rig.sensors()->applyManualSmoothing();
    QTest::qWait(20);
    QVERIFY(rig.takeWire().isEmpty());
    // Nothing listens for a level answer.
    emit rig.link()->answerSetFlsMaxLevel(QStringLiteral("3E"));
    QVERIFY(prompts.asked.isEmpty());
    // A sensor picked: the buttons are there.
    rig.ui()->flsComboBox->setCurrentIndex(1);
    QVERIFY(rig.ui()->flsSetMaxLevelPushButton->isEnabled());
    QVERIFY(rig.ui()->setManualFlsSmoothPushButton->isEnabled());
    rig.ui()->flsComboBox->setCurrentIndex(0);
    QVERIFY(!rig.ui()->flsSetMinLevelPushButton->isEnabled());

    // Without a tracker nothing is asked at all.
    rig.window->setGlobalState(DEV_DISCONNECTED);
    QVERIFY(!rig.sensors()->flsSetMaxLevel(0));
    QVERIFY(prompts.asked.isEmpty());
}

namespace {

// Answers every box, the link's question after a silence included (its
// "Yes" goes on), and keeps the texts of the level sets' boxes.
struct LevelBoxes
{
    LevelBoxes()
    {
        Prompt::setAnswerer([this](const Prompt::Request &request) {
            if (request.title == QStringLiteral("Установка полного") || request.title == QStringLiteral("Установка пустого"))
                boxes << request.text;
            return request.buttons.testFlag(Prompt::Yes) ? Prompt::Yes : Prompt::Ok;
        });
    }
    ~LevelBoxes() { Prompt::setAnswerer({}); }
    QStringList boxes;
};

// Sensors 1 and 2 of the spill's level page on the simulated bus.
void twoSpillSensors(FuelRig &rig, const QString &sensor1 = QString(), const QString &sensor2 = QString())
{
    QVERIFY(rig.tracker.flsBus.addSensor("address=1,level=1000" + sensor1));
    QVERIFY(rig.tracker.flsBus.addSensor("address=2,level=2000" + sensor2));
    rig.sensors()->state().fls1Info.adr = 1;
    rig.sensors()->state().fls2Info.adr = 2;
}

} // namespace

namespace {

// The link's refusals of a second request while an answer is awaited.
QStringList &programmingFaults()
{
    static QStringList faults;
    return faults;
}

QtMessageHandler previousHandler = nullptr;

void keepProgrammingFaults(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("Programming fault")))
        programmingFaults() << message;
    previousHandler(type, context, message);
}

} // namespace

// The sensor chosen in the list and "Установить пустой" pressed while the
// status poll's cycle runs, on a tracker that answers after a while: both
// wait for the link; the sensor is read first, then the set goes to it, and
// every request goes out after the answer to the one before. Before, the
// set went out first, to the address of no sensor chosen (00), and the
// choice's read was lost.
void TestFuelPage::choiceAndLevelSetDuringAStatusCycle()
{
    writeSetting(QStringLiteral("Device"), QStringLiteral("GetStatusTime"), 200);
    FuelRig rig;
    slowEnoughForALoadedMachine();
    QVERIFY(rig.tracker.flsBus.addSensor("number=0,address=1,level=300"));
    rig.configure({"1"});
    rig.usb->latencyMs = 200;
    // Each answer, before the link handles it, must find only the request it
    // answers written since the answer before.
    int answers = 0;
    QStringList overlaps;
    QObject::disconnect(rig.usb, &TrackerTransport::readyRead, rig.link(), &DeviceInterface::readComPortData);
    QObject::connect(rig.usb, &TrackerTransport::readyRead, rig.usb, [&] {
        ++answers;
        if (rig.usb->writes.size() != answers)
            overlaps << QString::fromUtf8(rig.usb->writes.last()).trimmed();
    });
    QObject::connect(rig.usb, &TrackerTransport::readyRead, rig.link(), &DeviceInterface::readComPortData);
    programmingFaults().clear();
    previousHandler = qInstallMessageHandler(keepProgrammingFaults);
    LevelBoxes shown;
    rig.window->controller<StatusPollController>()->setSurvey(true);
    rig.window->setGlobalState(DEV_READY);
    QVERIFY(QTest::qWaitFor([&] { return rig.window->state() == DEV_READ_STATUS; }, 5000));

    QVERIFY(UserInput::choose(rig.ui()->flsComboBox, 1));
    UserInput::click(rig.ui()->flsSetMinLevelPushButton);
    QTRY_COMPARE_WITH_TIMEOUT(shown.boxes, QStringList{"Уровень пустого успешно установлен (300)"}, 10000);
    qInstallMessageHandler(previousHandler);

    const QStringList sensorLines = rig.tracker.received.filter(QStringLiteral("S485"));
    QCOMPARE(sensorLines.size(), 3);
    QVERIFY2(sensorLines.at(0).endsWith(QLatin1String(":3101FC66")), qPrintable(sensorLines.at(0))); // identity
    QVERIFY2(sensorLines.at(1).endsWith(QLatin1String(":3101F0C5")), qPrintable(sensorLines.at(1))); // settings
    QVERIFY2(sensorLines.at(2).contains(QLatin1String(":3101FA5AA53C")), qPrintable(sensorLines.at(2))); // empty set
    QCOMPARE(rig.ui()->flsMinLevelLabel->text(), QStringLiteral("300"));
    QCOMPARE(overlaps, QStringList());
    QCOMPARE(programmingFaults(), QStringList());
}

void TestFuelPage::twoLevelSetsOneBoxEach_data()
{
    // How each set is met: its answer, an answer from the tracker that its
    // sensor stayed silent, or no answer at all.
    QTest::addColumn<QString>("first");  // the full level of sensor 1
    QTest::addColumn<QString>("second"); // the empty level of sensor 2
    QTest::addColumn<QStringList>("boxes");
    const QString full = "Уровень полного успешно установлен (1000)";
    const QString empty = "Уровень пустого успешно установлен (2000)";
    const QString fullFailed = "Ошибка установки уровня полного\nДУТ 1 (адрес 1)";
    const QString emptyFailed = "Ошибка установки уровня пустого\nДУТ 2 (адрес 2)";
    const QString silent = "\nДУТ не ответил";
    QTest::newRow("both answered") << "answer" << "answer" << QStringList{full, empty};
    QTest::newRow("first's sensor silent") << "sensor silent" << "answer" << QStringList{fullFailed, empty};
    QTest::newRow("second's sensor silent") << "answer" << "sensor silent" << QStringList{full, emptyFailed};
    QTest::newRow("first unanswered") << "no answer" << "answer" << QStringList{fullFailed + silent, empty};
    QTest::newRow("second unanswered") << "answer" << "no answer" << QStringList{full, emptyFailed + silent};
    QTest::newRow("first unanswered, second's sensor silent")
        << "no answer" << "sensor silent" << QStringList{fullFailed + silent, emptyFailed};
}

// Two level sets one after the other: each gets exactly one box, from its
// own answer or when its wait is over, and a failure names its sensor.
void TestFuelPage::twoLevelSetsOneBoxEach()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, boxes);

    FuelRig rig;
    slowEnoughForALoadedMachine();
    const auto silent = [](const QString &how) { return how == QLatin1String("sensor silent") ? QStringLiteral(",silent=1") : QString(); };
    twoSpillSensors(rig, silent(first), silent(second));
    LevelBoxes shown;
    const QString hows[] = {first, second};
    for (int set = 0; set < 2; ++set) {
        if (hows[set] == QLatin1String("no answer"))
            rig.usb->dropAnswers = 1;
        QVERIFY(set == 0 ? rig.sensors()->flsSetMaxLevel(1) : rig.sensors()->flsSetMinLevel(2));
        QTRY_COMPARE_WITH_TIMEOUT(shown.boxes.size(), set + 1, 10000);
    }
    QCOMPARE(shown.boxes, boxes);
    QCOMPARE(rig.tracker.received.filter(QStringLiteral("S485")).size(), 2);
    QCOMPARE(rig.ui()->fls1MaxLevelLabel->text() == QLatin1String("1000"), first == QLatin1String("answer"));
    QCOMPARE(rig.ui()->fls2MinLevelLabel->text() == QLatin1String("2000"), second == QLatin1String("answer"));
    QVERIFY(!rig.sensors()->levelSet().waiting());

    // A late answer of a set that was given up finds nothing waiting: no box.
    emit rig.link()->answerSetFlsMaxLevel(escortFrame("3E01F5E803000000AA").section(QLatin1Char(':'), -1));
    QCOMPARE(shown.boxes, boxes);
}

void TestFuelPage::levelSetWhileAnotherWaitsIsRefused_data()
{
    QTest::addColumn<bool>("withinThePause"); // else: sent, its answer not yet come
    QTest::addColumn<QString>("reason");
    QTest::newRow("within the pause of the first") << true << "Запрос не отправлен: ещё нет ответа на установку уровня, ДУТ 1 (адрес 1)";
    QTest::newRow("while the first waits for its answer") << false << "Запрос не отправлен: ещё нет ответа на установку уровня, ДУТ 1 (адрес 1)";
}

// A set asked while another has not been answered is refused and reported
// as a failure of its own sensor; the first set's answer shows one box.
void TestFuelPage::levelSetWhileAnotherWaitsIsRefused()
{
    QFETCH(bool, withinThePause);
    QFETCH(QString, reason);

    FuelRig rig;
    slowEnoughForALoadedMachine();
    twoSpillSensors(rig);
    rig.usb->latencyMs = 100;
    LevelBoxes shown;
    QVERIFY(rig.sensors()->flsSetMaxLevel(1));
    if (!withinThePause)
        QTRY_COMPARE(rig.tracker.received.size(), 1);
    QVERIFY(!rig.sensors()->flsSetMinLevel(2));
    QCOMPARE(shown.boxes, QStringList{"Ошибка установки уровня пустого\nДУТ 2 (адрес 2)\n" + reason});
    QTRY_COMPARE(shown.boxes.size(), 2);
    QCOMPARE(shown.boxes.last(), QStringLiteral("Уровень полного успешно установлен (1000)"));
    QCOMPARE(rig.tracker.received.size(), 1);
    QCOMPARE(rig.ui()->fls1MaxLevelLabel->text(), QStringLiteral("1000"));

    // Another sensor request waiting for its pause keeps a set from going out too.
    rig.sensors()->writeSmoothing(rig.sensors()->state().fls1Info, 3);
    QVERIFY(!rig.sensors()->flsSetMinLevel(2));
    QCOMPARE(shown.boxes.last(), QStringLiteral("Ошибка установки уровня пустого\nДУТ 2 (адрес 2)\n"
                                                "Запрос не отправлен: предыдущий запрос к ДУТу ещё не ушёл"));
}

// The smoothing dialog of the calibration end asks its sets through the same
// book: each sensor's level is shown on its own label, one box each.
void TestFuelPage::levelSetsOfTheSmoothingDialog()
{
    FuelRig rig;
    twoSpillSensors(rig, QString(), QStringLiteral(",silent=1"));
    FuelSensorState &state = rig.sensors()->state();
    state.fls1Info.isEscort = state.fls2Info.isEscort = true;
    LevelBoxes shown;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = rig.window->findChild<SmoothingSetupForm *>();
        QVERIFY(dialog);
        UserInput::click(child<QPushButton>(dialog, "fls1SetMaxLevelPushButton"));
        QTRY_COMPARE(shown.boxes.size(), 1);
        UserInput::click(child<QPushButton>(dialog, "fls2SetMinLevelPushButton"));
        QTRY_COMPARE(shown.boxes.size(), 2);
        QCOMPARE(child<QLabel>(dialog, "fls1MaxLevelLabel")->text(), QStringLiteral("1000"));
        QCOMPARE(child<QLabel>(dialog, "fls2MinLevelLabel")->text(), QStringLiteral("0"));
        UserInput::click(child<QPushButton>(dialog, "savePushButton"));
    });
    bool closed = false;
    rig.sensors()->showSmoothSetupDialog([&closed] { closed = true; });
    QTRY_VERIFY(closed);
    QCOMPARE(shown.boxes, (QStringList{"Уровень полного успешно установлен (1000)",
                                       "Ошибка установки уровня пустого\nДУТ 2 (адрес 2)"}));
    // The page's labels are not the dialog's.
    QVERIFY(rig.ui()->fls1MaxLevelLabel->text() != QLatin1String("1000"));
}

void TestFuelPage::manualSmoothing_data()
{
    QTest::addColumn<QString>("answeredMode"); // empty: the sensor answers what it was sent
    QTest::addColumn<int>("writes");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("row"); // the sensor's report row: smoothing type and level
    const QStringList before{QStringLiteral("Интеллектуалльный"), QStringLiteral("Тяжелые условия")};
    QTest::newRow("level 9 answered 9") << "" << 1 << "Параметры ДУТ успешно установлены"
                                        << QStringList{QStringLiteral("Интеллектуалльный"), QStringLiteral("Бак более 1000л")};
    QTest::newRow("level 9 answered median 9") << "49" << 1 << "Параметры ДУТ успешно установлены"
                                               << QStringList{QStringLiteral("Медианный"), QStringLiteral("9")};
    QTest::newRow("level 9 answered 3: five resends") << "03" << 6
                                                       << "Ошибка установки параметров ДУТ. Убедитесь что ДУТы "
                                                          "подключены,\nявляются ДУТами производителя \"ZERIZA\" и "
                                                          "настройки корректны."
                                                       << before;
}

// The report row of the sensor shows what the sensor confirmed, not what
// the table held before the write (it stayed until asked again).
void TestFuelPage::manualSmoothing()
{
    QFETCH(QString, answeredMode);
    QFETCH(int, writes);
    QFETCH(QString, box);
    QFETCH(QStringList, row);

    FuelRig rig;
    QVERIFY(rig.tracker.flsBus.addSensor("address=5"));
    rig.sensors()->state().flsInfo.adr = 5;
    pickSensor(rig);
    QList<LLS_REPORT> report = {{"2", "TD-150", "", "", "M", "4", "0", "1023"},
                                {"5", "TD-150", "000077", "2.0.7", "I", "12", "10", "4000"}};
    rig.sensors()->updateLlsReport(&report);
    const QString line = smoothingLine(5, 9, 0, 0);
    if (!answeredMode.isEmpty())
        rig.tracker.setAnswer(line, escortFrame(QByteArray("3E05F200") + answeredMode.toLatin1()));

    PromptScript prompts;
    QSignalSpy states(rig.link(), &DeviceInterface::changeDeviceStatus);
    QTest::keyClicks(rig.ui()->flsSmoothLevelLineEdit, QStringLiteral("9"));
    rig.window->changePage(RS485_PAGE);
    UserInput::click(rig.ui()->setManualFlsSmoothPushButton);
    QTRY_VERIFY(!prompts.asked.isEmpty());
    QCOMPARE(prompts.asked.last().text, box);
    QCOMPARE(rig.tracker.received, QStringList(QVector<QString>(writes, line).toList()));
    auto label = [&rig](const char *name) { return child<QLabel>(rig.ui()->rs485Page, name)->text(); };
    QCOMPARE((QStringList{label("flsSmoothMode1Label"), label("flsSmoothLevel1Label")}), row);
    // The other sensor's row stays.
    QCOMPARE((QStringList{label("flsSmoothMode0Label"), label("flsSmoothLevel0Label")}),
             (QStringList{QStringLiteral("Медианный"), QStringLiteral("4")}));
}

// A smoothing asked while another sensor request waits for its pause waits
// its turn: it goes once the level set is answered, never beside it.
void TestFuelPage::manualSmoothingWaitsForAPausedWrite()
{
    FuelRig rig;
    slowEnoughForALoadedMachine();
    QVERIFY(rig.tracker.flsBus.addSensor("address=5,level=1000"));
    rig.sensors()->state().flsInfo.adr = 5;
    pickSensor(rig);
    PromptScript prompts;
    QVERIFY(rig.sensors()->flsSetMaxLevel(0));
    QVERIFY(rig.link()->fuelSensors().isPausing());
    rig.window->changePage(RS485_PAGE);
    UserInput::click(rig.ui()->setManualFlsSmoothPushButton);
    QVERIFY(rig.window->linkClaims().isWaiting(LinkAction::FuelSmoothing));
    QTRY_COMPARE(rig.tracker.received.size(), 2);
    QVERIFY(rig.tracker.received.first().contains(QStringLiteral(":3105F5")));
    QVERIFY(rig.tracker.received.last().contains(QStringLiteral(":3105F2")));
    bool levelSetTold = false;
    for (const Prompt::Request &request : qAsConst(prompts.asked))
        levelSetTold = levelSetTold || request.text == QStringLiteral("Уровень полного успешно установлен (1000)");
    QVERIFY(levelSetTold);
    QVERIFY(!rig.window->linkClaims().isWaiting());
}

void TestFuelPage::restoreSequenceMarksSensor2First()
{
    FuelRig rig;
    QVERIFY(rig.tracker.flsBus.addSensor("address=1"));
    QVERIFY(rig.tracker.flsBus.addSensor("address=2"));
    FuelSensorState &state = rig.sensors()->state();
    state.fls1Info.adr = 1;
    state.fls1Info.smoothLevel = 6;
    state.fls2Info.adr = 2;
    state.fls2Info.smoothLevel = 9;
    // The end of a calibration sets the smoothing back, sensor 2 first.
    state.sequence.calibrationStarted = true;
    state.sequence.startCalibrationFlag = false;
    state.smoothSetFlsCount = 2;
    QSignalSpy handedBack(rig.sensors(), &FuelSensorController::calibrationEndStepNeeded);
    rig.sensors()->writeSmoothing(state.fls2Info, state.fls2Info.smoothLevel);
    QTRY_COMPARE(handedBack.count(), 1);
    QVERIFY(state.fls2Info.smoothRestored && !state.fls1Info.smoothRestored);
    QCOMPARE(state.smoothSetFlsCount, 1);
    rig.sensors()->writeSmoothing(state.fls1Info, state.fls1Info.smoothLevel);
    QTRY_COMPARE(handedBack.count(), 2);
    QVERIFY(state.fls1Info.smoothRestored);
    QCOMPARE(int(state.fls1Info.smoothLevel), 6);
    QCOMPARE(state.smoothSetFlsCount, 0);
}

void TestFuelPage::smoothingDialogOfTheCalibrationEnd()
{
    FuelRig rig;
    FuelSensorState &state = rig.sensors()->state();
    state.fls1Info.isEscort = true;
    state.fls1Info.adr = 4;
    state.fls1Info.smoothLevel = 3;
    state.fls1Info.configByte = FLS_PARAMS::ThermoOffBit;
    // The dialog opens beside the window: its OK is pressed from the event loop.
    QTimer::singleShot(0, this, [&rig] {
        auto *dialog = rig.window->findChild<SmoothingSetupForm *>();
        QVERIFY(dialog);
        UserInput::click(child<QPushButton>(dialog, "savePushButton"));
    });
    bool closed = false;
    rig.sensors()->showSmoothSetupDialog([&closed] { closed = true; });
    QTRY_VERIFY(closed);
    QVERIFY(state.smoothSetupActive); // settings answers wait until the end is through
    // Offered what the sensor had, and taken as it was.
    QCOMPARE(int(state.fls1Info.smoothLevel), 3);
    QCOMPARE(state.fls1Info.smoothTypeText, QStringLiteral("i"));
    QCOMPARE(int(state.fls1Info.configByte), int(FLS_PARAMS::ThermoOffBit));
    QCOMPARE(int(state.fls1Info.adr), 4);
    QTRY_VERIFY(!rig.window->findChild<SmoothingSetupForm *>());
}

void TestFuelPage::italonAveragingIsKeptIn2To128_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("config");
    QTest::newRow("1") << "1" << "2" << "1000090002";
    QTest::newRow("500") << "500" << "128" << "1000090080";
}

void TestFuelPage::italonAveragingIsKeptIn2To128()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QString, config);

    FuelRig rig;
    rig.ui()->flsManufacturerComboBox->setCurrentIndex(1);
    QCOMPARE(rig.link()->fuelSensors().protocol, 1);
    QVERIFY(rig.ui()->flsAveragingLineEdit->isEnabled());
    QVERIFY(!rig.ui()->useFls2->isEnabled());
    rig.sensors()->state().flsRawAnswer = QByteArray::fromHex("0000090007");
    pickSensor(rig);
    rig.ui()->flsMaxVal1023->setChecked(true);
    rig.ui()->flsAveragingLineEdit->setText(typed);
    rig.window->changePage(RS485_PAGE);
    UserInput::click(rig.ui()->setManualFlsSmoothPushButton);
    QCOMPARE(rig.ui()->flsAveragingLineEdit->text(), kept);
    QTRY_COMPARE(rig.tracker.received.size(), 1);
    QByteArray frame = QByteArray::fromHex("3101" + config.toLatin1());
    frame += char(FlsFrames::italonSum(frame));
    QCOMPARE(rig.tracker.received.first(), QStringLiteral("S485 8:64:1500:19200:3102000000000002|S485 8:64:1500:19200:")
                                               + QString::fromLatin1(frame.toHex().toUpper()));
}

void TestFuelPage::italonOnlyAloneOnTheBus()
{
    FuelRig rig;
    PromptScript prompts;
    rig.sensors()->takeFuelLevels({{"0", "500", "20"}, {"1", "600", "20"}});
    rig.ui()->flsManufacturerComboBox->setCurrentIndex(1);
    QCOMPARE(texts(prompts.asked), QStringList{"Настройка ДУТ Italon возможна только если подключен один ДУТ на шине"});
    QCOMPARE(rig.ui()->flsManufacturerComboBox->currentIndex(), 0);
    QCOMPARE(rig.ui()->fls1Manufacturer->currentIndex(), 0);
    QCOMPARE(rig.link()->fuelSensors().protocol, 0);

    // With one sensor delivering a level it switches, on both boxes.
    rig.sensors()->takeFuelLevels({{"0", "500", "20"}, {"1", "?", "?"}});
    rig.ui()->useFls2->setChecked(true);
    rig.ui()->fls1Manufacturer->setCurrentIndex(1);
    QCOMPARE(rig.ui()->flsManufacturerComboBox->currentIndex(), 1);
    QCOMPARE(rig.link()->fuelSensors().protocol, 1);
    QVERIFY(!rig.ui()->useFls2->isChecked());
    QVERIFY(!rig.ui()->fls1SnLine->isReadOnly());
}

void TestFuelPage::reportTable()
{
    FuelRig rig;
    rig.ui()->getLlsReportPushButton->setEnabled(false);
    QList<LLS_REPORT> report = {
        {"2", "UNKNOWN", "", "", "I", "11", "0", "1023"},
        {"5", "TD-150", "000077", "2.0.7", "M", "7", "10", "4000"},
    };
    rig.sensors()->updateLlsReport(&report);
    auto label = [&rig](const char *name) { return child<QLabel>(rig.ui()->rs485Page, name); };
    QCOMPARE(label("flsNum0Label")->text(), QStringLiteral("0"));
    QCOMPARE(label("flsAdr0Label")->text(), QStringLiteral("2"));
    QCOMPARE(label("flsModel0Label")->text(), QStringLiteral("Не ZERIZA"));
    QVERIFY(label("flsModel0Label")->styleSheet().contains(QStringLiteral("255, 0, 0")));
    QCOMPARE(label("flsSmoothLevel0Label")->text(), QString()); // intelligent 11: no preset
    QCOMPARE(label("flsNum1Label")->text(), QStringLiteral("1"));
    QCOMPARE(label("flsAdr1Label")->text(), QStringLiteral("5"));
    QCOMPARE(label("flsSmoothMode1Label")->text(), QStringLiteral("Медианный"));
    QCOMPARE(label("flsSmoothLevel1Label")->text(), QStringLiteral("7"));
    QCOMPARE(label("flsNum2Label")->text(), QString());
    QVERIFY(rig.ui()->getLlsReportPushButton->isEnabled());

    // A real model later turns the same cell black again.
    report = {{"2", "TD-150", "", "", "I", "12", "0", "1023"}};
    rig.sensors()->updateLlsReport(&report);
    QVERIFY(label("flsModel0Label")->styleSheet().contains(QStringLiteral("0, 0, 0")));
    QCOMPARE(label("flsSmoothLevel0Label")->text(), QStringLiteral("Тяжелые условия"));
    QCOMPARE(label("flsAdr1Label")->text(), QString());
}

void TestFuelPage::aBusyTrackerGetsNoSensorRequest_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("sensor chosen") << "choose";
    QTest::newRow("report asked") << "report";
}

// A status read that does not end within its wait: the request would cross
// its answer, so nothing is sent, the state line says why, a choice not read
// is taken back and the page stays usable.
void TestFuelPage::aBusyTrackerGetsNoSensorRequest()
{
    QFETCH(QString, action);
    FuelRig rig;
    QVERIFY(rig.tracker.flsBus.addSensor("number=0,address=5"));
    rig.configure({"5"});
    rig.window->findChild<DB_Worker *>()->setCurrentFwGroup(QStringLiteral("group_710")); // lists the report
    rig.takeWire();
    rig.window->setGlobalState(DEV_READ_STATUS);
    if (action == QLatin1String("choose")) {
        QVERIFY(UserInput::choose(rig.ui()->flsComboBox, 1));
    } else {
        rig.window->changePage(RS485_PAGE);
        UserInput::click(rig.ui()->getLlsReportPushButton);
    }
    QTRY_COMPARE(rig.ui()->globalStatusText->text(), QStringLiteral("Терминал занят: команда не отправлена"));
    QVERIFY(rig.takeWire().isEmpty());
    QCOMPARE(rig.ui()->flsComboBox->currentIndex(), 0);
    QVERIFY(!rig.ui()->flsSetMinLevelPushButton->isEnabled());
    QVERIFY(rig.ui()->getLlsReportPushButton->isEnabled());
    QVERIFY(rig.ui()->flsComboBox->isEnabled());
}

void TestFuelPage::everyGoodAnswerStartsTheReReadsAnew()
{
    FuelRig rig;
    QVERIFY(rig.tracker.flsBus.addSensor("address=5,length=24"));
    PromptScript prompts;
    const QString bad = QStringLiteral("S485=24:3E05F0") + QString(42, QLatin1Char('0'));
    const QString good = escortFrame("3E05F0140000F401000000000000FF0F00000000000049");
    for (int i = 0; i < 4; ++i)
        rig.sensors()->updateFlsSmooth(bad);
    rig.sensors()->updateFlsSmooth(good);
    for (int i = 0; i < 5; ++i)
        rig.sensors()->updateFlsSmooth(bad);
    QVERIFY(prompts.asked.isEmpty());
    rig.sensors()->updateFlsSmooth(bad);
    QCOMPARE(texts(prompts.asked), QStringList{"Ошибка чтения параметров с ДУТа"});
}

void TestFuelPage::firmwareUpdate_data()
{
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("apply");
    QTest::newRow("keep settings") << false << "ESCORTUPDATE 3,150,/flash/fls_fw.cri";
    QTest::newRow("reset settings") << true << "ESCORTUPDATE 3,150,/flash/fls_fw.cri,1";
}

namespace {

// Opens the update dialog with the page's button, unless the Yes to "update
// another sensor?" has opened it (the page stays locked then), fills it and
// presses "Обновить".
void startUpdate(FuelRig &rig, const QString &file, const QString &sensor, bool reset)
{
    const auto shownForm = [&rig]() -> FlsUpdateFwForm * {
        for (FlsUpdateFwForm *form : rig.window->findChildren<FlsUpdateFwForm *>()) {
            if (form->isVisible())
                return form;
        }
        return nullptr;
    };
    if (!shownForm()) {
        rig.window->changePage(RS485_PAGE);
        UserInput::click(rig.ui()->updateFlsFwPushButton);
    }
    FlsUpdateFwForm *form = nullptr;
    QTRY_VERIFY((form = shownForm()));
    QVERIFY(form->chooseFile(file));
    auto *sensors = child<QComboBox>(form, "flsComboBox");
    sensors->setCurrentIndex(sensors->findText(sensor));
    child<QComboBox>(form, "modelComboBox")->setCurrentIndex(1);
    child<QCheckBox>(form, "resetSettingsCheckBox")->setChecked(reset);
    UserInput::click(child<QPushButton>(form, "updateFlsPushButton"));
    QTest::qWait(1);
}

// The file-system login code is derived from a serial number the window knows.
void knownSerial(FuelRig &rig)
{
    rig.window->controller<FsRequestRouter>()->setSerialSource([] { return QStringLiteral("100200300"); });
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

void TestFuelPage::firmwareUpdate()
{
    QFETCH(bool, reset);
    QFETCH(QString, apply);

    FuelRig rig;
    QVERIFY(rig.tracker.flsBus.addSensor("number=0,address=3"));
    rig.configure({"3"});
    knownSerial(rig);
    QTemporaryDir dir;
    const QString firmware = dir.filePath(QStringLiteral("fls.cri"));
    QByteArray content;
    for (int i = 0; i < 3000; ++i)
        content += char(i * 13);
    writeFile(firmware, content);

    PromptScript prompts({Prompt::No}); // no other sensor afterwards
    startUpdate(rig, firmware, QStringLiteral("ДУТ 0 (адр: 3)"), reset);
    QTRY_VERIFY(rig.tracker.received.contains(QStringLiteral("FsLogout")));

    QStringList keywords;
    for (const QString &line : rig.tracker.received)
        keywords << line.section(QLatin1Char(' '), 0, 0);
    keywords.removeDuplicates();
    QCOMPARE(keywords, (QStringList{"FsLogin", "RdDir", "MkFile", "WrFile", "TSTFILE", "ESCORTUPDATE", "FsLogout"}));
    QVERIFY(rig.tracker.received.contains(QStringLiteral("TSTFILE /flash/fls_fw.cri")));
    QVERIFY(rig.tracker.received.contains(apply));
    QCOMPARE(rig.tracker.file(QStringLiteral("/flash/fls_fw.cri")), content);
    QCOMPARE(texts(prompts.asked), QStringList{"ДУТ успешно обновлен, обновить другой ДУТ?"});
    QTRY_VERIFY(rig.ui()->getLlsReportPushButton->isEnabled());
}

void TestFuelPage::firmwareFileCheckFails()
{
    FuelRig rig;
    QVERIFY(rig.tracker.flsBus.addSensor("number=0,address=3"));
    rig.configure({"3"});
    rig.tracker.setAnswer(QStringLiteral("TSTFILE /flash/fls_fw.cri"), QStringLiteral("TSTFILE=0,1,0"));
    knownSerial(rig);
    QTemporaryDir dir;
    writeFile(dir.filePath("fw.bin"), QByteArray(700, 'x'));
    PromptScript prompts;
    startUpdate(rig, dir.filePath("fw.bin"), QStringLiteral("ДУТ 0 (адр: 3)"), false);
    QTRY_VERIFY(rig.tracker.received.contains(QStringLiteral("FsLogout")));
    QCOMPARE(texts(prompts.asked), QStringList{"Ошибка загрузки прошивки ДУТ"});
    QVERIFY(!rig.tracker.received.join(' ').contains(QStringLiteral("ESCORTUPDATE")));
    QVERIFY(!rig.sensors()->isUpdateRunning());
}

void TestFuelPage::firmwareUpdateWithoutSerialNumberSendsNothing()
{
    FuelRig rig;
    QVERIFY(rig.tracker.flsBus.addSensor("number=0,address=3"));
    rig.configure({"3"});
    rig.window->controller<FsRequestRouter>()->setSerialSource([] { return QString(); });
    QTemporaryDir dir;
    writeFile(dir.filePath("fw.bin"), QByteArray(700, 'x'));
    PromptScript prompts;
    rig.tracker.received.clear();
    startUpdate(rig, dir.filePath("fw.bin"), QStringLiteral("ДУТ 0 (адр: 3)"), false);
    // No login code can be derived: the user is told, nothing reaches the file system.
    QTRY_COMPARE(texts(prompts.asked),
                 QStringList{"Серийный номер терминала неизвестен: войти в его файловую систему нельзя."});
    QTest::qWait(50);
    for (const QString &line : rig.tracker.received)
        QVERIFY2(!line.startsWith(QStringLiteral("FsLogin")) && !line.startsWith(QStringLiteral("MkFile")),
                 qPrintable(line));
    QVERIFY(!rig.sensors()->isUpdateRunning());
    QVERIFY(rig.ui()->updateFlsFwPushButton->isEnabled());
}

void TestFuelPage::sameFileForASecondSensorIsCheckedFirst()
{
    FuelRig rig;
    QVERIFY(rig.tracker.flsBus.addSensor("number=0,address=3"));
    QVERIFY(rig.tracker.flsBus.addSensor("number=1,address=7"));
    rig.configure({"3", "7"});
    knownSerial(rig);
    QTemporaryDir dir;
    const QString firmware = dir.filePath("fls.cri");
    writeFile(firmware, QByteArray(2000, 'a'));

    PromptScript prompts({Prompt::Yes, Prompt::Yes, Prompt::No});
    startUpdate(rig, firmware, QStringLiteral("ДУТ 0 (адр: 3)"), false);
    QTRY_COMPARE(prompts.asked.size(), 1);

    // The same file and model for the second sensor: checked, then applied without an upload.
    rig.tracker.received.clear();
    startUpdate(rig, firmware, QStringLiteral("ДУТ 1 (адр: 7)"), false);
    QTRY_COMPARE(prompts.asked.size(), 2);
    QCOMPARE(rig.tracker.received.mid(0, 2),
             (QStringList{"TSTFILE /flash/fls_fw.cri", "ESCORTUPDATE 7,150,/flash/fls_fw.cri"}));

    // The file changed on the PC since: what the tracker holds differs, so it is uploaded anew.
    rig.tracker.received.clear();
    writeFile(firmware, QByteArray(2100, 'b'));
    startUpdate(rig, firmware, QStringLiteral("ДУТ 0 (адр: 3)"), false);
    QTRY_VERIFY(rig.tracker.received.contains(QStringLiteral("FsLogout")));
    QCOMPARE(rig.tracker.received.first(), QStringLiteral("TSTFILE /flash/fls_fw.cri"));
    QVERIFY(rig.tracker.received.at(1).startsWith(QStringLiteral("FsLogin")));
    QCOMPARE(rig.tracker.file(QStringLiteral("/flash/fls_fw.cri")), QByteArray(2100, 'b'));
    QVERIFY(rig.tracker.received.contains(QStringLiteral("ESCORTUPDATE 3,150,/flash/fls_fw.cri")));
}

QTEST_MAIN(TestFuelPage)
#include "tst_fuelpage.moc"
