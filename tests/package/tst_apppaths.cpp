// Where the program finds what it ships and where it writes, by the layout
// it runs from: the probe (built from core/apppaths.cpp) is copied into a
// build-like folder and into installed trees, and run there.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The probe's answers, "key=value" per line.
QMap<QString, QString> runProbe(const QString &program, const QProcessEnvironment &env)
{
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(program, QStringList());
    QMap<QString, QString> answers;
    // A program that does not start, runs past 30 seconds or exits with an error gives an empty
    // map, which the test reports as "the probe did not run".
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return answers;
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Splits at the first "=", so a path that contains one stays whole. The empty piece after
        // the last line break has none and is skipped.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            answers.insert(line.left(equals), line.mid(equals + 1));
    }
    return answers;
}

// Sets *program before copying, so the path is filled in even when false is returned. QFile::copy
// does not overwrite, so the folder must not hold the program yet.
bool placeProbe(const QString &folder, QString *program)
{
    *program = QDir(folder).filePath(QStringLiteral("orvik7xx"));
    return QDir().mkpath(folder) && QFile::copy(QStringLiteral(APPPATHS_PROBE), *program)
           && QFile::setPermissions(*program, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ExeOwner);
}

} // namespace

// The layout is judged from the program's own place and environment, so each row starts the probe
// as a separate process in a fresh temporary folder and compares what it prints.
class TestAppPaths : public QObject
{
    Q_OBJECT

private slots:
    void locationsByLayout_data();
    void locationsByLayout();
};

void TestAppPaths::locationsByLayout_data()
{
    // Paths relative to the test's folder; the program sits in `program`.
    QTest::addColumn<QString>("program");
    // The rows that make this folder are the ones that expect "installed".
    QTest::addColumn<bool>("shareTree");   // <program>/../share/orvik7xx made
    QTest::addColumn<QString>("dataDir");  // ORVIK7XX_DATA_DIR, empty: unset
    QTest::addColumn<QString>("home");     // ORVIK7XX_HOME, empty: unset
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("shipped");  // where devices.db is looked for
    QTest::addColumn<QString>("writable");

    // "xdg" is XDG_DATA_HOME: the user's own data folder.
    QTest::newRow("build folder") << "build" << false << "" << "" << false << "build/devices.db"
                                  << "build";
    QTest::newRow("installed under /usr") << "usr/bin" << true << "" << "" << true
                                          << "usr/share/orvik7xx/devices.db" << "xdg/orvik7xx";
    // Shows that /usr is not required, and that spaces and non-Latin letters in the path survive
    // the trip through the probe's output.
    QTest::newRow("unpacked into any folder") << "мой каталог/opt x/bin" << true << "" << "" << true
                                              << "мой каталог/opt x/share/orvik7xx/devices.db"
                                              << "xdg/orvik7xx";
    // The chosen data folder moves the shipped files alone; the writable root stays in the user's
    // data folder.
    QTest::newRow("installed, data chosen") << "usr/bin" << true << "data" << "" << true << "data/devices.db"
                                            << "xdg/orvik7xx";
    // The reverse case: the chosen home moves the writable root, and devices.db is still looked
    // for in the share tree.
    QTest::newRow("installed, home chosen") << "usr/bin" << true << "" << "home" << true
                                            << "usr/share/orvik7xx/devices.db" << "home";
    QTest::newRow("build folder, data chosen") << "build" << false << "data" << "" << false << "data/devices.db"
                                               << "build";
}

void TestAppPaths::locationsByLayout()
{
    QFETCH(QString, program);
    QFETCH(bool, shareTree);
    QFETCH(QString, dataDir);
    QFETCH(QString, home);
    QFETCH(bool, installed);
    QFETCH(QString, shipped);
    QFETCH(QString, writable);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Cleaning folds "usr/bin/../share/orvik7xx" into "usr/share/orvik7xx", so paths can be
    // compared as plain text.
    const auto at = [&dir](const QString &relative) { return QDir::cleanPath(dir.filePath(relative)); };
    QString probe;
    QVERIFY(placeProbe(at(program), &probe));
    if (shareTree)
        QVERIFY(QDir().mkpath(at(program + QStringLiteral("/../share/orvik7xx"))));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Values inherited from the shell that runs the tests would otherwise decide the result in
    // rows that expect them unset.
    for (const char *name : {"ORVIK7XX_DATA_DIR", "ORVIK7XX_HOME"})
        env.remove(QLatin1String(name));
    // Keeps the probe's writable folder inside the temporary one instead of the real user's data
    // folder.
    env.insert(QStringLiteral("XDG_DATA_HOME"), at(QStringLiteral("xdg")));
    if (!dataDir.isEmpty())
        env.insert(QStringLiteral("ORVIK7XX_DATA_DIR"), at(dataDir));
    if (!home.isEmpty())
        env.insert(QStringLiteral("ORVIK7XX_HOME"), at(home));

    const QMap<QString, QString> answers = runProbe(probe, env);
    QVERIFY2(!answers.isEmpty(), "the probe did not run");
    QCOMPARE(answers.value(QStringLiteral("installed")), QLatin1String(installed ? "yes" : "no"));
    // No row creates devices.db, so this compares where the file would be looked for, not whether
    // it is there.
    QCOMPARE(answers.value(QStringLiteral("shipped")), at(shipped));
    QCOMPARE(answers.value(QStringLiteral("writable")), at(writable));
    // The writable root is made on first use.
    QVERIFY(QFileInfo(at(writable)).isDir());
}

// The test starts processes and compares text, so a QCoreApplication is enough and no display is
// needed.
QTEST_GUILESS_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
