#pragma once

#include "form/pagewidgets/frame.h"
#include "link/devstates.h"
#include "shell/closeguards.h"
#include "shell/guardlist.h"
#include "shell/linkactions.h"
#include "shell/linkclaims.h"
#include "shell/linkstatereactions.h"
#include "shell/pageenums.h"
#include "shell/pagenavigator.h"
#include "shell/widgetindex.h"
#include "shell/windowframe.h"

#include <QDateTime>
#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVector>

#include <functional>
#include <memory>

class ConsoleController;
class DB_Worker;
class DeviceActionsController;
class DeviceInterface;
class FeatureController;
class FirmwareQueries;
class FormReset;
class MainWindowForm;
class QPushButton;
class QShortcut;
class TrackerSceneView;
class UsbDiscoveryController;
struct WindowContext;

// The controllers a window is made with: every feature's, in creation order,
// and the shell's own that the window's steps call.
struct WindowControllers
{
    QList<FeatureController *> all;
    ConsoleController *console = nullptr;
    DeviceActionsController *deviceActions = nullptr;
    UsbDiscoveryController *usbDiscovery = nullptr;
    // Asked for the text of the box that says the tracker restarts.
    FirmwareQueries *firmwareQueries = nullptr;
};
// Makes the controllers, once the form, the translation, the 3D scene and the
// link exist; the program's set is app/'s (app/programwindow.h).
using ControllerFactory = std::function<WindowControllers(const WindowContext &context)>;

// The one top-level window of the configurator: frameless, fixed 960 x 600.
// It owns the form, the tracker link (DeviceInterface), the device catalogue
// (DB_Worker) and the feature controllers, and keeps the frame, the
// navigation between pages and the link state. The frame (WindowFrame), the
// navigation (PageNavigator) and the reset of the displayed values
// (FormReset) are parts of their own; the window forwards to them. Each
// feature's state and its slice of the form belong to its controller
// (shell/README.md, "Feature controllers"); the window's public interface is
// what the controllers use. The window is made with its controllers
// (`ControllerFactory`); it knows no feature itself.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(const ControllerFactory &createControllers, QWidget *parent = nullptr);
    ~MainWindow() override;

    // False when the device catalogue could not be used: the user has been
    // told and the program must end.
    bool isUsable() const { return usable; }
    // Work that needs the window on screen; runs once after the first show.
    void postShowInit();

    // ---- Link state ----
    DevStates state() const { return globalState; }
    // Stores a state without showing it (the transient BLE scan states); the
    // link knows it too.
    void storeState(DevStates state);
    // An exchange other than the poll's runs, or the tracker is restarting.
    bool isDeviceBusy() const;
    bool isDeviceReady() const { return deviceReady; }
    void setDeviceReady(bool ready) { deviceReady = ready; }
    // The window is closing and waits for the write it started to end.
    bool isClosing() const { return closing; }
    // The window closes when the restart that ends the write to come arrives.
    void closeAfterRestart() { closing = true; }

    // ---- Navigation ----
    // Runs before the page changes; false keeps the page shown. Guards are
    // asked in the order they were added; one whose owner is gone is skipped.
    void addLeaveGuard(QObject *owner, std::function<bool()> guard) { navigator->addLeaveGuard(owner, std::move(guard)); }
    void setRowsHidden(int first, int last, bool hidden) { navigator->setRowsHidden(first, last, hidden); }
    int currentPage() const { return navigator->currentPage(); }
    // The CAN base format version of the connected model: from 1 on, the
    // CAN base row shows the external CAN base page.
    void setCanBaseFormat(int version) { navigator->setCanBaseFormat(version); }
    // While locked, no state enables the navigation list.
    void setNavigationLocked(bool locked) { navigator->setLocked(locked); }
    bool isNavigationLocked() const { return navigator->isLocked(); }

    // ---- Closing ----
    // Runs when the user closes the window; false keeps it open. Guards are
    // asked in their order (shell/hookorder.h).
    void addCloseGuard(HookOrder order, QObject *owner, std::function<bool()> guard)
    {
        closeGuards.add(order, owner, std::move(guard));
    }
    // Runs before a step of the user drops the tracker's configuration shown
    // (its link closed by its button, another tracker picked); false keeps
    // things as they are. Asked in the order they were added.
    void addDiscardGuard(QObject *owner, std::function<bool()> guard) { discardGuards.add(owner, std::move(guard)); }
    bool allowDiscard() const { return discardGuards.allow(); }

    // ---- Frame ----
    using Shortcut = WindowShortcut;
    // The window's keyboard shortcuts; their features connect them.
    QShortcut *shortcut(Shortcut which) const { return frame->shortcut(which); }
    void setProgress(int value, int maximum);

    MainWindowForm *form() const { return ui; }
    DeviceInterface *link() const { return deviceInterface; }
    // The 3D model of the tracker on the GNSS monitor page (its parts are
    // null when started with "-no3d").
    TrackerSceneView *trackerScene() const { return scene; }

    // ---- Language ----
    QString currentLanguage() const { return language; }
    // Loads translations/<code>.qm beside the program (a missing file leaves
    // the Russian source texts), then sets the texts of the form, of every
    // controller and of the catalogue in that language.
    void applyLanguage(const QString &code);

    // ---- A controller by its type (tests; controllers get each other as constructor arguments) ----
    template<class Controller>
    Controller *controller() const { return findChild<Controller *>(QString(), Qt::FindDirectChildrenOnly); }
    // The features' link-state hooks and close guards, in their run order (tests).
    const LinkStateReactions &linkStateHooks() const { return stateReactions; }
    const CloseGuards &closeGuardHooks() const { return closeGuards; }

public slots:
    // ---- Shell: construction and teardown ----
    void cleanupApp();

    // ---- Shell: link-state display ----
    void setGlobalState(DevStates state);
    // The state line: a light (0 grey, 1 green, 2 yellow, 3 red) and a text.
    // A text given as a function is made again in the new language after a
    // language change; a plain text stays as it was given.
    void displayDeviceStatus(uchar stat, QString statStr);
    void displayDeviceStatus(uchar stat, std::function<QString()> statText);
    // The line of the link state again, in place of a feature's message.
    void showLinkStateLine();
    // A notice on the state line that stays while the status poll repeats
    // the link's ready line, for a while; another message or another link
    // state replaces it. The tool tip may hold the whole text.
    void showNotice(uchar light, std::function<QString()> text, std::function<QString()> toolTip = {});
    // The title bar's text while no tracker is connected, made again after
    // a language change (the program's name, or the model and serial number
    // of a configuration file shown).
    void showOfflineTitle(std::function<QString()> title);
    // A file the user asked for was written: where it went, as a notice (the
    // path cut to the line, whole in the tool tip).
    void showFileWritten(const QString &path);
    void setCurProgressValue(int value);
    void setMaxProgressValue(int value);

    // ---- Shell: navigation and page switching ----
    void itemSelected(const QModelIndex &index) { navigator->selectRow(index.row()); }
    void changePage(int row) { navigator->changePage(row); }
    void setSelectedSubItem(int item) { navigator->setSelectedSubItem(item); }
    void setFilesPageVisible(bool show);

    // ---- Shell: frame and command buttons ----
    void disableMainButtons() { frame->disableMainButtons(); }
    void hideRefreshButton(bool hide) { frame->setRefreshButtonHidden(hide); }
    void closeAppFromQml();

    // ---- Shell: resetting the displayed values ----
    void clearLabels();

    // ---- Shell: file dialogs and waits ----
    QString getOpenFileDlg(QWidget *parent = nullptr, QString caption = QString(),
                           QString dirPath = QString(), QString fileName = QString(),
                           QString filter = QString());
    // The path chosen (the filter's suffix added when the path lacks it);
    // the name filter the user chose goes to *chosenFilter when asked for.
    QString getSaveFileDlg(QWidget *parent = nullptr, QString caption = QString(),
                           QString dirPath = QString(), QString fileName = QString(),
                           QString filter = QString(), QString *chosenFilter = nullptr);
    // A user action that needs the link (shell/linkactions.h). `go` sends its
    // request: at once when the link is free; after the poll's cycle, an
    // awaited answer or, for a Wait row, the exchange running, in the order
    // the actions came (LinkClaims). It does not run when its row refuses it
    // (the user is told) or its control is off, when the wait passes its
    // bound (the state line says so), the tracker goes or the window closes:
    // `notSent` then runs, to put back what the control showed. Nothing is
    // sent for `owner` once it is gone. Never for the steps of an exchange
    // already running.
    LinkClaims::Outcome claimLink(LinkAction action, QObject *owner, std::function<void()> go,
                                  std::function<void()> notSent = {});
    // What holds the link now: the link's own fact (DeviceInterface::runningExchange()).
    LinkActions::Exchange runningExchange() const;
    // What runs on the link, as the user is told ("идёт запись конфигурации в терминал").
    QString runningExchangeText() const;
    // Actions waiting for the link (tests).
    const LinkClaims &linkClaims() const { return *claims; }

signals:
    // ---- Window events the features follow ----
    // A page has been shown (its number in the page stack).
    void pageShown(int page);
    // The tank calibration group of the navigation list has been opened.
    void calibrationGroupOpened();
    // A user command waits for the running status read: no status request
    // is sent while held.
    void pollingHeld(bool held);
    // The window closes: what is open on the tracker is ended.
    void aboutToClose();
    // A link state has ended a status read: waits for one end here.
    void readyStatus();
    // The history table must be emptied (disconnect, new read).
    void historyClearNeeded();
    void closeDebugLog();
    void deleteDebugLog();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Construction steps (shell/mainwindow.cpp)
    void installTranslation();
    void centreGridCheckBoxes();
    void fillTimeZones();
    void createLink();
    void createLinkClaims(); // shell/mainwindow_state.cpp
    void installCopyFilters();
    void wireWindow();

    // State display (shell/mainwindow_state.cpp): the window's own part of a
    // state, between the features' gates and their reactions; false means it
    // finished the state itself (nothing runs after it).
    bool runStateReaction(DevStates state);
    bool onDisconnected();
    bool onConnected();
    bool onReady();
    bool onReadConfig();
    bool onWriteConfig();
    bool onLinkError();
    bool onWriteError();
    bool onReload();
    bool onFileRead();
    bool onFileWrite();
    bool onAppUpdate();
    bool onRemoteConnected();
    bool onHistoryRead();
    bool onBtProgress();
    bool onBtConnected();
    bool onBtDisconnected();
    bool onBtConnectError();
    bool onBtNotFound();
    void showRebootBox(const QString &text);
    // The controls of the actions disabled while another exchange runs: off
    // during one, on again after it (those this turned off).
    void lockExchangeControls(const QSet<QWidget *> &enabledByState);
    void closeBluetoothLink();
    QString currentPageName() const;

    template<class T> T *widget(const QString &name) const { return WidgetIndex::of(this).find<T>(name); }

    MainWindowForm *ui = nullptr;
    // The frame's widgets of the form, for the window's units other than the
    // one that builds the form.
    FrameWidgets frameWidgets;
    DB_Worker *dbWorker = nullptr;
    DeviceInterface *deviceInterface = nullptr;
    LinkStateReactions stateReactions;
    TrackerSceneView *scene = nullptr;
    WindowFrame *frame = nullptr;
    PageNavigator *navigator = nullptr;
    std::unique_ptr<FormReset> formReset;

    // The controllers, in creation order; the typed ones are the shell's own
    // that the window's steps call (WindowControllers).
    QList<FeatureController *> controllers;
    ConsoleController *console = nullptr;
    DeviceActionsController *deviceActions = nullptr;
    UsbDiscoveryController *usbDiscovery = nullptr;
    FirmwareQueries *firmwareQueries = nullptr;

    LinkClaims *claims = nullptr;
    CloseGuards closeGuards;
    GuardList discardGuards;
    QList<QWidget *> exchangeControls;       // those of the actions disabled during an exchange
    QList<QPointer<QWidget>> exchangeLocked; // those of them turned off by the exchange running

    // Link and exchange state
    DevStates globalState = DEV_DISCONNECTED;
    bool deviceReady = false;
    bool closing = false;

    QString language;
    QTranslator translator;
    QTranslator qtTranslator; // Qt's own texts

    // The state line as shown, and the link state's own line.
    struct StateLine
    {
        uchar light = 0;
        std::function<QString()> text;
        std::function<QString()> toolTip;
    };
    StateLine shownLine;
    StateLine linkLine;
    std::function<QString()> offlineTitle;
    void showStateLine(const StateLine &line);
    // A notice that the link's repeated line does not replace until then.
    QDateTime noticeUntil;
    QString noticeOverLine; // the link's line when the notice came
    bool noticeHolds(DevStates state);
    void installDisabledHints();
    void explainHistoryCount();

    // The steps of the way out once the link allows them (the tracker is told
    // only when `trackerFree`), then the window closes.
    void endSession(bool trackerFree);
    void finishSession();
    void closeAfterWrite();
    bool usable = true;
    bool closeInProgress = false;
    bool quitting = false;       // the way out is done: the next close event is taken
    bool closingInEvent = false; // the way out runs inside the close event itself
};
