/*
 * Streams a network reply into a temporary file block by block and settles on one result. The
 * constructor opens the file, checks the expected size and starts two timers; after that the
 * reply's signals drive onReadyRead(), which checks sizes and writes, and onReplyFinished(), which
 * judges whether the transfer is complete. Success and failure alike go through end(), where
 * m_finished shuts out a second outcome. readAll() and keepAs() give the data only after Ok, since
 * end() removes the file otherwise.
 */
#include "services/download.h"

#include "core/clock.h"
#include "core/filewrite.h"

#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

namespace {

constexpr qint64 chunkBytes = 64 * 1024;

// The size the server announced (FTP SIZE), -1 when it announced none.
qint64 announcedSize(QNetworkReply *reply)
{
    // A missing header, an unreadable number and a negative one all count as no size announced, so
    // callers have only -1 to handle.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    bool ok = false;
    const qint64 size = length.toLongLong(&ok);
    return length.isValid() && ok && size >= 0 ? size : -1;
}

// Qt's error text names the URL with its account: the account stays out.
QString withoutUserInfo(QString text)
{
    // Drops what stands between "://" and a following "@" when no slash, space or other "@" lies
    // between; the captured scheme is put back.
    static const QRegularExpression userInfo(QStringLiteral("(\\w+://)[^/@\\s]*@"));
    return text.replace(userInfo, QStringLiteral("\\1"));
}

} // namespace

Download::Download(QNetworkReply *reply, const QString &folder, const Limits &limits, QObject *parent)
    : QObject(parent)
    , m_reply(reply)
    , m_limits(limits)
    , m_idleTimer(new QTimer(this))
    , m_totalTimer(new QTimer(this))
{
    m_idleTimer->setSingleShot(true);
    m_totalTimer->setSingleShot(true);
    connect(m_idleTimer, &QTimer::timeout, this, [this] {
        end(Result::Stalled, QStringLiteral("no data for %1 s").arg(m_limits.idleMs / 1000.0));
    });
    connect(m_totalTimer, &QTimer::timeout, this, [this] {
        end(Result::TimedOut, QStringLiteral("not finished within %1 s").arg(m_limits.totalMs / 1000.0));
    });
    connect(reply, &QNetworkReply::readyRead, this, &Download::onReadyRead);
    // The announced size can be known before any data, so new metadata runs the same size check.
    // Without data the idle timer is not restarted.
    connect(reply, &QNetworkReply::metaDataChanged, this, &Download::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &Download::onReplyFinished);

    QDir().mkpath(folder);
    m_file.setFileTemplate(QDir(folder).filePath(QStringLiteral(".download-XXXXXX")));
    QString refusal;
    if (!m_file.open()) {
        refusal = QStringLiteral("cannot write a temporary file: ") + m_file.errorString();
        m_detail = FileWrite::reason(m_file);
    }
    else if (m_limits.expectedBytes > m_limits.maxBytes)
        refusal = QStringLiteral("%1 bytes offered, at most %2 accepted").arg(m_limits.expectedBytes).arg(m_limits.maxBytes);
    if (!refusal.isEmpty()) {
        // The open failure is tested first, so an open file here means that the size was the
        // reason.
        const Result result = m_file.isOpen() ? Result::TooLarge : Result::WriteFailed;
        // Reported from the event loop, once the caller has connected.
        QMetaObject::invokeMethod(this, [this, result, refusal] { end(result, refusal); }, Qt::QueuedConnection);
        return;
    }
    // Later data restarts only the idle timer; the overall one runs on from here.
    Clock::start(m_idleTimer, m_limits.idleMs);
    Clock::start(m_totalTimer, m_limits.totalMs);
}

Download::~Download()
{
    // Still set only when end() has not run. Disconnecting comes first because abort() makes the
    // reply emit finished(), which must not reach an object being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

// With maxBytes 1000 and expectedBytes 500, no announced size gives a cap of 500, an announced 400
// is a SizeMismatch and an announced 1200 is TooLarge.
Download::SizeCheck Download::checkSize(const Limits &limits, qint64 announced)
{
    SizeCheck check;
    if (announced > limits.maxBytes) {
        check.result = Result::TooLarge;
        check.message = QStringLiteral("%1 bytes announced, at most %2 accepted").arg(announced).arg(limits.maxBytes);
        return check;
    }
    if (announced >= 0 && limits.expectedBytes >= 0 && announced != limits.expectedBytes) {
        check.result = Result::SizeMismatch;
        check.message = QStringLiteral("%1 bytes announced, %2 offered").arg(announced).arg(limits.expectedBytes);
        return check;
    }
    check.cap = limits.maxBytes;
    if (limits.expectedBytes >= 0)
        check.cap = qMin(check.cap, limits.expectedBytes);
    if (announced >= 0)
        check.cap = qMin(check.cap, announced);
    return check;
}

void Download::onReadyRead()
{
    if (m_finished || !m_reply)
        return;
    const qint64 announced = announcedSize(m_reply);
    const SizeCheck size = checkSize(m_limits, announced);
    if (size.result != Result::Ok) {
        end(size.result, size.message);
        return;
    }
    const qint64 limit = size.cap;
    char buffer[chunkBytes];
    bool gotData = false;
    for (;;) {
        const qint64 count = m_reply->read(buffer, chunkBytes);
        if (count <= 0)
            break;
        gotData = true;
        const qint64 start = m_received;
        m_received += count;
        // Tested before the write, so the block that crosses the cap never reaches the file;
        // exactly the cap is still accepted.
        if (m_received > limit) {
            end(Result::TooLarge, QStringLiteral("more than %1 bytes sent").arg(limit));
            return;
        }
        // The part of this block that still falls within skipBytes. With skipBytes 10, a first
        // block of 4 is skipped whole (skip 4); a next block of 8 starts at 4, so skip is 6 and 2
        // bytes are written. Past the skipped part the difference is negative and is bounded to 0.
        const qint64 skip = qBound<qint64>(0, m_limits.skipBytes - start, count);
        if (!FileWrite::writeAll(m_file, buffer + skip, count - skip)) {
            m_detail = FileWrite::reason(m_file);
            end(Result::WriteFailed, m_file.errorString());
            return;
        }
    }
    if (!gotData)
        return;
    Clock::start(m_idleTimer, m_limits.idleMs);
    emit progress(m_received, announced >= 0 ? announced : m_limits.expectedBytes);
}

void Download::onReplyFinished()
{
    if (m_finished || !m_reply)
        return;
    // Data may still be waiting in the reply when it finishes. Reading it can itself end the
    // download, hence the second test of m_finished.
    onReadyRead();
    if (m_finished)
        return;
    if (m_reply->error() != QNetworkReply::NoError) {
        m_detail = withoutUserInfo(m_reply->errorString());
        end(Result::NetworkError, m_detail);
        return;
    }
    // A transfer cut short must not count as the whole file.
    const qint64 announced = announcedSize(m_reply);
    // m_received includes the skipped bytes, so it is compared with the full size, not with the
    // file's length. With no size known, the check is left out.
    const qint64 expected = announced >= 0 ? announced : m_limits.expectedBytes;
    if (expected >= 0 && m_received != expected) {
        end(Result::SizeMismatch, QStringLiteral("%1 of %2 bytes received").arg(m_received).arg(expected));
        return;
    }
    // Writes may still sit in the file's buffer; flushing brings a disk error out before Ok is
    // reported.
    if (!m_file.flush()) {
        m_detail = FileWrite::reason(m_file);
        end(Result::WriteFailed, m_file.errorString());
        return;
    }
    end(Result::Ok, QString());
}

QString Download::describe(Result result, const Limits &limits, const QString &detail)
{
    switch (result) {
    case Result::Ok:
        return QString();
    case Result::NetworkError:
        return tr("ошибка сети: %1").arg(detail);
    case Result::TooLarge:
        // Rounded up to whole KB: a limit of 1025 bytes is shown as 2.
        return tr("ответ сервера больше допустимых %1 КБ").arg((limits.maxBytes + 1023) / 1024);
    case Result::SizeMismatch:
        return tr("сервер прислал файл не того размера, что объявил");
    case Result::Stalled:
        return tr("сервер не присылает данных %1 с").arg(limits.idleMs / 1000);
    case Result::TimedOut:
        return tr("загрузка не закончилась за %1 с").arg(limits.totalMs / 1000);
    case Result::WriteFailed:
        return tr("файл не записывается: %1").arg(detail);
    }
    return QString();
}

QString Download::reason() const
{
    return describe(m_result, m_limits, m_detail);
}

void Download::end(Result result, const QString &message)
{
    if (m_finished)
        return;
    // Set before the reply is touched, so that anything arriving during the clean-up finds the
    // download already ended.
    m_finished = true;
    m_result = result;
    m_message = message;
    m_idleTimer->stop();
    m_totalTimer->stop();
    if (m_reply) {
        // abort() emits finished() at once, so the connections go first. The reply is deleted
        // later because this may be running inside one of its own signals.
        m_reply->disconnect(this);
        if (m_reply->isRunning())
            m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    if (result != Result::Ok)
        m_file.remove();
    // Emitted last, when result, message and file are settled, so a receiver can call readAll() or
    // keepAs() directly.
    emit finished(result);
}

QByteArray Download::readAll()
{
    // Writing left the position at the end, so it goes back to the start. An empty array means
    // either failure or an empty file.
    if (!m_finished || m_result != Result::Ok || !m_file.seek(0))
        return {};
    return m_file.readAll();
}

// error must point to a string: it is written on every failure, and left untouched on success.
bool Download::keepAs(const QString &path, QString *error)
{
    if (!m_finished || m_result != Result::Ok) {
        *error = QStringLiteral("the download did not succeed");
        return false;
    }
    const QString failure = FileWrite::replaceWith(m_file, path);
    if (!failure.isEmpty()) {
        *error = failure;
        return false;
    }
    return true;
}
