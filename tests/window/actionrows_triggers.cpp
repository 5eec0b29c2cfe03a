// What the user does for each action of the window's table, on the window
// of ActionRig: the controls the row names, used as a user uses them (a
// click, a choice, a typed line), with what must come first.
#include "actionrows.h"

#include "commands/deviceinterface.h"
#include "files/fsbrowsercontroller.h"
#include "form/mainwindowform.h"
#include "core/apppaths.h"
#include "core/settings.h"
#include "fuel/fuelsensorcontroller.h"
#include "history/historymodel.h"
#include "history/historypager.h"
#include "monitor/statuspollcontroller.h"
#include "scripts/pawneditorform.h"
#include "scripts/scriptcontroller.h"
#include "scripts/selectscriptform.h"
#include "shell/pageenums.h"

#include "filedialoganswer.h"
#include "userinput.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeView>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

#include <map>

namespace ActionRows {

namespace {

using Rig = ActionRig;

// A free function with the signature of a prepare step, so that rows can name it directly.
bool editServer(Rig &rig)
{
    return rig.editServer();
}

void click(QAbstractButton *button)
{
    // QVERIFY returns from this helper alone. A missing button is recorded as a test failure, but
    // the calling trigger goes on with its next statement, so a later step must not count on the
    // click having happened.
    QVERIFY(button);
    UserInput::click(button);
}

// A dialog of the window's by its object name.
QWidget *topLevel(const QString &name)
{
    // Qt also lists hidden top-level widgets here, so a dialog that was closed but not destroyed
    // is passed over. The caller gets nullptr when none is showing.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// An entry of a list chosen as the user picks it from the popup.
void choose(QComboBox *box, int index)
{
    // Guards against a missing box and an index past the end, for example index 1 in a list of one
    // entry. As in click(), a failure ends only this helper.
    QVERIFY(box && index < box->count());
    UserInput::choose(box, index); // the window may put the box back: the trigger's outcome says
}

// The first sensor of the RS-485 page's list chosen and read.
bool sensorChosen(Rig &rig)
{
    rig.window->changePage(RS485_PAGE);
    QComboBox *sensors = rig.ui()->flsComboBox;
    // Entry 1 is the one chosen, so the list needs at least two entries; with one or none there is
    // no sensor to read.
    if (sensors->count() < 2)
        return false;
    choose(sensors, 1);
    // The order matters: settled() waits for the sensor's answers, and only then can a filled
    // smoothing field show that the sensor was read. Checked earlier, the field could still be
    // empty.
    return rig.settled() && !rig.ui()->flsSmoothLevelLineEdit->text().isEmpty();
}

// The tank calibration's sensors page reached as the user does: the job
// filled in after a status cycle has shown which sensors give a level.
bool tankSensorsShown(Rig &rig)
{
    // The rig keeps the survey off, so it is switched on just for this step and resume() sets the
    // polling going.
    rig.poll()->setSurvey(true);
    rig.poll()->resume();
    // Waits until the controller's source map holds a true value for key 0, up to 30 s, since the
    // level arrives with a status answer and not with the call above.
    const bool levelsSeen = QTest::qWaitFor(
        [&rig] { return rig.window->controller<FuelSensorController>()->state().flsSourceMap.value(0); }, 30000);
    // Switched off before the result is looked at, so that a timeout does not leave polling on for
    // whatever runs next.
    rig.poll()->setSurvey(false);
    if (!levelsSeen || !rig.settled())
        return false;
    rig.window->changePage(TANK_CALIBRATION_PAGE);
    MainWindowForm *ui = rig.ui();
    // The same text serves all seven job fields; they are set directly, without key events, as the
    // typing itself is not what is tried here.
    for (QLineEdit *field : {ui->contrAgentLine, ui->customerLine, ui->postCustomerLine, ui->installer1Line,
                             ui->vehicleBrandLine, ui->vehicleModelLine, ui->vehicleNumLine})
        field->setText(QStringLiteral("Орвик"));
    UserInput::click(ui->gotoTankCalibrationPage);
    // The click may be refused, so the sub-page is checked. TankSensorRead then chooses entry 1 of
    // fls1Source, hence more than one entry.
    return ui->stackedWidget->currentIndex() == TANKS_AND_FLS_SUB_PAGE && ui->fls1Source->count() > 1;
}

// The row of the tracker's listing that shows `name`, -1 when none does.
int listedRow(Rig &rig, const QString &name)
{
    QTableWidget *table = rig.ui()->deviceFs;
    for (int row = 0; row < table->rowCount(); ++row) {
        // A cell without an item yields a null pointer, so the item is tested before its text is
        // read.
        if (table->item(row, 0) && table->item(row, 0)->text() == name)
            return row;
    }
    return -1;
}

// The files page shown (its row made reachable, as -fs does) with the
// tracker's roots listed.
bool filesShown(Rig &rig)
{
    rig.window->setFilesPageVisible(true);
    rig.window->changePage(FS_PAGE);
    // The listing arrives asynchronously and listedRow() gives -1 until the name appears. Row 0 is
    // not accepted either: the folder has to stand below the first row. settled() then lets the
    // listing's exchange finish.
    return QTest::qWaitFor([&rig] { return listedRow(rig, QStringLiteral("flash")) > 0; }, 30000) && rig.settled();
}

// A file of the PC chosen for the tracker's /flash/ folder, listed.
bool uploadChosen(Rig &rig)
{
    if (!filesShown(rig))
        return false;
    QTableWidget *table = rig.ui()->deviceFs;
    // The row is looked up again here because the listing may have been refilled since
    // filesShown() saw it.
    if (!UserInput::doubleClickItem(table, table->model()->index(listedRow(rig, QStringLiteral("flash")), 0)))
        return false;
    // The controller's path shows that the folder was really entered; waiting for a free link
    // alone could succeed before the double click had any effect.
    if (!QTest::qWaitFor([&rig] { return rig.window->controller<FsBrowserController>()->trackerPath()
                                          == QLatin1String("/flash/"); }, 10000) || !rig.settled())
        return false;
    const QString path = rig.home.filePath(QStringLiteral("note.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("a note for the tracker\n") <= 0)
        return false;
    // Closing flushes the buffered text, so the file has its full content before it is chosen in
    // the view.
    file.close();
    QTreeView *pc = rig.ui()->pcFs_view;
    // QFileSystemModel loads folders in the background, so the row may not be there at the first
    // try. The click is part of the condition and is repeated until it lands, at most for 10 s.
    const bool chosen = QTest::qWaitFor([pc, path] {
        auto *model = qobject_cast<QFileSystemModel *>(pc->model());
        const QModelIndex index = model ? model->index(path) : QModelIndex();
        return index.isValid() && UserInput::clickItem(pc, index);
    }, 10000);
    // The files page is never polled: the status page shown meanwhile lets
    // a cycle run, the choices stay.
    rig.window->changePage(STATUS_PAGE);
    // The page is changed even when the choice failed; the result is reported afterwards, together
    // with whether the send button accepts both choices.
    return chosen && rig.ui()->sendFileToDevice->isEnabled();
}

// Shared by the script steps, which ask the controller for its dialog and editor afresh because
// both come and go with the user's clicks.
ScriptController *scripts(Rig &rig)
{
    return rig.window->controller<ScriptController>();
}

// The tracker's script chosen in the script list; its file-system session
// ended.
bool scriptChosen(Rig &rig)
{
    rig.window->changePage(SCRIPT_PAGE);
    UserInput::click(rig.ui()->selectScriptPushButton);
    QListWidget *list = nullptr;
    // The dialog and its list are looked up on each pass, since neither need exist right after the
    // click. An enabled, non-empty list means that the names have been read.
    if (!QTest::qWaitFor([&] {
            list = scripts(rig)->scriptDialog() ? scripts(rig)->scriptDialog()->findChild<QListWidget *>() : nullptr;
            return list && list->isEnabled() && list->count() > 0;
        }, 20000))
        return false;
    const QList<QListWidgetItem *> found = list->findItems(QStringLiteral("alarm.amx"), Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    // The click goes to the row the search returned, so the position of the name in the listing
    // does not matter.
    if (!UserInput::clickItem(list, list->model()->index(list->row(found.first()), 0)))
        return false;
    UserInput::click(scripts(rig)->scriptDialog()->findChild<QPushButton *>(QStringLiteral("selectButton")));
    // Three checks in order: the dialog is gone, the page shows the chosen name, and the link is
    // free again. ScriptRun starts from this state, so a session still ending would disturb its
    // click.
    return QTest::qWaitFor([&rig] { return !scripts(rig)->scriptDialog(); }, 10000)
           && rig.ui()->scriptNameLabel->text() == QLatin1String("alarm.amx") && rig.settled();
}

// The script list open, its names read: a file-system session runs.
bool scriptListOpen(Rig &rig)
{
    rig.window->changePage(SCRIPT_PAGE);
    UserInput::click(rig.ui()->selectScriptPushButton);
    // The same wait as in scriptChosen(), but the dialog stays open on return, because closing it
    // is the act of the FileSystemLogout row.
    return QTest::qWaitFor([&rig] {
        const SelectScriptForm *dialog = scripts(rig)->scriptDialog();
        const QListWidget *list = dialog ? dialog->findChild<QListWidget *>() : nullptr;
        return list && list->isEnabled() && list->count() > 0;
    }, 20000) && rig.settled();
}

// The script editor open on a script of the PC, built by the stand-in
// compiler of the script tests.
bool editorOpen(Rig &rig)
{
    // Written before the editor is opened, so the path is in place whenever the editor or a build
    // reads it.
    writeSetting(QStringLiteral("Pawn"), QStringLiteral("CompilerPath"),
                 QStringLiteral(TEST_SOURCE_DIR "/../scripts/standin_pawncc"));
    const QString source = rig.home.filePath(QStringLiteral("alarm.p"));
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write("main() {}\n") <= 0)
        return false;
    file.close();
    rig.window->changePage(SCRIPT_PAGE);
    UserInput::click(rig.ui()->runPawnEditorPushButton);
    PawnEditorForm *editor = scripts(rig)->editor();
    // The file is handed over by a direct call, without a choice in a file dialog. A missing or
    // hidden editor fails the step before anything is read.
    return editor && editor->isVisible() && editor->readScriptFile(source);
}

// The standard CAN base page, which this firmware reaches through the
// external base page's switch.
bool standardBaseShown(Rig &rig)
{
    rig.window->changePage(CAN_BASE_PAGE);
    UserInput::click(rig.ui()->switchStdCanBasePushButton);
    // More than two entries are needed because CanBaseChoice moves between entries 1 and 2, and
    // both have to exist.
    return rig.window->currentPage() == CAN_BASE_PAGE && rig.ui()->canBaseIdComboBox->count() > 2;
}

// A firmware newer than the tracker's in the program's store, offered once
// the configuration is read again.
bool firmwareOffered(Rig &rig)
{
    // The image goes into the program's own writable folder. Its version, 3.3.0, is above the
    // 3.2.1 that ActionRig starts the simulator with, which is what makes it an offer.
    const QString store = AppPaths::writablePath(QStringLiteral("firmware"));
    if (!QDir().mkpath(store)
        || QProcess::execute(QStringLiteral("/usr/bin/python3"),
                             {QStringLiteral(TEST_SOURCE_DIR "/../online/make_update_fixtures.py"),
                              QStringLiteral("firmware"), QDir(store).filePath(QStringLiteral("o710.bin")),
                              QStringLiteral("710"), QStringLiteral("3.3.0"), QStringLiteral("300")})
               != 0)
        return false;
    // The offer depends on a fresh read, so the file must be complete before this click.
    UserInput::click(rig.ui()->readConfigButton);
    // The start of the read is awaited first. settled() alone could return true at once, on the
    // link still free from before the click, and the button would be checked too early.
    return QTest::qWaitFor([&rig] { return rig.window->state() == DEV_READ_CONFIG; }, 10000) && rig.settled()
           && rig.ui()->updateFwButton->isEnabled();
}

// The history page shown with its newest records.
bool historyShown(Rig &rig)
{
    // The history row is hidden by default in the navigation, so it is shown before the page is
    // opened; the model is then awaited because records arrive later.
    rig.window->setRowsHidden(HISTORY_PAGE, HISTORY_PAGE, false);
    rig.window->changePage(HISTORY_PAGE);
    return QTest::qWaitFor([&rig] { return rig.pager()->model() && rig.pager()->model()->rowCount() > 0; }, 30000)
           && rig.settled();
}

// The table is built on the first call and not changed afterwards, so the pointers triggerOf()
// hands out stay valid for the rest of the run.
const std::map<LinkAction, Trigger> &triggers()
{
    static const std::map<LinkAction, Trigger> table = [] {
        std::map<LinkAction, Trigger> rows;
        // The action is both key and field of a row. emplace keeps an existing entry, so a second
        // row for the same action would be dropped silently.
        const auto add = [&rows](Trigger trigger) { rows.emplace(trigger.action, std::move(trigger)); };

        // ---- The frame and the configuration ----
        add({LinkAction::ReadConfiguration, {}, [](Rig &rig) { click(rig.ui()->readConfigButton); }, {}});
        // The edit gives the write something to send. Rows with {} in this place carry an empty
        // function, which must be tested before it is called.
        add({LinkAction::WriteConfiguration, editServer, [](Rig &rig) { click(rig.ui()->writeConfigButton); }, {}});
        // Same act as Closing below; the pending edit alone makes the difference between the two
        // rows.
        add({LinkAction::WriteBeforeClosing, editServer, [](Rig &rig) { rig.window->close(); }, {}});
        add({LinkAction::Closing, {}, [](Rig &rig) { rig.window->close(); }, {}});
        add({LinkAction::SaveConfigurationFile, {},
             [](Rig &rig) {
                 // The file name is lined up before the click, since nothing after it could answer
                 // a dialog that blocks.
                 answerFileDialog(rig.home.filePath(QStringLiteral("saved.json")));
                 click(rig.ui()->saveFileButton);
             },
             {}});
        add({LinkAction::Restart, {}, [](Rig &rig) { click(rig.ui()->restartButton); }, {}});
        add({LinkAction::EraseMemory, {}, [](Rig &rig) { click(rig.ui()->eraseMemButton); }, {}});
        add({LinkAction::ExtraPacket, {}, [](Rig &rig) { click(rig.ui()->extraSendButton); }, {}});
        add({LinkAction::OutputSwitch,
             [](Rig &rig) {
                 rig.window->changePage(IO_PAGE);
                 return rig.ui()->output0CheckBox->isEnabled();
             },
             [](Rig &rig) { click(rig.ui()->output0CheckBox); }, {}});
        add({LinkAction::InterfaceConverter, {}, [](Rig &rig) { click(rig.ui()->rsToUsbButton); }, {}});
        add({LinkAction::TamperReset, {}, [](Rig &rig) { click(rig.ui()->clearTamperPushButton); }, {}});
        add({LinkAction::PasswordChange,
             [](Rig &rig) {
                 rig.ui()->passLine->setText(QStringLiteral("4321"));
                 // setText() does not emit textEdited as typing does, so the button is enabled by
                 // hand instead of relying on the field's handlers.
                 rig.ui()->changePasspushButton->setEnabled(true);
                 return true;
             },
             [](Rig &rig) { click(rig.ui()->changePasspushButton); }, {}});
        add({LinkAction::RemoteConfigSwitch,
             [](Rig &rig) {
                 // Switched on only under a password of the user's own.
                 rig.window->link()->setDevPassword(QStringLiteral("4321"));
                 // The box must be off beforehand, as the click toggles it: from a checked box the
                 // act would switch the option off.
                 return !rig.ui()->enableRemCfg->isChecked();
             },
             [](Rig &rig) { click(rig.ui()->enableRemCfg); }, {}});
        add({LinkAction::SimPin,
             [](Rig &rig) {
                 rig.window->changePage(SIM_PAGE);
                 return rig.ui()->usePin0CheckBox->isEnabled() && !rig.ui()->usePin0CheckBox->isChecked();
             },
             [](Rig &rig) {
                 click(rig.ui()->usePin0CheckBox);
                 // The form is looked for straight after the click, so it has to be open by then
                 // without blocking. If it is missing, QVERIFY leaves the lambda before the null
                 // pointer is used.
                 auto *dialog = qobject_cast<QDialog *>(topLevel(QStringLiteral("SetupPinForm")));
                 QVERIFY(dialog);
                 dialog->findChild<QLineEdit *>(QStringLiteral("pinLine"))->setText(QStringLiteral("1234"));
                 click(dialog->findChild<QPushButton *>(QStringLiteral("setupButton")));
             },
             {}});
        add({LinkAction::DebugOutput, {},
             [](Rig &rig) {
                 // The page change belongs to the act, as this row has no prepare step and the
                 // button is on that page.
                 rig.window->changePage(TERMINAL_PAGE);
                 click(rig.ui()->debugModeButton);
                 QWidget *form = topLevel(QStringLiteral("DebugForm"));
                 QVERIFY(form);
                 click(form->findChild<QPushButton *>(QStringLiteral("runDebugButton")));
             },
             {}});
        add({LinkAction::ConsoleCommand,
             [](Rig &rig) {
                 // Only the text is put into the command box here; nothing is sent until the act
                 // clicks the button.
                 rig.ui()->cmdLine->setCurrentText(QStringLiteral("STATUS"));
                 return true;
             },
             [](Rig &rig) { click(rig.ui()->sendCommand); }, {}});

        // ---- Fuel level sensors ----
        add({LinkAction::SensorChoice, [](Rig &rig) {
                 rig.window->changePage(RS485_PAGE);
                 // The act chooses entry 1, so a list with a single entry cannot be used. The
                 // choice itself is the action, which is why sensorChosen() does not serve as
                 // preparation here.
                 return rig.ui()->flsComboBox->count() > 1;
             },
             [](Rig &rig) { choose(rig.ui()->flsComboBox, 1); }, {}});
        add({LinkAction::FuelLevelSet, sensorChosen, [](Rig &rig) { click(rig.ui()->flsSetMinLevelPushButton); }, {}});
        add({LinkAction::FuelSmoothing, sensorChosen, [](Rig &rig) { click(rig.ui()->setManualFlsSmoothPushButton); },
             {}});
        add({LinkAction::SensorReport,
             [](Rig &rig) {
                 rig.window->changePage(RS485_PAGE);
                 return rig.ui()->getLlsReportPushButton->isEnabled();
             },
             [](Rig &rig) { click(rig.ui()->getLlsReportPushButton); }, {}});
        // Choosing entry 1 starts the read; tankSensorsShown() has already made sure that the
        // entry exists.
        add({LinkAction::TankSensorRead, tankSensorsShown, [](Rig &rig) { choose(rig.ui()->fls1Source, 1); }, {}});
        add({LinkAction::SensorFirmware,
             [](Rig &rig) {
                 rig.window->changePage(RS485_PAGE);
                 return rig.ui()->updateFlsFwPushButton->isEnabled();
             },
             [](Rig &rig) { click(rig.ui()->updateFlsFwPushButton); }, {}});

        // ---- History and reports ----
        add({LinkAction::HistoryPage, {},
             [](Rig &rig) {
                 // The same two steps as in historyShown(), without its waits: opening the page is
                 // the act, and the caller judges what follows.
                 rig.window->setRowsHidden(HISTORY_PAGE, HISTORY_PAGE, false);
                 rig.window->changePage(HISTORY_PAGE);
             },
             {}, QStringLiteral("the read runs on the history page shown already")});
        add({LinkAction::HistoryDateSearch, historyShown,
             [](Rig &rig) {
                 // The day asked for is the one it offers (today's, or the
                 // last searched); an off button opens nothing.
                 click(rig.ui()->searchHistoryByDatePushButton);
                 if (QWidget *form = topLevel(QStringLiteral("HistoryRecDateForm")))
                     click(form->findChild<QPushButton *>(QStringLiteral("searchPushButton")));
             },
             {}});
        add({LinkAction::HistoryPaging, historyShown,
             [](Rig &rig) {
                 // The table scrolled to its top, or the Up key there,
                 // asks for the older records.
                 QTableView *table = rig.ui()->historyTable;
                 // The key press below is meant for the table, so the focus is moved there first.
                 table->setFocus();
                 // setValue(0) signals a change only when the bar is elsewhere. At 120 it scrolls
                 // to 0 and is noticed; at 0 already it would do nothing, so the Up key is used
                 // instead.
                 if (table->verticalScrollBar()->value() != 0)
                     table->verticalScrollBar()->setValue(0);
                 else
                     QTest::keyClick(table, Qt::Key_Up);
             },
             {}, QStringLiteral("the read fills the table itself: its scrolling fetches nothing meanwhile")});
        add({LinkAction::HistoryRead, {}, [](Rig &rig) { click(rig.ui()->getAllHistoryPushButton); }, {},
             QStringLiteral("the read's own buttons stop it")});
        add({LinkAction::SystemInformation, {}, [](Rig &rig) { click(rig.ui()->systemInfoPushButton); }, {}});

        // ---- Tracker files and scripts ----
        add({LinkAction::FileBrowser, uploadChosen, [](Rig &rig) { click(rig.ui()->sendFileToDevice); }, {}});
        add({LinkAction::TachographFile,
             [](Rig &rig) {
                 rig.window->changePage(TACHO_PAGE);
                 // Both are needed: an enabled button and at least one server in the list to send
                 // to.
                 return rig.ui()->sendDddToServerPushButton->isEnabled() && rig.ui()->dddServerComboBox->count() > 0;
             },
             [](Rig &rig) { click(rig.ui()->sendDddToServerPushButton); }, {}});
        add({LinkAction::CameraSnapshot,
             [](Rig &rig) {
                 rig.window->changePage(FOTOCAM_PAGE);
                 return rig.ui()->sendSnapToServerPushButton->isEnabled() && rig.ui()->camServerComboBox->count() > 0;
             },
             [](Rig &rig) { click(rig.ui()->sendSnapToServerPushButton); }, {}});
        add({LinkAction::ScriptList, [](Rig &rig) {
                 rig.window->changePage(SCRIPT_PAGE);
                 return rig.ui()->selectScriptPushButton->isEnabled();
             },
             [](Rig &rig) { click(rig.ui()->selectScriptPushButton); }, {}});
        add({LinkAction::ScriptRun, scriptChosen, [](Rig &rig) { click(rig.ui()->runStopScriptPushButton); }, {}});
        add({LinkAction::ScriptBuildAndRun, editorOpen,
             [](Rig &rig) {
                 // The button is found by object name inside the editor; if it is not there,
                 // click() records the failure.
                 click(scripts(rig)->editor()->findChild<QAbstractButton *>(QStringLiteral("runScriptBtn")));
             },
             {}});
        // The user ends the session of the script list by closing it.
        add({LinkAction::FileSystemLogout, scriptListOpen,
             [](Rig &rig) {
                 click(scripts(rig)->scriptDialog()->findChild<QPushButton *>(
                     QStringLiteral("closeSelectScriptFormButton")));
             },
             {}});
        add({LinkAction::FilesPage, {},
             [](Rig &rig) {
                 // Only opens the page, unlike filesShown(), because the listing this starts is
                 // the action being tried.
                 rig.window->setFilesPageVisible(true);
                 rig.window->changePage(FS_PAGE);
             },
             {}});

        // ---- CAN bus ----
        add({LinkAction::CanBaseChoice, standardBaseShown,
             [](Rig &rig) {
                 // The page shown again (the read ran elsewhere), a programme
                 // other than the tracker's chosen.
                 standardBaseShown(rig);
                 QComboBox *programmes = rig.ui()->canBaseIdComboBox;
                 // Always lands on a different entry: from 1 it goes to 2, and from any other,
                 // such as 0 or 2, to 1. Setting the current entry again would signal no change.
                 programmes->setCurrentIndex(programmes->currentIndex() == 1 ? 2 : 1);
             },
             {}});
        add({LinkAction::CanAutodetect, standardBaseShown,
             [](Rig &rig) {
                 // Replaces the queued answers, so that the prompt raised by this click meets a
                 // Yes whatever earlier steps used up.
                 rig.prompts.answers = {Prompt::Yes}; // start it
                 click(rig.ui()->autodetectCanTsPushButton);
             },
             {}});
        add({LinkAction::CanSettings,
             [](Rig &rig) {
                 // Another speed of CAN0, to be applied at once.
                 rig.window->changePage(INTERFACES_PAGE);
                 QComboBox *speed = rig.ui()->canSpeedComboBox;
                 // Picks a differing entry as CanBaseChoice does, 1 to 2 and anything else to 1,
                 // so the accept button has a change to apply.
                 speed->setCurrentIndex(speed->currentIndex() == 1 ? 2 : 1);
                 return rig.ui()->acceptCan0ParamsPushButton->isEnabled();
             },
             [](Rig &rig) { click(rig.ui()->acceptCan0ParamsPushButton); }, {}});
        add({LinkAction::CanBaudDetect, [](Rig &rig) {
                 rig.window->changePage(INTERFACES_PAGE);
                 return rig.ui()->getCanSpeedPushButton->isEnabled();
             },
             [](Rig &rig) { click(rig.ui()->getCanSpeedPushButton); }, {}});
        add({LinkAction::ExtCanBaseUpload,
             [](Rig &rig) {
                 // A vehicle profile of the catalogue chosen.
                 rig.window->changePage(CAN_BASE_PAGE);
                 QComboBox *profiles = rig.ui()->extCanBaseIdComboBox;
                 // Entry 1 is the profile chosen, so fewer than two entries leave nothing to
                 // upload.
                 if (profiles->count() < 2)
                     return false;
                 profiles->setCurrentIndex(1);
                 return rig.ui()->applyCurExtCanBasePushButton->isEnabled();
             },
             [](Rig &rig) { click(rig.ui()->applyCurExtCanBasePushButton); }, {}});
        add({LinkAction::CanLog,
             [](Rig &rig) {
                 rig.window->changePage(CAN_SCANER_PAGE);
                 return rig.ui()->canBusLogsPushButton->isEnabled();
             },
             [](Rig &rig) {
                 answerFileDialog(rig.home.filePath(QStringLiteral("can.log")));
                 click(rig.ui()->canBusLogsPushButton);
             },
             {}});
        add({LinkAction::CanScan,
             [](Rig &rig) {
                 rig.window->changePage(CAN_SCANER_PAGE);
                 return rig.ui()->getCanMsgPushButton->isEnabled();
             },
             [](Rig &rig) { click(rig.ui()->getCanMsgPushButton); }, {}});

        // ---- Monitoring ----
        add({LinkAction::BleScan,
             [](Rig &rig) {
                 // The scan needs a Bluetooth mode that serves BLE sensors,
                 // chosen on the system page.
                 rig.window->changePage(SYSTEM_PAGE);
                 QComboBox *mode = rig.ui()->bleModeComboBox;
                 // Searched by the entry's stored data, not by its label or position, so neither
                 // translation nor order matters; findData() gives -1 when the mode is not
                 // offered.
                 const int sensors = mode->findData(QStringLiteral("2"));
                 if (sensors < 0)
                     return false;
                 mode->setCurrentIndex(sensors);
                 // The mode is set before the scan page is opened, and the button's state there
                 // tells whether the window accepts it.
                 rig.window->changePage(BLE_SCAN_PAGE);
                 return rig.ui()->scanBlePushButton->isEnabled();
             },
             [](Rig &rig) { click(rig.ui()->scanBlePushButton); }, {}});
        add({LinkAction::EcoCalibration,
             [](Rig &rig) {
                 rig.window->changePage(ECO_DRIVE_PAGE);
                 return rig.ui()->calibrationPosPushButton->isEnabled();
             },
             [](Rig &rig) { click(rig.ui()->calibrationPosPushButton); }, {}});
        add({LinkAction::GeofenceTransfer,
             [](Rig &rig) {
                 // The page is not shown: its map needs OpenGL, which the
                 // offscreen platform lacks. The file read is the one in the
                 // memory the page offers first.
                 return rig.ui()->readKmlPushButton->isEnabled()
                        && rig.ui()->kmlStorgeComboBox->currentData() == QStringLiteral("/sdcard/");
             },
             [](Rig &rig) { click(rig.ui()->readKmlPushButton); }, {}});

        // ---- Updates ----
        add({LinkAction::FirmwareUpdate, firmwareOffered, [](Rig &rig) { click(rig.ui()->updateFwButton); }, {}});

        // ---- The window's own exchanges and steps ----
        add({LinkAction::StatusPoll, {}, {},
             QStringLiteral("the poll's own timer starts a cycle, only on a free link (tst_statuspoll, tst_busyfaults)")});
        // Rows with two empty functions cannot be triggered; they exist so that the reason can be
        // reported in place of a try.
        add({LinkAction::DebugOutputOff, {}, {},
             QStringLiteral("asked as the console is left, which no cycle of the poll reaches (tst_busyfaults)")});
        add({LinkAction::CanAutodetectStop, {}, {},
             QStringLiteral("the end of a vehicle search, on its page or by its time (tst_busyfaults)")});
        add({LinkAction::CanScanStop,
             [](Rig &rig) {
                 // A scan running, started on its page.
                 rig.window->changePage(CAN_SCANER_PAGE);
                 click(rig.ui()->getCanMsgPushButton);
                 // The scan counts as running once the button's label has changed to the Russian
                 // word for stop. This relies on ActionRig::start() having set the language to ru.
                 return QTest::qWaitFor([&rig] { return rig.ui()->getCanMsgPushButton->text() == QStringLiteral("Остановить"); },
                                        30000);
             },
             [](Rig &rig) {
                 // The page is opened again because the link may have been brought into another
                 // exchange since the preparation, with another page shown. The stop is then asked
                 // for through the check box, not the scan button.
                 rig.window->changePage(CAN_SCANER_PAGE);
                 click(rig.ui()->viewChangedOnlyCheckBox);
             },
             {}});
        return rows;
    }();
    return table;
}

} // namespace

const Trigger *triggerOf(LinkAction action)
{
    // An action without a row gives nullptr, which differs from a row that has only a reason. The
    // caller does not own the returned row and must not delete it.
    const auto found = triggers().find(action);
    return found == triggers().end() ? nullptr : &found->second;
}

} // namespace ActionRows
