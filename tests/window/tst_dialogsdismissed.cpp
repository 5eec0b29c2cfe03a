// Every dialog of the program (each stands on ProgramDialog) dismissed by
// Escape and by the window manager's close: it answers once, as its cancel
// (rejected() and the signal its caller waits for; a second cancel asks
// nothing), is deleted or, when its owner keeps it, only hidden, and the window
// is usable at once. The dialogs a flow waits on are opened through the real
// window on an in-process simulated tracker. Every dialog class of the
// program's sources has a row.
#include "faketransport.h"
#include "promptscript.h"
#include "readywindow.h"
#include "simtracker.h"
#include "testenvironment.h"
#include "userinput.h"

#include "can/canbaseflagsform.h"
#include "can/cansshematicform.h"
#include "can/securityflagsform.h"
#include "can/waitcanbuslogsform.h"
#include "commands/deviceinterface.h"
#include "config/authenticationform.h"
#include "config/netlistform.h"
#include "config/setuppinform.h"
#include "core/settings.h"
#include "files/filedialogform.h"
#include "files/selectfileform.h"
#include "files/snapshotcontroller.h"
#include "files/snapshotviewer.h"
#include "files/tachodddcontroller.h"
#include "files/viewfileform.h"
#include "form/mainwindowform.h"
#include "fuel/flsupdatefwform.h"
#include "fuel/smoothingsetupform.h"
#include "fuel/waitnextcalibrationform.h"
#include "history/historyrecdateform.h"
#include "monitor/statuscalc.h"
#include "monitor/statuspollcontroller.h"
#include "monitor/statusviewform.h"
#include "online/viewchangelogform.h"
#include "scripts/colorthemes.h"
#include "scripts/findtextform.h"
#include "scripts/pawnbuildrunoptform.h"
#include "scripts/pawnoptionsform.h"
#include "scripts/selectscriptform.h"
#include "shell/aboutform.h"
#include "shell/debugform.h"
#include "shell/deviceactionscontroller.h"
#include "shell/eraseform.h"
#include "shell/inputformdialog.h"
#include "shell/mainwindow.h"
#include "shell/programdialog.h"
#include "shell/reloadform.h"
#include "shell/remoteconnectform.h"
#include "shell/selectdeviceform.h"
#include "shell/usbdiscoverycontroller.h"

#include <QApplication>
#include <QDirIterator>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The window with a ready tracker; its file system holds two DDD files and
// two pictures, so that both features ask which one.
struct Rig : ReadyWindow
{
    // The simulated tracker gets its serial and files before the window is shown and made ready,
    // so whatever the window asks of it from then on already finds them.
    Rig()
    {
        tracker.identity.serial = QStringLiteral("AVL0012345");
        tracker.dddCardFile = QByteArray("card");
        tracker.dddTime = 1600000000;
        tracker.putFile(QStringLiteral("/flash/tacho/5F5E1001.ddd"), QByteArray("other card"));
        tracker.putFile(QStringLiteral("/flash/camera/a.jpg"), QByteArray("a"));
        tracker.putFile(QStringLiteral("/flash/camera/b.jpg"), QByteArray("b"));
        tracker.setAnswer(QStringLiteral("CAMSNAPSHOT -1,0"), QStringLiteral("CAMSNAPSHOT=1")); // no path: listed
        ui->snLabel->setText(tracker.identity.serial); // the file-system login code comes from it
        window.show();
        ready();
    }

    // The survey is switched on before the state changes. The erase and restart rows later require
    // the status poll's timer to be active, so a rig without the survey would fail them although
    // their dialogs closed well.
    void ready()
    {
        statusPoll->setSurvey(true);
        window.setGlobalState(DEV_READY);
    }

    // The remote button checks the internet before it opens its dialog: the
    // update server's address answers on 127.0.0.1.
    void answerInternetTest()
    {
        // The remote connection row runs twice on the same rig, by Escape and by close, so the
        // second run finds the server listening already. No port is given to listen(), so the
        // system picks a free one; serverPort() knows it only after listen(), hence the settings
        // are written last.
        if (!internet.isListening())
            internet.listen(QHostAddress::LocalHost);
        writeSetting(QStringLiteral("UpdateServer"), QStringLiteral("IP"), QStringLiteral("127.0.0.1"));
        writeSetting(QStringLiteral("UpdateServer"), QStringLiteral("Port"), internet.serverPort());
    }

    // No exchange runs and no answer is awaited.
    bool settled() const { return window.runningExchange() == LinkActions::Exchange::None; }

    // Searches the window's children at every depth, not only the direct ones. T needs its own
    // Q_OBJECT for the search to tell its type apart.
    template<class T>
    T *shown() const
    {
        // A hidden dialog of the same class may still be a child of the window, so being found is
        // not enough: only a visible one counts as opened.
        const auto dialogs = window.findChildren<T *>();
        for (T *dialog : dialogs) {
            if (dialog->isVisible())
                return dialog;
        }
        // Null is the normal answer while a flow is still on its way to its dialog; shownThrough()
        // asks again until its time runs out.
        return nullptr;
    }

    // Once started it listens until the rig is destroyed, so the address and port written to the
    // settings stay good for later rows.
    QTcpServer internet;
};

// Watches the signal the caller of a dialog waits for on its cancel.
using CancelWatch = std::function<std::unique_ptr<QSignalSpy>(ProgramDialog *)>;

// Dialog and the signal's arguments are deduced from the member pointer, so signals with any
// parameters fit one CancelWatch type. The static_cast is unchecked: a row must name a signal of
// the very class its opener makes, or of a base of it. The spy is made only when the watch is
// called, as the dialog does not exist when the table is built.
template<class Dialog, class... Args>
CancelWatch cancelledBy(void (Dialog::*signal)(Args...))
{
    return [signal](ProgramDialog *dialog) {
        return std::make_unique<QSignalSpy>(static_cast<Dialog *>(dialog), signal);
    };
}

// How a row's dialog is opened, and its class.
struct Opener
{
    // Gives the dialog already shown, or null when it did not appear in time.
    std::function<ProgramDialog *(Rig &)> open;
    // Taken from the meta-object, so everyDialogHasARow() can compare classes without opening a
    // dialog.
    const char *className;
};

// One dialog: how it is opened, the signal its caller waits for (none: it is
// only closed), whether it is kept hidden for its owner instead of deleted,
// and what must hold of the window afterwards.
struct DialogCase
{
    // A row of just a name and an opener stands for a dialog that has no cancel signal to count,
    // is deleted once dismissed, and asks nothing more of the window.
    DialogCase(const char *name, Opener opener, CancelWatch cancelSignal = {}, bool kept = false,
               std::function<bool(Rig &)> usable = [](Rig &) { return true; })
        : name(name), opener(std::move(opener)), cancelSignal(std::move(cancelSignal)), kept(kept),
          usable(std::move(usable))
    {
    }

    // A plain C string because dismissed_data() passes it to a printf-style "%s".
    const char *name;
    Opener opener;
    CancelWatch cancelSignal;
    // Compared with the dialog's own keptByOwner(), and decides whether the test waits for the
    // deletion or deletes the dialog itself.
    bool kept = false;
    // Asked repeatedly for up to 10 seconds, so it must only look at the state and never change
    // it.
    std::function<bool(Rig &)> usable;
};

// For dialogs that a real flow opens. The action starts the flow and has to return while the
// dialog is open: if it were held in a nested event loop, the wait below would never be reached.
// That wait runs the event loop, which lets exchanges with the tracker finish before the dialog
// appears.
template<class T>
Opener shownThrough(std::function<void(Rig &)> action)
{
    return {[action](Rig &rig) -> ProgramDialog * {
                action(rig);
                T *dialog = nullptr;
                (void)QTest::qWaitFor([&] { return (dialog = rig.shown<T>()) != nullptr; }, 10000); // null: the row fails
                return dialog;
            },
            T::staticMetaObject.className()};
}

// For dialogs built directly, with the rig's window as parent. No flow stands behind them, so the
// row tests the dialog's own behaviour and, where given, its cancel signal.
template<class T>
Opener made(std::function<T *(QWidget *)> make)
{
    return {[make](Rig &rig) -> ProgramDialog * {
                T *dialog = make(&rig.window);
                dialog->show();
                return dialog;
            },
            T::staticMetaObject.className()};
}

// Built on the first call and kept for the whole run. Both the row numbers made by
// dismissed_data() and the reference held by dismissed() rely on the table staying the same.
const QVector<DialogCase> &cases()
{
    // The options dialog receives the addresses of these two, so they must outlive it. Being
    // static, they can also be used in the lambda without a capture.
    static EDITOR_OPTIONS editorOptions;
    static COLOR_THEME editorTheme;
    static const QVector<DialogCase> all = {
        {"memory erase",
         shownThrough<EraseForm>([](Rig &rig) { QTest::mouseClick(rig.ui->eraseMemButton, Qt::LeftButton); }),
         cancelledBy(&EraseForm::eraseCancel), false,
         [](Rig &rig) { return rig.statusPoll->timer()->isActive() && !rig.wire().join(' ').contains("ERASE"); }},
        {"restart",
         shownThrough<ReloadForm>([](Rig &rig) { QTest::mouseClick(rig.ui->restartButton, Qt::LeftButton); }),
         cancelledBy(&ReloadForm::rebootCancel), false,
         [](Rig &rig) { return rig.statusPoll->timer()->isActive() && !rig.wire().contains("RELOAD"); }},
        {"DDD file chooser",
         shownThrough<SelectFileForm>([](Rig &rig) { UserInput::click(rig.ui->saveDddToPcPushButton); }),
         cancelledBy(&SelectFileForm::selectionCanceled), false,
         [](Rig &rig) {
             // The chooser interrupts a flow that holds the tracker's file system and the window's
             // buttons. Its cancel has to end the saving, log out with FsLogout and give the
             // buttons back, which takes further answers from the tracker and so is not true at
             // once.
             return !rig.window.controller<TachoDddController>()->isSaving() && rig.settled()
                 && rig.wire().contains(QStringLiteral("FsLogout")) && rig.ui->saveDddToPcPushButton->isEnabled()
                 && rig.ui->sendDddToServerPushButton->isEnabled() && rig.ui->readConfigButton->isEnabled()
                 && rig.ui->restartButton->isEnabled() && rig.ui->eraseMemButton->isEnabled()
                 && rig.ui->terminalMenu->isEnabled();
         }},
        {"snapshot chooser",
         shownThrough<SelectFileForm>([](Rig &rig) { UserInput::click(rig.ui->getSnapShotPushButton); }),
         cancelledBy(&SelectFileForm::selectionCanceled), false,
         [](Rig &rig) {
             // Besides the end of the fetch and the logout, the button must show its idle caption
             // again. The comparison is with the Russian text, which holds because initTestCase()
             // sets the language.
             return !rig.window.controller<SnapshotController>()->isFetching() && rig.settled()
                 && rig.wire().contains(QStringLiteral("FsLogout"))
                 && rig.ui->getSnapShotPushButton->text() == QStringLiteral("Получить снимок")
                 && rig.ui->sendSnapToServerPushButton->isEnabled() && rig.ui->readConfigButton->isEnabled();
         }},
        {"remote connection",
         shownThrough<RemoteConnectForm>([](Rig &rig) {
             rig.answerInternetTest();
             UserInput::click(rig.ui->remCfgButton);
         })},
        {"about", shownThrough<AboutForm>([](Rig &rig) { UserInput::click(rig.ui->aboutButton); })},
        {"tracker selection",
         made<SelectDeviceForm>([](QWidget *parent) { return new SelectDeviceForm(parent, {"a", "b"}); }),
         cancelledBy(&SelectDeviceForm::selectionCanceled)},
        {"one line of input", made<InputFormDialog>([](QWidget *parent) { return new InputFormDialog(parent); }),
         cancelledBy(&InputFormDialog::cancelPresed)},
        {"tracker password",
         made<AuthenticationForm>([](QWidget *parent) {
             return new AuthenticationForm(parent, AuthenticationForm::TrackerPassword);
         }),
         cancelledBy(&AuthenticationForm::authenticationCanceled)},
        {"SIM PIN", made<SetupPinForm>([](QWidget *parent) { return new SetupPinForm(parent, 0); }),
         cancelledBy(&SetupPinForm::cancelSetPin)},
        {"network list", made<NetListForm>([](QWidget *parent) { return new NetListForm(64, parent); }), {}, true},
        {"history date", made<HistoryRecDateForm>([](QWidget *parent) { return new HistoryRecDateForm(parent); })},
        {"debug output", made<DebugForm>([](QWidget *parent) { return new DebugForm(parent); })},
        {"change list", made<ViewChangelogForm>([](QWidget *parent) { return new ViewChangelogForm(parent); })},
        {"status word",
         made<StatusViewForm>([](QWidget *parent) { return new StatusViewForm(parent, 0, 0, 0, 0, false); })},
        {"status calculator",
         made<StatusCalc>([](QWidget *parent) {
             return new StatusCalc(parent, QStringLiteral("0"), StatusCalcDef::TERMINAL_STATUS_MODE, 0, 0);
         })},
        {"CAN schematics", made<CansShematicForm>([](QWidget *parent) { return new CansShematicForm(parent); })},
        {"CAN base flags", made<CanBaseFlagsForm>([](QWidget *parent) { return new CanBaseFlagsForm(parent); })},
        {"security flags", made<SecurityFlagsForm>([](QWidget *parent) { return new SecurityFlagsForm(parent); })},
        {"CAN bus log", made<WaitCanBusLogsForm>([](QWidget *parent) { return new WaitCanBusLogsForm(parent); }),
         cancelledBy(&WaitCanBusLogsForm::stopCanBusLogs)},
        {"fuel sensor firmware", made<FlsUpdateFwForm>([](QWidget *parent) { return new FlsUpdateFwForm(parent); }),
         cancelledBy(&FlsUpdateFwForm::cancelUpdateFlsFw)},
        {"smoothing set-up", made<SmoothingSetupForm>([](QWidget *parent) { return new SmoothingSetupForm(parent); }),
         {}, true},
        {"calibration step",
         made<WaitNextCalibrationForm>([](QWidget *parent) {
             auto *step = new WaitNextCalibrationForm(parent);
             step->startCalibration(true);
             return step;
         }),
         cancelledBy(&WaitNextCalibrationForm::stopCalibration), true},
        {"script choice", made<SelectScriptForm>([](QWidget *parent) { return new SelectScriptForm(parent); })},
        {"build options",
         made<PawnBuildRunOptForm>([](QWidget *parent) { return new PawnBuildRunOptForm(QString(), QString(), parent); })},
        {"editor options",
         made<PawnOptionsForm>([](QWidget *parent) { return new PawnOptionsForm(&editorOptions, &editorTheme, parent); })},
        {"find text", made<FindTextForm>([](QWidget *parent) { return new FindTextForm(parent); })},
        {"file name",
         made<FileDialogForm>([](QWidget *parent) { return new FileDialogForm(parent, "t", "p", "a.txt", 3); })},
        {"file view", made<ViewFileForm>([](QWidget *parent) { return new ViewFileForm(parent); })},
        {"snapshot view", made<SnapshotViewer>([](QWidget *parent) { return new SnapshotViewer(parent); })},
    };
    return all;
}

// The dialog classes of the program's sources: every class that stands on
// ProgramDialog, through any number of steps, and has no class of its own
// standing on it.
QSet<QString> dialogClassesInSources()
{
    // Captures the class name and its first public base: "class A : public B" gives A and B. A
    // forward declaration has no colon and does not match.
    static const QRegularExpression declaration(
        QStringLiteral("class\\s+(\\w+)\\s*(?:final\\s*)?:\\s*public\\s+(\\w+)"));
    const QDir root(QStringLiteral(TEST_SOURCE_DIR "/../.."));
    // Maps each class found to its base, which lets the walk below climb from a dialog to
    // ProgramDialog one step at a time.
    QMap<QString, QString> baseOf;
    for (const QString &folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Only the program's own folders count, so a dialog declared for the tests or the tools
        // needs no row.
        if (folder == QLatin1String("build") || folder == QLatin1String("tests") || folder == QLatin1String("tools"))
            continue;
        QDirIterator headers(root.filePath(folder), {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (headers.hasNext()) {
            QFile header(headers.next());
            if (!header.open(QIODevice::ReadOnly))
                continue;
            // The header is matched as one text, not line by line, because \s also takes line
            // breaks and a declaration may be split over lines.
            auto matches = declaration.globalMatch(QString::fromUtf8(header.readAll()));
            while (matches.hasNext()) {
                const QRegularExpressionMatch match = matches.next();
                baseOf.insert(match.captured(1), match.captured(2));
            }
        }
    }
    // Climbs from the class to its base until it meets ProgramDialog, or a class with no entry,
    // such as one of Qt's. With B on A and A on ProgramDialog, B takes two steps and A one.
    // ProgramDialog is tested only after a step up, so the class does not count as standing on
    // itself.
    const auto standsOnBase = [&baseOf](QString name) {
        while (baseOf.contains(name)) {
            name = baseOf.value(name);
            if (name == QLatin1String("ProgramDialog"))
                return true;
        }
        return false;
    };
    QSet<QString> bases;
    for (const QString &base : baseOf)
        bases.insert(base);
    QSet<QString> dialogs;
    for (auto it = baseOf.cbegin(); it != baseOf.cend(); ++it) {
        // With B on A and A on ProgramDialog, only B is returned: A serves as a base, so it needs
        // no row of its own.
        if (standsOnBase(it.key()) && !bases.contains(it.key()))
            dialogs.insert(it.key());
    }
    return dialogs;
}

} // namespace

class TestDialogsDismissed : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        REQUIRE_SHIPPED_FILES();
        // Must come before the rig, so that the window is built with the Russian captions that the
        // rows compare.
        writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
        rig = std::make_unique<Rig>();
    }
    // Destroys the window while the application object still exists.
    void cleanupTestCase() { rig.reset(); }

    void everyDialogHasARow();
    void dismissed_data();
    void dismissed();

private:
    // Made in initTestCase() and not with the test object, because the settings have to be written
    // first.
    std::unique_ptr<Rig> rig;
};

// Fails when a new dialog class is added to the sources without a row in cases(). It reads only
// class names and opens nothing.
void TestDialogsDismissed::everyDialogHasARow()
{
    QSet<QString> inRows;
    for (const DialogCase &dialogCase : cases())
        inRows.insert(QString::fromLatin1(dialogCase.opener.className));
    const QSet<QString> inSources = dialogClassesInSources();
    QVERIFY(inSources.contains(QStringLiteral("EraseForm"))); // the scan found the program
    // The check goes one way: a row whose class the scan did not find is no failure. Several rows
    // may share a class, as both choosers do with SelectFileForm.
    const QSet<QString> missing = inSources - inRows;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringList(missing.values()).join(", ")));
}

// Each case gives two rows: case 0 becomes "memory erase, Escape" and "memory erase, close". The
// columns carry an index because a DialogCase is not a type known to Qt's meta-type system.
void TestDialogsDismissed::dismissed_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("escape");
    for (int i = 0; i < cases().size(); ++i) {
        QTest::addRow("%s, Escape", cases().at(i).name) << i << true;
        QTest::addRow("%s, close", cases().at(i).name) << i << false;
    }
}

// One window for every row: each dismissal must leave it usable for the next.
void TestDialogsDismissed::dismissed()
{
    QFETCH(int, index);
    QFETCH(bool, escape);
    const DialogCase &dialogCase = cases().at(index);
    // A status poll that went out as the last row ended has its answer first.
    QVERIFY(QTest::qWaitFor([&] { return rig->idle(); }, 10000));
    // Checks such as "no RELOAD was sent" or "FsLogout was sent" must judge this row alone, not
    // what an earlier row left in the record.
    rig->usb->writes.clear();

    // The QPointer turns null when the dialog is destroyed, which is how the deletion is noticed
    // further down.
    QPointer<ProgramDialog> dialog = dialogCase.opener.open(*rig);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->keptByOwner(), dialogCase.kept);
    // The spies are attached before the dismissal, as they count only what is emitted after they
    // are made.
    QSignalSpy rejected(dialog.data(), &QDialog::rejected);
    QSignalSpy finished(dialog.data(), &QDialog::finished);
    std::unique_ptr<QSignalSpy> cancelled;
    // Calling an empty std::function would throw, so a row without a signal leaves the spy null
    // and its count is skipped.
    if (dialogCase.cancelSignal)
        cancelled = dialogCase.cancelSignal(dialog.data());

    if (escape) {
        // The key goes to the child that has the focus, as a user's key would, so a field that
        // swallowed Escape would be caught here. With no focused child the dialog gets the key
        // itself.
        QWidget *focus = dialog->focusWidget();
        QTest::keyClick(focus && dialog->isAncestorOf(focus) ? focus : dialog.data(), Qt::Key_Escape);
    } else {
        dialog->close(); // what the window manager's close does
    }

    QCOMPARE(rejected.count(), 1);
    QCOMPARE(finished.count(), 1);
    QVERIFY(dialog && dialog->answered() && !dialog->isVisible());
    // A second cancel before the dialog is gone asks nothing.
    dialog->reject();
    // reject() and close() are both repeated, as either could answer again. The dialog must still
    // exist for this, so a deletion has to be deferred to the event loop and not happen inside the
    // dismissal.
    dialog->close();
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(finished.count(), 1);
    // Counted only after the repeated cancels, so one comparison catches both a missing signal and
    // a doubled one.
    if (cancelled)
        QCOMPARE(cancelled->count(), 1);
    if (dialogCase.kept) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // a deletion would run now
        QVERIFY(dialog && !dialog->isVisible());
        // No owner exists in this test to do it, and the dialog would otherwise stay a hidden
        // child of the window shared by the later rows.
        delete dialog;
    } else {
        // Runs the event loop until the deferred deletion has happened; the row fails if the
        // dialog is still there when the time is up.
        QTRY_VERIFY(!dialog);
    }
    // A modal dialog left behind would block input to the window, and the clicks of the following
    // rows would not reach their buttons.
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(rig->window.isEnabled());
    // A flow the dialog ended gives the window back once its last answer is in.
    QVERIFY(QTest::qWaitFor([&] { return dialogCase.usable(*rig); }, 10000));
}

QTEST_MAIN(TestDialogsDismissed)
#include "tst_dialogsdismissed.moc"
