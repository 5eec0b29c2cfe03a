// The window's building blocks that work without the window: file dialog
// suffixes, the command history file, event filters, the hover icons, the
// numeric table item, the input dialog, the buttons of the small dialogs, the
// navigation rules and the leave and close guards.
#include "userinput.h"

#include "monitor/statuscalc.h"
#include "monitor/statusviewform.h"
#include "shell/commandhistory.h"
#include "shell/eraseform.h"
#include "shell/eventfilters.h"
#include "shell/filedialogs.h"
#include "shell/guardlist.h"
#include "shell/inputformdialog.h"
#include "shell/linkstatedisplay.h"
#include "shell/linkstatereactions.h"
#include "shell/navigation.h"
#include "shell/reloadform.h"
#include "shell/tablenumberitem.h"
#include "shell/timezones.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Names the dialog a data row asks for, so that the rows hold a plain value and the widget is
// built inside the test run.
enum class DialogKind { Reload, Erase, StatusCalculator, StatusViewer };

// Builds the dialog on the heap without keeping a pointer to it. The test that calls this expects
// the dialog to delete itself once a button is pressed. A value outside the enum falls through to
// the null return.
QDialog *makeDialog(DialogKind kind)
{
    switch (kind) {
    case DialogKind::Reload:
        return new ReloadForm;
    case DialogKind::Erase:
        return new EraseForm;
    case DialogKind::StatusCalculator:
        return new StatusCalc(nullptr, QString(), StatusCalcDef::TERMINAL_STATUS_MODE, 0, 0);
    case DialogKind::StatusViewer:
        return new StatusViewForm(nullptr, 0, 0, 0, 0, false);
    }
    return nullptr;
}

// The names of the signals the dialog's own class declares.
QList<QByteArray> ownSignals(const QObject *object)
{
    QList<QByteArray> names;
    const QMetaObject *meta = object->metaObject();
    // Starting at methodOffset() skips the inherited methods, so QDialog's own accepted(),
    // rejected() and finished(int) stay out of the list. Those would otherwise count as extra
    // answers when a button closes the dialog.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            names << meta->method(i).methodSignature();
    }
    return names;
}

// A file that cannot be opened gives an empty array, the same as an empty file. The tests compare
// against non-empty bytes, so a missing file still fails them.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. No text mode is set, so line feeds reach the disk unchanged and
// byte comparisons hold on each platform.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Makes a folder refuse new files, also for root (the immutable flag);
// false when this system cannot do that.
bool lockFolder(const QString &path)
{
    // Read and execute rights stay, so the files already inside can still be opened. If this
    // function returns false the folder may be left with these reduced rights, so the caller has
    // to unlock it in that case too.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(path + QStringLiteral("/probe"));
    // For an ordinary user the missing write right is enough and the probe fails here. Root passes
    // over permission bits, so for root the probe opens and the immutable flag has to be tried.
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.close();
    probe.remove();
    // execute() returns a negative number when the program cannot be started or crashes, so a
    // system without chattr also ends here with false.
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) != 0)
        return false;
    // The exit code alone is not taken as proof: the folder counts as locked once a new file is
    // really refused.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        return false;
    }
    return true;
}

// Undoes both steps of lockFolder. The flag goes first, because the permissions of an immutable
// folder cannot be changed. The result of chattr is ignored, since the flag may not have been set
// at all. Without this call the temporary folder around it could not be removed.
void unlockFolder(const QString &path)
{
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

// Lets QVariant carry the enum, which addColumn and QFETCH need. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(DialogKind)

class TestWindowParts : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs this with saveSuffix() by the _data ending and runs that test once per row.
    void saveSuffix_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("appended") << "/tmp/console" << "LOG Files (*.log)" << "/tmp/console.log";
        // The suffix is compared without regard to case; otherwise the result would be
        // CONSOLE.LOG.log.
        QTest::newRow("already there in capitals") << "/tmp/CONSOLE.LOG" << "LOG Files (*.log)" << "/tmp/CONSOLE.LOG";
        // With two patterns in the filter, *.json and *.xml, the path gets the suffix of the last
        // one.
        QTest::newRow("last pattern counts") << "/tmp/cfg" << "Config (*.json *.xml)" << "/tmp/cfg.xml";
        QTest::newRow("no pattern") << "/tmp/any" << "All files (*)" << "/tmp/any";
        QTest::newRow("no filter") << "/tmp/any" << "" << "/tmp/any";
        // An empty path means the user cancelled. Adding a suffix would turn it into a file called
        // ".log" and the cancel would be lost.
        QTest::newRow("cancelled stays empty") << "" << "LOG Files (*.log)" << "";
    }
    void saveSuffix()
    {
        QFETCH(QString, path);
        QFETCH(QString, filter);
        QFETCH(QString, expected);
        QCOMPARE(FileDialogs::withFilterSuffix(path, filter), expected);
    }

    void historyKeepsNewestAndRoundTrips()
    {
        // Newest first, as the command line inserts at the top.
        QByteArray contents;
        // Each entry has its line feed in front, so the text starts with one and has none at the
        // end. Of CMD0 to CMD5999 the first 5000 stay, and the oldest, CMD5000 to CMD5999, are
        // dropped.
        for (int i = 0; i < 6000; ++i)
            contents += "\nCMD" + QByteArray::number(i);
        const QStringList entries = CommandHistory::parse(contents);
        QCOMPARE(entries.size(), CommandHistory::MaxEntries);
        QCOMPARE(entries.first(), QStringLiteral("CMD0"));
        QCOMPARE(entries.last(), QStringLiteral("CMD4999"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cmd_history.txt"));
        QVERIFY(writeBytes(path, contents));
        QCOMPARE(CommandHistory::load(path), entries);
        QVERIFY(CommandHistory::save(path, entries));
        // The expected bytes are built by hand rather than read back through load(), so a mistake
        // shared by load() and save() would still show.
        QByteArray expected;
        for (int i = 0; i < 5000; ++i)
            expected += "\nCMD" + QByteArray::number(i);
        QCOMPARE(readBytes(path), expected);
    }

    void historySmallFileKeepsItsBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cmd_history.txt"));
        QVERIFY(writeBytes(path, "\nSTATUS\nWHO"));
        const QStringList entries = CommandHistory::load(path);
        QCOMPARE(entries, (QStringList{QStringLiteral("STATUS"), QStringLiteral("WHO")}));
        // The empty string in front must be left out when saving. Written as an entry it would add
        // a second line feed at the start, and the bytes would differ from the original file.
        QVERIFY(CommandHistory::save(path, QStringList{QString(), QStringLiteral("STATUS"), QStringLiteral("WHO")}));
        QCOMPARE(readBytes(path), QByteArray("\nSTATUS\nWHO"));
        // Text outside ASCII has to survive the step from bytes to QString.
        QCOMPARE(CommandHistory::parse("\nПривет"), QStringList{QStringLiteral("Привет")});
    }

    void historyEmptyListRemovesFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cmd_history.txt"));
        QVERIFY(writeBytes(path, "\nWHO"));
        // A list holding just an empty string counts as empty. Saving it succeeds by removing the
        // file, and loading the missing file then gives an empty list rather than an error.
        QVERIFY(CommandHistory::save(path, QStringList{QString()}));
        QVERIFY(!QFile::exists(path));
        QVERIFY(CommandHistory::load(path).isEmpty());
    }

    // The folder refuses new files, but the old history file in it can still be written. A save
    // that overwrote it in place would therefore succeed and fail this test. What is expected is a
    // save that needs a new file beside the old one and, when it cannot have it, returns false and
    // leaves the old bytes alone.
    void historyFailedWriteKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/cmd_history.txt");
        QVERIFY(writeBytes(path, "\nOLD1\nOLD2"));
        if (!lockFolder(folder)) {
            // lockFolder may have taken the write right away before giving up, and QSKIP leaves
            // the function at once, so the rights are restored first.
            unlockFolder(folder);
            QSKIP("this system cannot make a folder refuse new files");
        }
        const bool saved = CommandHistory::save(path, {QStringLiteral("NEW")});
        // Unlocking comes before the checks because a failing QVERIFY returns at once, which would
        // leave the folder locked and the temporary directory impossible to remove.
        unlockFolder(folder);
        QVERIFY(!saved);
        QCOMPARE(readBytes(path), QByteArray("\nOLD1\nOLD2"));
    }

    // Qt reports wheel turns in eighths of a degree, 120 for one notch of a common mouse. So 120
    // gives 1, -240 gives -2, and 40, a third of a notch, gives 0.
    void wheelTurnsIntoSteps()
    {
        QCOMPARE(MouseWheelEventFilter::wheelSteps(120), 1);
        QCOMPARE(MouseWheelEventFilter::wheelSteps(-240), -2);
        QCOMPARE(MouseWheelEventFilter::wheelSteps(40), 0);

        QWidget table;
        MouseWheelEventFilter filter;
        table.installEventFilter(&filter);
        QSignalSpy up(&filter, &MouseWheelEventFilter::scrollUp);
        QSignalSpy down(&filter, &MouseWheelEventFilter::scrollDown);
        // The second QPoint is the angle delta. Its positive y of 120 is one notch up, so scrollUp
        // is expected once and scrollDown not at all.
        QWheelEvent notch(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&table, &notch);
        QCOMPARE(up.count(), 1);
        QCOMPARE(down.count(), 0);
    }

    void keysPageTheHistory()
    {
        // A line edit makes passed-on keys visible: a letter the filter lets through ends up in
        // its text. Each keyClick sends a press and a release, so the counts of 1 also show that
        // the filter answers just one of the two.
        QLineEdit table;
        KeyUpDownEventFilter filter;
        table.installEventFilter(&filter);
        QSignalSpy up(&filter, &KeyUpDownEventFilter::scrollUp);
        QSignalSpy down(&filter, &KeyUpDownEventFilter::scrollDown);
        QTest::keyClick(&table, Qt::Key_Down);
        QTest::keyClick(&table, Qt::Key_Up);
        QTest::keyClick(&table, Qt::Key_A);
        QCOMPARE(up.count(), 1);
        QCOMPARE(down.count(), 1);
        QCOMPARE(table.text(), QStringLiteral("a")); // other keys pass on
    }

    void doubleClickCopiesLabel()
    {
        QLabel label(QStringLiteral("861234567890123"));
        MouseDoubleClickCopyFilter filter;
        label.installEventFilter(&filter);
        // Cleared first, so that text left from earlier cannot make the check pass.
        QApplication::clipboard()->clear();
        QTest::mouseDClick(&label, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("861234567890123"));
    }

    void hoverIconsFollowStateAndConnection()
    {
        QPushButton restart;
        // The icon is chosen by the button's object name, the same key that iconFor() takes below,
        // so this name has to match exactly.
        restart.setObjectName(QStringLiteral("restartButton"));
        ToolButtonHoverWatcher watcher;
        restart.installEventFilter(&watcher);
        // Icons loaded separately from one path are different objects and QIcon has no equality
        // operator, so the rendered 16 by 16 pixels are compared.
        const auto shows = [](QPushButton &button, const char *path) {
            return button.icon().pixmap(16, 16).toImage() == QIcon(QLatin1String(path)).pixmap(16, 16).toImage();
        };
        restart.setIcon(QIcon(QStringLiteral(":/pict/svg/restart_dark.svg")));
        // A disabled button must keep its dark icon when the pointer enters. The same event is
        // sent again once it is enabled, and then the light icon is expected.
        restart.setEnabled(false);
        // The button is not on screen, so enter and leave events are sent by hand.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&restart, &enter);
        QVERIFY(shows(restart, ":/pict/svg/restart_dark.svg"));
        restart.setEnabled(true);
        QApplication::sendEvent(&restart, &enter);
        QVERIFY(shows(restart, ":/pict/svg/restart_light.svg"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&restart, &leave);
        QVERIFY(shows(restart, ":/pict/svg/restart_dark.svg"));

        // With the last argument true, remCfgButton has one connected icon whatever the second
        // argument says, while btCfgButton has a light version when both are true.
        QCOMPARE(ToolButtonHoverWatcher::iconFor(QStringLiteral("remCfgButton"), true, true),
                 QStringLiteral(":/pict/svg/remoteconfig_connected.svg"));
        QCOMPARE(ToolButtonHoverWatcher::iconFor(QStringLiteral("remCfgButton"), false, true),
                 QStringLiteral(":/pict/svg/remoteconfig_connected.svg"));
        QCOMPARE(ToolButtonHoverWatcher::iconFor(QStringLiteral("btCfgButton"), true, true),
                 QStringLiteral(":/pict/svg/bluetooth_connected_light.svg"));
    }

    // Compared as text the order would be 10, 100, 9. The order 9, 10, 100 shows that the items
    // compare as numbers. The table owns the items given to setItem.
    void numberItemsSortByValue()
    {
        QTableWidget table(3, 1);
        const QStringList values{QStringLiteral("10"), QStringLiteral("9"), QStringLiteral("100")};
        for (int row = 0; row < 3; ++row)
            table.setItem(row, 0, new TableNumberItem(values[row]));
        table.sortItems(0, Qt::AscendingOrder);
        QCOMPARE(table.item(0, 0)->text(), QStringLiteral("9"));
        QCOMPARE(table.item(1, 0)->text(), QStringLiteral("10"));
        QCOMPARE(table.item(2, 0)->text(), QStringLiteral("100"));
    }

    void inputDialogReportsAndGoes()
    {
        // QPointer turns null when the dialog is deleted, which is how the last check sees that
        // the dialog is gone.
        QPointer<InputFormDialog> dialog = new InputFormDialog;
        dialog->setFormParams(QStringLiteral("Добавление CAN фильтра"), QStringLiteral("Укажите номер"),
                              QStringLiteral("5"), QStringLiteral("\\d{1,2}"));
        QSignalSpy ok(dialog.data(), &InputFormDialog::okPresed);
        // The dialog puts four spaces in front of the title it is given.
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("inputFormTitleLabel"))->text(),
                 QStringLiteral("    Добавление CAN фильтра"));
        QLineEdit *line = dialog->inputLine();
        // The line starts with "5" and the pattern allows one or two digits. "7" makes "57", "x"
        // is no digit, and "3" would make a third digit, so both are refused.
        QTest::keyClicks(line, QStringLiteral("7x3"));
        QCOMPARE(line->text(), QStringLiteral("57")); // the validator refuses the rest
        UserInput::click(dialog->findChild<QPushButton *>(QStringLiteral("okButton")));
        QCOMPARE(ok.count(), 1);
        QCOMPARE(ok.first().first().toString(), QStringLiteral("57"));
        // The deletion may come later than the click, so this keeps the event loop running until
        // the pointer is null or the time runs out.
        QTRY_VERIFY(dialog.isNull());
    }

    // Each button of these dialogs raises its one answer, no other, and the
    // dialog goes.
    void dialogButtonsAnswerAndGo_data()
    {
        QTest::addColumn<DialogKind>("kind");
        QTest::addColumn<QString>("choice"); // a radio button checked first, or empty
        QTest::addColumn<QString>("button");
        // The answer is written as the meta-object spells the signature, with argument types and
        // no names, because it is compared byte for byte with the list from ownSignals().
        QTest::addColumn<QByteArray>("answer"); // empty: the dialog only goes
        QTest::addColumn<QVariantList>("arguments");
        QTest::newRow("restart") << DialogKind::Reload << QString() << "fullReload" << QByteArray("fullReload()")
                                 << QVariantList();
        QTest::newRow("restart cancelled") << DialogKind::Reload << QString() << "cancelReload"
                                           << QByteArray("rebootCancel()") << QVariantList();
        QTest::newRow("restart closed") << DialogKind::Reload << QString() << "closeReloadFormButton"
                                        << QByteArray("rebootCancel()") << QVariantList();
        QTest::newRow("erase flash") << DialogKind::Erase << "eraseFlash" << "okButton"
                                     << QByteArray("eraseMemory(QString)") << QVariantList{QStringLiteral("FLASH")};
        QTest::newRow("erase all") << DialogKind::Erase << "eraseAll" << "okButton"
                                   << QByteArray("eraseMemory(QString)") << QVariantList{QStringLiteral("ALL")};
        // A memory is chosen before cancelling, to show that the choice does not leak into the
        // answer: eraseCancel() has no argument and eraseMemory must stay silent.
        QTest::newRow("erase cancelled") << DialogKind::Erase << "eraseSD" << "cancelButton"
                                         << QByteArray("eraseCancel()") << QVariantList();
        QTest::newRow("erase closed") << DialogKind::Erase << QString() << "closeEraseMemFormButton"
                                      << QByteArray("eraseCancel()") << QVariantList();
        QTest::newRow("calculator closed") << DialogKind::StatusCalculator << QString() << "closeStatusCalcButton"
                                           << QByteArray() << QVariantList();
        QTest::newRow("viewer closed") << DialogKind::StatusViewer << QString() << "closeStatusCalcButton"
                                       << QByteArray() << QVariantList();
    }

    void dialogButtonsAnswerAndGo()
    {
        QFETCH(DialogKind, kind);
        QFETCH(QString, choice);
        QFETCH(QString, button);
        QFETCH(QByteArray, answer);
        QFETCH(QVariantList, arguments);
        QPointer<QDialog> dialog = makeDialog(kind);
        dialog->show();
        // QSignalSpy is a QObject and cannot be copied, so the vector holds pointers to the spies.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        const QList<QByteArray> names = ownSignals(dialog);
        // A misspelt answer would match no signal, each expected count would be 0, and a silent
        // dialog would pass. This check rules that out.
        QVERIFY(answer.isEmpty() || names.contains(answer));
        // The "2" in front is the code that the SIGNAL() macro adds, and the string constructor of
        // QSignalSpy requires it. The spies are in place before the first click, so a signal
        // raised by the radio button would be counted too.
        for (const QByteArray &name : names)
            spies.push_back(std::make_unique<QSignalSpy>(dialog.data(), QByteArray("2" + name).constData()));
        if (!choice.isEmpty())
            UserInput::click(dialog->findChild<QRadioButton *>(choice));

        QPushButton *pressed = dialog->findChild<QPushButton *>(button);
        QVERIFY(pressed);
        QTest::mouseClick(pressed, Qt::LeftButton);

        // Each signal of the dialog is checked, not just the answer: the answer must come exactly
        // once and the others not at all. For "erase flash", eraseMemory(QString) must have count
        // 1 with "FLASH" as its argument.
        for (int i = 0; i < names.size(); ++i) {
            const int expected = names.at(i) == answer ? 1 : 0;
            QVERIFY2(spies.at(i)->count() == expected, names.at(i).constData());
            if (expected)
                QCOMPARE(spies.at(i)->first(), arguments);
        }
        // Objects marked with deleteLater() go when an event loop gets to them, and none is
        // running here. Handing out the deferred deletes by hand makes the dialog go now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

    // Rows 0 to FS_PAGE show the page of the same number. The one exception is CAN_BASE_PAGE,
    // which leads to EXT_CAN_BASE_PAGE when the second argument is 1.
    void rowsShowTheirPages()
    {
        for (int row = 0; row <= FS_PAGE; ++row) {
            QCOMPARE(Navigation::pageForRow(row, 0), row);
            QCOMPARE(Navigation::pageForRow(row, 1), row == CAN_BASE_PAGE ? int(EXT_CAN_BASE_PAGE) : row);
        }
        QVERIFY(Navigation::usesEnlargedLayout(TERMINAL_PAGE));
        QVERIFY(Navigation::usesEnlargedLayout(FS_PAGE));
        QVERIFY(!Navigation::usesEnlargedLayout(STATUS_PAGE));
    }

    void timeZonesInOrder()
    {
        // The list runs from +12 down to -12 in whole hours, 25 entries, so the index is 12 minus
        // the offset: index 8 is +4, 12 is 0 and 13 is -1. The text pads the hour to two digits
        // and drops the offset at zero, while the data is the bare number without a plus sign.
        const auto zones = TimeZones::entries();
        QCOMPARE(zones.size(), 25);
        QCOMPARE(zones.first().text, QStringLiteral("UTC+12:00"));
        QCOMPARE(zones.first().data, QStringLiteral("12"));
        QCOMPARE(zones.at(8).text, QStringLiteral("UTC+04:00"));
        QCOMPARE(zones.at(12).text, QStringLiteral("UTC"));
        QCOMPARE(zones.at(12).data, QStringLiteral("0"));
        QCOMPARE(zones.at(13).text, QStringLiteral("UTC-01:00"));
        QCOMPARE(zones.last().text, QStringLiteral("UTC-12:00"));
        QCOMPARE(zones.last().data, QStringLiteral("-12"));
    }

    void bannersCarryTheirDashes()
    {
        const auto *ready = LinkStateDisplay::rowFor(DEV_READY);
        QVERIFY(ready);
        // The dashes are uneven, 22 before the text and 23 after it, and the comparison is exact,
        // so evening them out would fail here.
        QCOMPARE(LinkStateDisplay::bannerText(*ready),
                 QString(22, '-') + QStringLiteral("DEVICE STATUS: ready") + QString(23, '-'));
        // A state without a banner gives a null pointer, as do the numbers 23 and 200. Callers
        // have to check the result before passing it to bannerText().
        QVERIFY(!LinkStateDisplay::rowFor(DEV_READ_STATUS));
        QVERIFY(!LinkStateDisplay::rowFor(23));
        QVERIFY(!LinkStateDisplay::rowFor(200));
    }

    // Guards are asked in the order added until one refuses; a guard whose
    // owner is gone is skipped; one added while the guards are asked waits
    // for the next time.
    void guardsAskInOrder_data()
    {
        QTest::addColumn<QString>("refusing");
        QTest::addColumn<bool>("ownerGone");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("all allow") << QString() << false << QStringList{"a", "b", "c"} << true;
        QTest::newRow("the first refuses") << "a" << false << QStringList{"a"} << false;
        QTest::newRow("the second refuses") << "b" << false << QStringList{"a", "b"} << false;
        // Guard b would refuse, but with its owner gone it is not asked. The round goes on to c
        // and ends in permission.
        QTest::newRow("the refusing guard's owner gone") << "b" << true << QStringList{"a", "c"} << true;
    }

    void guardsAskInOrder()
    {
        QFETCH(QString, refusing);
        QFETCH(bool, ownerGone);
        QFETCH(QStringList, asked);
        QFETCH(bool, allowed);
        QObject owner;
        auto ownerB = std::make_unique<QObject>();
        QStringList calls;
        GuardList guards;
        // Makes a guard that records its name and then refuses if it is the chosen one. The name
        // is captured by copy because the reference parameter ends with this call, while calls and
        // refusing outlive the guards' use. An empty refusing matches no name, so all of them
        // allow.
        auto guard = [&](const QString &name) {
            return [&calls, &refusing, name] {
                calls << name;
                return name != refusing;
            };
        };
        guards.add(&owner, guard(QStringLiteral("a")));
        guards.add(ownerB.get(), guard(QStringLiteral("b")));
        // Guard c adds to the list while the list is being walked. The walk has to survive that
        // growth, and "added" must not show up in the calls of this first round.
        guards.add(&owner, [&] {
            calls << QStringLiteral("c");
            guards.add(&owner, guard(QStringLiteral("added")));
            return true;
        });
        if (ownerGone)
            ownerB.reset();
        QCOMPARE(guards.allow(), allowed);
        QCOMPARE(calls, asked);
        // Asked again, the list now includes the guard added in the first round. In this round c
        // adds one more, so the check looks for the name and does not compare the whole list. In
        // the refusing rows c was not reached and nothing was added.
        if (allowed) {
            calls.clear();
            QCOMPARE(guards.allow(), true);
            QVERIFY(calls.contains(QStringLiteral("added")));
        }
    }

    // Gates and reactions each run in the order added; the first gate that
    // takes the state says so; a part whose owner is gone is skipped.
    void stateReactionsRunInTheirOrder_data()
    {
        QTest::addColumn<QString>("takingGate");
        QTest::addColumn<bool>("ownerGone");
        QTest::addColumn<QStringList>("ran");
        QTest::addColumn<bool>("taken");
        QTest::newRow("no gate takes") << QString() << false
                                       << QStringList{"gate a", "gate b", "reaction a", "reaction b"} << false;
        QTest::newRow("the first gate takes") << "gate a" << false << QStringList{"gate a"} << true;
        QTest::newRow("the second gate takes") << "gate b" << false << QStringList{"gate a", "gate b"} << true;
        // Gate b would take the state, but its owner is gone, so gate b and reaction b are both
        // skipped. No gate takes the state and reaction a still runs.
        QTest::newRow("owner of the b parts gone") << "gate b" << true << QStringList{"gate a", "reaction a"}
                                                   << false;
    }

    void stateReactionsRunInTheirOrder()
    {
        QFETCH(QString, takingGate);
        QFETCH(bool, ownerGone);
        QFETCH(QStringList, ran);
        QFETCH(bool, taken);
        QObject ownerA;
        auto ownerB = std::make_unique<QObject>();
        QStringList calls;
        LinkStateReactions reactions;
        // A gate returns true to take the state and stop the rest, the opposite sense of a guard,
        // where true lets things go on.
        auto gate = [&](const QString &name) {
            return [&calls, &takingGate, name](DevStates) {
                calls << name;
                return name == takingGate;
            };
        };
        auto reaction = [&](const QString &name) { return [&calls, name](DevStates) { calls << name; }; };
        // Added out of kind order: the kinds still run apart.
        reactions.addReaction({DEV_READY}, &ownerA, reaction(QStringLiteral("reaction a")));
        reactions.addGate({DEV_READY, DEV_CONNECTED}, &ownerA, gate(QStringLiteral("gate a")));
        reactions.addGate({DEV_READY}, ownerB.get(), gate(QStringLiteral("gate b")));
        reactions.addReaction({DEV_READY}, ownerB.get(), reaction(QStringLiteral("reaction b")));
        if (ownerGone)
            ownerB.reset();

        // As the window does: the reactions only when no gate took the state.
        const bool took = reactions.runGates(DEV_READY);
        if (!took)
            reactions.runReactions(DEV_READY);
        QCOMPARE(took, taken);
        QCOMPARE(calls, ran);
        calls.clear();
        // No gate or reaction was added for this state, so nothing may run, not even the gate that
        // takes DEV_READY in this row.
        QVERIFY(!reactions.runGates(DEV_DISCONNECTED));
        reactions.runReactions(DEV_DISCONNECTED);
        QVERIFY(calls.isEmpty());
    }
};

QTEST_MAIN(TestWindowParts)
#include "tst_windowparts.moc"
