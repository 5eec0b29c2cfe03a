// The real program under a display server, driven end to end: a simulated
// tracker (tools/trksim on a pseudo-terminal) refuses the factory password;
// the password prompt is answered on standard output (ORVIK7XX_AUTO_ANSWER),
// which cancels it, and the login is abandoned.
#include "ptytracker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestConfigProgram : public QObject
{
    Q_OBJECT

private slots:
    void refusedPasswordIsAskedAndCancelled()
    {
        QTemporaryDir dir;
        const QString logPath = dir.filePath(QStringLiteral("trksim.log"));
        PtyTracker tracker(dir.filePath(QStringLiteral("tracker0")), QStringLiteral("AVL0012345"),
                           {QStringLiteral("--password"), QStringLiteral("1234"), QStringLiteral("--log"), logPath});
        QVERIFY(tracker.plug());

        // The program's own home, in Russian.
        const QString home = dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        QFile settings(home + QStringLiteral("/settings.conf"));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[Language]\nlang=ru\n");
        settings.close();

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   env.contains(QStringLiteral("DISPLAY")) ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
        env.insert(QStringLiteral("ORVIK7XX_HOME"), home);
        env.insert(QStringLiteral("ORVIK7XX_AUTO_ANSWER"), QStringLiteral("1"));
        env.insert(QStringLiteral("ORVIK7XX_EXTRA_PORTS"), tracker.portEntry());
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(TEST_BINARY_DIR "/orvik7xx"), {QStringLiteral("-no3d")});
        QVERIFY(program.waitForStarted(5000));

        QString output;
        QElapsedTimer clock;
        clock.start();
        while (!output.contains(QLatin1String("Login abandoned: ")) && clock.elapsed() < 30000
               && program.state() == QProcess::Running) {
            program.waitForReadyRead(200);
            output += QString::fromUtf8(program.readAll());
        }
        program.terminate();
        program.waitForFinished(10000);
        output += QString::fromUtf8(program.readAll());

        // The prompt was printed and answered (cancel), and the state line says why.
        QVERIFY2(output.contains(QStringLiteral("Prompt: Авторизация\nВведите пароль")), qPrintable(output.right(3000)));
        QVERIFY2(output.contains(QStringLiteral("Login abandoned: Ошибка авторизации")), qPrintable(output.right(3000)));
        // One login reached the tracker, and its password was never shown.
        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Each line is "<ms since trksim started> <line>".
        const QStringList received = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(received.filter(QRegularExpression(QStringLiteral("^\\d+ USB "))).size(), 1);
        QVERIFY(!output.contains(QLatin1String("USB 0")));
    }
};

QTEST_GUILESS_MAIN(TestConfigProgram)
#include "tst_configprogram.moc"
