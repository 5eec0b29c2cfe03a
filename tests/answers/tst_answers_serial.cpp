/*
 * Feeds tracker answers to serial, fuel sensor and smoothing commands into a test rig and checks
 * what the program makes of them. The configuration rows go through a shared check of the stored
 * JSON groups and the step that follows, while the pass-through rows record emitted signals in
 * order and require that nothing is sent or stored. One test follows a reading that is answered
 * wrongly twice, and another calls the scanner for runs of numbers directly.
 */
#include "answertables.h"

#include "commands/serialparse.h"

// Serial interfaces, wired and BLE fuel sensors, filters, detectors, track
// smoothing and the RS-485 pass-through answers.
class TestSerialAnswers : public QObject
{
    Q_OBJECT

private slots:
    void configurationAnswers_data();
    void configurationAnswers() { checkInjectedAnswer(); }
    void askedOnceThenPassedOver();
    void passThroughAnswers_data();
    void passThroughAnswers();
    void numberRuns_data();
    void numberRuns();
};

// The values of a row follow the order of the columns: command id, write flag, answer, JSON held
// beforehand, JSON expected afterwards, and a word for the step expected next.
void TestSerialAnswers::configurationAnswers_data()
{
    addInjectedAnswerColumns();
    const bool read = false;
    const bool write = true;

    QTest::newRow("rs485 two parts") << int(CMD_RS485_READ) << read << "RS485=1,9600" << ""
                                     << R"({"rs485":{"rs485_mode":"1","rs485_speed":"9600","rs485_parity":""}})"
                                     << "next";
    QTest::newRow("rs485 lower case") << int(CMD_RS485_READ) << read << "rs485=2,19200,0" << ""
                                      << R"({"rs485":{"rs485_mode":"2","rs485_speed":"19200","rs485_parity":"0"}})"
                                      << "next";
    QTest::newRow("rs485 unrelated") << int(CMD_RS485_READ) << read << "ERROR" << "" << "{}" << "again:RS485";
    QTest::newRow("rs485 echo") << int(CMD_RS485_WRITE) << write << "RS485=1,9600,0" << ""
                                << R"({"rs485":{"rs485_mode":"1","rs485_speed":"9600","rs485_parity":"0"}})"
                                << "next";
    QTest::newRow("rs485 echo missing") << int(CMD_RS485_WRITE) << write << "OK" << "" << "{}" << "go on";
    QTest::newRow("rs232") << int(CMD_RS232_READ) << read << "RS232=0,115200,1" << ""
                           << R"({"rs232":{"rs232_mode":"0","rs232_speed":"115200","rs232_parity":"1"}})"
                           << "next";
    QTest::newRow("rs232 echo missing") << int(CMD_RS232_WRITE) << write << "OK" << "" << "{}" << "go on";

    QTest::newRow("lls485 none") << int(CMD_LLS485_READ) << read << "LLS485=-" << ""
                                 << R"({"lls_adreses":{"lls_adr0":"-"}})" << "next";
    QTest::newRow("lls485 empty") << int(CMD_LLS485_READ) << read << "LLS485=" << ""
                                  << R"({"lls_adreses":{"lls_adr0":"-"}})" << "next";
    // Empty places keep their index: 5,,7 gives lls_adr0=5, an empty lls_adr1 and lls_adr2=7, so
    // the 7 doesn't move up.
    QTest::newRow("lls485 gap") << int(CMD_LLS485_READ) << read << "LLS485=5,,7" << ""
                                << R"({"lls_adreses":{"lls_adr0":"5","lls_adr1":"","lls_adr2":"7"}})" << "next";
    // The group is replaced as a whole. Three addresses are held and one comes back, so lls_adr1
    // and lls_adr2 have to vanish; merging key by key would leave the old 2 and 3 behind.
    QTest::newRow("lls485 replaces the group")
        << int(CMD_LLS485_WRITE) << write << "LLS485=9"
        << R"({"lls_adreses":{"lls_adr0":"1","lls_adr1":"2","lls_adr2":"3"}})"
        << R"({"lls_adreses":{"lls_adr0":"9"}})" << "next";
    // The other writes in this table go on without their echo; this one expects to wait.
    QTest::newRow("lls485 echo missing waits") << int(CMD_LLS485_WRITE) << write << "ERROR" << "" << "{}" << "wait";
    QTest::newRow("lls485 unrelated") << int(CMD_LLS485_READ) << read << "RS485=1" << "" << "{}"
                                      << "again:LLS485";

    // The list is cut into pairs of type and mac, numbered by position. Three parts give llsble_0
    // with 1 and its mac, then llsble_1 with type 2 and an empty mac.
    QTest::newRow("llsble odd parts")
        << int(CMD_LLSBLE_READ) << read << "LLSBLE=1,AA:BB:CC:DD:EE:FF,2" << ""
        << R"({"llsble_0":{"type":"1","mac":"AA:BB:CC:DD:EE:FF"},"llsble_1":{"type":"2","mac":""}})" << "next";
    // Unlike the LLS485 addresses, sensors the answer doesn't name stay as they were: llsble_3
    // survives an answer about llsble_0.
    QTest::newRow("llsble keeps unnamed pairs")
        << int(CMD_LLSBLE_WRITE) << write << "LLSBLE0=3,11:22" << R"({"llsble_3":{"type":"1","mac":"X"}})"
        << R"({"llsble_0":{"type":"3","mac":"11:22"},"llsble_3":{"type":"1","mac":"X"}})" << "next";
    QTest::newRow("llsble prefix removed with case")
        << int(CMD_LLSBLE_READ) << read << "llsble=1,AA" << ""
        << R"({"llsble_0":{"type":"llsble=1","mac":"AA"}})" << "next";
    QTest::newRow("llsble echo missing") << int(CMD_LLSBLE_WRITE) << write << "OK" << "" << "{}" << "go on";

    // Groups are runs of four numbers keyed by the first one, not by position. 3,1,10,2 becomes
    // llsFilters_3 and 5,0,0,0 becomes llsFilters_5, while llsFilters_4, absent from the answer,
    // is left alone.
    QTest::newRow("llsfilters two runs")
        << int(CMD_LLSFILTERS_READ) << read << "LLSFILTERS=3,1,10,2,5,0,0,0"
        << R"({"llsFilters_4":{"flsNum":"4","mode":"9","level":"9","step":"9"}})"
        << R"({"llsFilters_3":{"flsNum":"3","mode":"1","level":"10","step":"2"},)"
           R"("llsFilters_4":{"flsNum":"4","mode":"9","level":"9","step":"9"},)"
           R"("llsFilters_5":{"flsNum":"5","mode":"0","level":"0","step":"0"}})"
        << "next";
    // The minus sign breaks the run 1,2 after two numbers, and the scan starts afresh at the digit
    // behind it. 3,4,5,6 is then a full run for sensor 3.
    QTest::newRow("llsfilters scan skips -3")
        << int(CMD_LLSFILTERS_READ) << read << "LLSFILTERS=1,2,-3,4,5,6" << ""
        << R"({"llsFilters_3":{"flsNum":"3","mode":"4","level":"5","step":"6"}})" << "next";
    // The keyword is enough to accept the answer: with no full run nothing is stored, yet the
    // reading isn't repeated.
    QTest::newRow("llsfilters without a run") << int(CMD_LLSFILTERS_READ) << read << "LLSFILTERS=1,2,x" << ""
                                              << "{}" << "next";
    QTest::newRow("llsfilter echo lacks the keyword")
        << int(CMD_LLSFILTER_WRITE) << write << "LLSFILTER=3,1,10,2" << "" << "{}" << "go on";
    QTest::newRow("llsdetectors")
        << int(CMD_LLSDETECTORS_READ) << read << "LLSDETECTORS=0,5,10,1,6,11,2" << ""
        << R"({"llsDetector_0":{"flsNum":"0","refuel":"5","drain":"10"},)"
           R"("llsDetector_1":{"flsNum":"1","refuel":"6","drain":"11"}})"
        << "next";
    QTest::newRow("llsdetector echo lacks the keyword")
        << int(CMD_LLSDETECTOR_WRITE) << write << "LLSDETECTOR=0,5,10" << "" << "{}" << "go on";

    QTest::newRow("smooth keeps commas") << int(CMD_SMOOTH_READ) << read << "SMOOTH=3,4" << ""
                                         << R"({"track_smooth":{"param":"3,4"}})" << "next";
    QTest::newRow("smooth echo missing") << int(CMD_SMOOTH_WRITE) << write << "OK" << "" << "{}" << "go on";
}

// This reading gets one repeat. The first bad answer sends LLS485 again and sets the parse flag;
// the second clears the flag and moves on to NAME, with nothing stored.
void TestSerialAnswers::askedOnceThenPassedOver()
{
    AnswerRig rig(AnswerRig::Mode::Injected);
    rig.answer(CMD_LLS485_READ, false, QStringLiteral("garbage"));
    QCOMPARE(rig.wire(), QStringList{"LLS485"});
    QVERIFY(rig.parseFlag());
    rig.usb->inject("still garbage\r\n");
    QCOMPARE(rig.wire(), (QStringList{"LLS485", "NAME"}));
    QVERIFY(!rig.parseFlag());
    QVERIFY(rig.readCopy.isEmpty());
}

void TestSerialAnswers::passThroughAnswers_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("emitted");

    const QString ready = QStringLiteral("state %1").arg(int(DEV_READY));
    const QString frame = QStringLiteral("S485:01:3E0102AB");
    // Which part is passed on depends on the pending command: from this frame the information
    // command passes 3E0102AB, the part after the last colon, and the smoothing read passes the
    // answer whole.
    QTest::newRow("info passes the frame") << int(CMD_S485_FLS_INFO_READ) << frame
                                           << QStringList{"updateFlsInfo 3E0102AB"};
    QTest::newRow("smooth read passes the answer") << int(CMD_S485_SMOOTH_READ) << frame
                                                   << QStringList{"updateFlsSmooth " + frame};
    QTest::newRow("info in lower case dropped") << int(CMD_S485_FLS_INFO_READ) << "s485:01:3E" << QStringList{};
    QTest::newRow("smooth in lower case dropped") << int(CMD_S485_SMOOTH_READ) << "s485:01:3E" << QStringList{};
    QTest::newRow("frame without colon") << int(CMD_S485_FLS_INFO_READ) << "S485 3E01"
                                         << QStringList{"updateFlsInfo S485 3E01"};
    // An empty frame is still passed on. The blank at the end of the expected text is the
    // separator put after the signal name.
    QTest::newRow("empty frame") << int(CMD_S485_ITALON_LEVELS_READ) << "S485:01:"
                                 << QStringList{"updateItalonFlsLevels "};
    QTest::newRow("set smoothing") << int(CMD_S485_SMOOTH_WRITE) << "S485:3E05" << QStringList{"answerSetSmoothing 3E05"};
    // The level writes report DEV_READY after passing their answer, and the list fixes that order;
    // the smoothing write above expects no state change.
    QTest::newRow("min level") << int(CMD_S485_MIN_LEVEL_WRITE) << "S485:3E06"
                               << QStringList{"answerSetFlsMinLevel 3E06", ready};
    QTest::newRow("max level") << int(CMD_S485_MAX_LEVEL_WRITE) << "S485:3E07"
                               << QStringList{"answerSetFlsMaxLevel 3E07", ready};
    QTest::newRow("max level dropped") << int(CMD_S485_MAX_LEVEL_WRITE) << "ERROR" << QStringList{};
    QTest::newRow("calibration 1") << int(CMD_S485_CALIB1_READ) << "S485:1:2" << QStringList{"updateFlsSmooth S485:1:2"};
    QTest::newRow("calibration 2") << int(CMD_S485_CALIB2_READ) << "S485:3:4" << QStringList{"updateFlsSmooth S485:3:4"};
}

void TestSerialAnswers::passThroughAnswers()
{
    QFETCH(int, id);
    QFETCH(QString, answer);
    QFETCH(QStringList, emitted);

    AnswerRig rig(AnswerRig::Mode::Injected);
    QStringList seen;
    using Signal = void (DeviceInterface::*)(QString);
    // The signals listed here share one signature, so a member pointer can be looped over. The
    // whole list is watched in every row, which means that a signal the row doesn't expect makes
    // the comparison fail too.
    const QList<QPair<const char *, Signal>> signalsToWatch = {
        {"updateFlsInfo", &DeviceInterface::updateFlsInfo},
        {"updateFlsSmooth", &DeviceInterface::updateFlsSmooth},
        {"updateItalonFlsLevels", &DeviceInterface::updateItalonFlsLevels},
        {"answerSetSmoothing", &DeviceInterface::answerSetSmoothing},
        {"answerSetFlsMinLevel", &DeviceInterface::answerSetFlsMinLevel},
        {"answerSetFlsMaxLevel", &DeviceInterface::answerSetFlsMaxLevel},
    };
    for (const auto &watched : signalsToWatch) {
        const QString name = QLatin1String(watched.first);
        QObject::connect(&rig.link, watched.second, &rig.link,
                         [&seen, name](const QString &text) { seen.append(name + QLatin1Char(' ') + text); });
    }
    QObject::connect(&rig.link, &DeviceInterface::changeDeviceStatus, &rig.link,
                     [&seen](DevStates state) { seen.append(QStringLiteral("state %1").arg(int(state))); });

    // The pending command must be set before the answer arrives, since the same frame leads to
    // different signals under different ids.
    rig.link.setPendingCommand(quint16(id));
    rig.usb->inject(answer.toUtf8() + "\r\n");
    QCOMPARE(seen, emitted);
    QVERIFY(rig.wire().isEmpty());
    QVERIFY(rig.readCopy.isEmpty());
}

void TestSerialAnswers::numberRuns_data()
{
    QTest::addColumn<QString>("rest");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("runs");

    QTest::newRow("leftover skipped") << "1,2,3,4,5,6,7,8,9" << 4 << QStringList{"1,2,3,4", "5,6,7,8"};
    QTest::newRow("words between runs") << "x1,2,3;y4,5,6" << 3 << QStringList{"1,2,3", "4,5,6"};
    // A blank after the comma ends the run, so the 1 is lost and 2,3,4 is the first full run of
    // three.
    QTest::newRow("blank breaks a run") << "1, 2,3,4" << 3 << QStringList{"2,3,4"};
    QTest::newRow("nothing") << "" << 4 << QStringList{};
}

void TestSerialAnswers::numberRuns()
{
    QFETCH(QString, rest);
    QFETCH(int, length);
    QFETCH(QStringList, runs);
    QStringList found;
    for (const QStringList &run : SerialParse::numberRuns(rest, length))
        found.append(run.join(QLatin1Char(',')));
    QCOMPARE(found, runs);
}

QTEST_MAIN(TestSerialAnswers)
#include "tst_answers_serial.moc"
