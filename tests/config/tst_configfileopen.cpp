// A configuration file opened in the real window over the in-process link
// is read away from the window's thread: the window goes on meanwhile (its
// timers, the status poll), a second file is refused, and the end is told
// once. What the file does then is decided by the window as it is at the
// end: a read of the tracker started meanwhile refuses it, a window closed
// meanwhile takes nothing, a window gone meanwhile is not touched.
#include "fileopen.h"
#include "promptscript.h"
#include "readwindow.h"
#include "simconfiguration.h"
#include "slowfile.h"

#include "commands/deviceinterface.h"
#include "config/configcontroller.h"
#include "form/mainwindowform.h"
#include "monitor/statuspollcontroller.h"
#include "shell/mainwindow.h"

#include <QJsonDocument>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

namespace {

QStringList messages;
QtMessageHandler previousHandler = nullptr;

void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    messages << text;
    if (previousHandler)
        previousHandler(type, context, text);
}

QString periodMin(const QJsonObject &document)
{
    return document.value(QStringLiteral("period")).toObject().value(QStringLiteral("min")).toString();
}

} // namespace

class TestConfigFileOpen : public ReadWindowTest
{
    Q_OBJECT

    QTemporaryDir dir;

    // The tracker as read, with another minimum period: a file of its own
    // model and password, which asks nothing when applied.
    QByteArray trackerFileWithPeriod(const QString &minimum) const
    {
        QJsonObject file = rig.config->readCopy();
        QJsonObject period = file.value(QStringLiteral("period")).toObject();
        period.insert(QStringLiteral("min"), minimum);
        file.insert(QStringLiteral("period"), period);
        file.insert(QStringLiteral("OrvikConfiguration"), QStringLiteral("3.9.6"));
        return QJsonDocument(file).toJson(QJsonDocument::Compact);
    }

    bool readTracker()
    {
        rig.tracker->configForm = SimConfiguration::Form::Plain;
        return rig.read();
    }

private slots:
    // While the file is read the window's timers fire and the status poll
    // is sent and answered; a second file is refused with its log line; the
    // end comes once, and the file is applied.
    void windowGoesOnWhileAFileIsRead()
    {
        QVERIFY(readTracker());
        const QString trackerMinimum = periodMin(rig.config->readCopy());
        QVERIFY(!trackerMinimum.isEmpty() && trackerMinimum != QLatin1String("33"));
        const QString path = dir.filePath(QStringLiteral("slow.json"));
        SlowFile file(path);
        QVERIFY(file.isReady());
        PromptScript prompts;
        QSignalSpy ends(rig.config, &ConfigController::configFileOpened);
        QVERIFY(rig.config->openConfFile(path));

        bool timerFired = false;
        QTimer::singleShot(0, rig.window.get(), [&timerFired] { timerFired = true; });
        auto *poll = rig.window->controller<StatusPollController>();
        const int sentBefore = rig.tracker->received.size();
        QSignalSpy answers(rig.window->link(), &DeviceInterface::answerComplete);
        poll->setSurvey(true);
        poll->timer()->start(0);
        QTRY_VERIFY_WITH_TIMEOUT(timerFired && rig.tracker->received.size() > sentBefore && !answers.isEmpty(), 30000);
        poll->setSurvey(false);
        QTRY_VERIFY_WITH_TIMEOUT(rig.window->runningExchange() == LinkActions::Exchange::None, 30000);
        QCOMPARE(ends.count(), 0);

        messages.clear();
        previousHandler = qInstallMessageHandler(keepMessage);
        const bool second = rig.config->openConfFile(QStringLiteral(TEST_FIXTURES_DIR "/configfile/offline.json"));
        qInstallMessageHandler(previousHandler);
        QVERIFY(!second);
        QVERIFY2(messages.contains(QStringLiteral("Configuration file not opened: another one is being read/C:12")),
                 qPrintable(messages.join(QLatin1Char('\n'))));

        QVERIFY(file.give(trackerFileWithPeriod(QStringLiteral("33"))));
        QVERIFY(ends.wait(30000));
        QCOMPARE(ends.first().at(0).toString(), path);
        QVERIFY(ends.first().at(1).toBool());
        QCOMPARE(rig.window->form()->periodMinLine->text(), QStringLiteral("33"));
        QCOMPARE(periodMin(rig.config->changes()), QStringLiteral("33"));
        QCOMPARE(periodMin(rig.config->readCopy()), trackerMinimum);
        QVERIFY2(prompts.asked.isEmpty(), qPrintable(prompts.asked.value(0).text));
        // Once: the next file's end is its own.
        const QString next = dir.filePath(QStringLiteral("next.json"));
        QFile nextFile(next);
        QVERIFY(nextFile.open(QIODevice::WriteOnly));
        nextFile.write(trackerFileWithPeriod(QStringLiteral("34")));
        nextFile.close();
        QVERIFY(openConfigFile(rig.config, next));
        QCOMPARE(ends.count(), 2);
        QCOMPARE(ends.last().at(0).toString(), next);
        QCOMPARE(rig.window->form()->periodMinLine->text(), QStringLiteral("34"));
    }

    // What happens meanwhile decides at the end: a read of the tracker
    // refuses the file with the busy message; a window closed takes
    // nothing and asks nothing.
    void windowAtTheEndDecides_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("a read of the tracker started") << false;
        QTest::newRow("the window closed") << true;
    }

    void windowAtTheEndDecides()
    {
        QFETCH(bool, closed);
        QVERIFY(readTracker());
        const QString trackerMinimum = periodMin(rig.config->readCopy());
        const QString path = dir.filePath(QStringLiteral("meanwhile.json"));
        SlowFile file(path);
        QVERIFY(file.isReady());
        PromptScript prompts;
        QSignalSpy ends(rig.config, &ConfigController::configFileOpened);
        QVERIFY(rig.config->openConfFile(path));

        if (closed) {
            QSignalSpy closing(rig.window.get(), &MainWindow::aboutToClose);
            rig.window->close();
            QTRY_COMPARE_WITH_TIMEOUT(closing.count(), 1, 30000);
        } else {
            rig.usb->latencyMs = 600; // the read goes on well past the file's end
            rig.config->readConfig();
            QTRY_VERIFY_WITH_TIMEOUT(rig.window->runningExchange() == LinkActions::Exchange::Other, 30000);
        }
        QVERIFY(file.give(trackerFileWithPeriod(QStringLiteral("33"))));
        QVERIFY(ends.wait(30000));
        QVERIFY(!ends.first().at(1).toBool());
        QVERIFY(periodMin(rig.config->changes()).isEmpty());
        if (closed) {
            QCOMPARE(rig.window->form()->periodMinLine->text(), trackerMinimum);
            QVERIFY2(prompts.asked.isEmpty(), qPrintable(prompts.asked.value(0).text));
        } else {
            // The pages are the read's, which has emptied them.
            QVERIFY(rig.window->form()->periodMinLine->text() != QLatin1String("33"));
            QCOMPARE(prompts.asked.size(), 1);
            QCOMPARE(prompts.asked.first().title, QStringLiteral("Ошибка открытия файла"));
            QVERIFY(prompts.asked.first().text.startsWith(QStringLiteral("Терминал занят")));
        }
    }

    // The window goes while the file is read: the read ends on its own and
    // touches nothing of it.
    void windowGoneWhileAFileIsRead()
    {
        QVERIFY(readTracker());
        const QString path = dir.filePath(QStringLiteral("gone.json"));
        SlowFile file(path);
        QVERIFY(file.isReady());
        QVERIFY(rig.config->openConfFile(path));
        rig.window.reset();
        QVERIFY(file.give(QByteArray(1 << 20, ' ') + "{}"));
        QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
        QCoreApplication::processEvents();
    }
};

QTEST_MAIN(TestConfigFileOpen)
#include "tst_configfileopen.moc"
