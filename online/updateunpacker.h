#pragma once

#include <QByteArray>
#include <QString>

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
class UpdateUnpacker
{
public:
    static constexpr char scriptName[] = "startupd.sh";
    static constexpr char archiveName[] = "update.zip";
    static constexpr char logName[] = "startupd.log";

    // The whole file verifies against the 64-byte detached signature under
    // the configured public key (Base64 of 32 bytes).
    static bool verifySignature(const QString &archivePath, const QByteArray &signature);
    static bool verifySignature(const QByteArray &data, const QByteArray &signature,
                                const QByteArray &publicKey);

    // Checks and unpacks the archive; on success updatesDir holds exactly
    // its content and the archive as update.zip. Returns an empty text on
    // success, otherwise what went wrong, with updatesDir and the archive as
    // they were.
    static QString install(const QString &archivePath, const QString &updatesDir);

    // Starts "/bin/sh <updatesDir>/startupd.sh <programDir>" detached, in
    // programDir, its output in <updatesDir>/startupd.log.
    static bool startInstaller(const QString &updatesDir, const QString &programDir);
};
