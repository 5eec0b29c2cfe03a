/*
 * Checks that calibration state survives being encoded, written, merged, read back and damaged,
 * and that a resume takes only step counts the stored rows bear out. The file cases share one path
 * in a temporary directory; init() deletes the state file and its .bad neighbour before each case
 * and each data row, so none depends on another. What is written is compared with an outside
 * Python decoder as well as with the class's own reader, so an error made alike in writing and
 * reading would still show. The last cases carry sensor records and form widgets through the same
 * JSON objects.
 */
#include "fuel/calibrationform.h"
#include "fuel/calibrationstate.h"
#include "fuel/flsparams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

// The calibration state file: its three layers, the merge of every write,
// and what happens to broken and unwritable files.

namespace {

// Text that does not parse gives an empty object and no error, so a slip in a literal shows only
// in the comparison that uses it.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// The object as an outside reader sees the file, or an empty object.
QJsonObject readWithPython(const QString &path)
{
    QProcess python;
    // Decoding in a separate program keeps the expected value independent of CalibrationState's
    // own code.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(TEST_SOURCE_DIR "/decode_calibration.py"), path});
    // A start that fails, a timeout and a non-zero exit code all end in the empty object, which
    // differs from any state that holds a key.
    if (!python.waitForFinished() || python.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// QVERIFY returns from this helper only: the calling test is marked failed but runs on. The file
// is closed, and so flushed, when the helper ends, before the caller opens the path itself.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestCalibrationState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void encodingOfOneKey();
    void everyWriteReadsOutside();
    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // for each row.
    void merge_data();
    void merge();
    void validity_data();
    void validity();
    void progress_data();
    void progress();
    void brokenFileIsKeptAside();
    void failedWriteKeepsTheOldFile();
    void defaultPathIsUnderTheWritableRoot();
    void sensorRecordsRoundTrip();
    void formFieldsRoundTrip();

private:
    // Lives as long as the test object, so all cases share the directory and only init() separates
    // them.
    QTemporaryDir dir;
    QString path;
};

void TestCalibrationState::init()
{
    path = dir.filePath(QStringLiteral("calibration"));
    // The result is ignored on purpose: removing a file that does not exist returns false, which
    // is the normal case here.
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".bad"));
}

void TestCalibrationState::encodingOfOneKey()
{
    // The expected text is fixed, not computed, so a change in any layer, even in the JSON's white
    // space, fails here. Files already written depend on this form.
    QCOMPARE(CalibrationState::encode(object(R"({"isTank2": true})")),
             QByteArray("65776f6749434167496d6c7a56474675617a49694f694230636e566c436e304b"));
}

void TestCalibrationState::everyWriteReadsOutside()
{
    CalibrationStateFile file(path);
    // Covers non-ASCII text, a boolean, a number and a number kept as text, since each must come
    // back with its own JSON type.
    const QJsonObject start = object(R"({"contrAgentLine": "ООО Ромашка", "useFls2": false, "fls1Adr": 3,
                                         "fls1minLevel": "4294967295", "reportDate": "20240305"})");
    QVERIFY(file.add(start));
    QCOMPARE(readWithPython(path), start);

    // A confirmed step adds its keys; earlier keys stay.
    const QJsonObject step = object(R"({"calibrationStepCounter": 1, "spillCount": 12.5,
                                        "spill_1": "tank1CalibrationTable;12.5;12.5;480;-;-;00:45;00:31"})");
    QVERIFY(file.add(step));
    // merged() supplies the expected value here; its own rules are pinned by the literal results
    // in merge_data().
    QCOMPARE(readWithPython(path), CalibrationState::merged(start, step));
    QCOMPARE(file.read().value(), CalibrationState::merged(start, step));
}

void TestCalibrationState::merge_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("result");

    QTest::newRow("new key") << R"({"a": 1})" << R"({"b": "x"})" << R"({"a": 1, "b": "x"})";
    // The new value replaces the old one whole, number to text, while the untouched "b" keeps its
    // value and type.
    QTest::newRow("type change replaces") << R"({"a": 1, "b": true})" << R"({"a": "one"})"
                                          << R"({"a": "one", "b": true})";
    // Adding an empty object is a success and must not clear what is stored.
    QTest::newRow("nothing to add") << R"({"a": 1})" << R"({})" << R"({"a": 1})";
}

void TestCalibrationState::merge()
{
    QFETCH(QString, stored);
    QFETCH(QString, data);
    QFETCH(QString, result);
    CalibrationStateFile file(path);
    // init() has removed the file, so this first add also shows that a missing file is created
    // rather than refused.
    QVERIFY(file.add(object(stored.toUtf8())));
    QVERIFY(file.add(object(data.toUtf8())));
    QCOMPARE(file.read().value(), object(result.toUtf8()));
}

void TestCalibrationState::validity_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");

    // Built by hand in the file's layers, JSON text to URL-safe Base64 to hex, because encode()
    // takes only objects. All layers decode here; the state is refused for being an array.
    const QByteArray array = QByteArray("[1, 2]\n").toBase64(QByteArray::Base64UrlEncoding).toHex();
    const QByteArray notJson = QByteArray("{oops").toBase64(QByteArray::Base64UrlEncoding).toHex();
    QTest::newRow("empty object") << CalibrationState::encode({}) << true;
    // A trailing line break, as an editor may add, must not make the file invalid.
    QTest::newRow("with a line break") << CalibrationState::encode({}) + "\n" << true;
    QTest::newRow("array") << array << false;
    QTest::newRow("not JSON") << notJson << false;
    // QByteArray::fromHex() skips characters that are not hex digits, so refusing this row takes a
    // check beyond that call.
    QTest::newRow("bad hex") << QByteArray("7b7z") << false;
    // Three digits cannot form whole bytes, and fromHex() would not report it either.
    QTest::newRow("odd hex") << QByteArray("7b7") << false;
    QTest::newRow("bad Base64") << QByteArray("2a2a2a") << false;
    // "+" and "/" belong to the standard Base64 alphabet; the URL-safe one has "-" and "_" in
    // their place, and only that one is accepted.
    QTest::newRow("plain Base64 alphabet") << QByteArray("+/+/").toHex() << false;
    QTest::newRow("empty file") << QByteArray() << false;
    // Base64 grows the text by 4/3 and hex doubles it, so 1,000,000 characters take about 2.67
    // million bytes in the file. The next row takes about 4.53 million, and the bound must lie
    // between the two.
    QTest::newRow("1 MB of text within the bound")
        << CalibrationState::encode({{"contrAgentLine", QString(1000000, QLatin1Char('x'))}}) << true;
    QTest::newRow("larger than the bound")
        << CalibrationState::encode({{"contrAgentLine", QString(1700000, QLatin1Char('x'))}}) << false;
}

// The counts a resume builds from, each against what the file holds.
void TestCalibrationState::progress_data()
{
    QTest::addColumn<QString>("stored");
    // Steps count from 0, so the last step of three rows is 2, and -1 means that no step is
    // recorded.
    QTest::addColumn<int>("tank1LastStep");
    QTest::addColumn<int>("tank2LastStep");
    QTest::addColumn<bool>("tank2Empty");
    // Rows that name a problem carry 0, 0 and false only to fill the columns; progress() returns
    // before comparing them.
    QTest::addColumn<QString>("problem"); // empty: taken

    // Rows of tank 1 are keyed spill_N and those of tank 2 spill_t2_N. Each tank's rows are
    // counted from 0 up to the first missing number.
    const QString rows = R"("spill_0": "t;0", "spill_1": "t;1", "spill_2": "t;2")";
    QTest::newRow("no step yet") << "{}" << -1 << -1 << false << "";
    QTest::newRow("three steps") << "{" + rows + R"(, "calibrationStepCounter": 2})" << 2 << -1 << false << "";
    // The counter belongs to the tank being calibrated. Here its 1 is tank 2's last step, so tank
    // 1's last step, 2, has to come from its three rows.
    QTest::newRow("tank 2 under way")
        << "{" + rows + R"(, "isTank2": true, "spill_t2_0": "u;0", "spill_t2_1": "u;1", "calibrationStepCounter": 1})"
        << 2 << 1 << false << "";
    // Without a spill_t2_ row the counter is still tank 1's 2. Tank 2 is then at -1 and flagged
    // empty, which tells this state from a calibration that never left tank 1.
    QTest::newRow("tank 2 switched to, no step of it yet")
        << "{" + rows + R"(, "isTank2": true, "calibrationStepCounter": 2})" << 2 << -1 << true << "";
    // The counter is checked against the rows before anything is built from it, so a huge value
    // gives a message, not millions of steps.
    QTest::newRow("step 30,000,000 with three rows")
        << "{" + rows + R"(, "calibrationStepCounter": 30000000})" << 0 << 0 << false
        << "Шаг 30000000 не записан в файле (записано шагов: 3).";
    // Two rows are stored, but counting stops at the gap after spill_0, hence "1" in the message.
    QTest::newRow("a row missing")
        << R"({"spill_0": "t;0", "spill_2": "t;2", "calibrationStepCounter": 2})" << 0 << 0 << false
        << "Шаг 2 не записан в файле (записано шагов: 1).";
    // Tank 1's three rows do not help: step 2 of tank 2 needs spill_t2_0 to spill_t2_2, and only
    // the first is there.
    QTest::newRow("tank 2 step past its rows")
        << "{" + rows + R"(, "isTank2": true, "spill_t2_0": "u;0", "calibrationStepCounter": 2})" << 0 << 0 << false
        << "Шаг 2 не записан в файле (записано шагов: 1).";
    // A whole number out of range is refused as out of range, not as "not a
    // whole number", which told the user something untrue.
    QTest::newRow("negative step") << R"({"calibrationStepCounter": -1})" << 0 << 0 << false
                                   << "Номер шага вне допустимого диапазона: \"-1\"";
    QTest::newRow("fraction") << "{" + rows + R"(, "calibrationStepCounter": 1.5})" << 0 << 0 << false
                              << "Номер шага не является целым числом: \"1.5\"";
    QTest::newRow("step 1e15") << R"({"calibrationStepCounter": 1e15})" << 0 << 0 << false
                               << "Номер шага вне допустимого диапазона: \"1000000000000000\"";
    // Whole, yet beyond any 64-bit integer, so the range has to be judged on the floating-point
    // value before it is converted.
    QTest::newRow("past the integers") << R"({"calibrationStepCounter": 1e300})" << 0 << 0 << false
                                       << "Номер шага вне допустимого диапазона: \"1e+300\"";
    // The message quotes the value as JSON text, so a string brings its own quotes and they appear
    // doubled.
    QTest::newRow("text") << R"({"calibrationStepCounter": "2"})" << 0 << 0 << false
                          << "Номер шага не является целым числом: \"\"2\"\"";
    // The pour counts are stored as text. This one is all digits but above the 32-bit limit of
    // 2147483647, so it is out of range, not "not a whole number".
    QTest::newRow("pours past the integers") << R"({"calibrationTank1StepsLine": "99999999999"})" << 0 << 0 << false
                                             << "Число проливов вне допустимого диапазона: \"99999999999\"";
    QTest::newRow("pours negative") << R"({"calibrationTank1StepsLine": "-3"})" << 0 << 0 << false
                                    << "Число проливов вне допустимого диапазона: \"-3\"";
    QTest::newRow("pours not a number") << R"({"calibrationTank1StepsLine": "3a"})" << 0 << 0 << false
                                        << "Число проливов не является целым числом: \"3a\"";
    // A long value is cut to 40 characters and an ellipsis, so a damaged file cannot flood the
    // message: 100 nines become 40.
    QTest::newRow("pours of a long text")
        << R"({"calibrationTank2StepsLine": ")" + QString(100, QLatin1Char('9')) + R"("})" << 0 << 0 << false
        << "Число проливов вне допустимого диапазона: \"" + QString(40, QLatin1Char('9')) + QChar(0x2026) + "\"";
}

void TestCalibrationState::progress()
{
    QFETCH(QString, stored);
    QFETCH(int, tank1LastStep);
    QFETCH(int, tank2LastStep);
    QFETCH(bool, tank2Empty);
    QFETCH(QString, problem);
    const QJsonObject object = QJsonDocument::fromJson(stored.toUtf8()).object();
    // A mistyped row would parse to an empty object and could pass as "no step yet"; only the row
    // that really says "{}" may be empty.
    QVERIFY(!object.isEmpty() || stored == QLatin1String("{}"));
    QString reason;
    const std::optional<CalibrationState::Progress> progress = CalibrationState::progress(object, &reason);
    // Compared before the early return, so an accepted state must also leave the reason empty. A
    // null QString equals an empty one.
    QCOMPARE(reason, problem);
    QCOMPARE(progress.has_value(), problem.isEmpty());
    if (!progress)
        return;
    QCOMPARE(progress->tank1LastStep, tank1LastStep);
    QCOMPARE(progress->tank2LastStep, tank2LastStep);
    QCOMPARE(progress->tank2Empty, tank2Empty);
}

void TestCalibrationState::validity()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    writeBytes(path, bytes);
    // A new object is made for the check, so the answer comes from the bytes on disk.
    QCOMPARE(CalibrationStateFile(path).isValid(), valid);
}

void TestCalibrationState::brokenFileIsKeptAside()
{
    writeBytes(path, "not a state");
    CalibrationStateFile file(path);
    QVERIFY(!file.isValid());
    // Nothing can be merged with an unreadable file, so the new keys stand alone, and the old
    // bytes move unchanged to the .bad file for someone to look at.
    QVERIFY(file.add(object(R"({"b": 2})")));
    QCOMPARE(file.read().value(), object(R"({"b": 2})"));
    QFile aside(path + QStringLiteral(".bad"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), QByteArray("not a state"));

    QVERIFY(file.remove());
    QVERIFY(!file.exists());
    // A missing file is not valid either, so a caller that asks only isValid() cannot mistake it
    // for an empty state.
    QVERIFY(!file.isValid());
    QVERIFY(file.remove()); // nothing left to remove is no failure
}

void TestCalibrationState::failedWriteKeepsTheOldFile()
{
    CalibrationStateFile file(path);
    QVERIFY(file.add(object(R"({"a": 1})")));
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    // The raw bytes are kept, not the decoded object, so even a partial rewrite would be noticed.
    const QByteArray old = before.readAll();
    before.close();

    // Files may not grow past 16 bytes (this holds for root too).
    std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ would by default end the process at the limit; ignored, it lets the write fail with
    // an error that add() can report.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without special rights.
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    QString error;
    const bool written = file.add(object(R"({"spill_0": "tank1CalibrationTable;0;0;412;-;-;00:42;00:30"})"), &error);
    // Restored before any check, since a failing QVERIFY leaves the function and the limit would
    // go on to hold for the whole process.
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), old);
}

void TestCalibrationState::defaultPathIsUnderTheWritableRoot()
{
    // Needs the environment variable to be set for the test run, since any path starts with an
    // empty text.
    QVERIFY(CalibrationStateFile().path().startsWith(qEnvironmentVariable("ORVIK7XX_HOME")));
    QVERIFY(CalibrationStateFile().path().endsWith(QStringLiteral("/calibration")));
}

void TestCalibrationState::sensorRecordsRoundTrip()
{
    FLS_PARAMS sensor;
    sensor.isEscort = true;
    sensor.inNum = 2;
    // More than one byte can hold: cut to 8 bits it would come back as 44.
    sensor.adr = 300; // stored as the 16-bit value
    sensor.backUpByte = 0x80;
    sensor.configByte = 0xC0;
    sensor.smoothLevel = 9;
    sensor.sn = QStringLiteral("012345");
    sensor.fw = 65535;
    sensor.type = QStringLiteral("ДУТ-Стандарт 150");
    sensor.disableBeforeCalibration = true;
    // The largest 32-bit unsigned value, past the signed range, so a detour through int would
    // change it.
    sensor.minLevel = 4294967295u;
    sensor.maxLevel = 4000;
    sensor.curLevel = 77; // not kept

    const QJsonObject keys = CalibrationState::sensorKeys(QStringLiteral("fls2"), sensor);
    // One key for each field set above except curLevel, a momentary reading that does not belong
    // in the state.
    QCOMPARE(keys.size(), 12);
    QCOMPARE(keys.value("fls2minLevel").toString(), QStringLiteral("4294967295"));
    QVERIFY(keys.value("fls2isEscort").isBool());

    // Through the file and back.
    CalibrationStateFile file(path);
    QVERIFY(file.add(keys));
    FLS_PARAMS back;
    CalibrationState::readSensorKeys(QStringLiteral("fls2"), file.read().value(), back);
    QCOMPARE(back.adr, sensor.adr);
    QCOMPARE(back.inNum, 2);
    QCOMPARE(back.minLevel, sensor.minLevel);
    QCOMPARE(back.maxLevel, 4000u);
    QCOMPARE(back.sn, sensor.sn);
    QCOMPARE(back.type, sensor.type);
    QCOMPARE(back.fw, sensor.fw);
    QVERIFY(back.isEscort && back.disableBeforeCalibration);
    QCOMPARE(int(back.configByte), 0xC0);
    // The record's initial value: 77 was neither written nor brought back.
    QCOMPARE(back.curLevel, 0u);

    // Missing keys read as nothing.
    FLS_PARAMS none;
    // Preset so that the 0 below proves the field was overwritten, not merely left alone.
    none.inNum = 5;
    // The file holds only fls2 keys, so each fls1 key looked up is missing.
    CalibrationState::readSensorKeys(QStringLiteral("fls1"), file.read().value(), none);
    QCOMPARE(none.inNum, 0);
    QVERIFY(none.sn.isEmpty());
    // Pins the number of stored form fields, so adding or dropping one has to be a deliberate
    // change here too.
    QCOMPARE(CalibrationState::formKeys().size(), 28);
}

void TestCalibrationState::formFieldsRoundTrip()
{
    // Owns the widgets created below as their parent. CalibrationForm finds them through it by
    // object name, so the names are the JSON keys.
    QWidget page;
    auto *line = new QLineEdit(QStringLiteral("ООО Ромашка"), &page);
    line->setObjectName("contrAgentLine");
    auto *combo = new QComboBox(&page);
    combo->setObjectName("fls1Source");
    combo->addItems({"", "LLS0 (адр: 1)", "LLS1 (адр: 2)"});
    combo->setCurrentIndex(2);
    auto *box = new QCheckBox(&page);
    box->setObjectName("useFls2");
    box->setChecked(true);
    auto *radio = new QRadioButton(&page);
    radio->setObjectName("averageType");

    const QStringList names{"contrAgentLine", "fls1Source", "useFls2", "averageType", "noSuchWidget"};
    // The name without a widget is left out of the result, not stored as an empty value.
    const QJsonObject stored = CalibrationForm::values(&page, names);
    // The j in the raw string's delimiter is needed: the source text contains a bracket followed
    // by a quote, which would end a plain raw string early.
    QCOMPARE(stored, object(R"j({"contrAgentLine": "ООО Ромашка", "fls1Source": "LLS1 (адр: 2)",
                                 "useFls2": true, "averageType": false})j"));

    // Every filled widget is changed first, otherwise the checks after apply() would pass even if
    // it did nothing.
    line->clear();
    combo->setCurrentIndex(0);
    box->setChecked(false);
    CalibrationForm::apply(&page, stored, names);
    QCOMPARE(line->text(), QStringLiteral("ООО Ромашка"));
    QCOMPARE(combo->currentIndex(), 2);
    QVERIFY(box->isChecked());

    // A text the list does not hold leaves the choice; a missing key empties or unchecks.
    CalibrationForm::apply(&page, object(R"j({"fls1Source": "LLS6 (адр: 9)"})j"), names);
    // Still the entry from the first apply(): a sensor no longer listed does not reset the box to
    // its empty entry.
    QCOMPARE(combo->currentIndex(), 2);
    QVERIFY(line->text().isEmpty());
    QVERIFY(!box->isChecked());
}

// Widgets need a QApplication, which this macro creates.
QTEST_MAIN(TestCalibrationState)
#include "tst_calibrationstate.moc"
