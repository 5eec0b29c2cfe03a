// File-system requests of DeviceInterface: login, listings, and the first
// request of every transfer. The blocks that follow are sent by the answer
// handlings (answers_files.cpp) through FileTransfer.

#include "commands/filetransfer.h"
#include "link/deviceinterface.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

// A path from outside that would change what a file-system line asks is refused.
bool refusedPath(const QString &path)
{
    if (FsParse::safePath(path))
        return false;
    qWarning().noquote() << QStringLiteral("E::File path refused: it holds \",\", \"|\", \";\" or a line break.");
    return true;
}

} // namespace

void DeviceInterface::loginFs(QString code)
{
    if (!refusedPath(code))
        sendRequest(CMD_FSLOGIN_EXEC, QStringLiteral("FsLogin ") + code, true);
}

void DeviceInterface::logoutFs()
{
    sendRequest(CMD_FSLOGOUT_EXEC, QStringLiteral("FsLogout"));
}

void DeviceInterface::readDirectory(QString dirPath)
{
    if (!refusedPath(dirPath))
        sendRequest(CMD_RDDIR_READ, QStringLiteral("RdDir ") + dirPath);
}

void DeviceInterface::checkExistFile(QString filePath)
{
    if (!refusedPath(filePath))
        sendRequest(CMD_RDDIR_EXIST_READ, QStringLiteral("RdDir ") + filePath);
}

void DeviceInterface::removeFile(QString filePath, QString fileName)
{
    if (refusedPath(filePath + fileName))
        return;
    writeMode = true;
    sendRequest(CMD_RMFILE_REMOVE_WRITE, QStringLiteral("RmFile ") + filePath + fileName);
}

void DeviceInterface::getFileProperties(QString pathToFile, QString pcPath, int offset, QByteArray *arr)
{
    // The tracker's name becomes a plain file name inside the chosen PC folder.
    const QString name = QFileInfo(pathToFile.section(QLatin1Char('/'), -1)).fileName();
    if (refusedPath(pathToFile) || name.isEmpty() || name == QLatin1String("..") || name == QLatin1String(".")) {
        emit changeDeviceStatus(DEV_FILE_READ_ERROR);
        return;
    }
    devFilePath = pathToFile;
    transferFileName = name;
    this->pcPath = pcPath.endsWith(QLatin1Char('/')) ? pcPath : pcPath + QLatin1Char('/');
    fileAttributes.clear();
    fileSizeText = QStringLiteral("0");
    fileOffset = qMax(0, offset);
    transferredBytes = fileOffset;
    readTargetArray = arr;
    sendRequest(CMD_RDDIR_FILE_INFO_READ, QStringLiteral("RdDir ") + pathToFile);
}

void DeviceInterface::readFileFromDevice()
{
    writeMode = true;
    const qint64 size = fileSizeText.toLongLong();
    qDebug().noquote() << QStringLiteral("Read file with params:");
    qDebug().noquote() << QStringLiteral("File path: ") + devFilePath;
    qDebug().noquote() << QStringLiteral("File size: ") + fileSizeText;
    emit setProgress(int(size));

    quint16 mode = CMD_RDFILE_TO_MEMORY_READ;
    if (readTargetArray) {
        qDebug().noquote() << QStringLiteral("Read normal file to array");
    } else {
        mode = size > 0 ? CMD_RDFILE_READ : CMD_RDFILE_TO_PC_READ;
        if (pcFile.isOpen())
            pcFile.close();
        pcFile.setFileName(pcPath + transferFileName);
        const bool opened = pcFile.open(fileOffset > 0 ? QIODevice::Append : QIODevice::ReadWrite);
        if (mode == CMD_RDFILE_TO_PC_READ) {
            qDebug().noquote() << QStringLiteral("Read block file");
            qDebug().noquote() << QStringLiteral("Open PC file %1 is: %2").arg(pcFile.fileName()).arg(opened);
        } else {
            qDebug().noquote() << QStringLiteral("Read normal file");
        }
        if (!opened) {
            FileTransfer::failRead(*this, QStringLiteral("cannot open ") + pcFile.fileName());
            return;
        }
    }
    if (mode != CMD_RDFILE_TO_PC_READ && transferredBytes >= size) {
        endReadFile(); // nothing left to read from the offset
        return;
    }
    const qint64 length = mode == CMD_RDFILE_TO_PC_READ ? maxPackSize
                                                        : FsParse::blockLength(size, transferredBytes, maxPackSize);
    sendRequest(mode, FsParse::readRequest(devFilePath, transferredBytes, length));
    emit changeDeviceStatus(DEV_FILE_READ);
}

void DeviceInterface::endReadFile()
{
    writeMode = false;
    if (pcFile.isOpen())
        pcFile.close();
    emit setProgress(1);
    emit setProgressValue(0);
    emit changeDeviceStatus(DEV_FILE_READ_END);
}

void DeviceInterface::writeFileToDevice(QString deviceFilePath, QString pcFilePath, int offset)
{
    writeMode = true;
    currentDirectory = deviceFilePath;
    qDebug().noquote() << QStringLiteral("pcFileName: ") + QFileInfo(pcFilePath).fileName();

    QFile source(pcFilePath);
    if (!source.open(QIODevice::ReadOnly)) {
        FileTransfer::failUpload(*this, QStringLiteral("E::Cannot open the file to write: ") + pcFilePath, false);
        return;
    }
    uploadBuffer->close();
    uploadBuffer->setData(source.readAll());
    uploadBuffer->open(QIODevice::ReadOnly);

    const bool firmware = FileTransfer::uploadKind(*this) == FileTransfer::UploadKind::Firmware;
    devFilePath = firmware ? QStringLiteral("/flash/") : deviceFilePath;
    transferFileName = FileTransfer::uploadName(*this, pcFilePath);
    const qint64 size = uploadBuffer->size();
    fileSizeText = QString::number(size);
    fileOffset = offset;
    transferredBytes = offset;
    writeErrorCount = 0;
    if (refusedPath(devFilePath + transferFileName) || offset < 0 || offset > size) {
        FileTransfer::failUpload(*this, QStringLiteral("E::The upload cannot start at offset %1.").arg(offset), false);
        return;
    }

    emit changeDeviceStatus(DEV_FILE_WRITE);
    if (size >= maxPackSize)
        emit setProgress(int(size));
    if (offset == size && size > 0) { // the tracker holds the whole file already
        qDebug().noquote() << QStringLiteral("End write file");
        endWriteFile();
        return;
    }
    FileTransfer::sendWriteBlock(*this);
}

void DeviceInterface::delFileBeforeWrite(QString pathToFile, QString fileName)
{
    const QString target = FileTransfer::uploadTarget(*this, pathToFile, fileName);
    if (refusedPath(target))
        return;
    writeMode = true;
    currentDirectory = pathToFile;
    uploadFileName = fileName;
    devFilePath = pathToFile;
    sendRequest(CMD_RMFILE_UPLOAD_WRITE, QStringLiteral("RmFile ") + target);
}

void DeviceInterface::makeFileBeforeWrite(QString pathFile, QString pcFilePath)
{
    const QString target = FileTransfer::uploadTarget(*this, pathFile, pcFilePath);
    if (refusedPath(target))
        return;
    writeMode = true;
    currentDirectory = pathFile;
    uploadFileName = pcFilePath;
    // The firmware image is created without attributes.
    const bool firmware = FileTransfer::uploadKind(*this) == FileTransfer::UploadKind::Firmware;
    sendRequest(CMD_MKFILE_UPLOAD_WRITE,
                QStringLiteral("MkFile ") + target + (firmware ? QString() : QStringLiteral(",-rw-rw-rw-,0")));
}

void DeviceInterface::appendDevFile(QString devFilePath, QString pcFilePath)
{
    const QString target = devFilePath + QFileInfo(pcFilePath).fileName();
    if (refusedPath(target))
        return;
    this->devFilePath = devFilePath;
    pcPath = pcFilePath;
    sendRequest(CMD_RDDIR_APPEND_READ, QStringLiteral("RdDir ") + target);
}

void DeviceInterface::continueWrireFw(QString pcFilePath)
{
    devFilePath = QStringLiteral("/flash/");
    pcPath = pcFilePath;
    sendRequest(CMD_RDDIR_APPEND_READ, QStringLiteral("RdDir /flash/update.bin"));
}

void DeviceInterface::endWriteFile()
{
    writeMode = false;
    uploadBuffer->close();
    uploadBuffer->setData(QByteArray());
    emit setProgressValue(0);

    switch (FileTransfer::uploadKind(*this)) {
    case FileTransfer::UploadKind::Firmware:
        waitBeforeReadMs = 30000; // the tracker installs the image before it is read again
        emit changeDeviceStatus(DEV_FILE_WRITE_END);
        break;
    case FileTransfer::UploadKind::Script:
        emit changeDeviceStatus(DEV_SCRIPT_WRITE_END);
        break;
    case FileTransfer::UploadKind::FuelSensorFirmware:
        emit changeDeviceStatus(DEV_FLS_FW_WRITE_END);
        break;
    case FileTransfer::UploadKind::Geofence:
        emit changeDeviceStatus(DEV_GEOFENCE_WRITE_END);
        break;
    case FileTransfer::UploadKind::CanBase:
        sendRequest(CMD_EXBASELOAD_EXEC, QStringLiteral("EXBASELOAD"));
        break;
    case FileTransfer::UploadKind::Ordinary:
        emit changeDeviceStatus(DEV_FILE_WRITE_END);
        readDirectory(currentDirectory);
        break;
    }
    // Every kind flag goes after the end is signalled, so the next upload is
    // never taken for this one (a firmware image above all).
    FileTransfer::clearUploadKinds(*this);
}

void DeviceInterface::abortReadOrWrite()
{
    switch (pendingCmd) {
    case CMD_RDFILE_READ:
    case CMD_RDFILE_TO_PC_READ:
        pendingCmd = CMD_NONE;
        writeMode = false;
        if (pcFile.isOpen())
            pcFile.close(); // the part read so far stays in the file
        emit setProgress(1);
        emit setProgressValue(0);
        emit changeDeviceStatus(DEV_FILE_READ_END);
        break;
    case CMD_WRFILE_WRITE:
        pendingCmd = CMD_NONE;
        endWriteFile();
        break;
    case CMD_RMFILE_UPLOAD_WRITE:
    case CMD_MKFILE_UPLOAD_WRITE:
    case CMD_RDDIR_APPEND_READ:
        // An upload still being prepared: nothing more is sent for it.
        pendingCmd = CMD_NONE;
        writeMode = false;
        FileTransfer::clearUploadKinds(*this);
        break;
    default:
        break;
    }
}
