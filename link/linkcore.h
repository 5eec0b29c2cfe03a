#pragma once

#include "core/prompt.h"
#include "core/rotatinglogfile.h"
#include "link/devstates.h"
#include "link/linerules.h"
#include "link/linesplitter.h"
#include "link/linkquestion.h"
#include "link/questionwait.h"
#include "link/trackertransport.h"

#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class LinkClient;
class QTimer;

// The link to the tracker under the command side: the transports and which
// one is active, the framing of lines in both directions, the one request
// outstanding (its id as a plain number), the answer time-out with its
// resends, the questions the link waits on, the configuration server link
// and the raw exchange log. What a request means, and what follows an answer
// or a silence, it leaves to its LinkClient (link/linkclient.h).
//
// Receiving (linkcore_receive.cpp): every transport's readyRead() leads to
// readComPortData(), which cuts lines with one LineSplitter and handles each
// one alone: a tracker log line, a server notice or an answer.
class LinkCore : public QObject
{
    Q_OBJECT

public:
    // No request is outstanding.
    static constexpr quint16 noRequest = 0;

    LinkCore(LinkClient &client, QObject *parent = nullptr);
    ~LinkCore() override;
    // Closes the links and the raw exchange log; nothing is reported.
    void shutDown();

    // ---- Transports (linkcore.cpp) ----
    // Replaces the transport of its kind and takes ownership.
    void setTransport(TrackerTransport *transport);
    TrackerTransport *transport(TrackerTransport::Kind kind) const;
    TrackerTransport *usb() const { return usbTransport; }
    TrackerTransport::Kind activeKind() const;
    TrackerTransport *activeTransport() const;
    // Reads what `source` receives (one connection however often it is asked).
    void listenTo(TrackerTransport *source);
    void stopListeningTo(TrackerTransport *source);
    // Only the active link is read from (a configuration write's echoes).
    void listenOnlyToActive();

    bool isBtMode() const { return btMode; }
    bool isRemoteMode() const { return remoteMode; }
    void setBtMode(bool on) { btMode = on; }
    void setRemoteMode(bool on) { remoteMode = on; }
    bool isDeviceConnected() const { return deviceConnected; }
    void setDeviceConnected(bool connected) { deviceConnected = connected; }

    // ---- The outstanding request ----
    quint16 pending() const { return pendingId; }
    // Makes `id` the request outstanding. While another request's answer is
    // awaited (or the user is asked about it) a new request would share the
    // wire with it: refused with a log line as a programming fault, and the
    // outstanding id stays. Ending the request (noRequest) is always taken.
    bool setPending(quint16 id);
    // One exchange on the wire: a line sent waits for its answer, its
    // silence or the user's choice about it. No other line goes out meanwhile
    // (its own resends excepted).
    bool exchangeRunning() const;
    // The link state last reported or shown: whether an exchange of several
    // requests holds the link (a read, a write, a transfer, a status cycle)
    // is read from it (DeviceInterface::runningExchange()).
    DevStates state() const { return linkState; }
    void noteState(DevStates state) { linkState = state; }
    // The one who held the link says its exchange has ended: the link is
    // free again and says so with DEV_READY, only while a tracker is
    // connected; an exchange that ran on without one ends in DEV_DISCONNECTED.
    // Only the link reports the ready state.
    void endExchange();
    // A write-type exchange runs: the write time-out, resends of the line.
    bool isWriteMode() const { return writeMode; }
    void setWriteMode(bool on) { writeMode = on; }
    // The answer being handled: one line without CR and LF (editable in place).
    QString &answer() { return answerText; }
    // The answer ran past what the line sent may bring and is only its head
    // (a folder listing cut at LineRules::answerCeilingBytes).
    bool answerCut() const { return answerWasCut; }
    // In write mode: the last line sent, and the tracker's echo of it.
    const QString &lastLine() const { return lastCommand; }
    const QString &echo() const { return writeAnswer; }
    void forgetLastLine();
    // The request ends without a resend or a question.
    void endRequest();

    // The tracker password in use; the factory default (a setting,
    // Device/DefaultPassword, never logged) after every disconnection.
    const QString &password() const { return devPassword; }
    void setPassword(const QString &password) { devPassword = password; }
    static QString factoryPassword();

    // ---- Sending (linkcore.cpp) ----
    // A line with a line end inside would put a second command on the wire:
    // refused, with a log line.
    static bool refusedLine(const QString &line);
    // Sends one line on the active link and starts its answer timer. A secret
    // line is shown and logged only as "Hiden or binary command"; `shownAs`,
    // when given, is the masked form shown and logged (kept for a resend).
    bool send(const QString &line, bool secret, const QString &shownAs = QString());
    // Lines outside the request bookkeeping: typed in the terminal, and the
    // tracker's debug output switch.
    // False when refused: another request's answer is awaited.
    bool sendTerminalLine(const QString &line);
    bool sendDebugLine(const QString &line);
    // The tracker's log switched off while "WHO" is awaited: its log lines
    // would bury the identification. The one line that goes out beside an
    // exchange, besides a silent request sent again.
    void sendLogOffDuringIdentification(const QString &line);
    bool startBinLog(const QString &path);
    void stopBinLog();

    // ---- Receiving (linkcore_receive.cpp) ----
    void readComPortData();
    // Drops the half line received so far and stops the handling of the
    // lines of the read in progress: the link or its exchange has ended.
    void forgetReceived();
    // Hands an answer held during a question over as the outstanding
    // request's answer.
    void deliverHeld(const QString &answer);
    // Once per request sent: the first tracker log line while it is awaited.
    bool takeFirstLogLine();
    // Counts the reads taken from the transports: the lines of one read were
    // all received before any request that their handling sends.
    quint64 receiveRound() const { return receiveRounds; }
    qulonglong debugMessages() const { return debugMsgCount; }
    void resetDebugMessages() { debugMsgCount = 0; }
    bool colorsConsoleMessages() const { return colorConsoleMessages; }
    void setColorConsoleMessages(bool on) { colorConsoleMessages = on; }

    // ---- Time-outs and resends ----
    bool isAwaitingAnswer() const;
    // Starts the answer timer; periods pass through Clock, so tests can run
    // the time-outs short. While the user is asked it starts after the choice.
    void startAnswerTimer(int periodMs);
    void stopAnswerTimer();
    void setRetries(int count) { retryCount = quint8(qBound(0, count, 255)); }
    // The answer timer ran out: the request ends, is sent again, or the
    // user is asked once its resends are used up.
    void answerTimeout();
    // The link is dropped after a silence the user did not want to wait out.
    void dropAfterSilence();

    // ---- Questions (linkcore_receive.cpp) ----
    // What follows the user's choice; `held` is the answer that arrived meanwhile.
    using Choice = std::function<void(bool yes, std::optional<QString> held)>;
    // Raises a question and waits for the choice: the answer timer stops,
    // and an answer that arrives meanwhile is held. `dropped` runs when the
    // question is dropped unanswered.
    void raiseQuestion(LinkQuestion::Topic topic, const Prompt::Request &request, Choice then,
                       std::function<void()> dropped = {});
    // A message for the user; the link does not wait.
    void notify(Prompt::Kind kind, const QString &title, const QString &text);
    void answerQuestion(int id, Prompt::Button choice);
    void dropOpenQuestion();
    bool isAwaitingChoice() const { return questionWait.isOpen(); }
    // The answer timer to restart when the exchange goes on after the choice.
    int periodAfterChoice() const { return timerPeriodAfterChoice; }

    // ---- Link limits (from the settings, per transport) ----
    int readTimeout() const { return readTimeoutMs; }
    int writeTimeout() const { return writeTimeoutMs; }
    int requestCount() const { return reqestCount; }
    int packetSize() const { return maxPackSize; }
    // The block size of file transfers on USB; unchanged while the server or
    // the Bluetooth link is active, which keep their own.
    void setPacketSize(int size);
    bool logsHidden() const { return hidenLogs; }

    // ---- The link's life (linkcore.cpp) ----
    // A read starts on the active link: it is read from, its time-outs are in
    // force and the state is reported; false when the USB port cannot be opened.
    bool openForRead();
    void disconnectDevice();
    void releasePort();
    void closePort();
    void errorHandler(QSerialPort::SerialPortError error);
    // Closes the active link in its own way (after a restart).
    void closeLink();

    // ---- Configuration server (linkcore_server.cpp) ----
    void setAppVersion(const QString &version) { appVersion = version; }
    void connectToServer(const QString &imei, const QString &password);
    QString calcMKey(const QString &imei) const;
    void closeRemoteSocket();
    void disconnectedRemoteCfg();

signals:
    void changeDeviceStatus(DevStates state);
    // An awaited answer has come, or the wait for it was given up.
    void deviceAnswerWaitCancel();
    void questionRaised(const LinkQuestion &question);
    void questionDropped(int id);
    // The server link has closed (after disconnectedRemoteCfg()).
    void serverLinkClosed();
    // A request was refused because another one's answer is awaited.
    void requestRefused(const QString &what);

private:
    void readSettings();
    void echoAndLog(const QString &line, bool hidden);
    void echoAndLogTyped(const QString &line, bool hidden);
    void appendToBinLog(const QByteArray &bytes);
    void presentAnswer(const QString &line);
    void handleReceivedLine(const QByteArray &line, bool lineCut);
    // The receive limit follows what the line sent may bring back.
    void expectAnswerTo(const QString &line);
    void deliverAnswer();
    QString shownForm(const QString &line) const;
    void rememberSecretLine(const QString &line);
    void startReadOn(const QString &exchangeLog);
    TrackerTransport *receivingTransport() const;
    void serverLinkEstablished(const QString &imei, const QString &password);
    void serverLinkFailed(DevStates state);
    void serverSilent();
    // Refuses what would go on the wire while an exchange runs (logged).
    bool refusedWhileExchangeRuns(const QString &what);
    // The server link is up and its first notice still awaited.
    bool awaitingServerNotice() const;

    LinkClient &client;

    DevStates linkState = DEV_DISCONNECTED;

    // Transports
    bool deviceConnected = false;
    TrackerTransport *usbTransport = nullptr;
    QPointer<TrackerTransport> btTransport;
    QPointer<TrackerTransport> serverTransport;
    bool remoteMode = false;
    bool btMode = false;

    // The outstanding request
    quint16 pendingId = noRequest;
    quint8 retryCount = 0;
    bool besideExchange = false; // a line the running exchange itself sends again or needs
    bool writeMode = false;
    QString lastCommand;
    QString writeAnswer;
    QString answerText;
    bool answerWasCut = false;
    QString devPassword;

    // Framing
    LineSplitter receivedLines{LineRules::maxAnswerBytes()};
    quint64 receiveEpoch = 0;  // counts forgetReceived()
    quint64 receiveRounds = 0; // counts the reads taken from the transports
    QStringList secretEchoes; // how the tracker may echo the secret lines sent last
    QString awaitedEcho;      // the line sent last, until its answer: a tracker that echoes repeats it first
    static constexpr int maxSecretEchoes = 16;
    bool logOffAsked = false; // the first log line of the request in flight has been seen
    QString maskedLine;       // the last line sent with a masked form, and that form
    QString maskedLineShownAs;
    bool hidenLogs = true;
    bool colorConsoleMessages = true;
    qulonglong debugMsgCount = 0;

    // Timers
    QTimer *answerTimer = nullptr;
    QTimer *serverNoticeTimer = nullptr; // from the greeting to the server's first notice
    qint64 bytesBeforeNotice = 0;        // received meanwhile, none of it a notice

    // Questions
    QuestionWait questionWait;
    Choice afterChoice;
    std::function<void()> afterDrop;
    int timerPeriodAfterChoice = 0; // the answer timer to restart when the exchange goes on
    int answerPeriodMs = 0;         // the period the answer timer was last started with (unscaled)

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

    QString appVersion;
    RotatingLogFile binLogFile; // the raw exchange log; kept within its size like the program's log
};
