// The compiler runner against the stand-in compiler of this folder: its
// command line and working folder, and every way a build can fail.
#include "core/settings.h"
#include "scripts/pawncompiler.h"

#include "testenvironment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString standIn = QStringLiteral(TEST_SOURCE_DIR "/standin_pawncc");

// A failed QVERIFY returns from this helper and not from the test, which carries on with the
// failure recorded.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// Calls PawnCompiler::build() directly, with no window around it. A result tells two kinds of
// failure apart: a compiler that ran and reported errors gives its own exit code with an empty
// failure text, while a build the runner had to give up gives -1 and a text saying why.
class TestPawnCompiler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void init();
    void commandLineAndFolder();
    void failedBuilds_data();
    void failedBuilds();
    void outputChannelsKeptApart();

private:
    // One folder serves the whole class, so a source file stays until the next test overwrites it.
    // Each test writes its own before building.
    QTemporaryDir dir;
    QString scriptDir;
    QString source;
    QString compiled;
};

void TestPawnCompiler::init()
{
    writeSetting("Pawn", "CompilerPath", standIn);
    scriptDir = dir.filePath("dir with blank");
    QDir().mkpath(scriptDir);
    source = scriptDir + "/alarm.p";
    compiled = scriptDir + "/alarm.amx";
    // Without this, a compiled file from the test before could pass for the result of this one.
    QFile::remove(compiled);
}

void TestPawnCompiler::commandLineAndFolder()
{
    writeFile(source, "main() {}\n");
    const QString record = dir.filePath("argv.json");
    // The compiler inherits the variable and records its arguments and working folder there as
    // JSON. It is unset right after the build so that later builds leave no record.
    qputenv("STANDIN_PAWNCC_RECORD", record.toUtf8());
    const PawnCompiler::Result result = PawnCompiler().build(source, "-d1 -O3 -v -V", "702");
    qunsetenv("STANDIN_PAWNCC_RECORD");

    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.failure.isEmpty());
    QVERIFY(QFile::exists(compiled));

    QFile recorded(record);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    const QJsonObject call = QJsonDocument::fromJson(recorded.readAll()).object();
    const QString pawn = PawnCompiler::pawnDir();
    // The flag string is split at blanks, while paths holding a blank stay whole. After the source
    // come the include folders: the script's own, the platform's, then the common one.
    const QStringList expected = {
        "-d1", "-O3", "-v", "-V", "-o" + compiled, source,
        "-i" + scriptDir + "/", "-i" + pawn + "/include/702/", "-i" + pawn + "/include/",
    };
    QCOMPARE(call.value("argv").toVariant().toStringList(), expected);
    // The compiler runs in the pawn folder; the program's own folder stays.
    QCOMPARE(QDir(call.value("cwd").toString()).canonicalPath(), QDir(pawn).canonicalPath());
    // The readable command line puts quotes around the source because its folder name contains
    // blanks.
    QVERIFY(result.commandLine.contains("\"" + source + "\""));
}

void TestPawnCompiler::failedBuilds_data()
{
    QTest::addColumn<QString>("compiler");
    QTest::addColumn<QByteArray>("sourceText");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("failure");

    const QString missing = QStringLiteral("/nonexistent/pawncc");
    QTest::newRow("errors") << standIn << QByteArray("//@stderr {source}(3) : error 001: x\n//@exit 1\n") << 1
                            << QString();
    QTest::newRow("past the time limit") << standIn << QByteArray("//@hang\n") << -1 << "остановлен";
    // The compiler ends without writing its file. The runner reports that as a failure of its own,
    // -1, and names the file it missed.
    QTest::newRow("no compiled file") << standIn << QByteArray("//@nooutput\n") << -1 << "alarm.amx";
    QTest::newRow("compiler missing") << missing << QByteArray("main() {}\n") << -1 << "Pawn/CompilerPath";
    // This very source file serves as a program that exists but cannot be started.
    QTest::newRow("not executable") << QStringLiteral(TEST_SOURCE_DIR "/tst_pawncompiler.cpp")
                                    << QByteArray("main() {}\n") << -1 << "tst_pawncompiler.cpp";
}

void TestPawnCompiler::failedBuilds()
{
    QFETCH(QString, compiler);
    QFETCH(QByteArray, sourceText);
    QFETCH(int, exitCode);
    QFETCH(QString, failure);

    writeSetting("Pawn", "CompilerPath", compiler);
    writeFile(source, sourceText);
    // Planted before each row, so every kind of failure has to remove it, including those where
    // the compiler does not start.
    writeFile(compiled, "stale from an earlier build");

    PawnCompiler runner;
    runner.setTimeLimitMs(500);
    QElapsedTimer timer;
    timer.start();
    const PawnCompiler::Result result = runner.build(source, "-d1", "71X");

    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(!QFile::exists(compiled), "an earlier compiled file must never survive a failed build");
    if (failure.isEmpty())
        QVERIFY(result.failure.isEmpty());
    else
        QVERIFY2(result.failure.contains(failure), qPrintable(result.failure));
    // Far above the 500 ms limit, so a slow machine passes, but a runner that waits for the hung
    // compiler does not.
    QVERIFY(timer.elapsed() < 10000);
}

void TestPawnCompiler::outputChannelsKeptApart()
{
    // A warning alone leaves the exit code at 0, so a successful build can still have error
    // output.
    writeFile(source, "//@stdout Pawn compiler 3.10\n//@stderr {source}(1) : warning 203: y\n");
    const PawnCompiler::Result result = PawnCompiler().build(source, "", "703");
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.standardOutput, QByteArray("Pawn compiler 3.10\n"));
    QCOMPARE(QString::fromUtf8(result.errorOutput), source + "(1) : warning 203: y\n");
}

// The runner needs an event-capable application object but no widgets, so a QCoreApplication is
// enough.
QTEST_GUILESS_MAIN(TestPawnCompiler)
#include "tst_pawncompiler.moc"
