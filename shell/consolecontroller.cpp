/*
 * Runs the terminal page: text from the link is counted and handed to a ConsoleFeed, and command
 * lines go out once the window grants a claim on the link. The constructor loads the history and
 * builds the menu actions, wire() then connects them, and the destructor writes the history back.
 * Debug output is a state of its own: while it is on, leaving the page asks to switch it off, and
 * the switch-off ends by answer, timeout or refusal in one common method.
 */
#include "shell/consolecontroller.h"

#include "catalogue/db_worker.h"
#include "core/clock.h"
#include "core/filewrite.h"
#include "core/prompt.h"
#include "core/settings.h"
#include "commands/deviceinterface.h"
#include "shell/commandhistory.h"
#include "shell/consolefeed.h"
#include "shell/consolefiles.h"
#include "shell/debugform.h"
#include "shell/eventfilters.h"
#include "shell/linkstatereactions.h"
#include "shell/filenotice.h"
#include "shell/mainwindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

namespace {

// The same text as DebugChoice::command("ALL", "F"), the one pair for which switchesOn() is false.
// Here it is only announced through sendTerminalCommand; the link sends the switch-off itself.
constexpr char kDebugOff[] = "SYSLOG LEVEL=ALL,F";
// How long what follows the switch-off waits for the tracker's answer.
constexpr int kDebugOffAnswerMs = 5000;
const QString kAppGroup = QStringLiteral("App");
// One remembered folder serves both the console text log and the raw log.
const QString kLogDirKey = QStringLiteral("LogDirPath");
const QString kLogFilter = QStringLiteral("LOG Files (*.log)");

// One row describes one context action. The texts are only marked for translation here; tr() looks
// them up when the actions are created and again in retranslate().
struct ActionEntry
{
    ConsoleController::Action which;
    const char *name;
    const char *text;
    bool checkable;
    bool checked;
};

// In the order of ConsoleController::Action, which is the menu's order.
const ActionEntry kContextActions[] = {
    {ConsoleController::Clear, "consoleClearAction", QT_TRANSLATE_NOOP("ConsoleController", "Очистить лог"), false,
     false},
    {ConsoleController::Save, "consoleSaveAction", QT_TRANSLATE_NOOP("ConsoleController", "Сохранить в файл"), false,
     false},
    {ConsoleController::RawLog, "consoleLogAction", QT_TRANSLATE_NOOP("ConsoleController", "Писать лог в файл"),
     true, false},
    {ConsoleController::SilentRawLog, "consoleSilentLogAction",
     QT_TRANSLATE_NOOP("ConsoleController", "Писать лог в файл (без вывода)"), true, false},
    {ConsoleController::WordWrap, "consoleWrapAction", QT_TRANSLATE_NOOP("ConsoleController", "Перенос по словам"),
     true, false},
    // The link colours the tracker's debug lines from the start.
    {ConsoleController::Colour, "consoleColourAction",
     QT_TRANSLATE_NOOP("ConsoleController", "Раскрасить сообщения"), true, true},
    {ConsoleController::SendList, "consoleSendListAction",
     QT_TRANSLATE_NOOP("ConsoleController", "Отправить список команд"), false, false},
};

// Keeps only the folder: for "/logs/a.log" it stores "/logs". ConsoleFiles::startFolder() checks
// on the next use that it still exists.
void rememberFolder(const QString &filePath)
{
    writeSetting(kAppGroup, kLogDirKey, QFileInfo(filePath).absolutePath());
}

} // namespace

// The actions must exist before wire() runs, since wire() connects to them through action(), which
// gives null for an entry not yet in the list.
ConsoleController::ConsoleController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("console")),
      ui(context.ui),
      debugOffBound(new QTimer(this))
{
    debugOffBound->setObjectName(QStringLiteral("debugOffBound"));
    debugOffBound->setSingleShot(true);
    // The keys go to the combo box, and to its list while the list is open.
    auto *deleteFilter = new DeleteHighlightedItemWhenShiftDelPressedEventFilter(this);
    ui->cmdLine->installEventFilter(deleteFilter);
    ui->cmdLine->view()->installEventFilter(deleteFilter);
    lines = new ConsoleFeed(ui->terminalEdit, consoleMaxLines, this);
    restoreCommandHistory();
    createContextActions();
}

// The history is read out of the combo box, so the page's widgets must still exist when the
// controller is destroyed.
ConsoleController::~ConsoleController()
{
    saveCommandHistory();
}

// The entry limit is set before the items are added, because a combo box takes no more than its
// maximum count. The file lists the newest first, so index 0 is the latest command.
void ConsoleController::restoreCommandHistory()
{
    QComboBox *cmdLine = ui->cmdLine;
    cmdLine->setMaxCount(CommandHistory::MaxEntries);
    cmdLine->setMaxVisibleItems(10);
    cmdLine->setEditable(true);
    cmdLine->addItems(CommandHistory::load(CommandHistory::filePath()));
    // The line starts empty; the history is offered in the list and the completer.
    cmdLine->setCurrentIndex(-1);
    cmdLine->clearEditText();
    // The completer works on the combo box's own model, so a command added during the session is
    // offered without a refill.
    completer = new QCompleter(cmdLine->model(), this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    cmdLine->setCompleter(completer);
}

void ConsoleController::saveCommandHistory()
{
    QStringList entries;
    for (int i = 0; i < ui->cmdLine->count(); ++i)
        entries.append(ui->cmdLine->itemText(i));
    CommandHistory::save(CommandHistory::filePath(), entries);
}

void ConsoleController::createContextActions()
{
    // Actions are appended in table order and action() looks them up by enum value, so row i must
    // describe the action with value i: RawLog is 2 and has to be the third row. A new action
    // needs its enum value and its row in the same place.
    for (const ActionEntry &entry : kContextActions) {
        auto *action = new QAction(tr(entry.text), window);
        action->setObjectName(QLatin1String(entry.name));
        action->setCheckable(entry.checkable);
        action->setChecked(entry.checked);
        contextActions.append(action);
    }
}

void ConsoleController::retranslate()
{
    for (const ActionEntry &entry : kContextActions)
        action(entry.which)->setText(tr(entry.text));
}

void ConsoleController::wire()
{
    connect(link, &DeviceInterface::printToTerminal, this, &ConsoleController::printToTerminal);
    connect(ui->cmdLine->lineEdit(), &QLineEdit::returnPressed, ui->sendCommand, &QAbstractButton::click);
    connect(ui->sendCommand, &QAbstractButton::clicked, this, &ConsoleController::sendCommandLine);
    connect(ui->debugModeButton, &QAbstractButton::clicked, this, &ConsoleController::openDebugForm);
    connect(ui->terminalEdit, &QWidget::customContextMenuRequested, this, &ConsoleController::showConsoleMenu);

    connect(action(Clear), &QAction::triggered, this, &ConsoleController::clearConsole);
    connect(action(Save), &QAction::triggered, this, &ConsoleController::saveConsoleLog);
    connect(action(RawLog), &QAction::triggered, this, &ConsoleController::switchRawLog);
    connect(action(SilentRawLog), &QAction::triggered, this, &ConsoleController::switchRawLog);
    connect(action(WordWrap), &QAction::triggered, this, &ConsoleController::setWordWrap);
    connect(action(Colour), &QAction::triggered, this, &ConsoleController::setColouring);
    connect(action(SendList), &QAction::triggered, this, &ConsoleController::sendCommandList);

    // Lines go into the console only while its page is shown, whoever switches pages.
    connect(ui->stackedWidget, &QStackedWidget::currentChanged, this,
            [this] { lines->setShown(ui->stackedWidget->currentWidget() == ui->terminalPage); });
    // currentChanged reports changes only, so the page already showing at this point has to be
    // passed on by hand.
    lines->setShown(ui->stackedWidget->currentWidget() == ui->terminalPage);
    connect(window, &MainWindow::pageShown, this, &ConsoleController::scrollToLastLine);
    // A false result from the guard means the console page must stay.
    window->addLeaveGuard(this, [this] { return leaveDebugMode(); });
    reactions->addReaction({DEV_DISCONNECTED}, this, &ConsoleController::onDisconnected);
    // The tracker's answer and the time bound end in the same slot; whichever comes first runs the
    // follow-up, and the other then finds nothing left to run.
    connect(link, &DeviceInterface::debugOutputOffEnded, this, &ConsoleController::debugOutputOffEnded);
    connect(debugOffBound, &QTimer::timeout, this, &ConsoleController::debugOutputOffEnded);
}

void ConsoleController::reset()
{
    lineCount = 0;
    setWordWrap(false);
}

// The count rises for lines that arrive while another menu row is selected, also when the silent
// log keeps them out of the console. It goes back to zero in clearConsole() and reset(), not when
// the page is opened.
void ConsoleController::printToTerminal(const QString &html)
{
    if (ui->terminalMenu->currentRow() != TERMINAL_PAGE)
        ++lineCount;
    if (!action(SilentRawLog)->isChecked())
        lines->append(html);
}

void ConsoleController::sendCommandLine()
{
    const QString command = ui->cmdLine->currentText();
    if (command.isEmpty())
        return;
    // Refused, the line stays to be sent again.
    window->claimLink(LinkAction::ConsoleCommand, this, [this, command] {
        link->sendTerminalCmd(command);
        emit sendTerminalCommand(command);
        // The line sent is kept in the history (Return has put it there
        // already); the next command is typed into an empty line.
        QComboBox *cmdLine = ui->cmdLine;
        // The search is exact and case-sensitive, so "Status" and "status" are separate entries,
        // while a repeated command adds no second one and keeps its old place.
        if (cmdLine->findText(command, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            cmdLine->insertItem(0, command); // newest first, as Return puts it
        // The line is emptied only while it still holds the command sent, so that different text
        // typed in the meantime is not lost.
        if (cmdLine->currentText() == command) {
            cmdLine->setCurrentIndex(-1);
            cmdLine->clearEditText();
        }
    });
}

void ConsoleController::clearConsole()
{
    lineCount = 0;
    lines->clear();
}

void ConsoleController::saveConsoleLog()
{
    const QString path = window->getSaveFileDlg(
        window, tr("Сохранить лог"), ConsoleFiles::startFolder(settingValue(kAppGroup, kLogDirKey).toString()),
        ConsoleFiles::consoleLogName(Clock::now()), kLogFilter);
    if (path.isEmpty())
        return;
    // Lines may still be waiting in the feed, for the batch timer or because the page is hidden.
    // Without this they would be missing from the saved text, which is taken from the widget and
    // therefore has no colours.
    lines->flush();
    const QString problem = FileWrite::save(path, ui->terminalEdit->toPlainText().toUtf8());
    if (!problem.isEmpty()) {
        qWarning().noquote() << "Console log not saved:" << path << problem;
        Prompt::critical(window, tr("Ошибка"),
                         tr("Ошибка сохранения файла") + QLatin1Char('\n') + FileNotice::notWritten(path, problem));
        return;
    }
    rememberFolder(path);
    window->showFileWritten(path);
}

// Both raw-log actions run here: a new file whenever one of them is checked,
// the end of the log when neither is.
void ConsoleController::switchRawLog()
{
    // triggered arrives after the action has toggled, so isChecked() already gives the new state.
    if (!action(RawLog)->isChecked() && !action(SilentRawLog)->isChecked()) {
        stopRawLog();
        return;
    }
    const QString path = window->getSaveFileDlg(
        window, tr("Сохранить бинарный лог"),
        ConsoleFiles::startFolder(settingValue(kAppGroup, kLogDirKey).toString()),
        ConsoleFiles::rawLogName(Clock::now()), kLogFilter);
    if (path.isEmpty()) {
        // Both actions go off, so a log that was running ends with them.
        action(RawLog)->setChecked(false);
        // setChecked() does not emit triggered, so taking the ticks off here does not call this
        // method again.
        action(SilentRawLog)->setChecked(false);
        stopRawLog();
        Prompt::critical(window, tr("Ошибка"), tr("Ошибка создания файла"));
        return;
    }
    qDebug().noquote() << "Save log file path: " + path;
    // When a log is already running this changes nothing, and the link is simply given the new
    // path.
    startRawLog();
    link->startWriteBinLogFile(path);
    rememberFolder(path);
}

// Only records that a log is running; the caller gives the link its file. stopRawLog() relies on
// the flag to stop the link's log once and to do nothing when none runs.
void ConsoleController::startRawLog()
{
    if (rawLogConnected)
        return;
    rawLogConnected = true;
}

void ConsoleController::stopRawLog()
{
    if (!rawLogConnected)
        return;
    link->stopWriteBinLogFile();
    rawLogConnected = false;
}

void ConsoleController::setWordWrap(bool on)
{
    ui->terminalEdit->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    ui->terminalEdit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // reset() also comes through here, not only the menu, so the tick is set to match the widget.
    action(WordWrap)->setChecked(on);
}

void ConsoleController::setColouring(bool on)
{
    link->linkCore().setColorConsoleMessages(on);
}

void ConsoleController::sendCommandList()
{
    const QString path = window->getOpenFileDlg(window, tr("Открыть файл с командами"), QString(), QString(),
                                                 QStringLiteral("All Files (*.*)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "Command list not read:" << path << file.errorString();
        Prompt::critical(window, tr("Ошибка"), tr("Не удалось прочитать файл с командами"));
        return;
    }
    // The whole file becomes one line and is sent under a single claim. Unlike a typed command, it
    // is not added to the history.
    const QString line = ConsoleFiles::commandListLine(file.readAll());
    window->claimLink(LinkAction::ConsoleCommand, this, [this, line] {
        link->sendTerminalCmd(line);
        emit sendTerminalCommand(line);
    });
}

// The context actions and a separator go before the first standard entry; with no such entry the
// null position makes them go to the end. The caller owns the menu, but the actions belong to the
// window and survive its deletion.
QMenu *ConsoleController::createConsoleMenu()
{
    QMenu *menu = ui->terminalEdit->createStandardContextMenu();
    QAction *first = menu->actions().value(0);
    menu->insertActions(first, contextActions);
    menu->insertSeparator(first);
    return menu;
}

void ConsoleController::showConsoleMenu(const QPoint &pos)
{
    QMenu *menu = createConsoleMenu();
    menu->exec(ui->terminalEdit->mapToGlobal(pos));
    delete menu;
}

// Over the server link the tracker's debug output is not offered.
void ConsoleController::openDebugForm()
{
    if (link->isRemoteMode()) {
        Prompt::information(window, tr("Режим отладки"),
                            tr("Режим отладки не доступен в режиме удаленного конфигурирования!"));
        return;
    }
    auto *form = new DebugForm(window);
    connect(form, &DebugForm::sendCmd, this, [this](const QString &line) {
        // The claim is made for each command the form sends, not once for the time the form is
        // open.
        window->claimLink(LinkAction::DebugOutput, this, [this, line] { link->activateDebugMode(line); });
    });
    connect(form, &DebugForm::setTerminalDebugMode, this, &ConsoleController::setDebugMode);
    form->fill([this](const QString &name) { return catalogue->getFormElements(name); });
    lastDebugForm = form;
    form->show();
}

// The flag drops before the claim, so a follow-up that changes the page passes leaveDebugMode()
// without a question. The follow-up is stored before the claim too, because the refusal callback
// runs it as well.
void ConsoleController::switchDebugOutputOff(std::function<void()> then)
{
    if (!debugOutputOn) {
        if (then)
            then();
        return;
    }
    // Off as far as the window is concerned: the pages work again at once.
    debugOutputOn = false;
    afterDebugOff = std::move(then);
    window->claimLink(
        LinkAction::DebugOutputOff, this,
        [this] {
            // The time starts when the command is sent, so waiting for the link does not use up
            // the 5000 ms.
            Clock::start(debugOffBound, kDebugOffAnswerMs);
            emit sendTerminalCommand(QLatin1String(kDebugOff));
            link->switchDebugOutputOff();
        },
        [this] { debugOutputOffEnded(); });
}

void ConsoleController::debugOutputOffEnded()
{
    debugOffBound->stop();
    // The follow-up is taken out of the member before it runs. If the bound fires at 5000 ms and
    // the answer comes later, the second call finds it empty; a follow-up may also store a new one
    // without it being wiped.
    if (const std::function<void()> then = std::exchange(afterDebugOff, nullptr))
        then();
}

// While the tracker's debug output is on the other pages do not work: leaving
// the console switches it off, or the console stays.
bool ConsoleController::leaveDebugMode()
{
    if (!debugOutputOn)
        return true;
    const auto answer = Prompt::question(
        window, tr("Режим отладки"),
        tr("Включен режим вывода отладочной информации.\nВ этом режиме функции конфигуратора не доступны.\n"
           "Выключить режим отладки?"));
    if (answer != Prompt::Yes) {
        // The menu row may already point at the page the user wanted, so it is put back on the
        // console.
        ui->terminalMenu->setCurrentRow(TERMINAL_PAGE);
        return false;
    }
    // Leaving does not wait for the tracker: no follow-up is given and the page may change at
    // once.
    switchDebugOutputOff();
    return true;
}

void ConsoleController::scrollToLastLine(int page)
{
    if (page != TERMINAL_PAGE)
        return;
    QTextCursor cursor = ui->terminalEdit->textCursor();
    cursor.movePosition(QTextCursor::End);
    // Going back to the start of the last line keeps a long unwrapped line from scrolling the view
    // to the right.
    cursor.movePosition(QTextCursor::StartOfLine);
    ui->terminalEdit->setTextCursor(cursor);
}

void ConsoleController::onDisconnected(DevStates)
{
    // With the tracker gone there is nothing to switch off, so leaving the console no longer asks.
    debugOutputOn = false;
}

DebugForm *ConsoleController::debugForm() const
{
    return lastDebugForm;
}
