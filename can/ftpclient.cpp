/*
 * Runs FTP commands one at a time through libcurl's multi interface, driven by the Qt event loop.
 * Public calls queue a command; startNext() takes the first, a greeting check or a libcurl
 * transfer carries it out, and finish() reports it and schedules the next. During a transfer
 * libcurl names the sockets and the time-out to watch, Qt notifiers and timers lead back into
 * drive(), and collectDone() picks up the result. Host, login, proxy and current folder are kept
 * between commands. A failure empties the queue, so a sequence stops at its first broken step.
 */
#include "can/ftpclient.h"

#include "core/clock.h"
#include "core/settings.h"

#include <QDebug>
#include <QIODevice>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

// The multi handle owns the pooled connection; the easy handle is reused from one transfer to the
// next. `easy` is null before the first transfer and after a failed one, and startTransfer() makes
// it anew. libcurl writes into `error` during a transfer, so the buffer has to live as long as the
// handle.
struct FtpClient::Curl
{
    CURLM *multi = nullptr;
    CURL *easy = nullptr;
    char error[CURL_ERROR_SIZE] = {};
};

// Static functions that libcurl can call; the client pointer handed over as user data leads back
// to the object. They run inside a libcurl call, where handles must not be removed or cleaned up,
// so they only note a reason and return a value that ends the transfer.
struct FtpCallbacks
{
    static int socket(CURL *, curl_socket_t socket, int what, void *client, void *)
    {
        static_cast<FtpClient *>(client)->watchSocket(int(socket), what);
        return 0;
    }

    // libcurl asks to be called after timeoutMs (-1: no timer, 0: at once).
    static int timer(CURLM *, long timeoutMs, void *client)
    {
        // A new call replaces the earlier time-out, as start() does on a running QTimer. With 0
        // the work begins from the event loop, not inside this callback.
        auto *ftp = static_cast<FtpClient *>(client);
        if (timeoutMs < 0)
            ftp->curlTimer->stop();
        else
            ftp->curlTimer->start(int(timeoutMs));
        return 0;
    }

    static size_t write(char *data, size_t size, size_t count, void *client)
    {
        auto *ftp = static_cast<FtpClient *>(client);
        const qint64 length = qint64(size * count);
        // Any data that arrives counts as a sign of life, even if take() then refuses it.
        ftp->touchWatchdog();
        // A short count returned ends the transfer.
        return ftp->take(data, length) ? size_t(length) : 0;
    }

    // A non-zero return ends the transfer.
    static int progress(void *client, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t)
    {
        auto *ftp = static_cast<FtpClient *>(client);
        if (!ftp->running || ftp->running->command != FtpClient::Get)
            return 0;
        // A file announced above its cap is refused before its data.
        const Download::SizeCheck size = ftp->sizeCheck();
        if (size.result != Download::Result::Ok) {
            ftp->stop(size.result, size.message);
            return 1;
        }
        // libcurl also calls this while it is still connecting, with both counts at 0; such calls
        // are not reported.
        if (total > 0 || done > 0)
            emit ftp->dataTransferProgress(qint64(done), qint64(total));
        return 0;
    }
};

FtpClient::FtpClient(QObject *parent)
    : QObject(parent),
      curl(new Curl),
      curlTimer(new QTimer(this)),
      watchdog(new QTimer(this)),
      totalTimer(new QTimer(this)),
      kickTimer(new QTimer(this))
{
    const QString group = QStringLiteral("UpdateServer");
    // The settings hold seconds, the timers take milliseconds: 30 becomes 30000.
    timeoutMs = settingValue(group, QStringLiteral("DownloadIdleSeconds")).toInt() * 1000;
    totalTimeoutMs = settingValue(group, QStringLiteral("DownloadTimeoutSeconds")).toInt() * 1000;
    // Widened to qint64 before the multiplication: 3000000 KB make 3072000000 bytes, more than an
    // int holds.
    listingLimit = qint64(settingValue(group, QStringLiteral("ListingLimitKB")).toInt()) * 1024;
    fileLimit = qint64(settingValue(group, QStringLiteral("SchematicLimitKB")).toInt()) * 1024;
    // Has to come before openMulti() creates the first handle; repeated calls are allowed.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    openMulti();
    curlTimer->setSingleShot(true);
    // CURL_SOCKET_TIMEOUT tells libcurl that its timer ran out, not that a socket is ready.
    connect(curlTimer, &QTimer::timeout, this, [this] { drive(int(CURL_SOCKET_TIMEOUT), 0); });
    watchdog->setSingleShot(true);
    connect(watchdog, &QTimer::timeout, this, [this] {
        giveUp(Download::Result::Stalled, QStringLiteral("no data for %1 s").arg(timeoutMs / 1000.0));
    });
    // The watchdog starts anew with each piece of data, this timer only once per command. A server
    // that sends a byte now and then satisfies the first but is still ended by the second.
    totalTimer->setSingleShot(true);
    connect(totalTimer, &QTimer::timeout, this, [this] {
        giveUp(Download::Result::TimedOut, QStringLiteral("not finished within %1 s").arg(totalTimeoutMs / 1000.0));
    });
    kickTimer->setInterval(KickMs);
    connect(kickTimer, &QTimer::timeout, this, &FtpClient::kick);
}

FtpClient::~FtpClient()
{
    // abort() takes the easy handle out of the multi handle, which has to happen before either is
    // cleaned up. The cleanup may still call watchSocket(); the notifier sets exist until this
    // body has ended.
    abort();
    if (curl->easy)
        curl_easy_cleanup(curl->easy);
    curl_multi_cleanup(curl->multi);
}

void FtpClient::openMulti()
{
    // libcurl does no waiting of its own here: sockets go to watchSocket() and time-outs to
    // curlTimer. A new multi handle knows neither callback, so closeConnection() comes through
    // here again.
    curl->multi = curl_multi_init();
    curl_multi_setopt(curl->multi, CURLMOPT_SOCKETFUNCTION, &FtpCallbacks::socket);
    curl_multi_setopt(curl->multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(curl->multi, CURLMOPT_TIMERFUNCTION, &FtpCallbacks::timer);
    curl_multi_setopt(curl->multi, CURLMOPT_TIMERDATA, this);
}

// The connection lives in the multi handle's pool: closing it means a new pool.
void FtpClient::closeConnection()
{
    if (curl->easy) {
        curl_easy_cleanup(curl->easy);
        curl->easy = nullptr;
    }
    curl_multi_cleanup(curl->multi);
    // Notifiers left behind would watch descriptors that are closed, and whose numbers a new
    // socket may get. They are disabled at once because deleteLater() keeps them alive for a
    // while.
    for (QHash<int, QSocketNotifier *> *set : {&readNotifiers, &writeNotifiers}) {
        for (QSocketNotifier *notifier : qAsConst(*set)) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
        set->clear();
    }
    openMulti();
}

// ---- The queue ----

int FtpClient::enqueue(Pending pending)
{
    pending.id = ++lastId;
    const int id = pending.id;
    // Only the first command of an idle client schedules a start; the ones behind it are started
    // by finish().
    queue.append(pending);
    // Commands start from the event loop, so the caller can connect first.
    if (!running && queue.size() == 1)
        QTimer::singleShot(0, this, &FtpClient::startNext);
    return id;
}

// Takes its turn in the queue, so it affects the commands queued after it and not those before.
int FtpClient::setProxy(const QNetworkProxy &proxy)
{
    Pending pending;
    pending.command = SetProxy;
    pending.proxy = proxy;
    return enqueue(pending);
}

int FtpClient::connectToHost(const QString &host, quint16 port)
{
    Pending pending;
    pending.command = ConnectToHost;
    pending.text = host;
    pending.port = port;
    return enqueue(pending);
}

// startNext() keeps both values, and each later transfer hands them to libcurl again.
int FtpClient::login(const QString &user, const QString &password)
{
    Pending pending;
    pending.command = Login;
    pending.text = user;
    pending.password = password;
    return enqueue(pending);
}

// A name without a leading slash is taken from the current folder. The folder changes in finish(),
// once the server has accepted it.
int FtpClient::cd(const QString &dir)
{
    Pending pending;
    pending.command = Cd;
    pending.text = dir;
    return enqueue(pending);
}

// The lines arrive through listInfo(), one signal each, before commandFinished().
int FtpClient::list(const QString &dir)
{
    Pending pending;
    pending.command = List;
    pending.text = dir;
    return enqueue(pending);
}

// The name is taken under the current folder. Data goes to the device as it arrives, so a failed
// transfer can leave part of a file there.
int FtpClient::get(const QString &file, QIODevice *device, TransferType type)
{
    Pending pending;
    pending.command = Get;
    pending.text = file;
    pending.device = device;
    pending.type = type;
    return enqueue(pending);
}

// Waits for the commands queued before it. It drops the connection but keeps the host, the login
// and the current folder.
int FtpClient::close()
{
    Pending pending;
    pending.command = Close;
    return enqueue(pending);
}

void FtpClient::abort()
{
    // Nothing is reported: the running and the queued commands vanish without commandFinished().
    queue.clear();
    watchdog->stop();
    totalTimer->stop();
    curlTimer->stop();
    dropGreeting();
    if (transferActive) {
        curl_multi_remove_handle(curl->multi, curl->easy);
        // kickTimer may still be running; kick() sees this flag and stops it.
        transferActive = false;
    }
    running.reset();
}

void FtpClient::startNext()
{
    // Two starts can be pending, for instance when a handler aborts and then queues anew; the
    // second one finds a running command or an empty queue and does nothing.
    if (running || queue.isEmpty())
        return;
    running.reset(new Pending(queue.takeFirst()));
    lastError.clear();
    // Ok means that the client itself has not stopped the transfer. A reason left from the
    // previous command would be reported as this one's.
    stopResult = Download::Result::Ok;
    stopReason.clear();
    // The other two finish within this call and need no bound.
    if (running->command != SetProxy && running->command != Close)
        Clock::start(totalTimer, totalTimeoutMs);
    switch (running->command) {
    case SetProxy:
        proxy = running->proxy;
        finish(false);
        return;
    case Close:
        closeConnection();
        finish(false);
        return;
    case ConnectToHost:
        host = running->text;
        port = running->port;
        startGreeting();
        return;
    case Login:
        user = running->text;
        password = running->password;
        break;
    default:
        break;
    }
    // False means that nothing was started, so no later event would finish the command. Otherwise
    // collectDone() or giveUp() does.
    if (!startTransfer())
        finish(true, lastError);
}

// ---- One exchange with the server ----

QString FtpClient::folderPath(const QString &dir) const
{
    // With the current folder "/a/", "b" gives "/a/b/", "/c" gives "/c/" and an empty name gives
    // "/a/". The closing slash lets startTransfer() append a file name directly.
    QString path = dir.startsWith(QLatin1Char('/')) ? dir : currentDir + dir;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// The URL of a path on the server, absolute from its root ("%2F"); each
// part is percent-encoded, so a name's characters never become part of an
// FTP command.
QByteArray FtpClient::urlFor(const QString &path, bool folder) const
{
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(host);
    url.setPort(port);
    // The folder "/a b/c" becomes "/%2Fa%20b/c/", the same path as a file "/%2Fa%20b/c", and the
    // root just "/". The path is joined on after QUrl has written the rest, so the encoding made
    // here stays as it is.
    QByteArray encoded = "/";
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        encoded += "%2F";
    for (int i = 0; i < parts.size(); ++i)
        encoded += (i > 0 ? "/" : "") + QUrl::toPercentEncoding(parts.at(i));
    if (folder && !parts.isEmpty())
        encoded += '/';
    return url.toString(QUrl::FullyEncoded).toLatin1() + encoded;
}

bool FtpClient::startTransfer()
{
    if (!curl->easy)
        curl->easy = curl_easy_init();
    CURL *easy = curl->easy;
    if (!easy) {
        lastError = QStringLiteral("libcurl cannot start");
        return false;
    }
    // Resets the options but leaves the pooled connection open. Whatever a command needs has to be
    // set again below, and nothing such as a login's NOBODY carries over to the next one.
    curl_easy_reset(easy);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curl->error);
    // libcurl does not fill the buffer for every error; when it stays empty, collectDone() uses
    // the general text for the code.
    curl->error[0] = 0;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // curl_easy_setopt() is variadic and converts nothing, so numbers have to be passed as long.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(Clock::ms(timeoutMs)));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &FtpCallbacks::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &FtpCallbacks::progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // Progress reports are off by default, and FtpCallbacks::progress would not be called.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    // libcurl copies option strings, so these arrays need to live only until the calls return.
    const QByteArray userName = user.toUtf8();
    const QByteArray secret = password.toUtf8();
    curl_easy_setopt(easy, CURLOPT_USERNAME, userName.constData());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, secret.constData());

    if (proxy.type() == QNetworkProxy::HttpProxy || proxy.type() == QNetworkProxy::Socks5Proxy) {
        // "socks5h" leaves the lookup of the server's name to the proxy; plain "socks5" would
        // resolve it here.
        const QByteArray scheme = proxy.type() == QNetworkProxy::Socks5Proxy ? "socks5h" : "http";
        const QByteArray address = scheme + "://" + QUrl::toAce(proxy.hostName()) + ':' + QByteArray::number(proxy.port());
        curl_easy_setopt(easy, CURLOPT_PROXY, address.constData());
        // FTP goes through an HTTP proxy as a tunnel (CONNECT).
        curl_easy_setopt(easy, CURLOPT_HTTPPROXYTUNNEL, proxy.type() == QNetworkProxy::HttpProxy ? 1L : 0L);
        if (!proxy.user().isEmpty()) {
            const QByteArray proxyUser = proxy.user().toUtf8();
            const QByteArray proxySecret = proxy.password().toUtf8();
            curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, proxyUser.constData());
            curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, proxySecret.constData());
        }
    } else {
        // An empty string also keeps libcurl from taking a proxy from the environment variables,
        // which an unset option would allow.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    }

    QByteArray url;
    switch (running->command) {
    case Login:
        // With NOBODY libcurl logs in and transfers no listing, which is enough to learn whether
        // the login is accepted. Cd asks about a folder in the same way.
        url = urlFor(QStringLiteral("/"), true);
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        break;
    case Cd:
        url = urlFor(folderPath(running->text), true);
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        break;
    case List:
        listing.clear();
        url = urlFor(folderPath(running->text), true);
        // Asks for bare names, so one line of the answer is one name.
        curl_easy_setopt(easy, CURLOPT_DIRLISTONLY, 1L);
        break;
    case Get:
        if (!running->device) {
            lastError = QStringLiteral("no device to write to");
            return false;
        }
        url = urlFor(currentDir + running->text, false);
        curl_easy_setopt(easy, CURLOPT_TRANSFERTEXT, running->type == Ascii ? 1L : 0L);
        break;
    default:
        lastError = QStringLiteral("unknown command");
        return false;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    received = 0;
    // Goes together with the handle's place in the multi handle: abort(), giveUp() and
    // collectDone() remove the handle only while this is set.
    transferActive = true;
    touchWatchdog();
    kickTimer->start();
    // Adding the handle makes libcurl ask for a time-out, and curlTimer then sets the transfer
    // going from the event loop.
    curl_multi_add_handle(curl->multi, easy);
    return true;
}

// The connection is proved by the server's greeting ("220"), reached through
// the proxy when one is set; libcurl logs in as part of its own connection,
// so the login opens the connection the later commands use.
void FtpClient::startGreeting()
{
    greeting = new QTcpSocket(this);
    greeting->setProxy(proxy);
    auto *socket = greeting.data();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        touchWatchdog();
        if (!socket->canReadLine()) {
            // A greeting is one short line: bytes without an end are no greeting.
            if (socket->bytesAvailable() > MaxGreetingBytes)
                endGreeting(true, QStringLiteral("no greeting line in %1 bytes").arg(socket->bytesAvailable()));
            return;
        }
        // Only the first three characters decide, so "220-Welcome" passes like "220 Ready". Up to
        // 80 characters of the line serve as the error text.
        const QByteArray line = socket->readLine().trimmed();
        endGreeting(!line.startsWith("220"), QString::fromLatin1(line.left(80)));
    });
    connect(socket, &QAbstractSocket::errorOccurred, this,
            [this, socket] { endGreeting(true, socket->errorString()); });
    // Started before connecting, so a host that does not answer at all also ends as Stalled.
    touchWatchdog();
    socket->connectToHost(host, port);
}

void FtpClient::endGreeting(bool error, const QString &problem)
{
    // The first outcome wins: dropGreeting() clears the pointer, and a later signal finds nothing
    // left to end.
    if (!greeting)
        return;
    dropGreeting();
    finish(error, problem);
}

void FtpClient::dropGreeting()
{
    if (!greeting)
        return;
    // Disconnected first, because abort() can emit signals that would end the greeting again.
    // Deletion is deferred since this may run inside one of the socket's own signals.
    greeting->disconnect(this);
    greeting->abort();
    greeting->deleteLater();
    greeting = nullptr;
}

void FtpClient::touchWatchdog()
{
    Clock::start(watchdog, timeoutMs);
}

// A time-out ends the running command, waiting for a greeting or in a transfer.
void FtpClient::giveUp(Download::Result result, const QString &problem)
{
    if (greeting) {
        dropGreeting();
        finish(true, problem, result);
        return;
    }
    if (!transferActive)
        return;
    // Removing the handle is allowed here because only the two timers call this method, not a
    // libcurl callback.
    curl_multi_remove_handle(curl->multi, curl->easy);
    transferActive = false;
    // A connection left in the middle of a command cannot be reused.
    curl_easy_cleanup(curl->easy);
    curl->easy = nullptr;
    finish(true, problem, result);
}

// ---- The bounds of the data ----

bool FtpClient::take(const char *data, qint64 length)
{
    if (!running)
        return false;
    const bool file = running->command == Get;
    const Download::SizeCheck size = sizeCheck();
    if (size.result != Download::Result::Ok) {
        stop(size.result, size.message);
        return false;
    }
    // Tested before anything is stored, so no byte beyond the cap reaches the device. With a cap
    // of 1000 and 900 received, 100 more are taken, while 101 end the transfer as TooLarge.
    if (received + length > size.cap) {
        stop(Download::Result::TooLarge,
             QStringLiteral("more than %1 bytes %2").arg(size.cap).arg(file ? QStringLiteral("sent") : QStringLiteral("listed")));
        return false;
    }
    received += length;
    if (!file) {
        listing.append(data, int(length));
        return true;
    }
    QIODevice *device = running->device;
    // A short write counts as a failure, since the bytes left over would be missing from the file.
    if (!device || device->write(data, length) != length) {
        stop(Download::Result::WriteFailed, device ? device->errorString() : QStringLiteral("no device to write to"));
        return false;
    }
    return true;
}

// A listing has no announced size; a file may have one.
Download::SizeCheck FtpClient::sizeCheck() const
{
    const bool file = running && running->command == Get;
    Download::Limits limits;
    limits.maxBytes = file ? fileLimit : listingLimit;
    return Download::checkSize(limits, file ? announcedSize() : -1);
}

// The size the server announced for the running file (SIZE, or the size in
// its reply to RETR), -1 when none.
qint64 FtpClient::announcedSize() const
{
    // The answer comes from the easy handle, so it has to be asked for before that is cleaned up.
    curl_off_t size = -1;
    if (!curl->easy || curl_easy_getinfo(curl->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size) != CURLE_OK)
        return -1;
    return size >= 0 ? qint64(size) : -1;
}

// Reported by collectDone in place of libcurl's own error.
void FtpClient::stop(Download::Result result, const QString &problem)
{
    // Only notes the reason; the transfer ends through the value the calling callback returns.
    stopResult = result;
    stopReason = problem;
    listing = QByteArray();
}

// libcurl reads a file no further than its announced size and then closes
// the data connection: fewer bytes mean the server stopped short, and a
// server that still had bytes to send answers that the transfer was aborted
// (426).
void FtpClient::explainPartial(Download::Result *result, QString *problem) const
{
    const qint64 announced = announcedSize();
    if (announced < 0)
        return;
    long reply = 0;
    curl_easy_getinfo(curl->easy, CURLINFO_RESPONSE_CODE, &reply);
    // With 1000 bytes announced, 600 received give SizeMismatch, and all 1000 with reply 426 give
    // TooLarge. In other cases the caller's NetworkError and libcurl's text stay.
    if (received < announced) {
        *result = Download::Result::SizeMismatch;
        *problem = QStringLiteral("%1 of %2 bytes received").arg(received).arg(announced);
    } else if (reply == 426) {
        *result = Download::Result::TooLarge;
        *problem = QStringLiteral("more than %1 bytes sent").arg(announced);
    }
}

// ---- The event loop's side ----

void FtpClient::watchSocket(int socket, int what)
{
    // libcurl names the whole state it wants for a socket, not a change to it, so each set is
    // brought into line: going from INOUT to IN drops the write notifier and keeps the read one.
    auto notifier = [this, socket](QHash<int, QSocketNotifier *> &set, QSocketNotifier::Type type, bool wanted) {
        QSocketNotifier *existing = set.value(socket);
        if (!wanted) {
            if (existing) {
                // This can run inside the notifier's own activated signal, by way of drive(), so
                // it is silenced now and deleted later.
                existing->setEnabled(false);
                existing->deleteLater();
                set.remove(socket);
            }
            return;
        }
        if (existing)
            return;
        auto *created = new QSocketNotifier(socket, type, this);
        const int flags = type == QSocketNotifier::Read ? CURL_CSELECT_IN : CURL_CSELECT_OUT;
        connect(created, &QSocketNotifier::activated, this, [this, socket, flags] { drive(socket, flags); });
        set.insert(socket, created);
    };
    const bool remove = what == CURL_POLL_REMOVE;
    notifier(readNotifiers, QSocketNotifier::Read, !remove && (what == CURL_POLL_IN || what == CURL_POLL_INOUT));
    notifier(writeNotifiers, QSocketNotifier::Write, !remove && (what == CURL_POLL_OUT || what == CURL_POLL_INOUT));
}

void FtpClient::drive(int socket, int flags)
{
    // The call requires the counter, but the end of a transfer is read from the messages in
    // collectDone(), which has to follow each action.
    int stillRunning = 0;
    curl_multi_socket_action(curl->multi, curl_socket_t(socket), flags, &stillRunning);
    collectDone();
}

// libcurl 7.88 can leave a transfer with neither a socket to watch nor a
// timer due, when the server's answer to EPSV arrives within the call that
// sent it: the data connection then never starts. Running every transfer
// now and then, which also renews the watched sockets, gets it going.
void FtpClient::kick()
{
    if (!transferActive) {
        kickTimer->stop();
        return;
    }
    int stillRunning = 0;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // Needs neither a ready socket nor a time-out to act, unlike the call in drive().
    curl_multi_socket_all(curl->multi, &stillRunning);
#pragma GCC diagnostic pop
    collectDone();
}

void FtpClient::collectDone()
{
    int left = 0;
    while (CURLMsg *message = curl_multi_info_read(curl->multi, &left)) {
        if (message->msg != CURLMSG_DONE || message->easy_handle != curl->easy || !transferActive)
            continue;
        // Copied now, because the message is no longer valid once the handle is removed.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(curl->multi, curl->easy);
        transferActive = false;
        QString problem;
        Download::Result result = Download::Result::NetworkError;
        if (code != CURLE_OK) {
            problem = QString::fromUtf8(curl->error[0] ? curl->error : curl_easy_strerror(code));
            // When a callback ended the transfer, libcurl's code says only that; the noted reason
            // tells why.
            if (stopResult != Download::Result::Ok) {
                result = stopResult;
                problem = stopReason;
            } else if (code == CURLE_PARTIAL_FILE && running && running->command == Get) {
                // Has to come before the cleanup below, as it reads the announced size and the
                // reply code from the easy handle.
                explainPartial(&result, &problem);
            }
            // Do not reuse a connection that failed in the middle of a command.
            curl_easy_cleanup(curl->easy);
            curl->easy = nullptr;
        }
        finish(code != CURLE_OK, problem, result);
        // Only one transfer runs at a time, and the handlers called by finish() may have changed
        // what the loop tests.
        return;
    }
}

// Reports the running command and starts the next; a failure drops the
// commands still queued.
QString FtpClient::reason() const
{
    // Describes the command finish() handled last, so a commandFinished() handler can ask for it.
    // The command decides which size limit is named.
    Download::Limits limits;
    limits.maxBytes = lastCommand == List ? listingLimit : fileLimit;
    limits.idleMs = timeoutMs;
    limits.totalMs = totalTimeoutMs;
    return Download::describe(lastResult, limits, lastError);
}

void FtpClient::finish(bool error, const QString &problem, Download::Result result)
{
    watchdog->stop();
    totalTimer->stop();
    if (!running)
        return;
    // A copy, because a handler may call abort(), which resets `running`.
    const Pending done = *running;
    lastResult = error ? result : Download::Result::Ok;
    lastCommand = done.command;
    if (!error) {
        if (done.command == Cd)
            currentDir = folderPath(done.text);
        if (done.command == List) {
            const QList<QByteArray> lines = listing.split('\n');
            for (QByteArray line : lines) {
                // Server lines usually end in CR LF; the split leaves the CR, which trimmed()
                // removes.
                line = line.trimmed();
                if (!line.isEmpty())
                    emit listInfo(QString::fromUtf8(line));
            }
            listing.clear();
        }
    } else {
        lastError = problem;
        listing = QByteArray();
        // Later commands build on earlier ones: a get after a refused cd would look in the wrong
        // folder.
        queue.clear();
        qWarning().noquote() << "FTP command " + QString::number(done.command) + " failed: " + problem;
    }
    // The signal's handlers still see this command as current.
    emit commandFinished(done.id, error);
    // A handler may have aborted, which leaves `running` null; the id makes sure that only this
    // command is cleared.
    if (running && running->id == done.id)
        running.reset();
    // Also starts what the handlers queued, since enqueue() schedules nothing while a command is
    // running.
    if (!queue.isEmpty())
        QTimer::singleShot(0, this, &FtpClient::startNext);
}
