#pragma once

#include "services/download.h"
#include "online/firmwarefile.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QTcpSocket;
class QTimer;

// The update server's client. One check walks: FTP probe (the connection and
// the server's "220" greeting), firmware list request, firmware downloads
// into the store, software request, then the CAN base download or a program
// update offer. Every step is asynchronous and bounded by a timer from the
// clock seam; nothing blocks the thread or runs a nested event loop, and the
// object may be deleted at any point (pending transfers are aborted with it).
// Every download is a Download: streamed to a temporary file, capped in size
// (UpdateServer/*LimitKB when the server announces no size) and in time
// (UpdateServer/DownloadIdleSeconds, UpdateServer/DownloadTimeoutSeconds).
//
// End codes of updaterFinished(): 0 finished, 1 server unreachable, 2 no
// answer or no usable answer, 3 a connection to the JSON endpoint closed
// (once per connection, before its answer is handled). A check ends in 0, 1,
// 2 or availableSw().
class Net : public QObject
{
    Q_OBJECT

public:
    // Limits of the exchange, in real milliseconds (scaled by the clock seam).
    static constexpr int ftpProbeMs = 3000;
    static constexpr int answerTimeoutMs = 15000;
    static constexpr int answerRestMs = 3000;
    static constexpr int requestAttempts = 3;
    static constexpr int internetProbeMs = 2000;
    // Bytes at the start of a program download that are not part of the archive.
    static constexpr int downloadHeaderBytes = 16;
    // The longest greeting line the FTP probe reads.
    static constexpr int greetingBytes = 1024;
    static constexpr int signatureBytes = 4096;

    explicit Net(QObject *parent = nullptr);
    ~Net() override;

    // The device catalogue's name of a firmware header's device id; files
    // are stored and matched with the server's list under this name.
    void setDeviceNameLookup(FirmwareStore::NameOfId lookup);

    // Starts a check; false (and logged) while one is under way.
    bool checkUpdates(const QString &currentVersion, const QString &canBaseVersion);
    bool isChecking() const { return m_stage != Stage::Idle; }

    // Downloads the offered program update into updates/ and verifies it:
    // swDownloaded() with the verified archive, or swDownloadFailed() with
    // the reason in the user's words and whether a later try may succeed (a
    // signature that does not verify fails the same way again).
    void requestDownloadSw(const QString &swVersion, qint64 size, const QString &fileName);

    // Fetches changelogs/changelog_<name>.txt: changeLogReady(), empty on failure.
    void getChangeLog(const QString &name);

    // Drops every transfer and connection; no signal follows.
    void abort();

    QString firmwareFolder() const;
    QString updatesFolder() const;

    // Asks the update host (twice) and UpdateServer/ProbeHosts in turn, each
    // for at most internetProbeMs; done(true) at the first connection. Nothing
    // is called once context is gone.
    static void testInternetConnection(QObject *context, std::function<void(bool)> done);

signals:
    void checkAvailableNewFw();
    void availableSw(const QString &swVersion, qint64 size, const QString &fileName);
    void swDownloaded(const QString &archivePath);
    void swDownloadFailed(const QString &reason, bool retryMayHelp);
    void setMaxProgress(int total);
    void updateProgress(int received);
    void updaterFinished(int code);
    void updateCanBaseFile(const QByteArray &file);
    void changeLogReady(const QString &name, const QByteArray &text);

private:
    enum class Stage { Idle, FtpProbe, Connecting, Waiting, Gathering, Downloading };
    enum class Account { Firmware, Update };

    void readSettings();
    void onProbeData();
    void onProbeDone(bool greeted, const QString &problem = QString());
    void connectToServer();
    void onConnected();
    void onReadyRead();
    void onAnswerTimeout();
    void onSocketError();
    void onSocketDisconnected();
    void handleAnswer();
    void closeConnection();
    void finish(int code);
    void compareFirmware(const QJsonArray &devs);
    void downloadNextFirmware();
    void onFirmwareDownloaded(Download *download);
    void continueWithSoftware();
    void downloadCanBase();
    void onCanBaseDownloaded(Download *download);
    void onProgramDownloaded();
    void onSignatureDownloaded(Download *signature);
    void failProgramDownload(const QString &reason, bool retryMayHelp);

    QUrl ftpUrl(const QString &path, Account account) const;
    // Starts a bounded download of path into a temporary file in folder;
    // limitKey names the size limit's setting (KiB).
    Download *download(const QString &path, Account account, const QString &limitKey,
                       const QString &folder, Download::Limits limits = {});

    Stage m_stage = Stage::Idle;
    QString m_host;
    quint16 m_port = 0;
    quint16 m_ftpPort = 21;
    QString m_currentVersion;
    QString m_canBaseVersion;
    bool m_swCheckPending = false;
    int m_retryCount = 0;

    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QTcpSocket> m_probe;
    QByteArray m_greeting;
    QPointer<QTcpSocket> m_socket;
    bool m_socketConnected = false;
    QTimer *m_stageTimer = nullptr;
    QByteArray m_answer;

    FirmwareStore::NameOfId m_nameOf;
    QStringList m_firmwareQueue;

    // The program download under way (the archive, then its signature).
    QPointer<Download> m_programDownload;
    QString m_programRemote;
};
