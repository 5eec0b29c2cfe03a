// The console page on the window: lines from the link, the command line, the
// context menu's actions (save, raw exchange log with and without output,
// command-list files, word wrap, colouring) and the debug-log form, with the
// window's link talking to an in-process simulated tracker.
#include "consolewindow.h"
#include "eventprocess.h"
#include "promptscript.h"
#include "trackerwindow.h"
#include "testenvironment.h"
#include "userinput.h"

#include "core/apppaths.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "shell/consolecontroller.h"
#include "shell/consolefeed.h"
#include "shell/debugform.h"
#include "shell/modelsetupcontroller.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QLocalServer>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QtTest>

namespace {

ConsoleController *consoleOf(const MainWindow &window)
{
    return window.controller<ConsoleController>();
}

// Opens the path anew on each call, so a check that polls with it sees what the program has
// written by then. A file that cannot be opened reads as empty.
QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes as they are, with no line-end translation, which matters for the tests that
// depend on "\r\n". The file is closed on return, before the program opens it.
void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// An entry of the console's context menu chosen as the user does: the
// console page shown, a right click in the console, the entry.
void chooseFromMenu(MainWindow &window, ConsoleController::Action which)
{
    // The page goes first because a hidden console cannot be right-clicked. Changing the page also
    // has an effect of its own: lines that waited while another page was shown go into the
    // console.
    window.changePage(TERMINAL_PAGE);
    QVERIFY(UserInput::chooseFromContextMenu(window.form()->terminalEdit, consoleOf(window)->action(which)));
}

void typeAndSend(MainWindow &window, const QString &command)
{
    // Replaces whatever the input held, so the command sent is exactly this text.
    window.form()->cmdLine->setEditText(command);
    // The combo box has the focus and hands the key to its line edit.
    QTest::keyClick(window.form()->cmdLine, Qt::Key_Return);
}

} // namespace

class TestConsolePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_SHIPPED_FILES(); }
    void init()
    {
        // Starts every test without a remembered log folder, which two of the save tests check
        // for.
        QFile::remove(AppPaths::settingsFile());
        writeSetting("Language", "lang", "ru");
        // A fresh folder for each test; assigning it deletes the previous one with its files.
        dir = std::make_unique<QTemporaryDir>();
    }

    void linesCountOnlyWhileAnotherPageShows();
    void linesGoInTogetherAndStayBounded();
    void hiddenPageTakesNoLinesUntilShown();
    void returnSendsTheLineAndTheAnswerIsShown();
    void inputIsEmptyAfterASend();
    void shiftDeleteRemovesTheSelectedHistoryEntry();
    void menuPutsTheActionsFirst();
    void saveWritesTheConsoleAndRemembersTheFolder();
    void saveThatFailsTellsTheUser();
    void silentRawLogRecordsWithoutShowing();
    void cancelledRawLogPathEndsRecording();
    void commandFileGoesAsOneBatchLine();
    void commandFileReachesTrksimAsOneLine();
    void unreadableCommandFileIsReported();
    void wrapAndColourFollowTheirActions();
    void debugFormSendsTheChoice_data();
    void debugFormSendsTheChoice();
    void debugFormCancelSendsNothing();
    void debugFormIsRefusedOverTheServerLink();
    void languageChangeRetranslatesTheActions();

private:
    std::unique_ptr<QTemporaryDir> dir;
};

void TestConsolePage::linesCountOnlyWhileAnotherPageShows()
{
    auto window = quietWindow();
    ConsoleController *console = consoleOf(*window);
    QPlainTextEdit *edit = window->form()->terminalEdit;

    window->changePage(STATUS_PAGE);
    // The link's signal is emitted by hand, so these lines need no tracker. The text is HTML: the
    // tag only colours it, and "&lt;" must be shown as "<".
    emit window->link()->printToTerminal("<font color=green>&lt; </font>one");
    emit window->link()->printToTerminal("two");
    QCOMPARE(console->consoleLineCount(), 2);

    window->changePage(TERMINAL_PAGE);
    emit window->link()->printToTerminal("three");
    // The third line arrived with the console in view, so it is not counted, and coming back to
    // the page did not reset the earlier two.
    QCOMPARE(console->consoleLineCount(), 2);
    // Lines received while the page was hidden are there too, in their order of arrival and
    // without markup.
    QTRY_COMPARE(edit->toPlainText(), QString("< one\ntwo\nthree"));

    chooseFromMenu(*window, ConsoleController::Clear);
    QCOMPARE(console->consoleLineCount(), 0);
    QVERIFY(edit->toPlainText().isEmpty());

    // A disconnect resets the count with the other displayed values.
    window->changePage(STATUS_PAGE);
    emit window->link()->printToTerminal("four");
    // Called directly to stand in for the disconnect.
    window->clearLabels();
    QCOMPARE(console->consoleLineCount(), 0);
}

// A fast tracker's lines go into the console together, not one by one, and
// the console keeps the newest consoleMaxLines of them.
void TestConsolePage::linesGoInTogetherAndStayBounded()
{
    auto window = quietWindow();
    ConsoleController *console = consoleOf(*window);
    QPlainTextEdit *edit = window->form()->terminalEdit;
    window->changePage(TERMINAL_PAGE);

    // 500 more than the console may hold, so the oldest ones, 0 to 499, have to be dropped.
    const int sent = consoleMaxLines + 500;
    for (int i = 0; i < sent; ++i)
        emit window->link()->printToTerminal(QStringLiteral("<font color=green>line %1</font>").arg(i));
    // Nothing has gone in yet: the lines wait for the batch.
    QCOMPARE(edit->document()->isEmpty(), true);
    // The bound already applies to the waiting lines, before any reaches the widget. A burst
    // therefore cannot make the queue grow past consoleMaxLines while the event loop is busy.
    QCOMPARE(console->feed().waitingLines(), consoleMaxLines);

    QTRY_COMPARE(console->feed().waitingLines(), 0);
    QCOMPARE(edit->document()->blockCount(), consoleMaxLines);
    QCOMPARE(edit->document()->firstBlock().text(), QStringLiteral("line 500"));
    QCOMPARE(edit->document()->lastBlock().text(), QStringLiteral("line %1").arg(sent - 1));

    // Lines one at a time stay within the bound as well.
    for (int i = 0; i < 3; ++i)
        emit window->link()->printToTerminal(QStringLiteral("more %1").arg(i));
    QTRY_COMPARE(edit->document()->lastBlock().text(), QStringLiteral("more 2"));
    QCOMPARE(edit->document()->blockCount(), consoleMaxLines);
    // Three new lines push out 500, 501 and 502.
    QCOMPARE(edit->document()->firstBlock().text(), QStringLiteral("line 503"));
}

// While another page is shown the console widget is left alone; the newest
// lines wait, bounded, and are there as soon as the console page is shown.
void TestConsolePage::hiddenPageTakesNoLinesUntilShown()
{
    auto window = quietWindow();
    ConsoleController *console = consoleOf(*window);
    QPlainTextEdit *edit = window->form()->terminalEdit;
    window->changePage(TERMINAL_PAGE);
    emit window->link()->printToTerminal("shown before");
    QTRY_COMPARE(edit->toPlainText(), QString("shown before"));

    window->changePage(STATUS_PAGE);
    const int sent = consoleMaxLines + 20;
    for (int i = 0; i < sent; ++i)
        emit window->link()->printToTerminal(QStringLiteral("line %1").arg(i));
    // The widget still shows the old text only, while the queue has filled up to its bound.
    QCOMPARE(edit->toPlainText(), QString("shown before"));
    QCOMPARE(console->feed().waitingLines(), consoleMaxLines);
    // The count goes on past the bound: it tells how many lines came in, including the 20 that
    // were dropped from the queue.
    QCOMPARE(console->consoleLineCount(), sent);

    window->changePage(TERMINAL_PAGE);
    // Compared at once, without waiting: showing the page has to put the lines in before
    // changePage() returns, so the user never sees an outdated console.
    QCOMPARE(console->feed().waitingLines(), 0);
    QCOMPARE(edit->document()->blockCount(), consoleMaxLines);
    QCOMPARE(edit->document()->firstBlock().text(), QStringLiteral("line 20"));
    QCOMPARE(edit->document()->lastBlock().text(), QStringLiteral("line %1").arg(sent - 1));

    // Cleared once back on the page (the menu is the console's own): the
    // line that waited goes too.
    window->changePage(STATUS_PAGE);
    emit window->link()->printToTerminal("gone");
    // The helper shows the console page before it clears, so "gone" first reaches the widget and
    // is then removed from there.
    chooseFromMenu(*window, ConsoleController::Clear);
    QVERIFY(edit->toPlainText().isEmpty());
}

void TestConsolePage::returnSendsTheLineAndTheAnswerIsShown()
{
    // Declared before the window so that it is destroyed after it: the window's link talks to this
    // object until the end.
    SimTracker tracker;
    auto window = quietWindow(&tracker);
    // The cast relies on quietWindow() having been given a tracker, which puts the fake transport
    // in place of the real one. Its writes list then records the bytes sent, one entry per write.
    auto *usb = static_cast<FakeTransport *>(window->link()->transport(TrackerTransport::Kind::Usb));
    QPlainTextEdit *edit = window->form()->terminalEdit;
    window->changePage(TERMINAL_PAGE); // where the console shows its lines

    typeAndSend(*window, "WHO");
    // The command goes out during the key press, with its line end added. value(0) gives an empty
    // array if nothing was written, so the check fails instead of reading past the end.
    QCOMPARE(usb->writes.value(0), QByteArray("WHO\r\n"));
    QTRY_VERIFY(edit->toPlainText().contains("WHO: "));
    // The command is echoed with "> " ahead of the answer.
    QVERIFY(edit->toPlainText().startsWith("> WHO"));

    // An empty line sends nothing.
    typeAndSend(*window, QString());
    UserInput::click(window->form()->sendCommand);
    // Neither Return nor the button has added a write: the list still holds only the first
    // command.
    QCOMPARE(usb->writes, QList<QByteArray>{"WHO\r\n"});
}

// The line sent leaves the input empty, whether sent by Return or by the
// button, so the next command typed is that command alone; the history
// offers what was sent, newest first.
void TestConsolePage::inputIsEmptyAfterASend()
{
    SimTracker tracker;
    auto window = quietWindow(&tracker);
    auto *usb = static_cast<FakeTransport *>(window->link()->transport(TrackerTransport::Kind::Usb));
    window->changePage(TERMINAL_PAGE);
    QComboBox *cmdLine = window->form()->cmdLine;
    // Empties the history, so that the entry count at the end covers only the two commands sent
    // here.
    cmdLine->clear();
    cmdLine->setFocus();

    QTest::keyClicks(cmdLine->lineEdit(), "NAME");
    QTest::keyClick(cmdLine->lineEdit(), Qt::Key_Return);
    QCOMPARE(cmdLine->currentText(), QString());
    // The link waits for an answer after each command. Letting that end first keeps the second
    // command from meeting a busy link.
    QTRY_VERIFY(window->link()->getDeviceWaitAnswerState() == false);
    QTest::keyClicks(cmdLine->lineEdit(), "IMEI");
    UserInput::click(window->form()->sendCommand);
    QCOMPARE(cmdLine->currentText(), QString());
    QTRY_VERIFY(window->link()->getDeviceWaitAnswerState() == false);
    // The parentheses are needed: braces do not protect a comma from the preprocessor, which would
    // otherwise split the list into two macro arguments.
    QCOMPARE(usb->writes, (QList<QByteArray>{"NAME\r\n", "IMEI\r\n"}));
    QCOMPARE(cmdLine->itemText(0), QString("IMEI"));
    QCOMPARE(cmdLine->itemText(1), QString("NAME"));
    QCOMPARE(cmdLine->count(), 2);
}

void TestConsolePage::shiftDeleteRemovesTheSelectedHistoryEntry()
{
    auto window = quietWindow();
    QComboBox *cmdLine = window->form()->cmdLine;
    cmdLine->clear();
    cmdLine->addItems({"WHO", "STATUS", "NAME"});
    // Index 1 is "STATUS", so "WHO" and "NAME" must be left, in that order.
    cmdLine->setCurrentIndex(1);

    QTest::keyClick(cmdLine, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(cmdLine->count(), 2);
    QCOMPARE(cmdLine->itemText(0), QString("WHO"));
    QCOMPARE(cmdLine->itemText(1), QString("NAME"));

    // In the open list, the highlighted entry goes.
    cmdLine->addItems({"SN", "IMEI"});
    cmdLine->setFocus();
    // Alt+Down opens the list. From here the keys go to whichever widget has the focus, since the
    // open list takes them instead of the combo box.
    QTest::keyClick(cmdLine, Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(cmdLine->view()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // The highlighted entry is read from the view because it depends on where the selection was
    // when the list opened.
    const QString highlighted = cmdLine->view()->currentIndex().data().toString();
    QVERIFY(!highlighted.isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ShiftModifier);
    // The two entries left plus the two added make four, and one has been removed.
    QCOMPARE(cmdLine->count(), 3);
    QCOMPARE(cmdLine->findText(highlighted), -1);
    // The list stays open after a removal, so several entries can be removed one after another.
    QVERIFY(cmdLine->view()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!cmdLine->view()->isVisible());

    // Delete alone edits the line.
    cmdLine->setEditText("XWHO");
    // With the cursor at the start, Delete takes away the "X" and leaves "WHO". The history must
    // keep its three entries.
    cmdLine->lineEdit()->setCursorPosition(0);
    QTest::keyClick(cmdLine, Qt::Key_Delete);
    QCOMPARE(cmdLine->currentText(), QString("WHO"));
    QCOMPARE(cmdLine->count(), 3);
}

void TestConsolePage::menuPutsTheActionsFirst()
{
    auto window = quietWindow();
    // The caller owns the menu, but its actions outlive it: they belong to the controller and
    // appear again in the next menu.
    std::unique_ptr<QMenu> menu(consoleOf(*window)->createConsoleMenu());
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QString("--") : action->text());
    const QStringList ours = {"Очистить лог", "Сохранить в файл", "Писать лог в файл",
                              "Писать лог в файл (без вывода)", "Перенос по словам", "Раскрасить сообщения",
                              "Отправить список команд", "--"};
    // Only the beginning is compared, as the entries after the separator come from Qt.
    QCOMPARE(texts.mid(0, ours.size()), ours);
    QVERIFY(texts.size() > ours.size()); // the standard entries follow

    // The checkable ones keep their state from one menu to the next.
    ConsoleController *console = consoleOf(*window);
    QVERIFY(console->action(ConsoleController::Colour)->isChecked());
    chooseFromMenu(*window, ConsoleController::WordWrap);
    std::unique_ptr<QMenu> again(console->createConsoleMenu());
    // The enum value is used as the position in the menu, so the entries have to stay in the order
    // of ConsoleController::Action.
    QVERIFY(again->actions().at(ConsoleController::WordWrap)->isChecked());
}

void TestConsolePage::saveWritesTheConsoleAndRemembersTheFolder()
{
    auto window = quietWindow();
    window->changePage(TERMINAL_PAGE);
    emit window->link()->printToTerminal("<font color=blue>&gt; </font>STATUS");
    emit window->link()->printToTerminal("Ответ: готов");

    const QString path = dir->filePath("console.log");
    // Must exist before the entry is chosen. The dialog holds up the call below until it is
    // closed, and only this object's timer, running meanwhile, can answer it.
    FileDialogAnswer answer(path);
    chooseFromMenu(*window, ConsoleController::Save);
    QVERIFY(answer.answered);
    QCOMPARE(answer.caption, QString("Сохранить лог"));
    // The file holds what the console shows, as UTF-8: no colour tags, "&gt;" turned into ">", and
    // no line end after the last line.
    QCOMPARE(QString::fromUtf8(fileContents(path)), QString("> STATUS\nОтвет: готов"));
    QCOMPARE(readSetting("App", "LogDirPath").toString(), dir->path());
    QCOMPARE(window->form()->globalStatusText->toolTip(), "Файл сохранён: " + path);
}

void TestConsolePage::saveThatFailsTellsTheUser()
{
    auto window = quietWindow();
    // An ordinary file stands where the path needs a folder, so creating the log fails whatever
    // rights the user has.
    writeFile(dir->filePath("plain"), "not a folder");
    PromptScript prompts;
    FileDialogAnswer answer(dir->filePath("plain/console.log"));
    chooseFromMenu(*window, ConsoleController::Save);
    QVERIFY(answer.answered);
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.at(0).title, QString("Ошибка"));
    // Which file, and why.
    QVERIFY2(prompts.asked.at(0).text.startsWith("Ошибка сохранения файла\nФайл " + dir->filePath("plain/console.log") + " не записан: "),
             qPrintable(prompts.asked.at(0).text));
    // A folder is remembered only after a successful save, so a bad path is not offered again.
    QVERIFY(readSetting("App", "LogDirPath").isNull());
}

void TestConsolePage::silentRawLogRecordsWithoutShowing()
{
    SimTracker tracker;
    auto window = quietWindow(&tracker);
    ConsoleController *console = consoleOf(*window);
    QPlainTextEdit *edit = window->form()->terminalEdit;
    window->changePage(TERMINAL_PAGE);
    emit window->link()->printToTerminal("before");
    // Waits until this line is in the console, so that the later comparison can tell an unchanged
    // console from one whose batch was still due.
    QTRY_COMPARE(edit->toPlainText(), QString("before"));

    const QString path = dir->filePath("raw.log");
    {
        FileDialogAnswer answer(path);
        chooseFromMenu(*window, ConsoleController::SilentRawLog);
        QVERIFY(answer.answered);
        QCOMPARE(answer.caption, QString("Сохранить бинарный лог"));
    }
    QVERIFY(console->rawLogRunning());
    QCOMPARE(readSetting("App", "LogDirPath").toString(), dir->path());

    typeAndSend(*window, "STATUS");
    // Reads the file while recording is still on, so the program must write the data out as it
    // arrives and not only when the log is closed.
    QTRY_VERIFY(fileContents(path).contains("STATUS ID="));
    typeAndSend(*window, "WHO");
    QTRY_VERIFY(fileContents(path).contains("WHO: "));
    // The lines must not be held back either: if they were only waiting, they would all appear
    // once recording ends.
    QCOMPARE(console->feed().waitingLines(), 0);
    QCOMPARE(edit->toPlainText(), QString("before"));
    const QByteArray raw = fileContents(path);
    // Both directions are recorded in the order they happened, byte for byte and without the "> "
    // and "< " marks of the console: first the command with its line end, then the answer.
    QVERIFY2(raw.startsWith("STATUS\r\nSTATUS ID="), raw.constData());
    QVERIFY(raw.contains("\r\nWHO\r\nWHO: "));

    // Switched off: the file is closed and the console shows lines again.
    chooseFromMenu(*window, ConsoleController::SilentRawLog);
    QVERIFY(!console->rawLogRunning());
    // Taken after the log has ended. The next command is answered in the console, and the file
    // must still be equal to this copy.
    const QByteArray closed = fileContents(path);
    typeAndSend(*window, "WHO");
    QTRY_VERIFY(edit->toPlainText().contains("WHO: "));
    QCOMPARE(fileContents(path), closed);
}

// A cancelled choice is a failure: both actions go off and a log that ran ends.
void TestConsolePage::cancelledRawLogPathEndsRecording()
{
    SimTracker tracker;
    auto window = quietWindow(&tracker);
    ConsoleController *console = consoleOf(*window);
    const QString path = dir->filePath("raw.log");
    {
        FileDialogAnswer answer(path);
        chooseFromMenu(*window, ConsoleController::RawLog);
    }
    QVERIFY(console->rawLogRunning());

    PromptScript prompts;
    {
        // Braces are needed here: with round brackets the line would declare a function that
        // returns a FileDialogAnswer. The empty path makes it cancel the dialog.
        FileDialogAnswer cancel{QString()};
        // The other log is still running at this point. Choosing this entry asks for a new path,
        // and cancelling that must end the running log too.
        chooseFromMenu(*window, ConsoleController::SilentRawLog);
        QVERIFY(cancel.answered);
    }
    QVERIFY(!console->action(ConsoleController::RawLog)->isChecked());
    QVERIFY(!console->action(ConsoleController::SilentRawLog)->isChecked());
    QVERIFY(!console->rawLogRunning());
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.at(0).title, QString("Ошибка"));
    QCOMPARE(prompts.asked.at(0).text, QString("Ошибка создания файла"));

    // Compared with the file after one more command, to show that the unchecked actions really
    // mean an end of writing.
    const QByteArray before = fileContents(path);
    window->changePage(TERMINAL_PAGE); // where the console shows its lines
    typeAndSend(*window, "WHO");
    QTRY_VERIFY(window->form()->terminalEdit->toPlainText().contains("WHO: "));
    QCOMPARE(fileContents(path), before);
}

void TestConsolePage::commandFileGoesAsOneBatchLine()
{
    SimTracker tracker;
    auto window = quietWindow(&tracker);
    auto *usb = static_cast<FakeTransport *>(window->link()->transport(TrackerTransport::Kind::Usb));
    const QString path = dir->filePath("commands.txt");
    // Each line end becomes a "|", the last one included, and the batch then gets one line end of
    // its own: "A\r\nB\r\n" is sent as "A|B|\r\n" in a single write.
    writeFile(path, "A\r\nB\r\n");

    FileDialogAnswer answer(path);
    chooseFromMenu(*window, ConsoleController::SendList);
    QVERIFY(answer.answered);
    QCOMPARE(answer.caption, QString("Открыть файл с командами"));
    QCOMPARE(usb->writes, QList<QByteArray>{"A|B|\r\n"});
}

// Over a real serial link: the simulated tracker answers the two commands as
// one batch, so it has received them as one line.
void TestConsolePage::commandFileReachesTrksimAsOneLine()
{
    TrackerWindow rig;
    QVERIFY(rig.open());
    MainWindow &window = *rig.window;
    window.controller<StatusPollController>()->setSurvey(false);
    QTRY_COMPARE_WITH_TIMEOUT(window.state(), DEV_READY, 30000);
    window.changePage(TERMINAL_PAGE);
    // Connecting has already left lines in the console, and the comparison below is with its whole
    // text.
    consoleOf(window)->clearConsole();

    const QString path = dir->filePath("commands.txt");
    writeFile(path, "A\r\nB\r\n");
    FileDialogAnswer answer(path);
    chooseFromMenu(window, ConsoleController::SendList);
    QVERIFY(answer.answered);
    QPlainTextEdit *edit = window.form()->terminalEdit;
    // One answer line with two parts joined by "|", one part for each command. Commands sent
    // separately would have been echoed and answered on lines of their own.
    QTRY_COMPARE(edit->toPlainText(), QString("> A|B|\n< Not supported!|Not supported!"));
}

void TestConsolePage::unreadableCommandFileIsReported()
{
    SimTracker tracker;
    auto window = quietWindow(&tracker);
    auto *usb = static_cast<FakeTransport *>(window->link()->transport(TrackerTransport::Kind::Usb));
    // A socket exists, but it cannot be opened as a file (not even by root).
    QLocalServer socket;
    // Listening creates the socket's entry in the folder, so the path exists and the file dialog
    // accepts it; only opening it fails.
    QVERIFY(socket.listen(dir->filePath("commands.sock")));

    PromptScript prompts;
    FileDialogAnswer answer(dir->filePath("commands.sock"));
    // Has to be announced before the warning is logged. The test also fails if the warning never
    // comes, so this checks the message as well as silencing it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Command list not read: .*commands\\.sock"));
    chooseFromMenu(*window, ConsoleController::SendList);
    QVERIFY(answer.answered);
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.at(0).title, QString("Ошибка"));
    QVERIFY(usb->writes.isEmpty());
}

void TestConsolePage::wrapAndColourFollowTheirActions()
{
    auto window = quietWindow();
    ConsoleController *console = consoleOf(*window);
    QPlainTextEdit *edit = window->form()->terminalEdit;
    DeviceInterface *link = window->link();

    QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
    chooseFromMenu(*window, ConsoleController::WordWrap);
    QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(edit->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The reset of the displayed values ends wrapping, and the menu says so.
    window->clearLabels();
    QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
    // The action has to follow the widget here; left checked, it would need two clicks to switch
    // wrapping on again.
    QVERIFY(!console->action(ConsoleController::WordWrap)->isChecked());

    QVERIFY(link->linkCore().colorsConsoleMessages());
    // Switched off and on again, so both directions are checked and the link ends as it began.
    chooseFromMenu(*window, ConsoleController::Colour);
    QVERIFY(!link->linkCore().colorsConsoleMessages());
    chooseFromMenu(*window, ConsoleController::Colour);
    QVERIFY(link->linkCore().colorsConsoleMessages());
}

void TestConsolePage::debugFormSendsTheChoice_data()
{
    // Source and level are positions in the form's two lists, and line is what must be sent for
    // them. Position 0 gives ALL and F, level 1 gives E, level 4 gives D and source 4 gives AMX.
    // Only the first row, everything at the fatal level, counts as debugging switched off.
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("debugOn");
    QTest::newRow("all, fatal only: off") << 0 << 0 << QByteArray("SYSLOG LEVEL=ALL,F\r\n") << false;
    QTest::newRow("all, debug: on") << 0 << 4 << QByteArray("SYSLOG LEVEL=ALL,D\r\n") << true;
    QTest::newRow("scripts, errors: on") << 4 << 1 << QByteArray("SYSLOG LEVEL=AMX,E\r\n") << true;
}

// The lists come from the catalogue of the identified tracker's firmware.
void TestConsolePage::debugFormSendsTheChoice()
{
    QFETCH(int, source);
    QFETCH(int, level);
    QFETCH(QByteArray, line);
    QFETCH(bool, debugOn);

    SimTracker tracker;
    auto window = quietWindow(&tracker);
    auto *usb = static_cast<FakeTransport *>(window->link()->transport(TrackerTransport::Kind::Usb));
    ConsoleController *console = consoleOf(*window);
    // Starts from the opposite of the expected mode, so the check at the end passes only if the
    // form has really changed it.
    console->setDebugMode(!debugOn);
    const QString identity[6] = {"3.2.9", "CAN CAN1 RS485 WIFI KEY Hosting", "715", "Orvik715", "", ""};
    window->storeState(DEV_CONNECTED);
    window->controller<ModelSetupController>()->setCurrentFwVer(DEVICE_PARAMS(identity));
    // A click on a disabled button is ignored, so this shows early whether the identity has
    // enabled it.
    QVERIFY(window->form()->debugModeButton->isEnabled());

    QTest::mouseClick(window->form()->debugModeButton, Qt::LeftButton);
    DebugForm *form = console->debugForm();
    QVERIFY(form && form->isVisible());
    auto *sources = form->findChild<QComboBox *>("sourceDbgComboBox");
    auto *levels = form->findChild<QComboBox *>("levelDbgcomboBox");
    QCOMPARE(sources->itemText(0), QString("Все"));
    QCOMPARE(levels->itemText(0), QString("Только критические"));
    sources->setCurrentIndex(source);
    levels->setCurrentIndex(level);

    QTest::mouseClick(form->findChild<QPushButton *>("runDebugButton"), Qt::LeftButton);
    QCOMPARE(usb->writes, QList<QByteArray>{line});
    QCOMPARE(console->debugMode(), debugOn);
    // The form is removed through the event loop, later than the line is sent, hence the wait.
    QTRY_VERIFY(!console->debugForm()); // the form is gone
}

void TestConsolePage::debugFormCancelSendsNothing()
{
    SimTracker tracker;
    auto window = quietWindow(&tracker);
    auto *usb = static_cast<FakeTransport *>(window->link()->transport(TrackerTransport::Kind::Usb));
    ConsoleController *console = consoleOf(*window);
    // Debug mode starts switched on, so that a cancel which wrongly switched it off would be
    // noticed at the end.
    console->setDebugMode(true);

    // Both ways of leaving the form have to discard the choice. Each pass opens a new form after
    // the last one is gone.
    for (const char *button : {"cancelButton", "closeDebugFormButton"}) {
        console->openDebugForm();
        DebugForm *form = console->debugForm();
        QVERIFY(form && form->isVisible());
        QCOMPARE(form->size(), QSize(200, 120));
        // No tracker has been identified here, so the list is given entries by hand; a choice can
        // then be made and thrown away.
        form->findChild<QComboBox *>("sourceDbgComboBox")->addItems({"x", "y"});
        form->findChild<QComboBox *>("sourceDbgComboBox")->setCurrentIndex(1);
        QTest::mouseClick(form->findChild<QPushButton *>(button), Qt::LeftButton);
        QTRY_VERIFY(!console->debugForm());
    }
    QVERIFY(usb->writes.isEmpty());
    QVERIFY(console->debugMode());
}

// Through the test configuration server: the box says why, nothing is sent.
void TestConsolePage::debugFormIsRefusedOverTheServerLink()
{
    EventProcess server;
    QVERIFY(server.start("/usr/bin/python3", {CONFSERVER, "--fixture", TEST_FIXTURES_DIR "/serverlink/tracker.txt"}));
    // The server reports its address as "host:port" when it is ready. An empty string means that
    // the line did not come, and the test stops there.
    const QString address = server.waitFor("LISTEN ");
    QVERIFY(!address.isEmpty());
    // The settings must be written before the window connects. The part before the colon is the
    // host and the part after it the port.
    writeSetting("UpdateServer", "IP", address.section(':', 0, 0));
    writeSetting("UpdateServer", "Port", address.section(':', 1).toInt());

    auto window = quietWindow();
    window->link()->linkCore().connectToServer("356938035643809", "1111");
    QCOMPARE(server.waitFor("PROOF "), QString("OK"));
    // Accepting the login and entering remote mode are separate steps, so the second is waited for
    // before the button is tried.
    QTRY_VERIFY(window->link()->isRemoteMode());

    PromptScript prompts;
    // Enabled by hand because no tracker has been identified; the point is the refusal after a
    // click, not a greyed button.
    window->form()->debugModeButton->setEnabled(true);
    QTest::mouseClick(window->form()->debugModeButton, Qt::LeftButton);
    QCOMPARE(prompts.asked.size(), 1);
    QCOMPARE(prompts.asked.at(0).kind, Prompt::Kind::Information);
    QCOMPARE(prompts.asked.at(0).title, QString("Режим отладки"));
    QCOMPARE(prompts.asked.at(0).text, QString("Режим отладки не доступен в режиме удаленного конфигурирования!"));
    QVERIFY(!consoleOf(*window)->debugForm());
    QVERIFY(!consoleOf(*window)->debugMode());
    // Something that must not happen cannot be waited for, so a line wrongly sent gets 200 ms to
    // reach the server before its events are searched.
    QTest::qWait(200);
    QVERIFY(server.allEvents().filter("SYSLOG").isEmpty());
}

void TestConsolePage::languageChangeRetranslatesTheActions()
{
    auto window = quietWindow();
    ConsoleController *console = consoleOf(*window);
    // The window exists already, so its action and button must change their texts in place. Going
    // back to Russian has to restore the source texts.
    window->applyLanguage("en");
    QCOMPARE(console->action(ConsoleController::Clear)->text(), QString("Clear log"));
    QCOMPARE(window->form()->sendCommand->text(), QString("Send"));
    window->applyLanguage("ru");
    QCOMPARE(console->action(ConsoleController::Clear)->text(), QString("Очистить лог"));
    QCOMPARE(window->form()->sendCommand->text(), QString("Отправить"));
}

QTEST_MAIN(TestConsolePage)
#include "tst_consolepage.moc"
