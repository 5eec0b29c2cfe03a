/*
 * Tests how the program starts, at two levels. The option parser, the season choice, the fonts and
 * the proxy settings are called inside the test process, which init() points at m_home with no
 * settings file. The other tests start the built program as a child through ProgramRun, each in a
 * temporary home of its own, and judge it from outside by exit code, output, the day's log and
 * settings.conf. Where the window is needed, the log is polled for the end of its constructor
 * before the child is told to end.
 */
#include "core/apppaths.h"
#include "core/secretstore.h"
#include "core/settings.h"
#include "shell/startup.h"

#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

// QTest columns and QFETCH carry values by meta-type, so the enum must be declared as one, at
// global scope and before its first use in options_data().
Q_DECLARE_METATYPE(StartOptions::Action)

namespace {

const QString kProgram = QStringLiteral(TEST_BINARY_DIR "/orvik7xx");

// Matches only the start of a line, for example "LogInfo[05.03.2027 14:07:09.123]: "; the message
// after it is free.
const QRegularExpression kLogLine(QStringLiteral(
    "^Log(Debug|Info|Warning|Critical)\\[\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\]: "));

// A file that cannot be opened reads as empty text, so a log that does not exist yet counts zero
// matches and can be polled.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The name follows the current date: on 5 March 2027 it is Logs/orvik7xx_05.03.2027.log under
// home. Runs on the same day with the same home therefore share one file.
QString todaysLog(const QString &home)
{
    return home + QStringLiteral("/Logs/orvik7xx_")
           + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(".log");
}

// The built program, with its own writable root and boxes answered on stdout.
struct ProgramRun
{
    // Only prepares the environment and starts nothing, so a test can still add or change
    // variables before process.start(). QProcess kills a child that is still running when it is
    // destroyed, which ends the program when a failed check leaves the test early.
    explicit ProgramRun(const QString &home)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The copied environment already holds the ORVIK7XX_HOME that init() set for the test
        // process; it is replaced so that the child does not work in m_home.
        environment.insert(QStringLiteral("ORVIK7XX_HOME"), home);
        environment.insert(QStringLiteral("ORVIK7XX_AUTO_ANSWER"), QStringLiteral("1"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(environment);
    }

    QProcess process;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private:
    // Starts the program, waits until its window is built (the log says so),
    // and ends it the way a session end does.
    static bool runWindowAndTerminate(const QString &home, const QStringList &arguments)
    {
        ProgramRun run(home);
        run.process.start(kProgram, arguments);
        if (!run.process.waitForStarted(10000))
            return false;
        // A second run on the same day appends to the same log, so finding the text proves
        // nothing. The count has to change: after one earlier run it is 1, and the wait is for 2.
        // The callers pass -log, without which there would be no line to wait for.
        const int builtBefore = readText(todaysLog(home)).count("App constructor end");
        QElapsedTimer timer;
        timer.start();
        while (readText(todaysLog(home)).count("App constructor end") == builtBefore) {
            // A child that has already ended will not log any more, so the wait stops at once
            // instead of using up its 20 seconds.
            if (timer.elapsed() > 20000 || run.process.state() == QProcess::NotRunning)
                return false;
            QTest::qWait(50);
        }
        // On Unix this is SIGTERM. A process killed by the signal would report CrashExit, so the
        // checks below also demand that the program catches it and leaves with code 0.
        run.process.terminate();
        return run.process.waitForFinished(10000)
               && run.process.exitStatus() == QProcess::NormalExit
               && run.process.exitCode() == 0;
    }

    // Shared by the tests that run inside this process and removed with the test object.
    QTemporaryDir m_home;

private slots:
    // QTest calls this before each data row as well as before each plain test, so a proxy() row
    // does not find the settings file of the row before it.
    void init()
    {
        qputenv("ORVIK7XX_HOME", m_home.path().toUtf8());
        QFile::remove(AppPaths::settingsFile());
    }

    void options_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<StartOptions::Action>("action");
        QTest::addColumn<bool>("log");
        QTest::addColumn<bool>("console");
        QTest::addColumn<bool>("filesPage");

        using A = StartOptions::Action;
        QTest::newRow("none") << QStringList() << A::Run << false << false << false;
        QTest::newRow("log twice") << QStringList{"-log", "-log"} << A::Run << true << false << false;
        QTest::newRow("console and fs") << QStringList{"-console", "-fs"} << A::Run << false << true << true;
        QTest::newRow("window options ignored") << QStringList{"-no3d", "-noreadcfg"} << A::Run
                                                << false << false << false;
        QTest::newRow("case matters") << QStringList{"-LOG", "-Console"} << A::Run << false << false << false;
        // An action ends the parsing: -log comes before -acrobat_fix and counts, -console comes
        // after it and stays false.
        QTest::newRow("log then repair") << QStringList{"-log", "-acrobat_fix", "-console"}
                                         << A::AcrobatFix << true << false << false;
        // The same rule for help: -console is taken, the later -log is not.
        QTest::newRow("console then help") << QStringList{"-console", "-help", "-log"} << A::Help
                                           << false << true << false;
        QTest::newRow("question mark") << QStringList{"-?"} << A::Help << false << false << false;
        QTest::newRow("slash question mark") << QStringList{"/?"} << A::Help << false << false << false;
    }

    void options()
    {
        QFETCH(QStringList, arguments);
        QFETCH(StartOptions::Action, action);
        QFETCH(bool, log);
        QFETCH(bool, console);
        QFETCH(bool, filesPage);

        // Takes the place of the program name that heads a real argument list; the rows hold only
        // what follows it.
        arguments.prepend(QStringLiteral("orvik7xx"));
        const StartOptions options = parseStartOptions(arguments);
        QCOMPARE(options.action, action);
        QCOMPARE(options.log, log);
        QCOMPARE(options.console, console);
        QCOMPARE(options.filesPage, filesPage);
    }

    void season_data()
    {
        // The rows sit on both edges of the season, which runs from 1 December to 14 January
        // inclusive and so crosses the turn of the year.
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("snow");
        QTest::newRow("1 January") << QDate(2027, 1, 1) << true;
        QTest::newRow("14 January") << QDate(2027, 1, 14) << true;
        QTest::newRow("15 January") << QDate(2027, 1, 15) << false;
        QTest::newRow("29 February") << QDate(2028, 2, 29) << false;
        QTest::newRow("30 November") << QDate(2026, 11, 30) << false;
        QTest::newRow("1 December") << QDate(2026, 12, 1) << true;
        QTest::newRow("31 December") << QDate(2026, 12, 31) << true;
    }

    void season()
    {
        QFETCH(QDate, date);
        QFETCH(bool, snow);
        QCOMPARE(isSnowSeason(date), snow);

        const SeasonalArt art = seasonalArt(date);
        QCOMPARE(art.splash.contains("Snow"), snow);
        QCOMPARE(art.windowIcon.contains("Snow"), snow);
        // A renderer is valid only if the path exists and parses as SVG, so this also catches
        // artwork missing from the resources.
        QVERIFY(QSvgRenderer(art.splash).isValid());
        // QIcon accepts a path that does not exist without complaint; only drawing a pixmap shows
        // whether there is an image behind it.
        QVERIFY(!QIcon(art.windowIcon).pixmap(32, 32).isNull());
    }

    void fontsAreEmbedded()
    {
        for (const char *path : {":/font/font/ptsans.ttf", ":/font/font/ptsans-bold.ttf"}) {
            // Returns -1 when the font is missing or cannot be read. Both files must report the
            // same family, so that bold is found as a weight of PT Sans and not as a separate
            // font.
            const int id = QFontDatabase::addApplicationFont(QLatin1String(path));
            QVERIFY2(id >= 0, path);
            QCOMPARE(QFontDatabase::applicationFontFamilies(id).value(0), QStringLiteral("PT Sans"));
        }
    }

    void proxy_data()
    {
        QTest::addColumn<QStringList>("stored"); // key=value of the Proxy group
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");

        QTest::newRow("first run") << QStringList() << int(QNetworkProxy::NoProxy) << ""
                                   << 0 << "" << "";
        // The stored host and port must have no effect while UseProxy is false.
        QTest::newRow("switched off") << QStringList{"UseProxy=false", "HostName=proxy.lan", "Port=3128"}
                                      << int(QNetworkProxy::NoProxy) << "" << 0 << "" << "";
        QTest::newRow("http with login")
            << QStringList{"UseProxy=true", "HostName=proxy.lan", "Port=3128", "UserName=ivan",
                           "Password=s3cret"}
            << int(QNetworkProxy::HttpProxy) << "proxy.lan" << 3128 << "ivan" << "s3cret";
        // The password is stored but there is no user name, so the resulting proxy must carry
        // neither.
        QTest::newRow("socks without user keeps no password")
            << QStringList{"UseProxy=true", "UseSocks5=true", "HostName=10.1.1.1", "Port=1080",
                           "Password=unused"}
            << int(QNetworkProxy::Socks5Proxy) << "10.1.1.1" << 1080 << "" << "";
    }

    void proxy()
    {
        QFETCH(QStringList, stored);
        QFETCH(int, type);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, user);
        QFETCH(QString, password);

        // The second section runs to the end of the text, so a value may itself contain "=".
        // "Port=3128" is stored as key Port with the text 3128.
        for (const QString &pair : stored)
            writeSetting("Proxy", pair.section('=', 0, 0), pair.section('=', 1));

        const QNetworkProxy proxy = proxyFromSettings();
        QCOMPARE(int(proxy.type()), type);
        // Host and port are compared only for a real proxy; user and password are checked in every
        // row and must be empty without one.
        if (type != QNetworkProxy::NoProxy) {
            QCOMPARE(proxy.hostName(), host);
            QCOMPARE(int(proxy.port()), port);
        }
        QCOMPARE(proxy.user(), user);
        QCOMPARE(proxy.password(), password);
        // Few or none of these keys were stored by the row, so finding them all shows that
        // proxyFromSettings() wrote the missing defaults. A null value means an absent key, while
        // an empty one is a valid default.
        for (const char *key : {"UseProxy", "HostName", "Port", "UserName", "Password", "UseSocks5"})
            QVERIFY2(!readSetting("Proxy", key).isNull(), key);
        // A password typed in clear is sealed in the file; the next start opens it.
        const QString kept = readSetting("Proxy", "Password").toString();
        QVERIFY(kept.isEmpty() || SecretStore::isSealed(kept));
        // The stored text is sealed by now, so this second call has to unseal it and give the same
        // password as the first.
        if (type != QNetworkProxy::NoProxy)
            QCOMPARE(proxyFromSettings().password(), password);
    }

    // The options are printed in the configured language and the program ends
    // before anything of the window starts; without a display (no platform,
    // no DISPLAY) it needs none, and with one the box shows the same text.
    void helpEndsWithoutWindow_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("firstLine");
        const QString russian = QStringLiteral("Допустимые аргументы для запуска:");
        const QString english = QStringLiteral("Valid start-up arguments:");
        QTest::newRow("-help, offscreen box") << "-help" << "offscreen" << "ru" << russian;
        QTest::newRow("-help, no display") << "-help" << "" << "ru" << russian;
        QTest::newRow("-?, no display, English") << "-?" << "" << "en" << english;
        QTest::newRow("/?, offscreen box, English") << "/?" << "offscreen" << "en" << english;
    }

    void helpEndsWithoutWindow()
    {
        QFETCH(QString, option);
        QFETCH(QString, platform);
        QFETCH(QString, language);
        QFETCH(QString, firstLine);
        QTemporaryDir home;
        const QString settings = home.path() + "/settings.conf";
        const QByteArray settingsText = "[Language]\nlang=" + language.toLatin1() + "\n";
        {
            // The inner block closes the file, which flushes it to disk before the child starts
            // and reads its language from it.
            QFile file(settings);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(settingsText);
        }
        ProgramRun run(home.path());
        QProcessEnvironment environment = run.process.processEnvironment();
        // Replaces the offscreen value set by ProgramRun. In the rows with an empty platform no
        // display variable is left to fall back on, so a program that tried to open a window would
        // fail there.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        environment.insert(QStringLiteral("DISPLAY"), QString());
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        run.process.setProcessEnvironment(environment);
        // With -log ahead of the help option logging is on, which gives the check for the missing
        // banner below its meaning.
        run.process.start(kProgram, {"-log", option});
        QVERIFY(run.process.waitForFinished(20000));
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);

        const QString output = QString::fromUtf8(run.process.readAllStandardOutput());
        QVERIFY2(output.startsWith(firstLine + "\n\n[-log]\t\t"), qPrintable(output));
        QVERIFY(output.contains("[-console]\t") && output.contains("[-noreadcfg]\t") && output.contains("[-no3d]\t\t"));
        // The repair option is accepted by the parser but is left out of the printed list.
        QVERIFY(!output.contains("-acrobat_fix"));
        // The box, answered on standard output, only where there is a display.
        const QString boxTitle = language == "ru" ? QStringLiteral("Информация") : QStringLiteral("Information");
        // Compares two truths, so it fails both when the box is missing on the offscreen platform
        // and when it appears without a display.
        QCOMPARE(output.contains("Prompt: " + boxTitle + "\n" + firstLine), !platform.isEmpty());
        // The window would have logged its banner and written its settings.
        QVERIFY(!readText(todaysLog(home.path())).contains("Configurator started"));
        // The file must match byte for byte: even adding default keys would show that the start
        // went further than the help text.
        QCOMPARE(readText(settings).toUtf8(), settingsText);
    }

    void missingOrDamagedCatalogueEndsTheProgram_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("catalogue");
        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("not a database") << true << QByteArray("this is not SQLite");
        // SQLite opens a file of zero bytes as a valid database without tables, so a successful
        // open does not prove that the catalogue is usable.
        QTest::newRow("empty file") << true << QByteArray();
    }

    void missingOrDamagedCatalogueEndsTheProgram()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, catalogue);
        QTemporaryDir home;
        QTemporaryDir dataDir;
        if (present) {
            QFile file(dataDir.filePath(QStringLiteral("devices.db")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(catalogue);
        }
        ProgramRun run(home.path());
        QProcessEnvironment environment = run.process.processEnvironment();
        environment.insert(QStringLiteral("ORVIK7XX_DATA_DIR"), dataDir.path());
        run.process.setProcessEnvironment(environment);
        run.process.start(kProgram, QStringList());
        QVERIFY(run.process.waitForFinished(20000));
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        // Together with NormalExit, code 2 tells a deliberate refusal to start from a crash and
        // from the 0 of a normal end.
        QCOMPARE(run.process.exitCode(), 2);
        const QString output = QString::fromUtf8(run.process.readAllStandardOutput());
        QVERIFY2(output.contains("Невозможно запустить конфигуратор"), qPrintable(output));
    }

    void acrobatFixEndsWithOneLine()
    {
        QTemporaryDir home;
        ProgramRun run(home.path());
        // -console follows the action and is not parsed; -log precedes it, so the repair leaves
        // its line in the log.
        run.process.start(kProgram, {"-log", "-acrobat_fix", "-console"});
        QVERIFY(run.process.waitForFinished(20000));
        QCOMPARE(run.process.exitCode(), 0);
        const QStringList lines =
            readText(todaysLog(home.path())).split('\n', Qt::SkipEmptyParts);
        // Has to come before first(): a failed QCOMPARE leaves the function, so an empty list
        // never reaches the next check.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(kLogLine.match(lines.first()).hasMatch(), qPrintable(lines.first()));
    }

    void logFileThatCannotBeOpenedIsReported()
    {
        // A file where the Logs folder belongs: the log file cannot be made.
        QTemporaryDir home;
        QFile blocker(home.filePath(QStringLiteral("Logs")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ProgramRun run(home.path());
        // The repair option ends the program by itself, so this test needs neither a window nor a
        // terminate().
        run.process.start(kProgram, {"-log", "-acrobat_fix"});
        QVERIFY(run.process.waitForFinished(20000));
        QCOMPARE(run.process.exitCode(), 0); // the program goes on without its log
        const QString errors = QString::fromLocal8Bit(run.process.readAllStandardError());
        QVERIFY2(errors.contains(QStringLiteral("The log file ") + todaysLog(home.path())
                                 + QStringLiteral(" cannot be opened")),
                 qPrintable(errors));
    }

    void logTwiceAppendsOneSetPerRun()
    {
        QTemporaryDir home;
        // The option is given twice on purpose; each message must still appear once, not once per
        // option.
        QVERIFY(runWindowAndTerminate(home.path(), {"-log", "-log"}));
        const QString firstRun = readText(todaysLog(home.path()));
        QCOMPARE(firstRun.count("Configurator started"), 1);
        QCOMPARE(firstRun.count("App constructor end"), 1);
        QCOMPARE(firstRun.count("Configurator closed."), 1);
        // Without the closing line break the first line of the next run would be glued to the last
        // one of this run.
        QVERIFY(firstRun.endsWith('\n'));
        for (const QString &line : firstRun.split('\n', Qt::SkipEmptyParts)) {
            QVERIFY2(kLogLine.match(line).hasMatch(), qPrintable(line));
            QVERIFY2(!line.contains("/C:"), qPrintable(line));
        }

        QVERIFY(runWindowAndTerminate(home.path(), {"-log"}));
        const QString bothRuns = readText(todaysLog(home.path()));
        // The old text must still be there unchanged at the front, which proves that the second
        // run appended and did not truncate the file.
        QVERIFY(bothRuns.startsWith(firstRun));
        QCOMPARE(bothRuns.count("Configurator started"), 2);
        QCOMPARE(bothRuns.count("Configurator closed."), 2);
    }

    // A settings.conf that cannot be read: the window comes up on the
    // defaults, the user is told once, and the file is left as it was.
    void unreadableSettingsFileToldOnce()
    {
        QTemporaryDir home;
        // Unlike a file with its read permission removed, a folder cannot be read as a file even
        // when the tests run as root.
        QVERIFY(QDir().mkpath(home.filePath("settings.conf"))); // a folder: it cannot be read
        ProgramRun run(home.path());
        // No language can be read from the file: the system's is taken, English here.
        QProcessEnvironment environment = run.process.processEnvironment();
        // LC_ALL overrides LANG and the other LC_ variables, so the expected English text does not
        // depend on the machine.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        run.process.setProcessEnvironment(environment);
        run.process.start(kProgram, {"-log"});
        QVERIFY(run.process.waitForStarted(10000));
        QByteArray output;
        QElapsedTimer timer;
        timer.start();
        // Each read empties the buffer, so the pieces are joined and a prompt split over two reads
        // is still found. The loop also ends when the child dies or 30 seconds pass; the checks
        // below then fail.
        while (!output.contains("Prompt: Settings") && timer.elapsed() < 30000
               && run.process.state() == QProcess::Running) {
            run.process.waitForReadyRead(100);
            output += run.process.readAllStandardOutput();
        }
        // Waiting for the whole window gives later readers of the settings the chance to report
        // the file a second time, which the count below would catch.
        QTRY_VERIFY_WITH_TIMEOUT(readText(todaysLog(home.path())).contains("App constructor end"), 20000);
        run.process.terminate();
        QVERIFY(run.process.waitForFinished(10000));
        // Fetches what was printed after the loop stopped; a repeated prompt would otherwise be
        // missed.
        output += run.process.readAllStandardOutput();

        QCOMPARE(output.count("Prompt: Settings"), 1);
        QVERIFY2(output.contains("settings.conf cannot be read: "), output.constData());
        QCOMPARE(run.process.exitCode(), 0);
        const QString log = readText(todaysLog(home.path()));
        QCOMPARE(log.count("cannot be read"), 1);
        // The folder must still be a folder and hold nothing, so the program neither replaced it
        // with a file nor wrote into it.
        QVERIFY(QFileInfo(home.filePath("settings.conf")).isDir());
        QVERIFY(QDir(home.filePath("settings.conf")).isEmpty());
    }

    // The first start writes the defaults its readers mark as written, and
    // leaves the kept ones out; Python's configparser must read the result.
    void firstRunSettingsFile()
    {
        QTemporaryDir home;
        QVERIFY(runWindowAndTerminate(home.path(), {"-log"}));

        QProcess python;
        // The script prints one flat JSON object with "Section/Key" names. Setting optionxform to
        // str keeps the case of the keys, which configparser would otherwise turn to lower case,
        // and interpolation=None leaves "%" in values alone.
        python.start("/usr/bin/python3",
                     {"-c",
                      "import configparser, json, sys\n"
                      "c = configparser.ConfigParser(interpolation=None)\n"
                      "c.optionxform = str\n"
                      "c.read(sys.argv[1], encoding='utf-8')\n"
                      "print(json.dumps({s + '/' + k: v for s in c.sections() for k, v in c[s].items()}))\n",
                      home.path() + "/settings.conf"});
        QVERIFY(python.waitForFinished(20000));
        QCOMPARE(python.exitCode(), 0);
        const QJsonObject keys = QJsonDocument::fromJson(python.readAllStandardOutput()).object();

        // These are compared as text, exactly as they stand in the file.
        const QMap<QString, QString> written = {
            {"Proxy/UseProxy", "false"}, {"Proxy/HostName", ""}, {"Proxy/Port", "0"},
            {"Proxy/UserName", ""}, {"Proxy/Password", ""}, {"Proxy/UseSocks5", "false"},
            {"TankCalibration/AutoContinuationEnable", "false"},
            {"TankCalibration/AutoContinuationTime", "0"},
            {"Device/GetStatusTime", "900"}, {"Device/ScriptDirectory", "/eeprom/"},
            {"Device/SnapshotDirectory", "/flash/camera/"},
            {"Device/ExtCanBaseProgPath", "/eeprom/"}, {"Survey/Status", "true"},
        };
        for (auto it = written.cbegin(); it != written.cend(); ++it) {
            // Presence is checked on its own because a missing key also gives an empty string,
            // which would pass for Proxy/HostName and the other empty defaults.
            QVERIFY2(keys.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(keys.value(it.key()).toString(), it.value());
        }
        const QString lang = keys.value("Language/lang").toString();
        // The default language is not fixed, so either supported one is accepted here.
        QVERIFY2(lang == "ru" || lang == "en", qPrintable(lang));

        // Goes through the program's own definitions, so a newly added Kept setting is covered
        // without a change here.
        for (const SettingDefinition &definition : settingDefinitions()) {
            const QString address = definition.group + '/' + definition.key;
            if (definition.missing == SettingDefinition::Missing::Kept)
                QVERIFY2(!keys.contains(address), qPrintable(address));
        }
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output must be included
// after it.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
