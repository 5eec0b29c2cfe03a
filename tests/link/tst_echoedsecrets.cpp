// A tracker that echoes every line it is sent, and a user who types a login
// and a password change in the console: no secret may reach the log file,
// the raw exchange log, the console's terminal or the command history, and
// the history is the user's alone. The files are read by an outside reader.
#include "faketransport.h"
#include "linkrig.h"

#include "core/apppaths.h"
#include "core/logging.h"
#include "shell/commandhistory.h"

#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString trackerPassword = QStringLiteral("pw4321Tr");
const QString typedLogin = QStringLiteral("USB xq7Login");
const QString typedChange = QStringLiteral("PASS oldPw91,newPw92");
// What must not show anywhere.
const QStringList secrets = {trackerPassword, QStringLiteral("xq7Login"), QStringLiteral("oldPw91"),
                             QStringLiteral("newPw92")};

// /usr/bin/python3 reads the files: prints each secret it finds with the
// file that holds it, and the history's mode.
QString outsideReport(const QStringList &files, const QString &history,
                      const QStringList &hidden = secrets)
{
    const QString script = QStringLiteral(
        "import os, sys\n"
        "secrets = sys.argv[1].split('\\n')\n"
        "for path in sys.argv[3:]:\n"
        "    data = open(path, 'rb').read().decode('utf-8', 'replace')\n"
        "    for s in secrets:\n"
        "        if s in data: print('FOUND', s, 'IN', os.path.basename(path))\n"
        "print('MODE %o' % (os.stat(sys.argv[2]).st_mode & 0o777))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{QStringLiteral("-c"), script, hidden.join(QLatin1Char('\n')), history} + files);
    python.waitForFinished(10000);
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

} // namespace

class TestEchoedSecrets : public QObject
{
    Q_OBJECT

private slots:
    void nothingSecretAtRest();
    void secretFieldsMaskedAtRest();
};

void TestEchoedSecrets::nothingSecretAtRest()
{
    const QString logPath = Logging::logFilePath(QDate::currentDate());
    QFile::remove(logPath);
    QVERIFY(Logging::openLogFile(logPath));
    const QtMessageHandler previous = qInstallMessageHandler(Logging::logMessageHandler);
    const QString rawPath = AppPaths::writablePath(QStringLiteral("exchange.log"));

    {
        LinkRig rig;
        rig.tracker.unruly.echo = true;
        rig.tracker.password = trackerPassword;
        rig.link.setDeviceConnected(true);
        rig.link.setDevPassword(trackerPassword);
        // A tracker that repeats the password in its answer to the phone list.
        rig.tracker.setAnswer(QStringLiteral("PHONES ") + trackerPassword, QStringLiteral("PHONES=") + trackerPassword);
        QStringList terminal;
        connect(&rig.link, &DeviceInterface::printToTerminal, &rig.link,
                [&terminal](const QString &html) { terminal.append(html); });
        rig.link.startWriteBinLogFile(rawPath);

        // The program's own secret requests, then what the user types.
        // Each line goes out once the answer to the one before has come.
        const auto answered = [&rig] { return !rig.link.getDeviceWaitAnswerState(); };
        rig.link.authenticationDevice(trackerPassword);
        QTRY_VERIFY(answered());
        rig.link.viewAuthPhones(); // older firmware: the list asked with the password
        for (const QString &typed : {typedLogin, typedChange, QStringLiteral("NAME")}) {
            QTRY_VERIFY(answered());
            rig.link.sendTerminalCmd(typed);
        }
        // Every line echoed and answered: two lines back for each of five.
        QTRY_COMPARE(rig.link.linkCore().debugMessages(), 10ull);
        rig.link.stopWriteBinLogFile();

        for (const QString &secret : secrets)
            QVERIFY2(terminal.filter(secret).isEmpty(), qPrintable(secret));
        // Four lines sent hidden; their echoes, and the answer that repeats
        // the password as a set command's echo does, hidden like them.
        QCOMPARE(terminal.filter(QStringLiteral("Hiden")).size(), 9);
    }
    // The console's lines as the window keeps them at exit, newest first.
    QVERIFY(CommandHistory::save(CommandHistory::filePath(),
                                 {QStringLiteral("NAME"), typedChange, typedLogin, QStringLiteral("STATUS")}));
    QCOMPARE(CommandHistory::load(CommandHistory::filePath()), (QStringList{"NAME", "STATUS"}));

    qInstallMessageHandler(previous);
    Logging::closeLogFile();

    const QString report = outsideReport({logPath, rawPath, CommandHistory::filePath()}, CommandHistory::filePath());
    QCOMPARE(report, QStringLiteral("MODE 600"));
}

// Set commands typed in the console whose fields are secret (an APN and a
// Wi-Fi password): the line itself is shown, logged and kept with those
// fields masked, as the configuration writer shows them.
void TestEchoedSecrets::secretFieldsMaskedAtRest()
{
    const QString apnLine = QStringLiteral("SETGPRS0 internet,gdata,apnPw77");
    const QString wifiLine = QStringLiteral("WIFISSID1 Home,wifiPw88");
    const QStringList fieldSecrets = {QStringLiteral("apnPw77"), QStringLiteral("wifiPw88")};

    const QString logPath = Logging::logFilePath(QDate::currentDate());
    QFile::remove(logPath);
    QVERIFY(Logging::openLogFile(logPath));
    const QtMessageHandler previous = qInstallMessageHandler(Logging::logMessageHandler);
    const QString rawPath = AppPaths::writablePath(QStringLiteral("exchange-fields.log"));

    {
        LinkRig rig;
        rig.tracker.unruly.echo = true;
        rig.link.setDeviceConnected(true);
        QStringList terminal;
        connect(&rig.link, &DeviceInterface::printToTerminal, &rig.link,
                [&terminal](const QString &html) { terminal.append(html); });
        rig.link.startWriteBinLogFile(rawPath);
        rig.link.sendTerminalCmd(apnLine);
        rig.link.sendTerminalCmd(wifiLine);
        // Each line echoed and answered with its values.
        QTRY_COMPARE(rig.link.linkCore().debugMessages(), 4ull);
        rig.link.stopWriteBinLogFile();

        QCOMPARE(rig.wire(), (QStringList{apnLine, wifiLine}));
        for (const QString &secret : fieldSecrets)
            QVERIFY2(terminal.filter(secret).isEmpty(), qPrintable(secret));
        QVERIFY(!terminal.filter(QStringLiteral("SETGPRS0 internet,gdata,***")).isEmpty());
        QVERIFY(!terminal.filter(QStringLiteral("WIFISSID1 Home,***")).isEmpty());
    }
    QVERIFY(CommandHistory::save(CommandHistory::filePath(), {wifiLine, QStringLiteral("STATUS"), apnLine}));
    QCOMPARE(CommandHistory::load(CommandHistory::filePath()),
             (QStringList{"WIFISSID1 Home,***", "STATUS", "SETGPRS0 internet,gdata,***"}));

    qInstallMessageHandler(previous);
    Logging::closeLogFile();

    const QStringList files = {logPath, rawPath, CommandHistory::filePath()};
    QCOMPARE(outsideReport(files, CommandHistory::filePath(), fieldSecrets), QStringLiteral("MODE 600"));
    // The masked lines are there, in each file.
    QCOMPARE(outsideReport(files, CommandHistory::filePath(), {QStringLiteral("SETGPRS0 internet,gdata,***")}),
             QStringLiteral("FOUND SETGPRS0 internet,gdata,*** IN %1\n"
                            "FOUND SETGPRS0 internet,gdata,*** IN exchange-fields.log\n"
                            "FOUND SETGPRS0 internet,gdata,*** IN cmd_history.txt\nMODE 600")
                 .arg(QFileInfo(logPath).fileName()));
}

QTEST_GUILESS_MAIN(TestEchoedSecrets)
#include "tst_echoedsecrets.moc"
