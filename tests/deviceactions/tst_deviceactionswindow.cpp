// The device control actions of the window: restart, memory erase, outputs,
// the interface converter and the slider tooltips, on an in-process tracker;
// and a restart of a simulated tracker served by tools/trksim, which the
// program finds again once it is back.
#include "faketransport.h"
#include "promptscript.h"
#include "readywindow.h"
#include "simtracker.h"
#include "testenvironment.h"
#include "trackerwindow.h"
#include "userinput.h"

#include "config/configcontroller.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "commands/deviceinterface.h"
#include "shell/deviceactionrules.h"
#include "shell/deviceactionscontroller.h"
#include "monitor/statuspollcontroller.h"
#include "shell/mainwindow.h"
#include "shell/usbdiscoverycontroller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

// The window with a ready tracker, on the device actions.
struct ActionsRig : ReadyWindow
{
    // Scripted answers for message boxes are passed on to the base. A box that only informs, as in
    // the refused erase below, works with the empty default.
    explicit ActionsRig(QList<Prompt::Button> answers = {})
        : ReadyWindow(std::move(answers))
    {
        // The base class has built the window by the time this body runs, so the controller can be
        // looked up here.
        actions = window.controller<DeviceActionsController>();
    }

    DeviceActionsController *actions = nullptr;
};

// Finds a widget by object name at any depth below parent. findChild returns null when the name or
// the type does not match, so the names given must be those used in the forms.
template<class T>
T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

} // namespace

// Tests that need a window build their own, so its state does not pass from one test to the next;
// only the language setting is written once for them all. The usual course is a click, a look at
// wire() for the command sent, then a QTRY wait for what arrives through the event loop.
class TestDeviceActionsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void eraseAreas_data();
    void eraseAreas();
    void commandLines();

    void eraseDialog();
    void eraseDialogWithoutAChoice();
    void eraseAnswered_data();
    void eraseAnswered();
    void restartDialog();
    void outputs();
    void extraPacket();
    void interfaceConverter_data();
    void interfaceConverter();
    void sliderTooltips_data();
    void sliderTooltips();

    void restartOfASimulatedTracker_data();
    void restartOfASimulatedTracker();
};

// Qt Test runs this once before the other slots, so the language is stored before the first window
// is built.
void TestDeviceActionsWindow::initTestCase()
{
    REQUIRE_SHIPPED_FILES();
    // The texts compared below are the Russian source texts.
    writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
}

void TestDeviceActionsWindow::eraseAreas_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("eeprom");
    QTest::addColumn<bool>("flash");
    QTest::addColumn<bool>("sd");
    QTest::addColumn<QString>("area");
    QTest::newRow("nothing") << false << false << false << false << "";
    QTest::newRow("settings") << false << true << false << false << "EEPROM";
    QTest::newRow("black box") << false << false << true << false << "FLASH";
    QTest::newRow("SD card") << false << false << false << true << "SDCARD";
    // With several flags set, the order all, eeprom, flash decides: four true flags give ALL, and
    // eeprom with flash in the next row gives EEPROM.
    QTest::newRow("all wins") << true << true << true << true << "ALL";
    QTest::newRow("settings before the black box") << false << true << true << false << "EEPROM";
}

void TestDeviceActionsWindow::eraseAreas()
{
    QFETCH(bool, all);
    QFETCH(bool, eeprom);
    QFETCH(bool, flash);
    QFETCH(bool, sd);
    // The braces fill the argument by position and all four values are bool, so a reordering of
    // its fields would still compile; the rows with a single flag set would catch it.
    QTEST(DeviceActionRules::eraseArea({all, eeprom, flash, sd}), "area");
}

void TestDeviceActionsWindow::commandLines()
{
    // The number is read out of the check box's object name, so renaming a box changes which
    // output it switches: output12CheckBox gives 12, not 1, and a name without digits gives -1.
    QCOMPARE(DeviceActionRules::outputNumber(QStringLiteral("output2CheckBox")), 2);
    QCOMPARE(DeviceActionRules::outputNumber(QStringLiteral("output12CheckBox")), 12);
    QCOMPARE(DeviceActionRules::outputNumber(QStringLiteral("outputCheckBox")), -1);
    // The interface number comes first and the speed second. With x as the speed text the line
    // carries 0; 9600 goes out as it is.
    QCOMPARE(DeviceActionRules::rs2usbLine(1, QStringLiteral("x")), QStringLiteral("RS2USB 1,0"));
    QCOMPARE(DeviceActionRules::rs2usbLine(0, QStringLiteral("9600")), QStringLiteral("RS2USB 0,9600"));
    // One step is 1.5 dB, so 15 steps make 22.5 and one step 1.5. A whole result has no decimal
    // part, as 0dB shows.
    QCOMPARE(DeviceActionRules::micGainText(15), QStringLiteral("22.5dB"));
    QCOMPARE(DeviceActionRules::micGainText(0), QStringLiteral("0dB"));
    QCOMPARE(DeviceActionRules::micGainText(1), QStringLiteral("1.5dB"));
}

void TestDeviceActionsWindow::eraseDialog()
{
    ActionsRig rig;
    // Starts the poll timer by hand, so that finding it stopped below proves the dialog paused it.
    rig.statusPoll->timer()->start(900);
    QTest::mouseClick(rig.ui->eraseMemButton, Qt::LeftButton);
    EraseForm *form = rig.actions->openEraseForm();
    QVERIFY(form);
    QVERIFY(!rig.statusPoll->timer()->isActive());
    QCOMPARE(form->windowModality(), Qt::WindowModal);

    // "Стереть" waits for an area; the areas exclude one another; ALL is sent.
    auto *ok = child<QPushButton>(form, "okButton");
    QCOMPARE(ok->text(), QStringLiteral("Стереть"));
    QVERIFY(!ok->isEnabled());
    // The click is aimed near the left edge because a radio button reacts only to hits on its
    // indicator and label; the centre of a wide one can miss both.
    QTest::mouseClick(child<QRadioButton>(form, "eraseEeprom"), Qt::LeftButton, {}, QPoint(5, 8));
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(child<QRadioButton>(form, "eraseAll"), Qt::LeftButton, {}, QPoint(5, 8));
    QVERIFY(!child<QRadioButton>(form, "eraseEeprom")->isChecked());
    QTest::mouseClick(ok, Qt::LeftButton);
    // Checked without a wait: the command has to go out within the click itself. Only ERASE ALL
    // may appear, with no trace of the EEPROM choice made before it.
    QCOMPARE(rig.wire(), QStringList{"ERASE ALL"});
    QVERIFY(rig.link->isWriteMode());
    // The form may outlive the click by a turn of the event loop, hence the retrying check.
    QTRY_VERIFY(!rig.actions->openEraseForm());

    // Cancelled: the status polling goes on.
    rig.statusPoll->setSurvey(true);
    // The state is set by hand instead of waiting for the end of the erase sent above; the button
    // can then open a second dialog.
    rig.window.setGlobalState(DEV_READY);
    QTest::mouseClick(rig.ui->eraseMemButton, Qt::LeftButton);
    QVERIFY(rig.actions->openEraseForm());
    QTest::mouseClick(child<QPushButton>(rig.actions->openEraseForm(), "cancelButton"), Qt::LeftButton);
    QVERIFY(rig.statusPoll->timer()->isActive());
    QTRY_VERIFY(!rig.actions->openEraseForm());
    // The one line is still the ERASE ALL from the first half, so cancelling has sent nothing.
    QCOMPARE(rig.wire().size(), 1);
}

void TestDeviceActionsWindow::eraseDialogWithoutAChoice()
{
    ActionsRig rig;
    // Polling is switched on before the dialog opens; otherwise an active timer at the end would
    // not show that it was resumed.
    rig.statusPoll->setSurvey(true);
    rig.window.setGlobalState(DEV_READY);
    QTest::mouseClick(rig.ui->eraseMemButton, Qt::LeftButton);
    EraseForm *form = rig.actions->openEraseForm();
    auto *ok = child<QPushButton>(form, "okButton");
    ok->setEnabled(true); // as if it were triggered anyway
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(rig.wire().isEmpty());
    // Nothing to erase ends it as a cancel: the polling, paused for the dialog, goes on.
    QVERIFY(rig.statusPoll->timer()->isActive());
    QTRY_VERIFY(!rig.actions->openEraseForm());
}

// A refused erase is said and the window goes on polling the tracker, which
// stays connected; a confirmed one waits for the restarted tracker.
void TestDeviceActionsWindow::eraseAnswered_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("erased");
    QTest::newRow("refused") << "ERASE=ERROR" << false;
    QTest::newRow("confirmed") << "ERASE=OK" << true;
}

void TestDeviceActionsWindow::eraseAnswered()
{
    QFETCH(QString, answer);
    QFETCH(bool, erased);
    ActionsRig rig;
    // The answer must be in place before the click, since the command is written as soon as the
    // dialog is confirmed.
    rig.tracker.setAnswer(QStringLiteral("ERASE ALL"), answer);
    rig.statusPoll->setSurvey(true);
    rig.window.setGlobalState(DEV_READY);
    QTest::mouseClick(rig.ui->eraseMemButton, Qt::LeftButton);
    EraseForm *form = rig.actions->openEraseForm();
    QVERIFY(form);
    QVERIFY(!rig.statusPoll->timer()->isActive());
    // The spy is set up ahead of the confirming click, so the first entry it holds is the first
    // status change the erase causes.
    QSignalSpy states(rig.link, &DeviceInterface::changeDeviceStatus);
    QTest::mouseClick(child<QRadioButton>(form, "eraseAll"), Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseClick(child<QPushButton>(form, "okButton"), Qt::LeftButton);
    // A confirmed erase must report DEV_RELOAD as its first status and leave the port closed. No
    // message box belongs to this path, so the row ends here and the checks below apply to the
    // refusal alone.
    if (erased) {
        QTRY_VERIFY(!states.isEmpty());
        QCOMPARE(states.first().first().value<DevStates>(), DEV_RELOAD);
        QVERIFY(!rig.usb->isOpen());
        return;
    }
    QTRY_COMPARE(rig.prompts.asked.size(), 1);
    QCOMPARE(rig.prompts.asked.first().title, QStringLiteral("Очистка памяти"));
    QCOMPARE(rig.prompts.asked.first().text, QStringLiteral("Терминал не очистил память."));
    // The window may return to ready only some time after the message, so this waits; the timer,
    // port and button checks below rely on that state being reached.
    QTRY_COMPARE(rig.window.state(), DEV_READY);
    QVERIFY(rig.statusPoll->timer()->isActive());
    QVERIFY(rig.usb->isOpen());
    QVERIFY(rig.ui->readConfigButton->isEnabled());
    QVERIFY(rig.ui->eraseMemButton->isEnabled());
}

void TestDeviceActionsWindow::restartDialog()
{
    ActionsRig rig;
    // Cancelled: nothing is sent, polling resumes.
    rig.statusPoll->setSurvey(true);
    // The poll timer stops when the dialog opens and runs again right after the closing click,
    // before the form itself is gone.
    QTest::mouseClick(rig.ui->restartButton, Qt::LeftButton);
    QVERIFY(rig.actions->openReloadForm());
    QVERIFY(!rig.statusPoll->timer()->isActive());
    QTest::mouseClick(child<QPushButton>(rig.actions->openReloadForm(), "closeReloadFormButton"), Qt::LeftButton);
    QVERIFY(rig.statusPoll->timer()->isActive());
    QTRY_VERIFY(!rig.actions->openReloadForm());
    QVERIFY(rig.wire().isEmpty());

    // Confirmed: RELOAD; the tracker's notice starts the wait for it.
    rig.statusPoll->setSurvey(false);
    // With the survey switched off just above, the wire holds nothing but the RELOAD that is
    // compared below.
    QTest::mouseClick(rig.ui->restartButton, Qt::LeftButton);
    ReloadForm *form = rig.actions->openReloadForm();
    QTest::mouseClick(child<QPushButton>(form, "fullReload"), Qt::LeftButton);
    QCOMPARE(rig.wire(), QStringList{"RELOAD"});
    // The timer starts only when the tracker's notice has come in through the event loop, so an
    // immediate check would be too early.
    QTRY_VERIFY(rig.actions->restartTimer()->isActive());
    QVERIFY(!rig.ui->refreshButton->isEnabled());

    // The wait ends: the window is free again and looks for the tracker.
    QSignalSpy search(rig.window.controller<UsbDiscoveryController>(), &UsbDiscoveryController::enumerateDevices);
    // Starting the timer again with 1 ms replaces the real waiting time. It cannot fire until the
    // event loop runs, so the next line still finds the window busy; QTRY_VERIFY then lets the
    // timeout through.
    rig.actions->restartTimer()->start(1);
    QVERIFY(rig.window.isDeviceBusy());
    QTRY_VERIFY(!rig.window.isDeviceBusy());
    QVERIFY(rig.ui->refreshButton->isEnabled());
    QVERIFY(!rig.actions->restartTimer()->isActive());
    // The end of the wait must start one search, not several; the spy was created before the timer
    // was shortened, so it counts from the beginning.
    QCOMPARE(search.size(), 1);
}

void TestDeviceActionsWindow::outputs()
{
    ActionsRig rig;
    // The boxes of the outputs come on screen with the tracker's configuration.
    auto *config = rig.window.controller<ConfigController>();
    // Watches for the end of the read, so it has to exist before readConfig() starts one.
    QSignalSpy read(config, &ConfigAccess::configurationRead);
    config->readConfig();
    // Read, and the link free for the user's switch: no exchange runs, no
    // answer is owed.
    QTRY_VERIFY_WITH_TIMEOUT(!read.isEmpty() && rig.window.runningExchange() == LinkActions::Exchange::None
                                 && rig.idle(),
                             60000);
    // Drops the lines written during the configuration read, so that wire() below holds output
    // commands only.
    rig.usb->writes.clear();
    QCheckBox *output0 = rig.ui->output0CheckBox;
    QVERIFY(!output0->isChecked());
    UserInput::click(output0);
    // The box was unchecked, so the click asks for state 1 on output 0: the digit in the command
    // name is the output, the value after the space its new state.
    QCOMPARE(rig.wire(), QStringList{"OUTPUT0 1"});
    // The second switch goes once the first is answered.
    UserInput::click(output0);
    // The second click comes while the first command is still unanswered. Its line must be held
    // back and not lost: the last entry turns into OUTPUT0 0 later, and the total of two shows
    // that nothing was sent twice.
    QTRY_COMPARE(rig.wire().last(), QStringLiteral("OUTPUT0 0"));
    QCOMPARE(rig.wire().size(), 2);

    // The tracker's answer sets the box.
    QTRY_VERIFY(rig.idle());
    output0->setChecked(true);
    // The signal carries the state first and the output number second. State 0 for output 0 clears
    // the box that was just checked, and state 1 sets it again.
    emit rig.link->setOutputState(QStringLiteral("0"), 0);
    QVERIFY(!output0->isChecked());
    emit rig.link->setOutputState(QStringLiteral("1"), 0);
    QVERIFY(output0->isChecked());
    emit rig.link->setOutputState(QStringLiteral("1"), 9); // no such output: nothing happens
}

void TestDeviceActionsWindow::extraPacket()
{
    ActionsRig rig;
    // A mouse click on a disabled button has no effect, so the button is enabled by hand first.
    rig.ui->extraSendButton->setEnabled(true);
    QTest::mouseClick(rig.ui->extraSendButton, Qt::LeftButton);
    QCOMPARE(rig.wire(), QStringList{"BBOX PUSH=1,1"});
    // Sending disables the button again, so a second click cannot queue another packet at this
    // point.
    QVERIFY(!rig.ui->extraSendButton->isEnabled());
    QCOMPARE(rig.ui->globalStatusText->text(), QStringLiteral("Отправка пакета"));
}

void TestDeviceActionsWindow::interfaceConverter_data()
{
    // Inputs are the link mode and the scripted answers; the other columns describe the outcome:
    // lines sent, message boxes shown, window state, whether the port is open, and the page on
    // screen.
    QTest::addColumn<bool>("remote");
    QTest::addColumn<QList<Prompt::Button>>("answers");
    QTest::addColumn<QStringList>("wire");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("portOpen");
    QTest::addColumn<QString>("page");
    using B = QList<Prompt::Button>;
    // In remote mode the only box is a warning, so no answer is scripted and nothing reaches the
    // tracker.
    QTest::newRow("server link: only the warning") << true << B{} << QStringList{} << 1 << int(DEV_READY) << true << "statusPage";
    QTest::newRow("cancelled") << false << B{Prompt::Cancel} << QStringList{} << 1 << int(DEV_READY) << true << "statusPage";
    // The first Yes sends the command and the second answer decides about the port: No closes it
    // and disconnects the window, while Yes in the next row keeps it open and shows the terminal
    // page.
    QTest::newRow("port left to other programs")
        << false << B{Prompt::Yes, Prompt::No} << QStringList{"RS2USB 1,0"} << 2 << int(DEV_DISCONNECTED) << false << "statusPage";
    QTest::newRow("port kept for the console")
        << false << B{Prompt::Yes, Prompt::Yes} << QStringList{"RS2USB 1,0"} << 2 << int(DEV_READY) << true << "terminalPage";
}

void TestDeviceActionsWindow::interfaceConverter()
{
    QFETCH(bool, remote);
    QFETCH(QList<Prompt::Button>, answers);
    // The answers are used in the order the boxes appear: first the switch to converter mode, then
    // whether to keep the port open.
    ActionsRig rig(answers);
    rig.link->setRemoteMode(remote);
    rig.tracker.setAnswer(QStringLiteral("RS2USB 1,0"), QString()); // the tracker goes quiet
    MainWindowForm *ui = rig.ui;
    ui->rsSourseComboBox->clear();
    ui->rsSourseComboBox->addItems({QStringLiteral("RS232"), QStringLiteral("RS485")});
    // Index 1 is RS485. It supplies both the 1 in RS2USB 1,0 and the name in the title of the
    // first box, while the speed text x supplies the 0.
    ui->rsSourseComboBox->setCurrentIndex(1);
    ui->rsSpeedComboBox->clear();
    ui->rsSpeedComboBox->addItem(QStringLiteral("x"));
    ui->rsToUsbGroupBox->setEnabled(true);
    ui->rsToUsbButton->setEnabled(true);
    // Disabled beforehand, so that finding it enabled in the console row proves the controller did
    // it.
    ui->sendCommand->setEnabled(false);

    QTest::mouseClick(ui->rsToUsbButton, Qt::LeftButton);
    // Remote mode covers the click alone. The boxes are answered from the script while the click
    // is handled, so the outcome is settled by now and can be compared without waiting.
    rig.link->setRemoteMode(false);

    QTEST(rig.wire(), "wire");
    QTEST(int(rig.prompts.asked.size()), "boxes");
    const Prompt::Request first = rig.prompts.asked.value(0);
    QCOMPARE(first.title, QStringLiteral("RS485 в USB"));
    if (remote) {
        QCOMPARE(first.kind, Prompt::Kind::Warning);
        QCOMPARE(first.text, QStringLiteral("Режим преобразователя интерыейсов\nнедоступен в режиме удаленного конфигурированя."));
    } else {
        QCOMPARE(first.kind, Prompt::Kind::Question);
        QVERIFY(first.text.endsWith(QStringLiteral("интерфейса RS485 в USB?\nИспользуйте порт ttyACM-test для доступа из внешних программ.")));
    }
    if (rig.prompts.asked.size() > 1)
        QCOMPARE(rig.prompts.asked.at(1).text, QStringLiteral("Оставить открытым порт терминала для работы через консоль конфигуратора?"));
    QTEST(int(rig.window.state()), "state");
    QTEST(rig.usb->isOpen(), "portOpen");
    QTEST(ui->stackedWidget->currentWidget()->objectName(), "page");
    // Comparing with a QLatin1String compares the text of the tag, where two plain char pointers
    // would compare addresses.
    if (QTest::currentDataTag() == QLatin1String("port kept for the console")) {
        QVERIFY(ui->sendCommand->isEnabled());
        QCOMPARE(ui->globalStatusText->text(), QStringLiteral("Прозрачный режим"));
    }
}

void TestDeviceActionsWindow::sliderTooltips_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("tip");
    // The microphone tip is the gain in dB, 15 steps giving 22.5dB; the two volume sliders show
    // their position as a plain number.
    QTest::newRow("microphone 15") << "micGainSlider" << 15 << "22.5dB";
    QTest::newRow("microphone 1") << "micGainSlider" << 1 << "1.5dB";
    QTest::newRow("speaker") << "speakerVolumeSlider" << 55 << "55";
    QTest::newRow("ring") << "ringVolumeSlider" << 40 << "40";
}

void TestDeviceActionsWindow::sliderTooltips()
{
    QFETCH(QString, slider);
    QFETCH(int, position);
    ActionsRig rig;
    rig.window.show();
    auto *target = rig.window.findChild<QSlider *>(slider);
    QVERIFY(target);
    target->setEnabled(true);
    // QAbstractSlider emits sliderMoved only while the slider is held down, so the press has to
    // come before the new position to act as a drag.
    target->setSliderDown(true);
    target->setSliderPosition(position);
    QTEST(QToolTip::text(), "tip");
    target->setSliderDown(false);
    // The tooltip is shared by the whole application; hiding it keeps its text from being read as
    // the result of the next row.
    QToolTip::hideText();
}

void TestDeviceActionsWindow::restartOfASimulatedTracker_data()
{
    QTest::addColumn<bool>("replug");
    // On USB a restarting tracker leaves the port list and comes back; one
    // whose port stays listed is found by the search at the wait's end.
    QTest::newRow("leaves USB and comes back") << true;
    QTest::newRow("port stays listed") << false;
}

void TestDeviceActionsWindow::restartOfASimulatedTracker()
{
    QFETCH(bool, replug);
    TrackerWindow rig;
    PtyTracker &tracker = rig.tracker;
    PromptScript prompts;
    QVERIFY(rig.open());
    MainWindow &window = *rig.window;
    // Records each completed answer with its command id first and its text second; the helper
    // below searches this list.
    QSignalSpy answers(window.link(), &DeviceInterface::answerComplete);
    // Returns the index of the first answer with this id at or after from, or -1 if there is none.
    // The spy is captured by reference, so each retry of a QTRY macro also sees answers that have
    // arrived since.
    const auto answered = [&answers](quint16 id, int from = 0) {
        for (int i = from; i < answers.size(); ++i) {
            if (answers.at(i).at(0).toInt() == id)
                return i;
        }
        return -1;
    };

    QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_READY, 30000);
    QVERIFY(window.form()->restartButton->isEnabled());
    QTest::mouseClick(window.form()->restartButton, Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(window.controller<DeviceActionsController>()->openReloadForm(), "fullReload"),
                      Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(answered(CMD_RELOAD_EXEC) >= 0, 10000);
    QCOMPARE(answers.at(answered(CMD_RELOAD_EXEC)).at(1).toString(), QStringLiteral("Reloading..."));
    QVERIFY(window.controller<DeviceActionsController>()->isWaitingForRestart());

    // The tracker restarts and is read again.
    const int before = answers.size();
    // The answers so far are counted first because the list may already hold a WHO from the first
    // connection. With 12 recorded, the search below starts at index 12 and accepts only a WHO
    // that follows the restart.
    if (replug) {
        tracker.unplug();
        // Plugging back in at once makes the tracker reappear in the port list; the other row
        // skips this and depends on the search when the wait runs out.
        QVERIFY(tracker.plug());
    }
    QTRY_VERIFY_WITH_TIMEOUT(answered(CMD_WHO_READ, before) >= 0, 20000);
    // A WHO answer shows only that the tracker was found, so the test also waits until the window
    // is ready again.
    QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_READY, 30000);
}

// Widgets need a QApplication, which this macro creates when the widgets module is in use.
QTEST_MAIN(TestDeviceActionsWindow)
#include "tst_deviceactionswindow.moc"
