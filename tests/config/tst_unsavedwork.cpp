// Edits not written to the tracker are dropped only when the user says so,
// in the real window over the in-process link: a configuration file opened
// with no tracker and edited, or the edits of a tracker pulled out, meet the
// read of a plugged-in tracker (kept as the changes to write, or dropped); a
// file opened over edits, another tracker picked and closing without a
// tracker ask first.
#include "fileopen.h"
#include "readwindow.h"
#include "trackerlog.h"

#include "core/settings.h"
#include "shell/formstyles.h"
#include "form/mainwindowform.h"
#include "shell/deviceselectioncontroller.h"

#include "promptscript.h"
#include "simconfiguration.h"
#include "testenvironment.h"

#include <QLineEdit>
#include <QtTest>

namespace {

const QString kFile = QStringLiteral(TEST_FIXTURES_DIR "/configfile/offline.json");
const QString kKeepQuestion = QStringLiteral(
    "Конфигурация, открытая из файла, была изменена и не записана в терминал.\n"
    "Оставить её значения как изменения для записи в терминал?\n"
    "Да - оставить, Нет - отказаться от них и показать конфигурацию терминала.");
const QString kDiscardQuestion =
    QStringLiteral("Имеются не записанные в терминал изменения.\nОтказаться от них и продолжить?");
const QString kUnpluggedQuestion = QStringLiteral(
    "Изменения конфигурации не были записаны в терминал до его отключения.\n"
    "Оставить их как изменения для записи в терминал?\n"
    "Да - оставить, Нет - отказаться от них и показать конфигурацию терминала.");
const QString kCloseQuestion = QStringLiteral(
    "Имеются не записанные в терминал изменения, терминал не подключен.\nЗакрыть программу без записи?");

QString otherTrackerQuestion(const QString &before, const QString &now)
{
    return QStringLiteral("Изменения конфигурации не были записаны в терминал с серийным номером %1 до его отключения.\n"
                          "Подключен терминал с серийным номером %2.\n"
                          "Оставить их как изменения для записи в этот терминал?\n"
                          "Да - оставить, Нет - отказаться от них и показать конфигурацию терминала.")
        .arg(before, now);
}

bool edited(const QWidget *widget)
{
    return widget->styleSheet() == QLatin1String(FormStyles::editError);
}

// The set lines the tracker was sent from the write `from` on, and the restart.
QStringList setLinesSince(const ReadWindow &rig, int from)
{
    QStringList lines;
    for (const QByteArray &bytes : rig.usb->writes.mid(from))
        lines << QString::fromUtf8(bytes).remove(QStringLiteral("\r\n"));
    return TrackerLog::setLines(lines);
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

QString serverHost(const QJsonObject &document)
{
    return document.value(QStringLiteral("server_params")).toObject().value(QStringLiteral("ip")).toString();
}

bool asked(const PromptScript &prompts, const QString &text)
{
    for (const Prompt::Request &request : prompts.asked) {
        if (request.text == text)
            return true;
    }
    return false;
}

} // namespace

class TestUnsavedWork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    }

    void editedFileMeetsATracker_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("kept as the changes to write") << true;
        QTest::newRow("dropped") << false;
    }

    // Before, the read of the tracker replaced the edited file without a word.
    void editedFileMeetsATracker()
    {
        QFETCH(bool, keep);
        ReadWindow rig;
        rig.tracker->configForm = SimConfiguration::formByName(QStringLiteral("plain"));
        rig.open();
        PromptScript prompts({keep ? Prompt::Yes : Prompt::No});
        // No tracker yet: the file is the working copy; one field edited.
        rig.window->link()->setDeviceConnected(false);
        QVERIFY(openConfigFile(rig.config, kFile));
        typeInto(rig.window->form()->host0_ip_line, QStringLiteral("gps.file.test"));
        QVERIFY(rig.config->hasChanges());

        // The tracker's automatic read.
        rig.window->link()->readConfiguration();
        QTRY_VERIFY_WITH_TIMEOUT(rig.ready(), 60000);
        QTRY_VERIFY(asked(prompts, kKeepQuestion));

        // The read copy is the tracker's either way.
        QCOMPARE(serverHost(rig.config->readCopy()), QStringLiteral("gps.sim.test"));
        if (keep) {
            QCOMPARE(serverHost(rig.config->changes()), QStringLiteral("gps.file.test"));
            QCOMPARE(rig.window->form()->host0_ip_line->text(), QStringLiteral("gps.file.test"));
            QVERIFY(rig.window->form()->writeConfigButton->isEnabled());
        } else {
            QVERIFY(!rig.config->hasChanges());
            QCOMPARE(rig.window->form()->host0_ip_line->text(), QStringLiteral("gps.sim.test"));
        }
    }

    // A read over a file that was only opened asks nothing.
    void openedFileNotEditedIsReplacedWithoutQuestion()
    {
        ReadWindow rig;
        rig.tracker->configForm = SimConfiguration::formByName(QStringLiteral("plain"));
        rig.open();
        PromptScript prompts;
        rig.window->link()->setDeviceConnected(false);
        QVERIFY(openConfigFile(rig.config, kFile));
        rig.window->link()->readConfiguration();
        QTRY_VERIFY_WITH_TIMEOUT(rig.ready(), 60000);
        QTest::qWait(0);
        QVERIFY(!asked(prompts, kKeepQuestion));
        QVERIFY(!rig.config->hasChanges());
    }

    // Before, a file opened over edits replaced them without a word.
    void fileOpenedOverEditsAsks()
    {
        ReadWindow rig;
        rig.tracker->configForm = SimConfiguration::formByName(QStringLiteral("plain"));
        QVERIFY(rig.read());
        typeInto(rig.window->form()->host0_ip_line, QStringLiteral("gps.edit.test"));
        QVERIFY(rig.config->hasChanges());
        {
            PromptScript prompts({Prompt::Cancel});
            QVERIFY(!openConfigFile(rig.config, kFile));
            QVERIFY(asked(prompts, kDiscardQuestion));
            QCOMPARE(serverHost(rig.config->changes()), QStringLiteral("gps.edit.test"));
        }
        PromptScript prompts({Prompt::Yes, Prompt::Yes});
        QVERIFY(openConfigFile(rig.config, kFile));
        QVERIFY(asked(prompts, kDiscardQuestion));
    }

    // Before, picking a tracker dropped the edits of the one shown.
    void anotherTrackerPickedAsks()
    {
        ReadWindow rig;
        rig.tracker->configForm = SimConfiguration::formByName(QStringLiteral("plain"));
        QVERIFY(rig.read());
        typeInto(rig.window->form()->host0_ip_line, QStringLiteral("gps.edit.test"));
        auto *selection = rig.window->controller<DeviceSelectionController>();
        {
            PromptScript prompts({Prompt::Cancel});
            selection->selectDevice(0);
            QVERIFY(asked(prompts, kDiscardQuestion));
            QCOMPARE(rig.window->state(), DEV_READY);
            QVERIFY(rig.config->hasChanges());
        }
        PromptScript prompts({Prompt::Yes});
        selection->selectDevice(0);
        QVERIFY(asked(prompts, kDiscardQuestion));
        QVERIFY(rig.window->state() != DEV_READY);
    }

    void editsOfAnUnpluggedTracker_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("kept as the changes to write") << true;
        QTest::newRow("dropped") << false;
    }

    // Before, the tracker's next read replaced the edits without a word.
    void editsOfAnUnpluggedTracker()
    {
        QFETCH(bool, keep);
        ReadWindow rig;
        rig.tracker->configForm = SimConfiguration::formByName(QStringLiteral("plain"));
        QVERIFY(rig.read());
        QLineEdit *host = rig.window->form()->host0_ip_line;
        typeInto(host, QStringLiteral("gps.edit.test"));
        PromptScript prompts({keep ? Prompt::Yes : Prompt::No, Prompt::Yes});

        QVERIFY(rig.replugAndRead());
        QTRY_VERIFY(asked(prompts, kUnpluggedQuestion));
        QCOMPARE(serverHost(rig.config->readCopy()), QStringLiteral("gps.sim.test"));
        if (!keep) {
            QVERIFY(!rig.config->hasChanges());
            QCOMPARE(host->text(), QStringLiteral("gps.sim.test"));
            QVERIFY(!edited(host));
            return;
        }
        QCOMPARE(rig.config->changes().keys(), QStringList{"server_params"});
        QCOMPARE(serverHost(rig.config->changes()), QStringLiteral("gps.edit.test"));
        QCOMPARE(host->text(), QStringLiteral("gps.edit.test"));
        QVERIFY(edited(host));
        QVERIFY(rig.window->form()->writeConfigButton->isEnabled());

        // Written: that group alone, then the restart.
        const int before = rig.usb->writes.size();
        QVERIFY(rig.config->writeConfig());
        QTRY_VERIFY_WITH_TIMEOUT(setLinesSince(rig, before).contains(QStringLiteral("RELOAD")), 30000);
        const QStringList written = setLinesSince(rig, before);
        QCOMPARE(written.size(), 2);
        QVERIFY2(written.first().startsWith(QLatin1String("SETSERV gps.edit.test:")), qPrintable(written.first()));
        // Written, they are nothing to keep when the tracker restarts.
        QTRY_COMPARE(rig.window->state(), DEV_DISCONNECTED);
        QVERIFY(!rig.config->hasChanges());
    }

    // Another tracker read next: the question names the tracker the edits
    // were made for, and only the edited groups become changes, none of the
    // first tracker's other values.
    void editsMeetAnotherTracker()
    {
        ReadWindow rig;
        rig.tracker->configForm = SimConfiguration::formByName(QStringLiteral("plain"));
        QVERIFY(rig.read());
        QCOMPARE(rig.window->form()->periodMinLine->text(), QStringLiteral("10"));
        typeInto(rig.window->form()->host0_ip_line, QStringLiteral("gps.edit.test"));
        PromptScript prompts({Prompt::Yes});

        rig.tracker->identity.serial = QStringLiteral("AVL0099999");
        rig.tracker->setAnswer(QStringLiteral("PERIOD"), QStringLiteral("PERIOD 20,180"));
        QVERIFY(rig.replugAndRead());
        QTRY_VERIFY(asked(prompts, otherTrackerQuestion(QStringLiteral("AVL0012345"), QStringLiteral("AVL0099999"))));
        QCOMPARE(rig.config->changes().keys(), QStringList{"server_params"});
        QCOMPARE(rig.window->form()->periodMinLine->text(), QStringLiteral("20"));
    }

    // Nothing edited, nothing asked; and what the user let go when another
    // tracker was picked is not asked about again.
    void nothingToKeepAsksNothing()
    {
        ReadWindow rig;
        rig.tracker->configForm = SimConfiguration::formByName(QStringLiteral("plain"));
        QVERIFY(rig.read());
        {
            PromptScript prompts;
            QVERIFY(rig.replugAndRead());
            QTest::qWait(0);
            QVERIFY(prompts.asked.isEmpty());
            QVERIFY(!rig.config->hasChanges());
        }
        typeInto(rig.window->form()->host0_ip_line, QStringLiteral("gps.edit.test"));
        PromptScript prompts({Prompt::Yes});
        rig.window->controller<DeviceSelectionController>()->selectDevice(0);
        QVERIFY(asked(prompts, kDiscardQuestion));
        prompts.asked.clear();
        QVERIFY(rig.replugAndRead());
        QTest::qWait(0);
        QVERIFY(!asked(prompts, kUnpluggedQuestion));
        QVERIFY(!rig.config->hasChanges());
    }

    // Before, the edits went with the tracker and closing asked nothing.
    void closingWithEditsOfAnUnpluggedTrackerAsks()
    {
        ReadWindow rig;
        rig.tracker->configForm = SimConfiguration::formByName(QStringLiteral("plain"));
        QVERIFY(rig.read());
        rig.window->show();
        typeInto(rig.window->form()->host0_ip_line, QStringLiteral("gps.edit.test"));
        rig.usb->raiseError(QSerialPort::ResourceError);
        QCOMPARE(rig.window->state(), DEV_DISCONNECTED);
        {
            PromptScript prompts({Prompt::Cancel});
            rig.window->close();
            QCOMPARE(prompts.asked.size(), 1);
            QCOMPARE(prompts.asked.at(0).text, kCloseQuestion);
            QVERIFY(rig.window->isVisible());
        }
        PromptScript prompts({Prompt::Yes});
        rig.window->close();
        QVERIFY(!rig.window->isVisible());
    }

    // A search that finds no tracker ends the link as an unplug does. Before,
    // that dropped an edited configuration file without a word.
    void editedFileOutlivesASearchWithoutTracker()
    {
        ReadWindow rig;
        rig.tracker->configForm = SimConfiguration::formByName(QStringLiteral("plain"));
        rig.open();
        PromptScript prompts({Prompt::Yes});
        rig.window->link()->setDeviceConnected(false);
        QVERIFY(openConfigFile(rig.config, kFile));
        typeInto(rig.window->form()->host0_ip_line, QStringLiteral("gps.file.test"));
        QVERIFY(rig.replugAndRead());
        QTRY_VERIFY(asked(prompts, kKeepQuestion));
        QCOMPARE(serverHost(rig.config->changes()), QStringLiteral("gps.file.test"));
    }

    // With no tracker to write them to, closing asks whether to close
    // without them; Cancel keeps the window.
    void closingWithoutATrackerAsks()
    {
        ReadWindow rig;
        rig.open();
        rig.window->link()->setDeviceConnected(false);
        rig.window->show();
        {
            PromptScript prompts;
            QVERIFY(openConfigFile(rig.config, kFile));
        }
        typeInto(rig.window->form()->host0_ip_line, QStringLiteral("gps.file.test"));
        {
            PromptScript prompts({Prompt::Cancel});
            rig.window->close();
            QCOMPARE(prompts.asked.size(), 1);
            QCOMPARE(prompts.asked.at(0).text,
                     QStringLiteral("Имеются не записанные в терминал изменения, терминал не подключен.\n"
                                    "Закрыть программу без записи?"));
            QVERIFY(rig.window->isVisible());
        }
        PromptScript prompts({Prompt::Yes});
        rig.window->close();
        QVERIFY(!rig.window->isVisible());
    }
};

QTEST_MAIN(TestUnsavedWork)
#include "tst_unsavedwork.moc"
