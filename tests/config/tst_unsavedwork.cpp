// Edits not written to the tracker are dropped only when the user says so,
// in the real window over the in-process link: a configuration file opened
// with no tracker and edited meets the read of a plugged-in tracker (kept as
// the changes to write, or dropped); a file opened over edits, another
// tracker picked and closing without a tracker ask first.
#include "readwindow.h"
#include "trackerlog.h"

#include "core/settings.h"
#include "form/mainwindowform.h"
#include "shell/deviceselectioncontroller.h"

#include "promptscript.h"
#include "simconfiguration.h"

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
        QVERIFY(rig.config->openConfFile(kFile));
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
        QVERIFY(rig.config->openConfFile(kFile));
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
            QVERIFY(!rig.config->openConfFile(kFile));
            QVERIFY(asked(prompts, kDiscardQuestion));
            QCOMPARE(serverHost(rig.config->changes()), QStringLiteral("gps.edit.test"));
        }
        PromptScript prompts({Prompt::Yes, Prompt::Yes});
        QVERIFY(rig.config->openConfFile(kFile));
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
            QVERIFY(rig.config->openConfFile(kFile));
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
