#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryFile>

class QNetworkReply;
class QTimer;

// One download of the update server, streamed to a temporary file as it
// arrives, so that nothing the server sends is held whole in memory. It is
// bounded three ways: a size cap (the size the server announces, or the
// size known beforehand, never above the caller's limit), an idle time-out
// (no data for that long, the greeting and login included) and an overall
// time-out. It ends exactly once with finished(): a result code and, unless
// Ok, a message for the log. The temporary file goes with the object unless
// keepAs() moves it away.
class Download : public QObject
{
    Q_OBJECT

public:
    enum class Result {
        Ok,
        NetworkError, // the transfer failed (refused login, missing file, closed)
        TooLarge,     // more than the cap, announced or received
        SizeMismatch, // fewer bytes than announced, or announced other than expected
        Stalled,      // no data within the idle time-out
        TimedOut,     // not finished within the overall time-out
        WriteFailed,  // the temporary file could not be written
    };
    Q_ENUM(Result)

    struct Limits
    {
        qint64 maxBytes = 0;       // the largest size accepted
        qint64 expectedBytes = -1; // the size known beforehand, -1 when none
        int idleMs = 0;            // real milliseconds, scaled by the clock seam
        int totalMs = 0;
        qint64 skipBytes = 0;      // leading bytes counted but not written
    };

    // The size rule every download shares, for the size the server
    // announced (-1: none): refused before any data when that is above
    // maxBytes (TooLarge) or other than the size expected (SizeMismatch);
    // otherwise capped at the announced or expected size, never above
    // maxBytes.
    struct SizeCheck
    {
        Result result = Result::Ok;
        QString message; // why it is refused
        qint64 cap = 0;  // the most bytes it may bring
    };
    static SizeCheck checkSize(const Limits &limits, qint64 announced);

    // A result in the user's words; detail is the network's or the disk's
    // own text, for NetworkError and WriteFailed.
    static QString describe(Result result, const Limits &limits, const QString &detail = QString());

    // Takes the started reply over (it is deleted with this object); the
    // temporary file is made in folder.
    Download(QNetworkReply *reply, const QString &folder, const Limits &limits, QObject *parent = nullptr);
    ~Download() override;

    Result result() const { return m_result; }
    bool isFinished() const { return m_finished; }
    QString message() const { return m_message; }
    // Why it failed, in the user's words (empty after Ok).
    QString reason() const;
    qint64 received() const { return m_received; }

    // After Ok: the written data.
    QString filePath() const { return m_file.fileName(); }
    QByteArray readAll();
    // After Ok: the file takes the place of path in one step (what path held
    // stays until then, FileWrite::replaceWith); path must lie on the
    // folder's file system. It then stays when this object goes.
    bool keepAs(const QString &path, QString *error);

signals:
    void progress(qint64 received, qint64 total);
    void finished(Download::Result result);

private:
    void onReadyRead();
    void onReplyFinished();
    // Ends the download: the reply is dropped, the file removed unless Ok.
    void end(Result result, const QString &message);

    QPointer<QNetworkReply> m_reply;
    QTemporaryFile m_file;
    Limits m_limits;
    QTimer *m_idleTimer = nullptr;
    QTimer *m_totalTimer = nullptr;
    qint64 m_received = 0;
    Result m_result = Result::Ok;
    QString m_message;
    QString m_detail; // the network's or the disk's text, for the user
    bool m_finished = false;
};
