#include "shell/consolecontroller.h"

#include "core/prompt.h"
#include "form/mainwindowform.h"
#include "link/deviceinterface.h"
#include "shell/commandhistory.h"
#include "shell/eventfilters.h"
#include "shell/linkstatereactions.h"
#include "shell/mainwindow.h"
#include "shell/signalwait.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr char kDebugOff[] = "SYSLOG LEVEL=ALL,F";

struct ActionEntry
{
    const char *name;
    const char *text;
    bool checkable;
};

const ActionEntry kContextActions[] = {
    {"consoleSaveAction", QT_TRANSLATE_NOOP("ConsoleController", "Сохранить в файл"), false},
    {"consoleLogAction", QT_TRANSLATE_NOOP("ConsoleController", "Писать лог в файл"), false},
    {"consoleSilentLogAction", QT_TRANSLATE_NOOP("ConsoleController", "Писать лог в файл (без вывода)"), false},
    {"consoleClearAction", QT_TRANSLATE_NOOP("ConsoleController", "Очистить лог"), false},
    {"consoleWrapAction", QT_TRANSLATE_NOOP("ConsoleController", "Перенос по словам"), true},
    {"consoleColourAction", QT_TRANSLATE_NOOP("ConsoleController", "Раскрасить сообщения"), true},
    {"consoleSendListAction", QT_TRANSLATE_NOOP("ConsoleController", "Отправить список команд"), false},
};

} // namespace

ConsoleController::ConsoleController(const WindowContext &context)
    : FeatureController(context, QStringLiteral("console"))
{
    ui->cmdLine->installEventFilter(new DeleteHighlightedItemWhenShiftDelPressedEventFilter(this));
    restoreCommandHistory();
    createContextActions();
}

ConsoleController::~ConsoleController()
{
    saveCommandHistory();
}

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
    for (const ActionEntry &entry : kContextActions) {
        auto *action = new QAction(tr(entry.text), window);
        action->setObjectName(QLatin1String(entry.name));
        action->setCheckable(entry.checkable);
        contextActions.append(action);
    }
}

void ConsoleController::wire()
{
    connect(ui->cmdLine->lineEdit(), &QLineEdit::returnPressed, ui->sendCommand, &QAbstractButton::click);
    connect(this, &ConsoleController::sendTerminalCommand, link, &DeviceInterface::sendTerminalCmd);
    connect(window, &MainWindow::pageShown, this, &ConsoleController::scrollToLastLine);
    window->addLeaveGuard(this, [this] { return leaveDebugMode(); });
    reactions->addReaction({DEV_DISCONNECTED}, this, &ConsoleController::onDisconnected);
}

void ConsoleController::reset()
{
    lineCount = 0;
    ui->terminalEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
}

void ConsoleController::switchDebugOutputOff(int timeoutMs)
{
    if (!debugOutputOn)
        return;
    emit sendTerminalCommand(QLatin1String(kDebugOff));
    waitForSignal(link, &DeviceInterface::syslogCmdRecv, timeoutMs);
    debugOutputOn = false;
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
        ui->terminalMenu->setCurrentRow(TERMINAL_PAGE);
        return false;
    }
    switchDebugOutputOff(10000);
    return true;
}

void ConsoleController::scrollToLastLine(int page)
{
    if (page != TERMINAL_PAGE)
        return;
    QTextCursor cursor = ui->terminalEdit->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfLine);
    ui->terminalEdit->setTextCursor(cursor);
}

void ConsoleController::onDisconnected(DevStates)
{
    debugOutputOn = false;
}
