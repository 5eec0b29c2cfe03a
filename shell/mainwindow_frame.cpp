#include "shell/mainwindow.h"

#include "form/mainwindowform.h"

#include <QAction>
#include <QListWidget>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

namespace {

// Height of the title strip in which the window is dragged.
constexpr int TitleStripHeight = 64;

struct ShortcutEntry
{
    const char *keys;
    const char *slot;
};

const ShortcutEntry kShortcuts[] = {
    {"Ctrl+W", "acceptShortcutPressed()"},
    {"Ctrl+R", "resetShortcutPressed()"},
    {"Ctrl+S", "saveShortcutPressed()"},
    {"Ctrl+O", "openShortcutPressed()"},
    {"Ctrl+Alt+T", "showFsItem()"},
    {"Ctrl+Alt+R", "hideCalibratonTankItem()"},
    {"Ctrl+Alt+S", "hideServiceItem()"},
    {"Ctrl+Alt+E", "exportHistoryToCsvForFactory()"},
};

struct ActionEntry
{
    const char *text;
    const char *slot;
    bool checkable = false;
};

const ActionEntry kConsoleActions[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Сохранить в файл"), "saveConsoleLog()"},
    {QT_TRANSLATE_NOOP("MainWindow", "Писать лог в файл"), "saveConsoleBinLog()"},
    {QT_TRANSLATE_NOOP("MainWindow", "Писать лог в файл (без вывода)"), "saveConsoleBinLog()"},
    {QT_TRANSLATE_NOOP("MainWindow", "Очистить лог"), "clearConsoleSlot()"},
    {QT_TRANSLATE_NOOP("MainWindow", "Перенос по словам"), "wordWrapConsole(bool)", true},
    {QT_TRANSLATE_NOOP("MainWindow", "Раскрасить сообщения"), "colorMsgConsole(bool)", true},
    {QT_TRANSLATE_NOOP("MainWindow", "Отправить список команд"), "sendCmdListSlot()"},
};

const ActionEntry kFsActions[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Удалить"), "slotDelFile()"},
    {QT_TRANSLATE_NOOP("MainWindow", "Переименовать"), "slotRenameFile()"},
    {QT_TRANSLATE_NOOP("MainWindow", "Создать каталог"), "slotMakeDir()"},
    {QT_TRANSLATE_NOOP("MainWindow", "Обновить"), "refreshFs()"},
    {QT_TRANSLATE_NOOP("MainWindow", "Создать файл"), "slotMakeFile()"},
    {QT_TRANSLATE_NOOP("MainWindow", "Вырезать"), "slotCutFile()"},
    {QT_TRANSLATE_NOOP("MainWindow", "Вставить"), "slotPasteFile()"},
    {QT_TRANSLATE_NOOP("MainWindow", "Просмотр"), "slotViewFile()"},
};

} // namespace

bool MainWindow::connectToFeature(QObject *sender, const char *signal, const char *slot)
{
    const int signalIndex = sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal));
    int slotIndex = metaObject()->indexOfMethod(QMetaObject::normalizedSignature(slot));
    if (signalIndex < 0 || slotIndex < 0)
        return false;
    return bool(connect(sender, sender->metaObject()->method(signalIndex), this, metaObject()->method(slotIndex)));
}

QAction *MainWindow::makeAction(const QString &text, const char *slot, bool checkable)
{
    auto *action = new QAction(text, this);
    action->setCheckable(checkable);
    connectToFeature(action, checkable ? "triggered(bool)" : "triggered()", slot);
    return action;
}

void MainWindow::createToolButtons()
{
    wire(Wiring::Stage::ToolButtons);

    for (const ShortcutEntry &entry : kShortcuts) {
        auto *shortcut = new QShortcut(QKeySequence(QLatin1String(entry.keys)), this);
        shortcut->setContext(Qt::WindowShortcut);
        connectToFeature(shortcut, "activated()", entry.slot);
        shortcuts.append(shortcut);
    }

    for (const ActionEntry &entry : kConsoleActions)
        consoleActions.append(makeAction(tr(entry.text), entry.slot, entry.checkable));
    for (const ActionEntry &entry : kFsActions)
        fsContextActions.append(makeAction(tr(entry.text), entry.slot, entry.checkable));
    // Delete works in the tracker file table without opening the menu.
    fsContextActions.first()->setShortcut(QKeySequence::Delete);
    if (QWidget *files = widget<QWidget>(QStringLiteral("deviceFs"))) {
        fsContextActions.first()->setShortcutContext(Qt::WidgetShortcut);
        files->addAction(fsContextActions.first());
    }

    bleScanContextActions.append(makeAction(tr("Копировать MAC"), "copyMacAddr()"));
    for (int sensor = 0; sensor < 8; ++sensor) {
        // The menu routes these by object name.
        auto *action = new QAction(tr("Задать MAC для BLE датчика ") + QString::number(sensor), this);
        action->setObjectName(QStringLiteral("askFlsBle%1").arg(sensor));
        bleScanContextActions.append(action);
    }
    canFilterContextAction = makeAction(tr("Добавить в CAN фильтр"), "showInputCanFilterNum()");

    // Nothing is connected yet.
    for (QWidget *button : {ui->saveFileButton, ui->readConfigButton, ui->writeConfigButton, ui->restartButton,
                            ui->eraseMemButton, ui->updateFwButton, ui->extraSendButton})
        static_cast<QPushButton *>(button)->setEnabled(false);
}

void MainWindow::disableMainButtons()
{
    for (QWidget *control : {static_cast<QWidget *>(ui->readConfigButton), static_cast<QWidget *>(ui->restartButton),
                             static_cast<QWidget *>(ui->extraSendButton), static_cast<QWidget *>(ui->saveFileButton),
                             static_cast<QWidget *>(ui->refreshButton), static_cast<QWidget *>(ui->terminalMenu),
                             static_cast<QWidget *>(ui->eraseMemButton), static_cast<QWidget *>(ui->updateFwButton)})
        control->setEnabled(false);
}

void MainWindow::hideRefreshButton(bool hide)
{
    refreshButtonHidden = hide;
    ui->refreshButton->setHidden(hide);
}

void MainWindow::on_minimizeButton_clicked()
{
    showMinimized();
}

void MainWindow::snapshotChooserRejected()
{
    snapshotListRequested = false;
    emit fsLogout();
    setProgress(0, 1);
    setWidgetEnabled("sendSnapToServerPushButton", true);
    setWidgetEnabled("getSnapShotPushButton", true);
}

void MainWindow::dddChooserRejected()
{
    dddListRequested = false;
    emit fsLogout();
    setProgress(0, 1);
    setWidgetEnabled("sendDddToServerPushButton", true);
    setWidgetEnabled("saveDddToPcPushButton", true);
}

void MainWindow::chooserDestroyed()
{
    selectFileForm = nullptr;
}

// The frameless window is dragged by its title strip. A press elsewhere
// stops dragging until the left button has been released once.
void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && event->pos().y() < TitleStripHeight) {
        dragPosX = event->pos().x();
        dragPosY = event->pos().y();
    } else {
        dragEnabled = false;
    }
    QMainWindow::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (dragEnabled && event->pos().y() < TitleStripHeight && (event->buttons() & Qt::LeftButton))
        move(x() + event->pos().x() - dragPosX, y() + event->pos().y() - dragPosY);
    QMainWindow::mouseMoveEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragEnabled = true;
    QMainWindow::mouseReleaseEvent(event);
}
