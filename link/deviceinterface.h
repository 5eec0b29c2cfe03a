#pragma once

#include "commands/commandid.h"
#include "commands/records.h"
#include "link/devstates.h"
#include "link/trackertransport.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

// The tracker link and command engine: one object for the whole run, owned by
// the main window. Its transport half (link/) opens the link, frames, sends and
// receives lines and keeps the link state; its command half (commands/) builds
// the requests and turns the answers into records, states and configuration.
//
// Exactly one request is outstanding at a time: a request operation stores its
// identifier in pendingCmd and calls writeCommand(); the complete answer is
// handed to mainParser(), which selects its handling by pendingCmd alone.
class DeviceInterface : public QObject
{
    Q_OBJECT

public:
    explicit DeviceInterface(QObject *parent = nullptr);
    ~DeviceInterface() override;

    // Replaces the transport of its kind; the object takes ownership. The USB
    // transport exists from construction (the real serial port); tests and the
    // Bluetooth and server links install theirs here.
    void setTransport(TrackerTransport *transport);
    TrackerTransport *transport(TrackerTransport::Kind kind) const;

    bool isBtMode() const { return btMode; }
    bool isRemoteMode() const { return remoteMode; }
    bool isEnumerating() const { return enumerating; }
    void setBtMode(bool on) { btMode = on; }
    void setRemoteMode(bool on) { remoteMode = on; }
    void setDeviceConnected(bool connected) { deviceConnected = connected; }
    bool isDeviceConnected() const { return deviceConnected; }

    quint16 pendingCommand() const { return pendingCmd; }
    void setPendingCommand(quint16 id) { pendingCmd = id; }
    bool isWriteMode() const { return writeMode; }
    void setWriteMode(bool on) { writeMode = on; }

    void setAppVersion(const QString &version) { appVersion = version; }
    void setCalibrationFls(int addr1, int addr2);
    void setConfigurationObject(QJsonObject *cfgObj) { configObject = cfgObj; }

    // True while an answer is awaited.
    bool getDeviceWaitAnswerState() const { return answerTimer->isActive(); }
    qulonglong getDebugMsgCount() const { return debugMsgCount; }
    QString currentPortName() const;

    // Link limits in force (from the settings, per transport).
    int readTimeout() const { return readTimeoutMs; }
    int writeTimeout() const { return writeTimeoutMs; }
    int requestCount() const { return reqestCount; }
    int packetSize() const { return maxPackSize; }
    bool logsHidden() const { return hidenLogs; }

    // Set by the main window when it identifies the firmware.
    bool newProtocol = false;
    bool noBleModule = false;
    // The tracker password in use; back to the factory default on every disconnect.
    QString devPassword;
    // CAN base program number, set by the window from the configuration.
    uint canBaseId = 0;
    // Upload kind flags (one set at most), read by the state display.
    bool fwUploadActive = false;
    bool scriptUploadActive = false;
    bool flsFwUploadActive = false;
    bool geofenceUploadActive = false;
    bool canBaseUploadActive = false;

    // The tracker's factory default password (a setting, Device/DefaultPassword).
    static QString factoryPassword();

public slots:
    // Sends one command line on the active link (or queues it into the batch
    // being collected); false when the USB port cannot be used or the write fails.
    bool writeCommand(const QString &commandData);
    // The same for a line that carries a secret (tracker password, SIM PIN,
    // tamper reset, file-system login code): it is shown and logged only as
    // "Hiden or binary command", in the raw exchange log too, whatever the
    // setting App/HidenLogs says.
    bool writeSecretCommand(const QString &commandData);
    void readComPortData();

    void readConfiguration();
    void disconnectDevice();
    void releasePort();
    void closePort();
    void errorHandler(QSerialPort::SerialPortError error);
    void devIsDisconnected();
    // Configuration server link (serverlink_deviceinterface.cpp).
    void connectToServer(const QString &imei, const QString &password);
    QString calcMKey(const QString &imei) const;
    // Ends the configuration-server connection: "socClose", then close.
    void closeRemoteSocket();
    void disconnectedRemoteCfg();
    // Switches the tracker's own remote configuration on or off.
    void setupRemoteConfig(bool state);

    void sendTerminalCmd(const QString &cmd);
    void activateDebugMode(const QString &cmd);
    void startWriteBinLogFile(const QString &fPath);
    void stopWriteBinLogFile();

    // Command half: the answer dispatcher and the steps that follow an answer.
    void mainParser();
    void answerTimeout();
    void nextReadCommand();
    void sendMultiCmd();
    void logsCanBusTimeout();

signals:
    void changeDeviceStatus(DevStates state);
    void deviceAnswerWaitCancel();
    void printToTerminal(const QString &html);
    void parceAnswerComplite(const QStringList &noAnswerList);
    void setProgress(int maximum);
    void setProgressValue(int value);
    void syslogCmdRecv();
    void updateModemStatus(MODEM_STATUS status);
    // A complete answer, just before it is dispatched under the outstanding
    // request; for observers such as the benchmark and the tests.
    void answerComplete(quint16 commandId, const QString &answer);

    // Synchronous queries, answered through direct connections.
    QList<int> getSupportedCommands();
    bool getMultiCmdSupport();

private:
    bool sendCommandLine(const QString &commandData, bool markedSecret);
    bool carriesQueuedSecret(const QString &line) const;
    TrackerTransport *activeTransport() const;
    TrackerTransport::Kind activeKind() const;
    void readSettings();
    void listenTo(TrackerTransport *source);
    void echoAndLog(const QString &line, bool hidden);
    void appendToBinLog(const QByteArray &bytes);
    void presentAnswer(const QString &answer);
    void handleBatchAnswer();
    void startReadOn(const QString &exchangeLog);
    TrackerTransport *receivingTransport() const;
    void serverLinkEstablished(const QString &imei, const QString &password);
    void serverLinkFailed(DevStates state);

    // Link
    bool deviceConnected = false;
    QString portName;
    TrackerTransport *usbTransport = nullptr;
    QPointer<TrackerTransport> btTransport;
    QPointer<TrackerTransport> serverTransport;
    bool remoteMode = false;
    bool btMode = false;
    bool btSearchActive = false;
    bool switchToUsb = false;
    bool enumerating = false;
    QStringList trackerPorts;
    QStringList portSerials;
    QStringList portNames;

    // Exchange
    QByteArray rxBuffer;
    QTimer *answerTimer = nullptr;
    quint16 pendingCmd = CMD_NONE;
    quint8 retryCount = 0;
    quint8 hostId = 0;
    bool parseFlag = false;
    bool writeMode = false;
    QString lastCommand;
    QString writeAnswer;
    QString answerText;
    bool hidenLogs = true;
    bool colorConsoleMessages = true;
    qulonglong debugMsgCount = 0;
    QTimer *canLogTimer = nullptr;

    // Read and write sequence
    QList<int> readCmdList;
    int readIndex = 0;
    QJsonObject *configObject = nullptr;
    QJsonObject *writeObject = nullptr;
    int writtenCount = 0;
    QString newPassword;
    QStringList unsupportedCommands;
    int waitBeforeReadMs = 7000;

    // Batches
    bool batchMode = false;
    bool configBatchDispatch = false;
    bool statusBatchMode = false;
    bool statusBatchDispatch = false;
    bool statusBatch = false;
    QMap<QString, int> batchCommands;
    QMap<int, QString> batchAnswers;
    QSet<QString> secretBatchLines; // queued lines marked secret: the batch line hides them
    int notSupportedCount = 0;
    bool dropUnsupported = false;
    QList<int> statusCmdList;
    int batchTotal = 0;

    // File transfer
    QBuffer *fileBuffer = nullptr;
    QBuffer *uploadBuffer = nullptr;
    QFile pcFile;
    QString devFilePath;
    QString transferFileName;
    QString pcPath;
    QString fileAttributes;
    QString currentDirectory;
    QString uploadFileName;
    QString fileSizeText;
    QByteArray *readTargetArray = nullptr;
    int fileOffset = 0;
    qint64 transferredBytes = 0;
    quint8 writeErrorCount = 0;

    // Server link
    QString appVersion;

    // Settings and limits
    int maxPackSize = 1024;
    int usbMaxPackSize = 1024;
    int remMaxPackSize = 967;
    int readTimeoutMs = 7000;
    int writeTimeoutMs = 15000;
    int usbReadTimeout = 7000;
    int usbWriteTimeout = 15000;
    int remoteReadTimeout = 25000;
    int remoteWriteTimeout = 25000;
    int reqestCount = 2;

    // Other
    QFile binLogFile;
    int flsProtocol = 0;
    QString lastS485Request;
    int calibFlsAddr1 = 0;
    int calibFlsAddr2 = 0;
};
