#pragma once

#include "catalogue/catalogue_records.h"
#include "commands/records.h"
#include "link/devstates.h"
#include "shell/linkstatereactions.h"
#include "shell/pageenums.h"

#include <QList>
#include <QMainWindow>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>

namespace Qt3DCore {
class QTransform;
}
namespace Qt3DRender {
class QSceneLoader;
}
class ConsoleController;
class DB_Worker;
class DeviceActionsController;
class DeviceInterface;
class FeatureController;
class HotplugMonitor;
class MainWindowForm;
class QPushButton;
class QShortcut;
class QTimer;
class SelectDeviceForm;
class SleepWatcher;

// The one top-level window of the configurator: frameless, fixed 960 x 600.
// It owns the form, the tracker link (DeviceInterface), the device catalogue
// (DB_Worker) and the feature controllers, and keeps the frame, the
// navigation between pages and the link state. Each feature's state and its
// slice of the form belong to its controller (shell/README.md, "Feature
// controllers"); the window's public interface is what the controllers use.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    friend class WindowTestAccess;

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // False when the device catalogue could not be used: the user has been
    // told and the program must end.
    bool isUsable() const { return usable; }
    // Work that needs the window on screen; runs once after the first show.
    void postShowInit();

    // ---- Link state ----
    DevStates state() const { return globalState; }
    // Stores a state without showing it (the transient BLE scan states).
    void storeState(DevStates state) { globalState = state; }
    bool isDeviceBusy() const { return deviceBusy; }
    bool isDeviceReady() const { return deviceReady; }
    void setDeviceReady(bool ready) { deviceReady = ready; }
    // The window is closing and waits for the write it started to end.
    bool isClosing() const { return closing; }
    // The window closes when the restart that ends the write to come arrives.
    void closeAfterRestart() { closing = true; }
    const LinkStateReactions &linkStateReactions() const { return stateReactions; }

    // ---- Navigation ----
    // Runs before the page changes; false keeps the page shown. Guards are
    // asked in the order they were added; one whose owner is gone is skipped.
    void addLeaveGuard(QObject *owner, std::function<bool()> guard);
    void setRowsHidden(int first, int last, bool hidden);
    int currentPage() const;
    // While locked, no state enables the navigation list.
    void setNavigationLocked(bool locked) { navigationLocked = locked; }
    bool isNavigationLocked() const { return navigationLocked; }

    // ---- Closing ----
    // Runs when the user closes the window; false keeps it open. Guards are
    // asked in the order they were added.
    void addCloseGuard(QObject *owner, std::function<bool()> guard);

    // ---- Frame ----
    enum class Shortcut { Accept, Reset, Save, Open, FilesRow, TestFill, ServiceRow, FactoryExport };
    // The window's keyboard shortcuts; their features connect them.
    QShortcut *shortcut(Shortcut which) const;
    void setProgress(int value, int maximum);

    MainWindowForm *form() const { return ui; }
    DeviceInterface *link() const { return deviceInterface; }

    // ---- Controllers (tests and the controllers that work together) ----
    template<class Controller>
    Controller *controller() const { return findChild<Controller *>(QString(), Qt::FindDirectChildrenOnly); }

    // ---- The connected model, set by the model identification (setCurrentFwVer) ----
    bool fwSupported = false;
    QString canBaseVersion;
    int fmtVer = 0;
    QString lastFwVer;
    QString fwVer;
    QString devType;
    bool keySupport = false;
    bool hostingSupport = false;
    bool multiCommands = false;
    int netListMaxCount = 64;
    quint32 statusBitMask = 0;
    int inputsCount = 0;
    int outputsCount = 0;
    bool allFls = false;
    bool wifiSupport = false;
    int statusCmdCount = 0;
    QList<int> statusCmdList;
    Qt3DRender::QSceneLoader *terminalSceneLoader = nullptr;
    Qt3DCore::QTransform *terminalTransform = nullptr;


public slots:
    // ---- Shell: construction and teardown ----
    void cleanupApp();

    // ---- Shell: link-state display ----
    void setGlobalState(DevStates state);
    void displayDeviceStatus(uchar stat, QString statStr);
    void setCurProgressValue(int value);
    void setMaxProgressValue(int value);

    // ---- Shell: navigation and page switching ----
    void itemSelected(const QModelIndex &index);
    void changePage(int row);
    void setSelectedSubItem(int item);
    void setFilesPageVisible(bool show);

    // ---- Shell: frame and command buttons ----
    void disableMainButtons();
    void hideRefreshButton(bool hide);
    void on_closeMainWindow_clicked();
    void on_minimizeButton_clicked();
    void closeAppFromQml();

    // ---- Shell: resetting the displayed values ----
    void clearLabels();

    // ---- Shell: file dialogs and waits ----
    QString getOpenFileDlg(QWidget *parent = nullptr, QString caption = QString(),
                           QString dirPath = QString(), QString fileName = QString(),
                           QString filter = QString());
    QString getSaveFileDlg(QWidget *parent = nullptr, QString caption = QString(),
                           QString dirPath = QString(), QString fileName = QString(),
                           QString filter = QString());
    void waitEndReadStatus();
    bool waitDevNoWaitAnswerState();

    // ---- Catalogue: model identification (catalogue/mainwindow_catalogue.cpp) ----
    // Sets the window up for the identified model and firmware: title and
    // labels, option words, firmware group, pages and model-dependent
    // widgets, 3D model, firmware-update offer.
    void setCurrentFwVer(DEVICE_PARAMS params);

    // ---- USB discovery and device selection (link/) ----
    // Subscribes to serial-port hot-plug and to suspend/resume notices.
    void registerUsbNotification();
    void usbDeviceArrived(const QString &deviceName, int vendorId, int productId);
    void usbDeviceRemoved(const QString &deviceName, int vendorId, int productId);
    // The device list changed: a delayed search when the link is idle.
    void usbDevicesChanged();
    void systemSuspending();
    void systemResumed();
    void showDeviceList(QStringList lines);
    void appendDeviceToList(QString line);
    void cancelSelectDevice();
    void selectDevFormClosed();
    // Bridge for the QML pages: picks entry index of the last offer.
    void selectDevice(int index);
    // ---- end of USB discovery ----

signals:
    // ---- Requests to the link ----
    void enumerateDevices();
    void devIsDisconnected();
    void stopSearchBtDevs();
    void checkBtradio();

    // ---- Window events the features follow ----
    // A page has been shown (its number in the page stack).
    void pageShown(int page);
    // The tank calibration group of the navigation list has been opened.
    void calibrationGroupOpened();
    // A user command waits for the running status read: no status request
    // is sent while held.
    void pollingHeld(bool held);
    // The text of the box that says the tracker restarts; empty: the usual one.
    QString restartNotice();
    // The window closes: what is open on the tracker is ended.
    void aboutToClose();
    // A link state has ended a status read: waits for one end here.
    void readyStatus();
    // The history table must be emptied (disconnect, new read).
    void historyClearNeeded();
    // The Bluetooth link must be closed (a link error, a restart over Bluetooth).
    void bluetoothCloseNeeded();
    void closeDebugLog();
    void deleteDebugLog();

protected:
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Construction steps (shell/mainwindow.cpp)
    void installTranslation();
    void createControllers(); // shell/windowcontrollers.cpp
    void centreGridCheckBoxes();
    void styleNavigationScrollBar();
    void fillTimeZones();
    void createLink();
    void installCopyFilters();
    void installHoverWatcher();
    void wireWindow();

    // Frame (shell/mainwindow_frame.cpp)
    void createToolButtons();

    // Navigation (shell/mainwindow_navigation.cpp)
    using Guard = QPair<QPointer<QObject>, std::function<bool()>>;
    // True when every guard whose owner still exists allows it.
    static bool guardsAllow(const QList<Guard> &guards);
    void setEnlargedLayout(bool enlarged);
    void openCalibrationGroup();
    void enterPage(int row);

    // State display (shell/mainwindow_state.cpp): the window's own part of a
    // state, after the features' gates and reactions; false means it finished
    // the state itself (nothing of the row runs after it).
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
    void showRefreshButton();
    void setLinkButtonConnected(QPushButton *button, bool connected, const QString &icon);
    void closeBluetoothLink();
    QString currentPageName() const;


    // Reset (shell/mainwindow_reset.cpp)
    void resetWidget(QWidget *target, int ops);
    void clearEditedHighlights();

    template<class T> T *widget(const QString &name) const { return findChild<T *>(name); }

    MainWindowForm *ui = nullptr;
    DB_Worker *dbWorker = nullptr;
    DeviceInterface *deviceInterface = nullptr;
    LinkStateReactions stateReactions;

    // The controllers, in creation order; the typed ones are the shell's own
    // that the window's steps call.
    QList<FeatureController *> controllers;
    ConsoleController *console = nullptr;
    DeviceActionsController *deviceActions = nullptr;

    QList<Guard> leaveGuards;
    QList<Guard> closeGuards;

    // Link and exchange state
    DevStates globalState = DEV_DISCONNECTED;
    bool deviceBusy = false;
    bool deviceReady = false;
    bool refreshButtonHidden = false;
    bool closing = false;

    QString appDirPath;
    QString language;
    QTranslator translator;
    bool noReadCfg = false;
    bool no3d = false;

    // Navigation
    bool calibrationGroupOpen = false;
    bool navigationLocked = false;

    // Frame
    int dragPosX = 0;
    int dragPosY = 0;
    bool dragEnabled = true;
    QList<QShortcut *> shortcuts;

    bool usable = true;
    bool closeInProgress = false;

    // USB discovery and device selection (link/)
    QTimer *enumerateTimer = nullptr;
    QTimer *statusTimer = nullptr; // the status poll's timer, stopped by a device change
    QPointer<SelectDeviceForm> selectDeviceForm; // null when no dialog is open
    HotplugMonitor *hotplugMonitor = nullptr;
    SleepWatcher *sleepWatcher = nullptr;
};
