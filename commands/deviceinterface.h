#pragma once

#include "commands/answerpairing.h"
#include "commands/batchexchange.h"
#include "commands/changedsetcheck.h"
#include "commands/commandid.h"
#include "commands/configwriter.h"
#include "commands/filetransfer.h"
#include "commands/flsrequests.h"
#include "commands/linksignals.h"
#include "commands/livecansettings.h"
#include "commands/readwalk.h"
#include "commands/records.h"
#include "commands/secretmask.h"
#include "link/devicesearch.h"
#include "link/devstates.h"
#include "link/linkclient.h"
#include "link/linkcore.h"
#include "link/linkexchange.h"
#include "link/linkquestion.h"
#include "link/trackertransport.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct SetCommandContext;

// The tracker link and command engine: one object for the whole run, owned by
// the main window; a facade over the parts that do the work:
// - LinkCore (link/linkcore.h): the transports, the framing, the one
//   outstanding request, its time-out and resends, the questions, the
//   configuration server link and the raw exchange log;
// - DeviceSearch (link/devicesearch.h): finding the tracker on USB and over
//   Bluetooth, and opening its link;
// - ReadWalk, BatchExchange and ConfigWriter (commands/): the configuration
//   read walk, the batches of the read and of the status poll, the writer;
// - FileTransfer, FlsRequests and LiveCanSettings (commands/): the tracker's
//   file system, the fuel level sensors, the live CAN settings.
// This class keeps the request operations and the answer dispatch
// (commands/); the window calls the parts above directly where it asks them
// for their own work. Its signals are declared in its base, LinkSignals
// (commands/linksignals.h).
//
// Exactly one request is outstanding at a time: a request operation stores its
// identifier as the link's pending request and calls writeCommand(); the
// complete answer is handed to mainParser(), which selects its handling by
// that identifier alone.
//
// The link asks, the window answers: a question that comes up while answers
// are handled (an unanswered request, an echo that differs, a tracker on USB
// while the server link runs) is emitted with questionRaised(); the link then
// waits, its answer timer stopped, until answerQuestion() brings the choice.
// An answer from the tracker that arrives meanwhile is held and handled once,
// after the choice. Notices (questionRaised() with a Notice) need no choice.
class DeviceInterface : public LinkSignals, private LinkClient
{
    Q_OBJECT

public:
    explicit DeviceInterface(QObject *parent = nullptr);
    ~DeviceInterface() override;

    // The parts, for the command side (answer handlings, file transfers,
    // the writer), for tests and for the link's limits and state.
    LinkCore &linkCore() const { return *core; }
    ReadWalk &readWalk() { return walk; }
    BatchExchange &batchExchange() { return batches; }
    // Finding the tracker on USB and over Bluetooth, and opening its link
    // (the window's device search and selection call it directly).
    DeviceSearch &deviceSearch() const { return *search; }
    // The fuel level sensor requests through the RS-485 pass-through (the
    // fuel pages call them directly); made on first use, in the command
    // forms of the firmware.
    FlsRequests &fuelSensors();
    // The live CAN settings and the CAN bus log capture (the CAN pages call
    // them directly).
    LiveCanSettings &liveCan() const { return *canSettings; }

    // Replaces the transport of its kind; the object takes ownership. The USB
    // transport exists from construction (the real serial port); tests and the
    // Bluetooth and server links install theirs here.
    void setTransport(TrackerTransport *transport);
    TrackerTransport *transport(TrackerTransport::Kind kind) const;

    bool isBtMode() const;
    bool isRemoteMode() const;
    void setBtMode(bool on);
    void setRemoteMode(bool on);
    void setDeviceConnected(bool connected);
    bool isDeviceConnected() const;

    quint16 pendingCommand() const;
    // False when refused: another request's answer is awaited (LinkCore::setPending()).
    bool setPendingCommand(quint16 id);
    bool isWriteMode() const;
    void setWriteMode(bool on);

    void setConfigurationObject(QJsonObject *cfgObj) { configObject = cfgObj; }
    // The read copy the link fills (null until the window sets it).
    const QJsonObject *configurationObject() const { return configObject; }

    // True while an answer is awaited, or a fuel sensor write waits out its
    // pause before it goes: either way the link is not free.
    bool getDeviceWaitAnswerState() const;
    // One exchange on the wire, one busy fact: what holds the link now, from
    // the link state shown last (the window tells the link of every state it
    // shows, the link's reports and a feature's own alike), the request
    // outstanding (or a question about its silence) and a sensor write
    // waiting for its pause. The claim
    // queue, the status poll, the window's guards and its state line read it.
    LinkExchange runningExchange() const;
    // The one who held the link says its exchange has ended; the link then
    // reports DEV_READY (LinkCore::endExchange()). Features never declare the
    // link ready themselves.
    void exchangeEnded();
    // True while the link waits for the user's choice on a question.
    bool isAwaitingChoice() const;
    QString currentPortName() const;

    // Set by the model set-up when it identifies the firmware: the newer
    // command forms, and no BLE module (its BLE fuel sensor commands are
    // dropped from the read list).
    void setNewProtocol(bool on) { newProtocolForms = on; }
    bool newProtocol() const { return newProtocolForms; }
    void setNoBleModule(bool on) { withoutBle = on; }
    // The tracker password in use; back to the factory default on every disconnect.
    QString devPassword() const;
    void setDevPassword(const QString &password);
    // CAN base program number, set by the window from the configuration.
    void setCanBaseId(uint id) { canBaseProgramme = id; }

    // The tracker's factory default password (a setting, Device/DefaultPassword).
    static QString factoryPassword();

    // Entries of a network list, 64 or 100; set by the model set-up, bounds the
    // NETLIST and BLACKLIST lines of a configuration write.
    void setNetListMaxCount(int count) { netListMaxCount = count; }
    // What a configuration read asks before it starts: the commands the
    // firmware lists (the catalogue's) and whether it takes several commands
    // in one line (the model's). Unset: none, and one at a time.
    void setReadList(std::function<QList<int>()> supportedCommands, std::function<bool()> multiCommands)
    {
        readListSource = std::move(supportedCommands);
        multiCommandSource = std::move(multiCommands);
    }
    // What the set commands of this tracker need to know of the link.
    SetCommandContext setCommandContext() const;
    // The form's judgement of a field's value, used with the check of a
    // whole changed set before its first line is sent (none: not used), and
    // where the user finds a refused field (its page and label).
    void setFieldCheck(FieldCheck check) { writer.setFieldCheck(std::move(check)); }
    void setFieldPlaces(FieldPlaces places) { writer.setFieldPlaces(std::move(places)); }
    // The block size of file transfers on USB; unchanged while the server or
    // the Bluetooth link is active, which keep their own.
    void setMaxPackSize(int size);

    // Sends a set command whose shown and logged form is `shownAs` (its
    // secret values masked); the line itself goes out unchanged.
    bool writeMaskedCommand(const QString &commandData, const QString &shownAs);

    // Asks the request `id` that takes no argument: a row of the fixed
    // table (Requests::fixedRequests()) sends its line; "STATUS", the remote
    // configuration state and the CAN base mask send the line the tracker
    // needs. Any other id is refused with a logged error and nothing is sent.
    void request(quint16 id);

    // For the answer handlings (commands/answercontext.h):
    // sends one line under `id`, as a request operation does;
    void sendRequest(quint16 id, const QString &line, bool secret = false);
    // asks `id` the way the read walk does (false: no request of its own);
    bool requestRead(quint16 id);
    // asks `id` again after a silence (false: it is not asked again);
    bool repeatRequest(quint16 id);
    // the catalogue's read list of the firmware, loaded after "WHO";
    void loadReadList();
    // the login accepted: batch mode decided, progress set, the walk starts;
    void loginAccepted();
    // the password a password change asked for.
    QString newPassword() const { return requestedPassword; }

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

    // The user's choice on the open question `id`; a choice for a question
    // that is no longer open (the link was lost meanwhile) is ignored.
    void answerQuestion(int id, Prompt::Button choice);

    // The link's life (LinkCore; its port and the configuration server link
    // are asked of linkCore() directly); a read starts with "WHO".
    void readConfiguration();
    void disconnectDevice();
    void devIsDisconnected();
    // Switches the tracker's own remote configuration on or off.
    void setupRemoteConfig(bool state);

    void sendTerminalCmd(const QString &cmd);
    void activateDebugMode(const QString &cmd);
    // The tracker's debug output switched off ("SYSLOG LEVEL=ALL,F") as a
    // request of its own: the link is busy until its answer or one time-out;
    // a silence is not sent again nor asked about. debugOutputOffEnded()
    // follows either way.
    void switchDebugOutputOff();
    void startWriteBinLogFile(const QString &fPath);
    void stopWriteBinLogFile();

    // Command half: the answer dispatcher (commands/deviceinterface.cpp)
    // and the answer time-out (LinkCore counts the silences and resends).
    void mainParser();
    void answerTimeout();

    // The configuration read (ReadWalk, commands/deviceinterface.cpp)
    // and the edges of a configuration write (ConfigWriter).
    void nextReadCommand();
    void authenticationDevice(QString devPass);
    void addElement(QString elementName, QStringList params);
    void deviceExchangeEnd();
    void writeConfiguration(QJsonObject *newConfObj);
    void deviceWriteEnd();
    // One step of the configuration writer: compares the last echo, sends the
    // next group of the changed set or ends the write with "RELOAD".
    void nextProcessParam();

    // Device actions with arguments (commands/deviceinterface_requests.cpp):
    // each stores its id as the pending request and sends one line. Those
    // without arguments (restart, scans, calibrations) are asked with request(id).
    void runScript(QString scriptPath, QString scriptArgs);
    void setPin(QString pin, uchar simNum);
    void viewAuthPhones();
    void startRemoteUpdate(QString fwVer);

    // Command batches (BatchExchange, commands/deviceinterface.cpp).
    void readMultiStatus(QList<int> _statCmdList);
    void sendMultiCmd();
    void parseMultiCmd();

    // Request operations (commands/requests.cpp): each stores its id as the
    // pending request and sends one line.
    // Requests with arguments or a line that depends on the tracker:
    void getStatus();
    void getRemConfig();
    void changeOutputState(bool state, int outNum);
    void changePass(QString newPass);
    void clearTamperState();
    void desablePin(uchar simNum);
    void eraseMemory(QString param);
    void getHostIp(uchar ipID);
    void getOutput(int outNum);
    void getAnalogInputLimitIn(int inLimNum);
    void getBounceIn(int bounceIn);
    void getIoFuelLim(int inFuelLimNum);
    void getOutScenairo(int outNum);
    void getWiFiSta(int staNum);
    void getBleScanRecord(int recNum);
    void getCanBaseMaskParams();
    void getCanScanRecord(int offset, int count);
    void getDddFile(int slotNum, int destanation);
    void getSnapShot(int destanation, int chanel);
    void getHistoryRecord(qint64 recordNum, int direction, int maxRecCount);
    void getDirectoryList(QString dirPath);

private:
    // What the link core asks of the command side (link/linkclient.h).
    QString shownCommand(const QString &line) const override;
    QString shownAnswer(const QString &line) const override;
    void terminalLine(const QString &html) override;
    void modemState(const QString &state) override;
    bool holdsReceiving() const override;
    bool answerFitsPending(const QString &line) const override;
    void answerArrived() override;
    void trackerLogLine(const QString &line) override;
    bool silenceEndsRequest(quint16 request) override;
    void resendLine(const QString &line) override;
    void resendRequest(quint16 request) override;
    void askAfterSilence() override;
    void readWanted() override;
    void exchangeForgotten() override;

    // Command half helpers.
    void skipUnansweredRequest();
    void resumeAfterSilence(bool goOn, std::optional<QString> lateAnswer);
    // The groups this read left unread, named by keyword; the user is told
    // of those the tracker did not answer, or answered in no usable form.
    QStringList reportUnreadGroups();
    void endConfigBatch();
    void dispatchBatchAnswers();
    void handleBatchAnswer();
    bool sendCommandLine(const QString &commandData, bool markedSecret, const QString &shownAs = QString());

    // The parts.
    LinkCore *const core;     // first child: the answer timer is the link's first timer
    DeviceSearch *const search;
    LiveCanSettings *const canSettings;
    ReadWalk walk;            // the read list, its position and the answers asked again
    BatchExchange batches;    // the batches of the read and of the status poll
    AnswerPairing pairing;    // the lines sent, to tell an answer nobody asks for any more
    ConfigWriter writer{*this};

    QJsonObject *configObject = nullptr;
    bool newProtocolForms = false;
    bool withoutBle = false;
    std::function<QList<int>()> readListSource;
    std::function<bool()> multiCommandSource;
    int netListMaxCount = 64;
    uint canBaseProgramme = 0;
    quint8 hostId = 0;
    QString requestedPassword;
    bool debugOffAwaited = false; // the debug output's switch-off waits for its answer

    FlsRequests *flsLink = nullptr; // made on first use
};
