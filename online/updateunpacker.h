#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

// Installs a downloaded program update: the archive must carry a detached
// Ed25519 signature by the key in UpdateServer/UpdateKey; its entries are
// checked before anything is touched (no absolute paths, no "..", no
// symbolic links or special files, the install script present, nothing
// UpdateArchive cannot read, and no more in all than
// UpdateServer/UnpackLimitKB),
// then streamed one by one into a folder beside the updates folder, each
// checked against its recorded size and CRC-32, with the program's own file
// permissions. Only a wholly sound update then replaces the updates folder.
// The install script is a POSIX shell script run by /bin/sh after the
// program has closed.
//
// Unpacking may run in any thread: it reads no settings and touches nothing
// of the window. A program ended while it unpacks or downloads leaves
// folders and files that leftovers() finds at the next start.
class UpdateUnpacker
{
    Q_DECLARE_TR_FUNCTIONS(UpdateUnpacker)

public:
    static constexpr char scriptName[] = "startupd.sh";
    static constexpr char archiveName[] = "update.zip";
    static constexpr char logName[] = "startupd.log";
    // The downloaded archive until it is installed.
    static constexpr char partName[] = "update.zip.part";

    // The whole file verifies against the 64-byte detached signature under
    // the configured public key (Base64 of 32 bytes).
    static bool verifySignature(const QString &archivePath, const QByteArray &signature);
    static bool verifySignature(const QByteArray &data, const QByteArray &signature,
                                const QByteArray &publicKey);

    // How an install ended.
    struct Outcome
    {
        enum class Kind {
            Installed,
            Refused,   // the archive itself is wrong: the same archive fails again
            NotWritten, // this computer did not take it (disk full, no permission)
            Stopped,    // progress asked to stop
        };
        Kind kind = Kind::Installed;
        QString reason;     // for the log
        QString userReason; // in the user's words
    };
    // The bytes unpacked so far and the bytes in all; false stops the
    // unpacking (the updates folder then stays as it was).
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // Checks and unpacks the archive, with limitBytes the most it may unpack
    // to; on success updatesDir holds exactly its content and the archive as
    // update.zip. Otherwise updatesDir and the archive are as they were.
    static Outcome run(const QString &archivePath, const QString &updatesDir, qint64 limitBytes,
                       const Progress &progress = {});

    // run() with the limit of the settings: an empty text on success,
    // otherwise what went wrong.
    static QString install(const QString &archivePath, const QString &updatesDir);

    // What an update interrupted by the program's end left, cleared at the
    // next start before any update runs: an updates folder moved aside and
    // never replaced goes back, the downloaded archive and partial
    // downloads in updatesDir go. Returns the folders left beside it
    // (being unpacked or moved aside), for removeFolders() in any thread:
    // their names are never used again.
    static QStringList clearLeftovers(const QString &updatesDir);
    static void removeFolders(const QStringList &folders);

    // Starts "/bin/sh <updatesDir>/startupd.sh <programDir>" detached, in
    // programDir, its output in <updatesDir>/startupd.log.
    static bool startInstaller(const QString &updatesDir, const QString &programDir);
};
