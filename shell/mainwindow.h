#pragma once

#include "catalogue/catalogue_records.h"
#include "commands/records.h"
#include "link/devstates.h"
#include "shell/pageenums.h"
#include "shell/signalwiring.h"

#include <QByteArray>
#include <QGenericArgument>
#include <QJsonObject>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QVector>

namespace Qt3DCore {
class QTransform;
}
namespace Qt3DRender {
class QSceneLoader;
}
class ModelFormApplier;
class DB_Worker;
class HotplugMonitor;
class SelectDeviceForm;
class SleepWatcher;
class DeviceInterface;
class MainWindowForm;
class QAction;
class QCompleter;
class QPushButton;
class QFileSystemModel;
class QShortcut;
class QSignalMapper;
class QTimer;

// One connection of the window's wiring table that was made (both ends exist).
struct WiredConnection
{
    QString sender;
    QString signal;
    QString receiver;
    QString method;
    QMetaObject::Connection handle;
};

// The one top-level window of the configurator and the hub of the program:
// frameless, fixed 960 x 600. It owns the form, the configuration documents,
// the tracker link (DeviceInterface), the device catalogue (DB_Worker), the
// timers and the dialogs.
//
// This class is declared here; its member functions are defined in the folder
// of their feature (shell/mainwindow_*.cpp for the frame, catalogue/, config/,
// monitor/, ...). Each feature adds its declarations in its own marked
// section below.
//
// Operations of other features that the state display, the navigation and the
// constructor run (getStatusInfo, clearHistoryTable, sceneInit, ...) are
// called by name through callFeature(): declare them as slots, and they take
// part as soon as they exist.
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

    // The connections of the wiring table that exist in this build.
    const QList<WiredConnection> &wiredConnections() const { return connections; }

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
    // The DDD and snapshot file choosers ended.
    void snapshotChooserRejected();
    void dddChooserRejected();
    void chooserDestroyed();

    // ---- Shell: resetting the displayed values ----
    void clearLabels();
    void clearScriptStatus();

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

    // ---- Configuration document (config/) ----
    void readXmlBuffer(QStringList noAnswerList);

    // ---- Live status and monitoring (monitor/) ----

    // ---- Fuel level sensors (fuel/) ----

    // ---- CAN bus (can/) ----

    // ---- Scripts and tracker files (scripts/) ----

    // ---- History and reports (history/) ----

    // ---- Updates and online services (online/) ----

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

    // ---- Configuration server link (shell/mainwindow_remote.cpp) ----
    // The remote-configuration button: asks for the far tracker and opens
    // the server link, or closes the link that runs.
    void startRemoteConfig();

    // ---- Console, debug form, about box and help (shell/) ----

signals:
    // ---- Synchronous query to the catalogue ----
    QMap<int, STATUS_STRUCT> getStatusBits();

    // ---- Requests to the link (DeviceInterface slots of the same name) ----
    void enumerateDevices();
    void getImeiStatus();
    void getAnalogInput();
    void getFuel();
    void getStatus();
    void readMultiStatus(QList<int> commands);
    void getInternalTemp();
    void getAccValues();
    void getCanLogData();
    void getFmsData();
    void getIqfreezeParams();
    void getRfid();
    void getSats();
    void getLbsParams();
    void changeOutputState(bool state, int output);
    void disconnectDevice();
    void setFlsSmoothing(quint8 addr, quint8 type, quint8 level, quint8 termo, QByteArray raw);
    void reSendFlsSmooth();
    void getFlsSmoothing(quint8 addr);
    void getItalonFlsLevels(quint8 addr);
    void getFlsInfo(quint8 addr);
    void getAccVibValue();
    void getPowerParams();
    void getLlsReport();
    void getCanAutoBaud();
    void getCan1AutoBaud();
    void getCanValues();
    void getModemStatus();
    void getWifiStatus();
    void getAmxValues();
    void getModbusValues();
    void getTachoValues();
    void getBleIdValues();
    void getScriptState();
    void getOut1State();
    void getOutputsStates();
    void setupRemoteConfig(bool enable);
    void devIsDisconnected();
    void searchBtDevs();
    void stopSearchBtDevs();
    void startBleScan();
    void stopBleScan();
    void getBleScanStatus();
    void getBleScanRecord(int index);
    void startCanScan();
    void stopCanScan();
    void getCanScanStatus();
    void getCanScanRecord(int from, int count);
    void getBboxRecCount();
    void getDddFile(int card, int type);
    void getSnapShot(int camera, int mode);
    void getCanBaseValues();
    void getCanBaseMaskParams();
    void getEcoConfig();
    void startCalibrationPosition();
    void startCalibrationIncl();
    void getEcoValues();
    void getGeoValues();
    void startAutodetectCan();
    void stopAutodetectCan();
    void getAutodetectCan();
    void getWifiBssidList();
    void getExtCanBaseValues();
    void getRootDirectories();
    void abortReadOrWrite();
    void checkUpdateFile();
    void getFwHeader();
    void continueWrireFw(QString answer);
    void startLogCanBus();
    void makeFile(QString path, QString name);
    void delFile(QString path, QString name);
    void makeDirectory(QString path, QString name);
    void renameFile(QString path, QString oldName, QString newName);
    void moveFile(QString from, QString to, QString name);
    void appendDevFile(QString path, QString name);
    void removeFile(QString scriptPath, QString scriptName);
    void runScript(QString path, QString name);
    void stopScript();
    void getHistoryColumnHeader();
    void getBboxParams();
    void getHistoryRecord(int from, int count, int mode);
    void checkFile(QString path);
    void checkExistFile(QString path);
    void startRemoteUpdate(QString version);
    void startReadConfiguration();
    void startWriteConfiguration(QJsonObject *changed);
    void changePassword(QString password);
    void getOWStatus();
    void getOdometr();
    void sendTerminalCommand(QString command);
    void getBleSensorns();
    void disablePin(quint8 sim);
    void checkBtradio();
    void getFileFromDevice(QString devFilePath, QString pcFilePath, int offset, QByteArray *arr);
    void overwriteDevFile(QString path, QString name);
    void overwriteBlockFile(QString path, QString name, int offset);
    void writeNewDevFile(QString path, QString name);
    void fsLogout();
    void readFolders(QString path);
    void rebootDev();
    void fsLogin(QString code);
    void getScriptsList(QString folder);
    void getDddList(QString folder);
    void getSnapShotsList(QString folder);
    void startUpdatingFlsFw(quint8 addr, int size, bool force);
    void setCurrentCanFilters(CanFilterMap filters);
    void setCurrentCanPushers(CanPusherMap pushers);
    void setCurrentCanBaseProg(uint program);

    // ---- Window notices ----
    void readyStatus();
    void updateModemStatusCode(QString code);
    void scriptFromCfgWriteOk();
    void scriptToSaveReadOk();
    void endUploadExtCanBaseProg();
    void generateReportFinished();
    void updateSflags(QString flags);
    void updatePflags(QString flags);
    void updateWAflags(QString flags);
    void closeDebugLog();
    void deleteDebugLog();

protected:
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private slots:
    void layoutCanScanGroupBox();
    void layoutHistoryGroupBox();


private:
    // Construction steps (shell/mainwindow.cpp)
    void readSettings();
    void installTranslation();
    void restoreCommandHistory();
    void saveCommandHistory();
    void centreGridCheckBoxes();
    void styleNavigationScrollBar();
    void fillProviderBoxes();
    void readStatusBits();
    void fillTimeZones();
    void fillSmoothingLevels();
    void createLink();
    void createTimers();
    QObject *installFilter(const QString &widgetName, const QString &filterName, QObject *filter);
    void installInputFilters();
    void installWidgetFilters();
    void prepareWidgets();

    // Wiring (shell/mainwindow_wiring.cpp)
    void wire(Wiring::Stage stage);
    QObject *wiringEnd(const QString &name) const;

    // Frame (shell/mainwindow_frame.cpp)
    void createToolButtons();
    // Connects a signal to a window slot that may belong to a feature not in
    // this build; false when either end is missing.
    bool connectToFeature(QObject *sender, const char *signal, const char *slot);
    QAction *makeAction(const QString &text, const char *slot, bool checkable = false);

    // Navigation (shell/mainwindow_navigation.cpp)
    void scrollConsoleToLastLine();
    bool leaveDebugMode();
    bool stopAutodetectionBeforeLeaving();
    bool stopBleScanBeforeLeaving();
    void setEnlargedLayout(bool enlarged);
    void openCalibrationGroup();
    void enterPage(int row);
    void setRowsHidden(int first, int last, bool hidden);

    // State display (shell/mainwindow_state.cpp): one reaction per state
    // beyond its row of LinkStateDisplay; false means the reaction finished
    // the state itself.
    bool runStateReaction(DevStates state);
    bool onDisconnected();
    bool onConnected();
    bool onReady();
    bool onReadConfig();
    bool onWriteConfig();
    bool onLinkError();
    bool onWriteError();
    bool onReload();
    bool onPinResult();
    bool onPasswordChanged();
    bool onFileRead();
    bool onFileWrite();
    bool onFileWriteEnd();
    bool onFileWriteError();
    bool onAppUpdate();
    bool onRemoteConnected();
    bool onRemoteConfigSwitch();
    bool onHistoryRead();
    bool onBtProgress();
    bool onBtConnected();
    bool onBtDisconnected();
    bool onBtConnectError();
    bool onBtNotFound();
    bool onScriptRunning();
    bool onScriptRunError();
    bool onScriptStopped();
    bool onFlsFirmwareWritten();
    bool onFlsFirmwareError();
    bool onFlsFirmwareUpdated();
    bool onBleScanSwitched();
    bool onCanScanSwitched();
    bool onDddDone();
    bool onSnapshotDone();
    bool onGeofenceWritten();
    bool onCanBaseLoaded();
    bool onAutodetectSwitched();
    bool onCanLogStarted();
    bool onCanLogError();
    bool onHistoryNotFound();
    bool fileReadChain();
    bool fsLoginChain();
    bool scriptUploadChain();
    bool fileRemovedChain();
    void showRebootBox(bool firmwareUpdate);
    void setProgress(int value, int maximum);
    void setWidgetEnabled(const char *name, bool enabled);
    void setWidgetText(const char *name, const QString &text);
    void setCheckBox(const char *name, bool checked);
    void showRefreshButton();
    void setMappersBlocked(bool blocked);
    void setLinkButtonConnected(QPushButton *button, bool connected, const QString &icon);
    void closeBluetoothLink();
    QString currentPageName() const;

    // Closing (shell/mainwindow_close.cpp)
    enum class CloseDecision { Close, Stay, WriteFirst };
    CloseDecision decideClose();

    // Waits (shell/mainwindow_dialogs.cpp)
    void waitForSignal(QObject *sender, const char *signal, int timeoutMs);
    // States in which no status read can be running.
    static bool statusReadCannotRun(DevStates state);

    // Reset (shell/mainwindow_reset.cpp)
    void resetWidget(QWidget *target, int ops);
    void clearEditedHighlights();

    // Calls a slot of another feature by name when it exists in this build.
    bool callFeature(const char *method, QGenericArgument a0 = QGenericArgument(nullptr),
                     QGenericArgument a1 = QGenericArgument(nullptr),
                     QGenericArgument a2 = QGenericArgument(nullptr),
                     QGenericArgument a3 = QGenericArgument(nullptr));
    // The same for an operation with a result; false (result untouched) when
    // the operation does not exist yet.
    bool askFeature(const char *method, QGenericReturnArgument result,
                    QGenericArgument a0 = QGenericArgument(nullptr),
                    QGenericArgument a1 = QGenericArgument(nullptr));
    bool hasFeature(const char *signature) const;

    template<class T> T *widget(const QString &name) const { return findChild<T *>(name); }

public:
    // ------------------------------------------------------------------
    // Shared state of the window: every feature reads and writes these
    // (and their tests look at them).
    // ------------------------------------------------------------------
    MainWindowForm *ui = nullptr;
    DB_Worker *dbWorker = nullptr;
    DeviceInterface *deviceInterface = nullptr;
    DEVICE_STATUS *statusRecord = nullptr;

    // Configuration documents: the read copy, the working copy, the changed set.
    QJsonObject configFromDevice;
    QJsonObject workingConfig;
    QJsonObject changedConfig;

    DevStates globalState = DEV_DISCONNECTED;

    QTimer *statusTimer = nullptr;
    QTimer *enumerateTimer = nullptr;
    QTimer *rebootTimer = nullptr;
    QTimer *autodetectCanTimer = nullptr;
    QTimer *vehicleInfoTimer = nullptr;
    QCompleter *cmdCompleter = nullptr;

    // The form mappers of the configuration (created by the config feature).
    QSignalMapper *changeConfigMapper = nullptr;
    QSignalMapper *editConfigMapper = nullptr;

    QString appDirPath;
    QString language;
    QTranslator translator;
    bool noReadCfg = false;
    bool no3d = false;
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
    // Set by the model identification (setCurrentFwVer).
    quint32 statusBitMask = 0;
    int inputsCount = 0;
    int outputsCount = 0;
    bool allFls = false;
    bool wifiSupport = false;
    Qt3DRender::QSceneLoader *terminalSceneLoader = nullptr;
    Qt3DCore::QTransform *terminalTransform = nullptr;
    int statusCmdCount = 0;
    QList<int> statusCmdList;
    QList<int> statusCmdQueue;

    int statusPollInterval = 900;
    int savedStatusPollInterval = 900;
    bool statusSurvey = true;
    bool stopReadStatus = false;
    bool statusReadDone = false;
    QString scriptDirectory;
    QString snapshotDirectory;
    QString extCanBaseProgPath;
    QMap<int, STATUS_STRUCT> statusTextMap;
    QList<GPRS_CONFIG> providerList;
    QPixmap okPixmap;
    QPixmap errorPixmap;

    // Link and exchange state
    bool deviceBusy = false;
    bool deviceReady = false;
    bool wrongPassword = false;
    bool terminalDebugMode = false;
    bool refreshButtonHidden = false;
    bool closing = false;
    bool fsLoggedIn = false;
    bool fwUpdateRunning = false;
    int pinSimIndex = -1;

    // Pending operations of the features, read by the state display
    bool bleScanRunning = false;
    bool bleScanStatusReceived = false;
    bool bleScanStopRequested = false;
    bool canScanRunning = false;
    bool canScanTableUpdating = false;
    bool calibrationStarted = false;
    bool calibrationGroupOpen = false;
    bool autodetectCanRunning = false;
    bool reportInProgress = false;
    bool runScriptAfterUpload = false;
    bool scriptRunning = false;
    bool scriptFromCfgPending = false;
    bool scriptListRequested = false;
    int scriptListMode = 0;
    QString currentScriptName;
    QString removedScriptName;
    QString scriptFilePath;
    bool flsFwUpdateRunning = false;
    bool dddListRequested = false;
    bool snapshotListRequested = false;
    QString snapshotPath;
    bool kmlWriteRequested = false;
    bool kmlReadRequested = false;
    QByteArray kmlData;
    bool waitFsAuth = false;
    QByteArray savedFileBody;
    bool viewFileRequested = false;
    bool extCanBaseUploading = false;
    QString fsCurrentDevPath = QStringLiteral("/");
    QString fsPcPath;
    QList<QStringList> fsRootDirectories;
    QFileSystemModel *pcFileSystemModel = nullptr;
    QPointer<QWidget> selectFileForm;
    QPointer<QWidget> waitCanBusLogsForm;
    QPointer<QWidget> pawnEditorForm;

    // Counters and texts that describe the connected model
    bool fiveMinWaiting = false;
    int consoleLineCount = 0;
    int llsFlsCount = 0;
    int rfidCount = 0;
    int flsBleCount = 0;
    int oneWireCount = 0;
    int bleBeaconCount = 0;
    int flsManufacturer = 0;
    QString terminalStatusCode;
    QString modemStatusCode;

    // CAN tables
    QVector<QStringList> *canFilterRows = nullptr;
    QVector<int> canFilterValues;
    QVector<int> canPusherValues;

    // Frame
    int dragPosX = 0;
    int dragPosY = 0;
    bool dragEnabled = true;
    QList<QShortcut *> shortcuts;
    QList<QAction *> consoleActions;
    QList<QAction *> fsContextActions;
    QList<QAction *> bleScanContextActions;
    QAction *canFilterContextAction = nullptr;

    // Styles of edited and normal values
    QString editErrorStyle;
    QString lineEditNormalStyle;
    QString cellChangedStyle;
    QString cellNormalStyle;
    QString checkBoxCheckedStyle;
    QString checkBoxUncheckedCheckStyle;
    QString checkBoxUncheckedEditStyle;
    QString checkBoxNormalStyle;
    QString comboBoxChangedStyle;
    QString comboBoxNormalStyle;
    QString comboBoxCellChangedStyle;
    QString comboBoxCellNormalStyle;

private:
    bool usable = true;
    bool closeInProgress = false;
    bool filesPageInitialised = false;

    // USB discovery and device selection (link/)
    QPointer<SelectDeviceForm> selectDeviceForm; // null when no dialog is open
    HotplugMonitor *hotplugMonitor = nullptr;
    SleepWatcher *sleepWatcher = nullptr;
    QList<WiredConnection> connections;
};
