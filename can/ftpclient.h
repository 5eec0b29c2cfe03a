#pragma once

#include "services/download.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QIODevice;
class QSocketNotifier;
class QTcpSocket;
class QTimer;

// An FTP client (RFC 959) on libcurl, driven by the Qt event loop: commands
// are queued and run one after another, each is reported exactly once by
// commandFinished(id, error), and a failed command drops the commands still
// queued. Every command is bounded like the update client's downloads, by
// the same UpdateServer settings: it fails when the server neither answers
// nor moves data for the idle time-out, or has not finished within the
// overall time-out (both through the clock seam). A folder listing, held in
// memory until it is complete, fails once it grows past its cap; a file
// fails once it brings more than the size the server announces (SIZE), or
// without one more than its cap, and at once when the size announced is
// above that cap. A failure ends with one result code and a logged reason.
// The account is never logged.
class FtpClient : public QObject
{
    Q_OBJECT

public:
    // The numbers the log shows.
    enum Command { None = 0, SetProxy = 2, ConnectToHost = 3, Login = 4, Close = 5, List = 6, Cd = 7, Get = 8 };
    enum TransferType { Binary, Ascii };

    explicit FtpClient(QObject *parent = nullptr);
    ~FtpClient() override;

    // Later commands go through `proxy` (HTTP or SOCKS5, its own host, port
    // and account).
    int setProxy(const QNetworkProxy &proxy);
    int connectToHost(const QString &host, quint16 port = 21);
    int login(const QString &user, const QString &password);
    // Changes the current folder; "/x/" from the root, "x" below the current one.
    int cd(const QString &dir);
    // Names in `dir` (empty: the current folder), one listInfo each, all
    // before the listing's commandFinished.
    int list(const QString &dir = QString());
    // Writes `file` of the current folder into `device`; after a failure
    // the device holds part of it at most, for the caller to discard.
    int get(const QString &file, QIODevice *device, TransferType type = Binary);
    int close();

    Command currentCommand() const { return running ? running->command : None; }
    QString errorString() const { return lastError; }
    // What the last command ended with (Ok, or why it failed).
    Download::Result result() const { return lastResult; }
    // Why it failed, in the user's words (the limit it hit, the network's
    // own text); empty after Ok.
    QString reason() const;
    // The bounds, in real milliseconds and bytes; each defaults to its
    // UpdateServer setting (DownloadIdleSeconds, DownloadTimeoutSeconds,
    // ListingLimitKB, SchematicLimitKB).
    void setTimeoutMs(int ms) { timeoutMs = ms; }
    void setTotalTimeoutMs(int ms) { totalTimeoutMs = ms; }
    void setListingLimit(qint64 bytes) { listingLimit = bytes; }
    void setFileLimit(qint64 bytes) { fileLimit = bytes; }
    // Drops every command, the running one included, without reports.
    void abort();

signals:
    void commandFinished(int id, bool error);
    void listInfo(const QString &name);
    void dataTransferProgress(qint64 done, qint64 total);

private:
    struct Pending
    {
        int id = 0;
        Command command = None;
        QString text;     // host, user, folder or file
        QString password; // login only
        quint16 port = 0;
        QNetworkProxy proxy;
        QPointer<QIODevice> device;
        TransferType type = Binary;
    };
    struct Curl;

    void openMulti();
    void closeConnection();
    int enqueue(Pending pending);
    void startNext();
    bool startTransfer();
    void finish(bool error, const QString &problem = QString(),
                Download::Result result = Download::Result::NetworkError);
    QByteArray urlFor(const QString &path, bool folder) const;
    QString folderPath(const QString &dir) const;
    void startGreeting();
    void endGreeting(bool error, const QString &problem);
    void dropGreeting();
    void touchWatchdog();
    void giveUp(Download::Result result, const QString &problem);
    // The bytes of a listing or a file as they come; false stops the transfer.
    bool take(const char *data, qint64 length);
    Download::SizeCheck sizeCheck() const;
    qint64 announcedSize() const;
    void stop(Download::Result result, const QString &problem);
    // Why libcurl's "partial file" ended a file, as a result code.
    void explainPartial(Download::Result *result, QString *problem) const;

    friend struct FtpCallbacks; // libcurl's callbacks
    void watchSocket(int socket, int what);
    void drive(int socket, int flags);
    void collectDone();
    void kick();

    std::unique_ptr<Curl> curl;
    QList<Pending> queue;
    std::unique_ptr<Pending> running;
    int lastId = 0;
    QString host;
    quint16 port = 21;
    QString user;
    QString password;
    QString currentDir = QStringLiteral("/");
    QNetworkProxy proxy = QNetworkProxy(QNetworkProxy::NoProxy);
    QByteArray listing;
    qint64 received = 0; // by the running listing or file
    QString lastError;
    Download::Result lastResult = Download::Result::Ok;
    Command lastCommand = None;
    // Set when a callback stops the transfer, to be reported in its place.
    Download::Result stopResult = Download::Result::Ok;
    QString stopReason;
    int timeoutMs = 0;
    int totalTimeoutMs = 0;
    qint64 listingLimit = 0;
    qint64 fileLimit = 0;
    QTimer *curlTimer = nullptr;
    QTimer *watchdog = nullptr;
    QTimer *totalTimer = nullptr;
    QTimer *kickTimer = nullptr;
    static constexpr int KickMs = 250;
    static constexpr qint64 MaxGreetingBytes = 4096;
    QHash<int, QSocketNotifier *> readNotifiers;
    QHash<int, QSocketNotifier *> writeNotifiers;
    bool transferActive = false;
    QPointer<QTcpSocket> greeting; // while connecting
};
