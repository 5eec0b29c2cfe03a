/*
 * Checks how answers about inputs, outputs and their limits are handled: what lands in the read
 * copy, what is sent next and which signals come out. Two tests are table driven: Qt Test runs the
 * function once for each row that its _data partner adds. The other three drive an AnswerRig in
 * walk mode and inspect its link, its log or its read copy. Each of them builds its own rig, so no
 * state passes between them.
 */
#include "answertables.h"

#include <QtTest>

// Inputs and outputs: the configuration groups (modes, limits, static input,
// outputs, scenarios, debounce, fuel limits), the live readings and the
// output switch.

class TestIoAnswers : public QObject
{
    Q_OBJECT

private slots:
    void configuration_data();
    void configuration() { checkWalkedAnswer(); }
    void liveAndActions_data();
    void liveAndActions();
    void outputReadStoresAndReports();
    void outputsReadStoresOneGroupPerOutput();
    void outputEchoInWriteModeGoesToTheWriter();
};

void TestIoAnswers::configuration_data()
{
    // The columns have to be declared before the first row, because Qt Test stores row data
    // against columns that already exist.
    addWalkedAnswerColumns();
    walkedRow("input modes", CMD_SETINPUTS_READ, "SETINPUTS", "SETINPUTS=1,0,2", "inputs_mode",
        R"({"input0_mode":"1","input1_mode":"0","input2_mode":"2"})", "next");
    // Commands differ on a missing echo: input modes, limits and debounce expect "waits", static
    // input, scenarios and fuel limits expect "writer". The group stays absent either way.
    walkedRow("input modes echo missing", CMD_SETINPUTS_WRITE, "", "ERROR", "inputs_mode", "", "waits");
    walkedRow("limits two", CMD_SETLIM1_READ, "SETLIM1", "SETLIM1=100,200", "input_limits_1",
        R"({"log0":"100","log1":"200"})", "next");
    // One value still gives both keys: log0 is 100 and log1 is stored as an empty string.
    walkedRow("limits one", CMD_SETLIM1_READ, "SETLIM1", "SETLIM1=100", "input_limits_1", R"({"log0":"100","log1":""})",
        "next");
    // SETLIM0 was asked but the answer names SETLIM2, so the values belong in input_limits_2. The
    // third value, 7, has no key and is dropped.
    walkedRow("limits named by the answer", CMD_SETLIM0_READ, "SETLIM0", "SETLIM2=5,6,7", "input_limits_2",
        R"({"log0":"5","log1":"6"})", "next");
    walkedRow("limits unrelated", CMD_SETLIM2_READ, "SETLIM2", "ERROR", "input_limits_2", "", "again");
    walkedRow("limits echo missing", CMD_SETLIM_WRITE, "", "ERROR", "input_limits_0", "", "waits");
    walkedRow("static input", CMD_INSTATIC_READ, "INSTATIC", "INSTATIC=3,1", "in_static",
        R"({"param":"3","log_level":"1"})", "next");
    walkedRow("static input echo missing", CMD_INSTATIC_WRITE, "", "ERROR", "in_static", "", "writer");
    walkedRow("output 1", CMD_OUTPUT1_READ, "OUTPUT1", "OUTPUT1=1", "digital_output1", R"({"param":"1"})", "next");
    walkedRow("output 0 unrelated", CMD_OUTPUT_READ, "OUTPUT0", "ERROR", "digital_output0", "", "again");
    walkedRow("scenario", CMD_OUTSCENARIO1_READ, "OUTSCENARIO1", "OUTSCENARIO1=2,30", "out_scenario_1",
        R"({"scenario":"2","param":"30"})", "next");
    walkedRow("scenario echo missing", CMD_OUTSCENARIO_WRITE, "", "ERROR", "out_scenario_0", "", "writer");
    walkedRow("debounce", CMD_SETBOUNCE3_READ, "SETBOUNCE3", "SETBOUNCE3=50", "bounce_in3", R"({"value":"50"})",
        "next");
    // The comma does not split a debounce answer: everything after the equals sign is one value.
    walkedRow("debounce whole rest", CMD_SETBOUNCE4_READ, "SETBOUNCE4", "SETBOUNCE4=10,20", "bounce_in4",
        R"({"value":"10,20"})", "next");
    walkedRow("debounce echo missing", CMD_SETBOUNCE_WRITE, "", "ERROR", "bounce_in2", "", "waits");
    walkedRow("fuel limits", CMD_IOFUELLIM4_READ, "IOFUELLIM4", "IOFUELLIM4=10,90", "iofuellim4",
        R"({"min":"10","max":"90"})", "next");
    // A write echo fills the read copy just as a read answer does, here with an empty max.
    walkedRow("fuel limits echo", CMD_IOFUELLIM_WRITE, "", "IOFUELLIM0=1", "iofuellim0", R"({"min":"1","max":""})",
        "writer");
    walkedRow("fuel limits echo missing", CMD_IOFUELLIM_WRITE, "", "ERROR", "iofuellim0", "", "writer");
}

void TestIoAnswers::liveAndActions_data()
{
    addEmittedColumns();

    QTest::newRow("inputs") << int(CMD_INPUTS_READ) << "inputs=12.1,0,1" << QStringList{"analogInput 12.1,0,1"};
    // Text without the keyword is passed on whole here, while an unrelated output state emits
    // nothing.
    QTest::newRow("inputs without keyword") << int(CMD_INPUTS_READ) << "ERROR" << QStringList{"analogInput ERROR"};
    QTest::newRow("output 1 state") << int(CMD_OUTPUT1_STATE_READ) << "OUTPUT1=1" << QStringList{"updateOut1State 1"};
    QTest::newRow("output 1 state unrelated") << int(CMD_OUTPUT1_STATE_READ) << "ERROR" << QStringList{};
    // The empty field keeps its place, so the final 0 still belongs to the third output.
    QTest::newRow("output states") << int(CMD_OUTPUTS_STATES_READ) << "OUTPUTS=1,,0"
                                   << QStringList{"updateOutputsStates 1||0"};
    QTest::newRow("output states unrelated") << int(CMD_OUTPUTS_STATES_READ) << "ERROR" << QStringList{};
    QTest::newRow("output switched") << int(CMD_OUTPUT_WRITE) << "OUTPUT1=1" << QStringList{"state DEV_READY"};
    QTest::newRow("output switch unrelated") << int(CMD_OUTPUT_WRITE) << "ERROR" << QStringList{};
}

// Live readings and acknowledgements: their signal only, nothing asked next.
void TestIoAnswers::liveAndActions()
{
    checkEmittedOnly();
}

void TestIoAnswers::outputReadStoresAndReports()
{
    AnswerRig rig(AnswerRig::Mode::Walk);
    EmittedLog log(rig.link);
    // NAME in the sent list shows that the walk moved on after the answer. The extra parentheses
    // keep the commas inside the braces from splitting the macro arguments.
    QCOMPARE(rig.readThroughWalk(CMD_OUTPUT1_READ, "OUTPUT1", "OUTPUT1=1"), (QStringList{"OUTPUT1", "NAME"}));
    QVERIFY(log.lines.contains("setOutputState 1|1"));
    QCOMPARE(rig.readCopy.value("digital_output1").toObject().value("param").toString(), QStringLiteral("1"));
}

void TestIoAnswers::outputsReadStoresOneGroupPerOutput()
{
    AnswerRig rig(AnswerRig::Mode::Walk);
    // The trailing comma counts as a third, empty output: 1,0, gives digital_output0 to
    // digital_output2 and no digital_output3.
    QCOMPARE(rig.readThroughWalk(CMD_OUTPUTS_READ, "OUTPUTS", "OUTPUTS=1,0,"), (QStringList{"OUTPUTS", "NAME"}));
    QCOMPARE(rig.readCopy.value("digital_output0").toObject(), (QJsonObject{{"param", "1"}}));
    QCOMPARE(rig.readCopy.value("digital_output1").toObject(), (QJsonObject{{"param", "0"}}));
    QCOMPARE(rig.readCopy.value("digital_output2").toObject(), (QJsonObject{{"param", ""}}));
    QVERIFY(!rig.readCopy.contains("digital_output3"));
}

void TestIoAnswers::outputEchoInWriteModeGoesToTheWriter()
{
    AnswerRig rig(AnswerRig::Mode::Walk);
    rig.answer(CMD_OUTPUT_WRITE, true, QStringLiteral("OUTPUT0=1"));
    QVERIFY(rig.link.pendingCommand() != CMD_OUTPUT_WRITE);
    // Unlike the fuel limits echo, the echo of an output switch leaves nothing in the read copy.
    QVERIFY(rig.readCopy.isEmpty());
}

// QTEST_MAIN defines main, so this file builds as its own program. The moc file is included
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestIoAnswers)
#include "tst_ioanswers.moc"
