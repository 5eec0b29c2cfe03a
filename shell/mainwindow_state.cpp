#include "shell/mainwindow.h"

#include "catalogue/db_worker.h"
#include "commands/commandid.h"
#include "core/clock.h"
#include "core/prompt.h"
#include "commands/deviceinterface.h"
#include "shell/deviceactionscontroller.h"
#include "shell/usbdiscoverycontroller.h"
#include "shell/linkstatedisplay.h"
#include "shell/drawnpicture.h"
#include "shell/filenotice.h"
#include "shell/firmwarequeries.h"

#include <QApplication>
#include <algorithm>
#include <QDebug>
#include <QHash>
#include <QListWidget>
#include <QSet>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

using namespace LinkStateDisplay;

namespace {

// A new device search after a Bluetooth link went away.
constexpr int SearchAfterBluetoothMs = 300;
// How long the box that says the tracker restarts stays by itself.
constexpr int RebootBoxMs = 7000;
// How long an action that waits for another exchange waits at most.
constexpr int ExchangeWaitMs = 60000;

// How long a notice stays on the state line while the link's line repeats.
constexpr int NoticeHoldMs = 10000;

void showBox(QWidget *parent, BoxKind kind, const QString &title, const QString &text)
{
    switch (kind) {
    case BoxKind::Information: Prompt::information(parent, title, text); break;
    case BoxKind::Warning: Prompt::warning(parent, title, text); break;
    case BoxKind::Critical: Prompt::critical(parent, title, text); break;
    case BoxKind::None: break;
    }
}

} // namespace

// The window's own part of a state, between the features' gates and their
// reactions: the link state, the frame's buttons, the timers. A part answers
// false when it has finished the state itself (nothing runs after it).
using StateReaction = bool (MainWindow::*)();

void MainWindow::setGlobalState(DevStates state)
{
    globalState = state;
    // The link knows every state shown, also one a feature shows itself.
    deviceInterface->linkCore().noteState(state);
    // What waits for the link goes once it is free (looked at after this
    // state's handling), and nowhere when the tracker has gone.
    if (runningExchange() == LinkActions::Exchange::NoTracker)
        claims->dropAll(QStringLiteral("the tracker is not connected"));
    else
        claims->linkMayBeFree();
    const Row *row = rowFor(state);
    if (!row)
        return;
    if (row->banner)
        qDebug().noquote() << bannerText(*row);

    if (stateReactions.runGates(state) || !runStateReaction(state))
        return;
    stateReactions.runReactions(state);

    if (row->lineText) {
        const bool remote = deviceInterface->isRemoteMode();
        const bool bluetooth = deviceInterface->isBtMode();
        linkLine = {uchar(row->light), [row, remote, bluetooth] { return lineTextFor(*row, remote, bluetooth); }, {}};
        if (!noticeHolds(state))
            showStateLine(linkLine);
    }
    const QHash<int, QWidget *> controls = {
        {ReadConfig, frameWidgets.readConfigButton}, {Restart, frameWidgets.restartButton},
        {ExtraSend, frameWidgets.extraSendButton},   {SaveFile, frameWidgets.saveFileButton},
        {Refresh, frameWidgets.refreshButton},       {NavigationList, frameWidgets.terminalMenu},
        {EraseMem, frameWidgets.eraseMemButton},     {UpdateFw, frameWidgets.updateFwButton},
        {WriteConfig, frameWidgets.writeConfigButton}, {RemoteConfig, frameWidgets.remCfgButton},
        {Bluetooth, frameWidgets.btCfgButton},
    };
    QSet<QWidget *> enabledByRow;
    for (auto it = controls.constBegin(); it != controls.constEnd(); ++it) {
        if (row->enable & it.key()) {
            it.value()->setEnabled(true);
            enabledByRow.insert(it.value());
        } else if (row->disable & it.key()) {
            it.value()->setEnabled(false);
        }
    }
    lockExchangeControls(enabledByRow);
    if (row->box != BoxKind::None)
        showBox(this, row->box, tr(row->boxTitle), tr(row->boxText));

    if (row->then == Then::Ready)
        deviceInterface->exchangeEnded();
    else if (row->then == Then::Disconnected)
        setGlobalState(DEV_DISCONNECTED);
}

void MainWindow::displayDeviceStatus(uchar stat, QString statStr)
{
    noticeUntil = QDateTime();
    showStateLine({stat, [statStr] { return statStr; }, {}});
}

void MainWindow::displayDeviceStatus(uchar stat, std::function<QString()> statText)
{
    noticeUntil = QDateTime();
    showStateLine({stat, std::move(statText), {}});
}

void MainWindow::showLinkStateLine()
{
    noticeUntil = QDateTime();
    showStateLine(linkLine);
}

void MainWindow::showNotice(uchar light, std::function<QString()> text, std::function<QString()> toolTip)
{
    showStateLine({light, std::move(text), std::move(toolTip)});
    noticeUntil = Clock::now().addMSecs(NoticeHoldMs);
    noticeOverLine = linkLine.text ? linkLine.text() : QString();
}

void MainWindow::showOfflineTitle(std::function<QString()> title)
{
    offlineTitle = std::move(title);
    frameWidgets.mainTitleWindow->setText(offlineTitle());
}

void MainWindow::showFileWritten(const QString &path)
{
    qInfo().noquote() << "File written: " + path;
    QLabel *label = frameWidgets.globalStatusText;
    showNotice(uchar(Light::Green), [path, label] { return FileNotice::written(path, label->fontMetrics(), label->width()); },
               [path] { return FileNotice::written(path); });
}

// The status poll shows the ready state again every cycle: a notice stays
// over the ready line, and over the line it came on, until its time is up;
// any other state of the link replaces it.
bool MainWindow::noticeHolds(DevStates state)
{
    if (noticeUntil.isNull())
        return false;
    if (Clock::now() < noticeUntil
        && (state == DEV_READY || (linkLine.text ? linkLine.text() : QString()) == noticeOverLine))
        return true;
    noticeUntil = QDateTime();
    return false;
}

void MainWindow::showStateLine(const StateLine &line)
{
    shownLine = line;
    // A text longer than the line ends in "…" and shows whole in the tool tip.
    QLabel *label = frameWidgets.globalStatusText;
    const QString text = line.text ? line.text() : QString();
    const int room = label->contentsRect().width();
    const QString shown = label->fontMetrics().horizontalAdvance(text) > room
                              ? label->fontMetrics().elidedText(text, Qt::ElideRight, room)
                              : text;
    label->setText(shown);
    label->setToolTip(line.toolTip ? line.toolTip() : shown != text ? text : QString());
    const QString icon = lightIcon(static_cast<Light>(line.light <= 3 ? int(line.light) : -1));
    if (icon.isEmpty())
        return;
    // Every poll cycle shows two states: the lamps are drawn from their SVG
    // files once, not twice a cycle.
    const QPixmap lamp = drawnPicture(icon, 24, 8);
    if (frameWidgets.globalStatusPict->pixmap(Qt::ReturnByValue).cacheKey() != lamp.cacheKey())
        frameWidgets.globalStatusPict->setPixmap(lamp);
}

void MainWindow::setCurProgressValue(int value)
{
    frameWidgets.progressBar->setValue(value);
}

void MainWindow::setMaxProgressValue(int value)
{
    frameWidgets.progressBar->setMaximum(value);
}

void MainWindow::setProgress(int value, int maximum)
{
    frameWidgets.progressBar->setMaximum(maximum);
    frameWidgets.progressBar->setValue(value);
}

void MainWindow::closeBluetoothLink()
{
    if (deviceInterface->isBtMode())
        deviceInterface->deviceSearch().closeBtConnection();
}

QString MainWindow::currentPageName() const
{
    QWidget *page = frameWidgets.stackedWidget->currentWidget();
    return page ? page->objectName() : QString();
}

bool MainWindow::runStateReaction(DevStates state)
{
    static const QHash<int, StateReaction> reactions = {
        {DEV_DISCONNECTED, &MainWindow::onDisconnected},
        {DEV_CONNECTED, &MainWindow::onConnected},
        {DEV_READY, &MainWindow::onReady},
        {DEV_READ_CONFIG, &MainWindow::onReadConfig},
        {DEV_WRITE_CONFIG, &MainWindow::onWriteConfig},
        {DEV_READ_ERROR, &MainWindow::onLinkError},
        {DEV_WRITE_ERROR, &MainWindow::onWriteError},
        {DEV_NOT_RESPOND, &MainWindow::onLinkError},
        {DEV_AUTH_ERROR, &MainWindow::onLinkError},
        {DEV_RELOAD, &MainWindow::onReload},
        {DEV_FILE_READ, &MainWindow::onFileRead},
        {DEV_FILE_WRITE, &MainWindow::onFileWrite},
        {DEV_APP_UPDATE, &MainWindow::onAppUpdate},
        {DEV_REMOTE_CONNECTED, &MainWindow::onRemoteConnected},
        {DEV_HISTORY_READ, &MainWindow::onHistoryRead},
        {DEV_BT_SEARCH, &MainWindow::onBtProgress},
        {DEV_BT_SEARCH_END, &MainWindow::onBtProgress},
        {DEV_BT_CONNECTED, &MainWindow::onBtConnected},
        {DEV_BT_DISCONNECTED, &MainWindow::onBtDisconnected},
        {DEV_BT_CONNECT_ERROR, &MainWindow::onBtConnectError},
        {DEV_BT_NOT_FOUND, &MainWindow::onBtNotFound},
    };
    const StateReaction reaction = reactions.value(state, nullptr);
    return reaction ? (this->*reaction)() : true;
}

bool MainWindow::onDisconnected()
{
    deviceInterface->devIsDisconnected();
    deviceInterface->setDeviceConnected(false);
    showOfflineTitle([this] { return tr("Конфигуратор"); });
    if (currentPageName() != QLatin1String("historyPage")) {
        setRowsHidden(HISTORY_PAGE, HISTORY_PAGE, true);
        emit historyClearNeeded();
        changePage(STATUS_PAGE);
    }
    dbWorker->closeDb();
    frame->showRefreshButton();
    WindowFrame::setLinkButtonConnected(frameWidgets.remCfgButton, false,
                                        QStringLiteral(":/pict/svg/remoteconfig.svg"));
    deviceReady = false;
    setProgress(0, 1);
    deviceInterface->setDevPassword(DeviceInterface::factoryPassword());
    // A write started by closing the window has ended without the restart.
    closing = false;
    clearLabels();
    return true;
}

bool MainWindow::onConnected()
{
    deviceInterface->setDeviceConnected(true);
    return true;
}

bool MainWindow::onReady()
{
    emit readyStatus();
    deviceActions->stopWaitingForRestart();
    deviceInterface->setDeviceConnected(true);
    frameWidgets.terminalMenu->setEnabled(!navigator->isLocked());
    deviceReady = true;
    frame->restoreRefreshButton();
    return true;
}

bool MainWindow::onReadConfig()
{
    if (currentPageName() != QLatin1String("terminalPage"))
        changePage(STATUS_PAGE);
    clearLabels();
    emit historyClearNeeded();
    deviceReady = false;
    return true;
}

bool MainWindow::onWriteConfig()
{
    return true;
}

bool MainWindow::onLinkError()
{
    frame->showRefreshButton();
    if (globalState == DEV_NOT_RESPOND)
        closing = false;
    closeBluetoothLink();
    return true;
}

bool MainWindow::onWriteError()
{
    setProgress(0, 1);
    deviceReady = false;
    closing = false;
    frame->showRefreshButton();
    return true;
}

bool MainWindow::onReload()
{
    // The write the user wanted before closing has ended: the program goes
    // after the restart box (the disconnect below forgets it).
    const bool closeNow = closing;
    // Asked first: the disconnect below forgets why the tracker restarts.
    const QString notice = firmwareQueries ? firmwareQueries->restartNotice() : QString();
    setGlobalState(DEV_DISCONNECTED);
    frameWidgets.refreshButton->setEnabled(false);
    frameWidgets.updateFwButton->setEnabled(false);
    deviceActions->waitForRestart();
    qDebug().noquote() << "Device busy state: " << isDeviceBusy();
    const QString text = notice.isEmpty() ? tr("Терминал перезагружается...") : notice;
    // Shown from the event loop, not inside the handling of the answer that
    // reported the restart: the port's own announcement of data stays
    // blocked while that handling runs, and the tracker is found and read
    // again while the box is still open.
    QTimer::singleShot(0, this, [this, text, closeNow] {
        showRebootBox(text);
        if (closeNow)
            closeAfterWrite();
    });
    if (deviceInterface->isBtMode())
        closeBluetoothLink();
    else if (deviceInterface->isRemoteMode())
        deviceInterface->linkCore().closeRemoteSocket();
    return false;
}

void MainWindow::showRebootBox(const QString &text)
{
    // The box goes by itself after 7 s if the user leaves it open; a box
    // opened over it meanwhile stays for its own answer.
    Prompt::Request box;
    box.kind = Prompt::Kind::Information;
    box.title = tr("Перезагрузка");
    box.text = text;
    box.buttons = Prompt::Ok;
    box.defaultButton = Prompt::Ok;
    box.closeAfterMs = RebootBoxMs;
    Prompt::ask(this, box);
}

bool MainWindow::onFileRead()
{
    return true;
}

bool MainWindow::onFileWrite()
{
    displayDeviceStatus(uchar(Light::Yellow), [this] { return tr("Запись файла"); });
    return true;
}

bool MainWindow::onAppUpdate()
{
    changePage(STATUS_PAGE);
    return true;
}

bool MainWindow::onRemoteConnected()
{
    WindowFrame::setLinkButtonConnected(frameWidgets.remCfgButton, true,
                                        QStringLiteral(":/pict/svg/remoteconfig_connected.svg"));
    return true;
}

bool MainWindow::onHistoryRead()
{
    deviceReady = false;
    return true;
}

bool MainWindow::onBtProgress()
{
    if (globalState == DEV_BT_SEARCH)
        setProgress(0, 0);
    else
        setProgress(0, 1);
    return true;
}

bool MainWindow::onBtConnected()
{
    setProgress(0, 1);
    WindowFrame::setLinkButtonConnected(frameWidgets.btCfgButton, true,
                                        QStringLiteral(":/pict/svg/bluetooth_connected.svg"));
    frameWidgets.btCfgButton->setEnabled(true);
    return true;
}

bool MainWindow::onBtDisconnected()
{
    frameWidgets.btCfgButton->setProperty("isConnected", false);
    frameWidgets.btCfgButton->setEnabled(true);
    setGlobalState(DEV_DISCONNECTED);
    frameWidgets.btCfgButton->setIcon(QIcon(QStringLiteral(":/pict/svg/bluetooth.svg")));
    frameWidgets.remCfgButton->setEnabled(true);
    usbDiscovery->searchAfter(SearchAfterBluetoothMs);
    return false;
}

bool MainWindow::onBtConnectError()
{
    setProgress(0, 1);
    Prompt::critical(this, tr("Конфигурирование по Bluetooth"), tr("Ошибка подключения к терминалу!"));
    setGlobalState(DEV_DISCONNECTED);
    frameWidgets.btCfgButton->setEnabled(true);
    frameWidgets.btCfgButton->setIcon(QIcon(QStringLiteral(":/pict/svg/bluetooth.svg")));
    return false;
}

bool MainWindow::onBtNotFound()
{
    frameWidgets.btCfgButton->setIcon(QIcon(QStringLiteral(":/pict/svg/bluetooth.svg")));
    return true;
}

// ---- Actions against the running exchange ----

void MainWindow::storeState(DevStates state)
{
    globalState = state;
    deviceInterface->linkCore().noteState(state);
}

bool MainWindow::isDeviceBusy() const
{
    return runningExchange() == LinkActions::Exchange::Other || deviceActions->isWaitingForRestart();
}

LinkActions::Exchange MainWindow::runningExchange() const
{
    return deviceInterface->runningExchange();
}

QString MainWindow::runningExchangeText() const
{
    static const struct
    {
        DevStates state;
        const char *text;
    } running[] = {
        {DEV_WRITE_CONFIG, QT_TR_NOOP("идёт запись конфигурации в терминал")},
        {DEV_READ_CONFIG, QT_TR_NOOP("идёт чтение конфигурации терминала")},
        {DEV_HISTORY_READ, QT_TR_NOOP("идёт чтение истории")},
        {DEV_FILE_READ, QT_TR_NOOP("идёт чтение файла из терминала")},
        {DEV_FILE_WRITE, QT_TR_NOOP("идёт запись файла в терминал")},
        {DEV_RELOAD, QT_TR_NOOP("терминал перезагружается")},
        {DEV_CAN_LOG_STARTED, QT_TR_NOOP("идёт запись лога CAN шины")},
        {DEV_APP_UPDATE, QT_TR_NOOP("идёт обновление конфигуратора")},
    };
    const DevStates now = deviceInterface->linkCore().state();
    for (const auto &entry : running) {
        if (entry.state == now)
            return tr(entry.text);
    }
    return tr("идёт обмен с терминалом");
}

void MainWindow::lockExchangeControls(const QSet<QWidget *> &enabledByState)
{
    using LinkActions::Exchange;
    const Exchange now = runningExchange();
    if (now == Exchange::Other) {
        for (QWidget *control : qAsConst(exchangeControls)) {
            // What the state itself turns on stays on (its action is refused
            // if used): the state's row has the last word.
            if (!control->isEnabled() || enabledByState.contains(control))
                continue;
            control->setEnabled(false);
            exchangeLocked.append(control);
        }
        return;
    }
    // Without a tracker the states keep them off; with one idle they come back.
    const QList<QPointer<QWidget>> locked = std::exchange(exchangeLocked, {});
    if (now == Exchange::NoTracker)
        return;
    for (const QPointer<QWidget> &control : locked) {
        if (control)
            control->setEnabled(true);
    }
}

void MainWindow::createLinkClaims()
{
    using Step = LinkActions::Step;
    const auto boundMs = [this](Step step) {
        const LinkCore &core = deviceInterface->linkCore();
        switch (step) {
        case Step::WaitCycle:
            // The poll ends its cycle at its next answer once actions wait.
            return deviceInterface->isRemoteMode() ? 25000 : std::max(5000, core.readTimeout() + 1000);
        case Step::WaitAnswer:
            // The link's own time-out with its resends normally ends it first.
            return core.writeTimeout() * (core.requestCount() + 1) + 1000;
        default:
            return ExchangeWaitMs;
        }
    };
    claims = new LinkClaims([this] { return runningExchange(); }, boundMs, this);
    connect(claims, &LinkClaims::waitingChanged, this, &MainWindow::pollingHeld);
    connect(claims, &LinkClaims::refused, this, [this] {
        Prompt::warning(this, tr("Терминал занят"),
                        tr("Идёт обмен с терминалом. Повторите действие, когда он закончится."));
    });
    connect(claims, &LinkClaims::gaveUp, this, [this] {
        displayDeviceStatus(2, [this] { return tr("Терминал занят: команда не отправлена"); });
    });
    // What the user asked does not go after all: the box says what runs.
    connect(claims, &LinkClaims::overtaken, this, [this](LinkAction action) {
        if (LinkActions::row(action).controls.isEmpty())
            return; // a table's scroll: the next scroll fetches
        Prompt::information(this, tr("Терминал занят"), tr("Команда не выполнена: %1.").arg(runningExchangeText()));
    });
}

LinkClaims::Outcome MainWindow::claimLink(LinkAction action, QObject *owner, std::function<void()> go,
                                          std::function<void()> notSent)
{
    return claims->claim(action, owner, std::move(go), std::move(notSent));
}
