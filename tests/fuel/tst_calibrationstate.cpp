#include "fuel/calibrationstate.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

// The calibration state file: its three layers, the merge of every write,
// and what happens to broken and unwritable files.

namespace {

QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

// The object as an outside reader sees the file, or an empty object.
QJsonObject readWithPython(const QString &path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(TEST_SOURCE_DIR "/decode_calibration.py"), path});
    if (!python.waitForFinished() || python.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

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
    void merge_data();
    void merge();
    void validity_data();
    void validity();
    void brokenFileIsKeptAside();
    void failedWriteKeepsTheOldFile();
    void defaultPathIsUnderTheWritableRoot();

private:
    QTemporaryDir dir;
    QString path;
};

void TestCalibrationState::init()
{
    path = dir.filePath(QStringLiteral("calibration"));
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".bad"));
}

void TestCalibrationState::encodingOfOneKey()
{
    QCOMPARE(CalibrationState::encode(object(R"({"isTank2": true})")),
             QByteArray("65776f6749434167496d6c7a56474675617a49694f694230636e566c436e304b"));
}

void TestCalibrationState::everyWriteReadsOutside()
{
    CalibrationStateFile file(path);
    const QJsonObject start = object(R"({"contrAgentLine": "ООО Ромашка", "useFls2": false, "fls1Adr": 3,
                                         "fls1minLevel": "4294967295", "reportDate": "20240305"})");
    QVERIFY(file.add(start));
    QCOMPARE(readWithPython(path), start);

    // A confirmed step adds its keys; earlier keys stay.
    const QJsonObject step = object(R"({"calibrationStepCounter": 1, "spillCount": 12.5,
                                        "spill_1": "tank1CalibrationTable;12.5;12.5;480;-;-;00:45;00:31"})");
    QVERIFY(file.add(step));
    QCOMPARE(readWithPython(path), CalibrationState::merged(start, step));
    QCOMPARE(file.read().value(), CalibrationState::merged(start, step));
}

void TestCalibrationState::merge_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("result");

    QTest::newRow("new key") << R"({"a": 1})" << R"({"b": "x"})" << R"({"a": 1, "b": "x"})";
    QTest::newRow("type change replaces") << R"({"a": 1, "b": true})" << R"({"a": "one"})"
                                          << R"({"a": "one", "b": true})";
    QTest::newRow("nothing to add") << R"({"a": 1})" << R"({})" << R"({"a": 1})";
}

void TestCalibrationState::merge()
{
    QFETCH(QString, stored);
    QFETCH(QString, data);
    QFETCH(QString, result);
    CalibrationStateFile file(path);
    QVERIFY(file.add(object(stored.toUtf8())));
    QVERIFY(file.add(object(data.toUtf8())));
    QCOMPARE(file.read().value(), object(result.toUtf8()));
}

void TestCalibrationState::validity_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");

    const QByteArray array = QByteArray("[1, 2]\n").toBase64(QByteArray::Base64UrlEncoding).toHex();
    const QByteArray notJson = QByteArray("{oops").toBase64(QByteArray::Base64UrlEncoding).toHex();
    QTest::newRow("empty object") << CalibrationState::encode({}) << true;
    QTest::newRow("with a line break") << CalibrationState::encode({}) + "\n" << true;
    QTest::newRow("array") << array << false;
    QTest::newRow("not JSON") << notJson << false;
    QTest::newRow("bad hex") << QByteArray("7b7z") << false;
    QTest::newRow("odd hex") << QByteArray("7b7") << false;
    QTest::newRow("bad Base64") << QByteArray("2a2a2a") << false;
    QTest::newRow("plain Base64 alphabet") << QByteArray("+/+/").toHex() << false;
    QTest::newRow("empty file") << QByteArray() << false;
}

void TestCalibrationState::validity()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    writeBytes(path, bytes);
    QCOMPARE(CalibrationStateFile(path).isValid(), valid);
}

void TestCalibrationState::brokenFileIsKeptAside()
{
    writeBytes(path, "not a state");
    CalibrationStateFile file(path);
    QVERIFY(!file.isValid());
    QVERIFY(file.add(object(R"({"b": 2})")));
    QCOMPARE(file.read().value(), object(R"({"b": 2})"));
    QFile aside(path + QStringLiteral(".bad"));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    QCOMPARE(aside.readAll(), QByteArray("not a state"));

    QVERIFY(file.remove());
    QVERIFY(!file.exists());
    QVERIFY(!file.isValid());
    QVERIFY(file.remove()); // nothing left to remove is no failure
}

void TestCalibrationState::failedWriteKeepsTheOldFile()
{
    CalibrationStateFile file(path);
    QVERIFY(file.add(object(R"({"a": 1})")));
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();

    // Files may not grow past 16 bytes (this holds for root too).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    QString error;
    const bool written = file.add(object(R"({"spill_0": "tank1CalibrationTable;0;0;412;-;-;00:42;00:30"})"), &error);
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), old);
}

void TestCalibrationState::defaultPathIsUnderTheWritableRoot()
{
    QVERIFY(CalibrationStateFile().path().startsWith(qEnvironmentVariable("ORVIK7XX_HOME")));
    QVERIFY(CalibrationStateFile().path().endsWith(QStringLiteral("/calibration")));
}

QTEST_GUILESS_MAIN(TestCalibrationState)
#include "tst_calibrationstate.moc"
