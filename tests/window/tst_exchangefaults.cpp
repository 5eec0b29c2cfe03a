// What the user meets when an action comes while the tracker is busy, on the
// real window against trksim (600 ms an answer once the black box is first
// asked, the status cycle 3 s): the close during a write, the close question's
// No while a write waits for the poll, Read while a write waits, Read over
// edits, Refresh after the tracker went silent, a write with nothing to
// write, the close question's reason and the edits a tracker leaves behind.
// One window per test function.
#include "actionrows.h"
#include "userinput.h"

#include "commands/commandid.h"
#include "commands/deviceinterface.h"
#include "config/configcontroller.h"
#include "core/clock.h"
#include "form/mainwindowform.h"
#include "monitor/statuspollcontroller.h"
#include "shell/linkclaims.h"
#include "testenvironment.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kEditedLine = QStringLiteral("SETSERV gps.other.test:20100,alt.sim.test:20200");

ConfigController *config(const ActionRig &rig)
{
    return rig.window->controller<ConfigController>();
}

bool asked(const ActionRig &rig, const QString &text)
{
    for (const Prompt::Request &request : rig.prompts.asked) {
        if (request.text == text)
            return true;
    }
    return false;
}

} // namespace

class TestExchangeFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void featuresAskingAtOnceTakeTurns();
    void closingDuringAWriteWaitsForItsRestart();
    void noToTheCloseQuestionWritesNothing();
    void readWhileAWriteWaitsKeepsTheWrite();
    void readOverEditsAsks_data();
    void readOverEditsAsks();
    void refreshAfterASilenceReadsAgain();
    void nothingToWriteIsSaidFirst();
    void closeQuestionDuringTheReadAfterAReplug();
    void editsKeptWhenTheTrackerGoesAreSaid();
};

// Three features asked while the poll's cycle runs: each request goes once
// the one before is answered, in the order asked, and none crosses another.
void TestExchangeFaults::featuresAskingAtOnceTakeTurns()
{
    ActionRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.bring(ActionRows::Kind::Poll));
    const int from = rig.tracker.requests().size();
    rig.window->changePage(ECO_DRIVE_PAGE);
    UserInput::click(rig.ui()->calibrationPosPushButton); // its question: yes
    UserInput::click(rig.ui()->clearTamperPushButton);
    UserInput::click(rig.ui()->extraSendButton);
    QVERIFY(rig.window->linkClaims().isWaiting(LinkAction::EcoCalibration));
    QVERIFY(rig.window->linkClaims().isWaiting(LinkAction::TamperReset));
    QVERIFY(rig.window->linkClaims().isWaiting(LinkAction::ExtraPacket));
    rig.poll()->setSurvey(false);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->linkClaims().isWaiting() && rig.linkFree(), 30000);
    QStringList asked;
    for (const QString &line : rig.sentSince(from)) {
        const QString word = line.section(QLatin1Char(' '), 0, 0);
        if (word == QLatin1String("ECOZERO") || word == QLatin1String("TAMPER") || line.startsWith(QLatin1String("BBOX PUSH")))
            asked << word;
    }
    QCOMPARE(asked, (QStringList{"ECOZERO", "TAMPER", "BBOX"}));
    QVERIFY2(rig.crossings().isEmpty(), qPrintable(rig.crossings().join('\n')));
}

// Before, the close quit at once: "FsLogout" went out while the set
// command's answer was awaited, and no RELOAD followed.
void TestExchangeFaults::closingDuringAWriteWaitsForItsRestart()
{
    ActionRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.slowed());
    QVERIFY(rig.editServer());
    const int from = rig.tracker.requests().size();
    UserInput::click(rig.ui()->writeConfigButton);
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->state(), DEV_WRITE_CONFIG, 10000);
    rig.window->close();
    QVERIFY(asked(rig, QStringLiteral("Идёт запись конфигурации в терминал.\nЗакрыть программу после её окончания?")));
    QVERIFY(rig.window->isVisible());
    QVERIFY(rig.window->isClosing());
    QTRY_VERIFY_WITH_TIMEOUT(rig.sentSince(from).contains(QStringLiteral("RELOAD")), 30000);
    const QStringList sent = rig.sentSince(from);
    QVERIFY2(sent.contains(kEditedLine), qPrintable(sent.join('\n')));
    QVERIFY2(!sent.contains(QStringLiteral("FsLogout")), qPrintable(sent.join('\n')));
    QVERIFY(rig.crossings().isEmpty());
}

// Before, the write waiting for the poll's cycle in its own event loop went
// out after the window had closed, and restarted the tracker.
void TestExchangeFaults::noToTheCloseQuestionWritesNothing()
{
    ActionRig rig;
    QVERIFY(rig.startEditedWhilePolled());
    const int from = rig.tracker.requests().size();
    rig.prompts.answers = {Prompt::Yes, Prompt::No}; // write: yes; on the way out: do not write
    UserInput::click(rig.ui()->writeConfigButton);
    QVERIFY(rig.window->linkClaims().isWaiting(LinkAction::WriteConfiguration));
    rig.window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->isVisible(), 10000);
    QVERIFY(!rig.window->linkClaims().isWaiting());
    rig.poll()->setSurvey(false);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.window->link()->getDeviceWaitAnswerState(), 30000);
    QCoreApplication::processEvents();
    const QStringList sent = rig.sentSince(from);
    QVERIFY2(!sent.contains(kEditedLine) && !sent.contains(QStringLiteral("RELOAD")), qPrintable(sent.join('\n')));
}

// Before, the read's own wait let it go first; it cancelled the write, and
// the edits were gone.
void TestExchangeFaults::readWhileAWriteWaitsKeepsTheWrite()
{
    ActionRig rig;
    QVERIFY(rig.startEditedWhilePolled());
    const int from = rig.tracker.requests().size();
    rig.writeThenRead();
    rig.poll()->setSurvey(false);
    QTRY_VERIFY_WITH_TIMEOUT(rig.sentSince(from).contains(kEditedLine), 30000);
    const QStringList sent = rig.sentSince(from);
    const int write = sent.indexOf(kEditedLine);
    QVERIFY2(!sent.mid(0, write).contains(QStringLiteral("WHO")), qPrintable(sent.join('\n')));
    QVERIFY(rig.crossings().isEmpty());
}

void TestExchangeFaults::readOverEditsAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("editKept");
    QTest::newRow("keep them over the read") << int(Prompt::Yes) << true << true;
    QTest::newRow("drop them") << int(Prompt::No) << true << false;
    QTest::newRow("no read") << int(Prompt::Cancel) << false << true;
}

// Before, Read dropped an edit not written without a word.
void TestExchangeFaults::readOverEditsAsks()
{
    QFETCH(int, answer);
    QFETCH(bool, read);
    QFETCH(bool, editKept);
    ActionRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.editServer());
    const int from = rig.tracker.requests().size();
    rig.prompts.answers = {Prompt::Button(answer)};
    UserInput::click(rig.ui()->readConfigButton);
    QVERIFY(asked(rig, QStringLiteral("Имеются не записанные в терминал изменения.\n"
                                      "Оставить их как изменения поверх прочитанной конфигурации?\n"
                                      "Да - оставить, Нет - отказаться от них, Отмена - не читать конфигурацию.")));
    if (read)
        QTRY_VERIFY_WITH_TIMEOUT(rig.sentSince(from).contains(QStringLiteral("WHO")), 10000);
    QVERIFY(rig.settled());
    QCoreApplication::processEvents(); // what the read keeps is shown once it has ended
    QCOMPARE(rig.sentSince(from).contains(QStringLiteral("WHO")), read);
    QCOMPARE(rig.ui()->host0_ip_line->text() == QStringLiteral("gps.other.test"), editKept);
    QCOMPARE(config(rig)->hasChanges(), editKept);
}

// Before, Refresh after "not respond" only logged "Error open Com port: "
// with no name: the silence had closed the port.
void TestExchangeFaults::refreshAfterASilenceReadsAgain()
{
    // The status cycle is never answered in time; time runs 20 times faster.
    ActionRig rig({"--latency-of", "STATUS=120000"});
    Clock::setScale(0.05);
    QVERIFY(rig.start());
    rig.prompts.answers = {Prompt::No}; // the tracker does not answer: do not go on
    QVERIFY(rig.bring(ActionRows::Kind::Poll));
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->state(), DEV_NOT_RESPOND, 60000);
    const int from = rig.tracker.requests().size();
    rig.poll()->setSurvey(false);
    UserInput::click(rig.ui()->refreshButton);
    QTRY_VERIFY_WITH_TIMEOUT(rig.sentSince(from).contains(QStringLiteral("WHO")), 30000);
    Clock::setScale(1);
}

// Before, a write with nothing edited asked "Записать конфигурацию в трекер?"
// and then did nothing.
void TestExchangeFaults::nothingToWriteIsSaidFirst()
{
    ActionRig rig;
    QVERIFY(rig.start());
    const int from = rig.tracker.requests().size();
    rig.ui()->writeConfigButton->setEnabled(true);
    UserInput::click(rig.ui()->writeConfigButton);
    QCOMPARE(rig.prompts.asked.size(), 1);
    QCOMPARE(rig.prompts.asked.first().text, QStringLiteral("Отсутствуют изменения для записи в терминал"));
    QVERIFY(rig.sentSince(from).isEmpty());
}

// Before, the question said the tracker was not connected while it was
// being read again.
void TestExchangeFaults::closeQuestionDuringTheReadAfterAReplug()
{
    ActionRig rig({"--latency-of", "WHO=3000"});
    QVERIFY(rig.start());
    QVERIFY(rig.editServer());
    rig.tracker.unplug();
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->state(), DEV_DISCONNECTED, 10000);
    QVERIFY(rig.tracker.plug());
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->state(), DEV_READ_CONFIG, 30000);
    rig.prompts.answers = {Prompt::Cancel};
    const QString question = QStringLiteral("Имеются не записанные в терминал изменения, идёт чтение конфигурации терминала.\n"
                                            "Закрыть программу без записи?");
    // The user reads the question while the read goes on beneath it, and
    // cancels once it has ended.
    rig.prompts.whileOpen = [&rig, question](const Prompt::Request &request) {
        if (request.text == question && !QTest::qWaitFor([&rig] { return rig.window->state() != DEV_READ_CONFIG; }, 60000))
            qWarning("The question was answered before the read had ended");
    };
    rig.window->close();
    rig.prompts.whileOpen = {};
    QVERIFY(rig.window->isVisible());
    QVERIFY(!rig.window->isClosing());
    QVERIFY(asked(rig, question));
}

// Before, the pages were emptied with no word; the edits were kept aside,
// and the user learnt it only on reconnecting.
void TestExchangeFaults::editsKeptWhenTheTrackerGoesAreSaid()
{
    ActionRig rig;
    QVERIFY(rig.start());
    QVERIFY(rig.editServer());
    rig.tracker.unplug();
    QTRY_COMPARE_WITH_TIMEOUT(rig.window->state(), DEV_DISCONNECTED, 10000);
    // Cut to the line, whole in its tool tip.
    const QLabel *line = rig.ui()->globalStatusText;
    QTRY_COMPARE(line->toolTip().isEmpty() ? line->text() : line->toolTip(),
                 QStringLiteral("Изменения, не записанные в терминал, сохранены до его подключения"));
}

QTEST_MAIN(TestExchangeFaults)
#include "tst_exchangefaults.moc"
