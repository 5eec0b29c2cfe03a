// The file browser's requests of FileTransfer: create, delete, move and
// rename inside one directory, the size-and-checksum test and the pause.

#include "commands/filetransfer.h"

#include "core/clock.h"
#include "commands/deviceinterface.h"

void FileTransfer::makeFile(const QString &dir, const QString &name)
{
    if (refusedPath(dir + name))
        return;
    devFilePath = dir;
    dev.setWriteMode(true);
    send(CMD_MKFILE_WRITE, QStringLiteral("MkFile ") + dir + name);
}

void FileTransfer::makeDirectory(const QString &dir, const QString &name)
{
    if (refusedPath(dir + name))
        return;
    devFilePath = dir;
    dev.setWriteMode(true);
    send(CMD_MKFILE_WRITE, QStringLiteral("MkFile ") + dir + name + QStringLiteral(",drw-rw-rw-,0"));
}

void FileTransfer::delFile(const QString &dir, const QString &name)
{
    if (refusedPath(dir + name))
        return;
    devFilePath = dir;
    dev.setWriteMode(true);
    send(CMD_RMFILE_WRITE, QStringLiteral("RmFile ") + dir + name);
}

void FileTransfer::moveFile(const QString &dir, const QString &oldPath, const QString &newPath)
{
    if (refusedPath(oldPath) || refusedPath(newPath))
        return;
    devFilePath = dir;
    send(CMD_MVFILE_WRITE, QStringLiteral("MvFile ") + oldPath + QLatin1Char(',') + newPath);
}

void FileTransfer::renameFile(const QString &dir, const QString &oldName, const QString &newName)
{
    moveFile(dir, dir + oldName, dir + newName);
}

void FileTransfer::checkFile(const QString &filePath)
{
    if (!refusedPath(filePath))
        send(CMD_TSTFILE_READ, QStringLiteral("TSTFILE ") + filePath);
}

void FileTransfer::delayMs(int msec, std::function<void()> then)
{
    Clock::singleShot(msec, this, std::move(then));
}
