#include "filetransfer.h"

#include "commands/answertext.h"
#include "link/deviceinterface.h"

#include <QDebug>
#include <QFileInfo>

FileTransfer::UploadKind FileTransfer::uploadKind(const DeviceInterface &dev)
{
    if (dev.fwUploadActive)
        return UploadKind::Firmware;
    if (dev.scriptUploadActive)
        return UploadKind::Script;
    if (dev.flsFwUploadActive)
        return UploadKind::FuelSensorFirmware;
    if (dev.geofenceUploadActive)
        return UploadKind::Geofence;
    if (dev.canBaseUploadActive)
        return UploadKind::CanBase;
    return UploadKind::Ordinary;
}

void FileTransfer::clearUploadKinds(DeviceInterface &dev)
{
    dev.fwUploadActive = false;
    dev.scriptUploadActive = false;
    dev.flsFwUploadActive = false;
    dev.geofenceUploadActive = false;
    dev.canBaseUploadActive = false;
}

QString FileTransfer::uploadName(const DeviceInterface &dev, const QString &pcFilePath)
{
    switch (uploadKind(dev)) {
    case UploadKind::Firmware:
        return QStringLiteral("update.bin");
    case UploadKind::FuelSensorFirmware:
        return QStringLiteral("fls_fw.cri");
    case UploadKind::Geofence:
        return QStringLiteral("geofence.kml");
    case UploadKind::CanBase:
        return QStringLiteral("cbprog.bin");
    case UploadKind::Script:
    case UploadKind::Ordinary:
        break;
    }
    return QFileInfo(pcFilePath).fileName();
}

QString FileTransfer::uploadTarget(const DeviceInterface &dev, const QString &directory, const QString &pcFilePath)
{
    if (uploadKind(dev) == UploadKind::Firmware)
        return QStringLiteral("/flash/update.bin"); // wherever the caller points
    return directory + uploadName(dev, pcFilePath);
}

void FileTransfer::sendWriteBlock(DeviceInterface &dev)
{
    const qint64 size = dev.fileSizeText.toLongLong();
    const qint64 length = FsParse::blockLength(size, dev.transferredBytes, dev.maxPackSize);
    // The block is always taken afresh at the transfer position, so a resent block carries the same bytes.
    dev.uploadBuffer->seek(dev.transferredBytes);
    const QByteArray block = dev.uploadBuffer->read(length);
    dev.sendRequest(CMD_WRFILE_WRITE,
                    FsParse::writeRequest(dev.devFilePath + dev.transferFileName, dev.transferredBytes, block));
}

void FileTransfer::sendReadBlock(DeviceInterface &dev)
{
    const qint64 size = dev.fileSizeText.toLongLong();
    const qint64 rest = size - dev.transferredBytes;
    if (rest < dev.maxPackSize)
        qDebug().noquote() << QStringLiteral("Read end part %1 bytes").arg(rest);
    else
        qDebug().noquote() << QStringLiteral("Read next part %1 bytes").arg(dev.maxPackSize);
    dev.sendRequest(dev.pendingCmd, FsParse::readRequest(dev.devFilePath, dev.transferredBytes,
                                                         FsParse::blockLength(size, dev.transferredBytes, dev.maxPackSize)));
}

void FileTransfer::readAnswer(DeviceInterface &dev, const FsParse::ReadBlock &block)
{
    const bool toMemory = dev.pendingCmd == CMD_RDFILE_TO_MEMORY_READ;
    if (block.status == FsParse::Error) {
        dev.writeMode = false;
        if (!toMemory)
            dev.pcFile.close();
        emit dev.changeDeviceStatus(DEV_FILE_READ_ERROR);
        return;
    }
    if (block.status != FsParse::Ok)
        return;
    if (!block.intact) {
        failRead(dev, QStringLiteral("the block does not hold the byte count the tracker states"));
        return;
    }
    const qint64 size = dev.fileSizeText.toLongLong();
    if (block.count == 0 || dev.transferredBytes + block.count > size) {
        failRead(dev, QStringLiteral("the tracker's file does not end at its stated size"));
        return;
    }
    if (toMemory) {
        if (dev.readTargetArray)
            dev.readTargetArray->append(block.data);
    } else {
        dev.pcFile.write(block.data);
        dev.pcFile.flush();
    }
    dev.transferredBytes += block.count;
    qDebug().noquote() << QStringLiteral("Size counter: %1").arg(dev.transferredBytes);
    if (dev.transferredBytes == size) {
        qDebug().noquote() << QStringLiteral("End read file");
        dev.endReadFile();
        return;
    }
    sendReadBlock(dev);
    emit dev.setProgressValue(int(dev.transferredBytes));
}

void FileTransfer::readToPcAnswer(DeviceInterface &dev, const FsParse::ReadBlock &block)
{
    if (block.status == FsParse::Error) {
        dev.writeMode = false;
        dev.pcFile.close();
        emit dev.changeDeviceStatus(DEV_FILE_READ_ERROR);
        return;
    }
    if (block.status != FsParse::Ok)
        return;
    if (!block.intact) {
        failRead(dev, QStringLiteral("the block does not hold the byte count the tracker states"));
        return;
    }
    const qint64 written = dev.pcFile.write(block.data);
    const bool flushed = dev.pcFile.flush();
    qDebug().noquote() << QStringLiteral("PC file bytes writen: %1 flush is: %2").arg(written).arg(flushed);
    if (block.count < dev.maxPackSize) { // a short block is the last one
        dev.endReadFile();
        return;
    }
    dev.transferredBytes += block.count;
    dev.sendRequest(CMD_RDFILE_TO_PC_READ, FsParse::readRequest(dev.devFilePath, dev.transferredBytes, dev.maxPackSize));
}

void FileTransfer::firmwareHeaderAnswer(DeviceInterface &dev, const FsParse::ReadBlock &block)
{
    switch (block.status) {
    case FsParse::Ok:
        if (const auto version = FsParse::firmwareVersion(block.data)) {
            emit dev.getFwHeaderAnswer(*version);
        } else {
            qDebug().noquote() << QStringLiteral("E::Bad update.bin file. Delete update.bin and restart writing...");
            emit dev.checkUpdateFileAnswer(false, -1);
        }
        break;
    case FsParse::Error:
    case FsParse::WriteError:
        qDebug().noquote() << QStringLiteral("E::Read file ERROR!");
        emit dev.checkUpdateFileAnswer(false, -1);
        break;
    case FsParse::LoginNeeded:
        emit dev.fsAuthorizationRequest();
        break;
    default:
        break;
    }
}

void FileTransfer::writeAnswer(DeviceInterface &dev, const FsParse::WriteAck &ack)
{
    const qint64 size = dev.fileSizeText.toLongLong();
    if (ack.status == FsParse::Ok && ack.count > 0 && dev.transferredBytes + ack.count <= size) {
        dev.writeErrorCount = 0;
        dev.transferredBytes += ack.count;
        if (dev.transferredBytes == size) {
            qDebug().noquote() << QStringLiteral("End write file");
            dev.endWriteFile();
            return;
        }
        sendWriteBlock(dev);
        emit dev.setProgressValue(int(dev.transferredBytes));
        return;
    }
    if (ack.status == FsParse::Ok && ack.count == 0 && size == 0 && dev.transferredBytes == 0) {
        qDebug().noquote() << QStringLiteral("End write file"); // an empty file
        dev.endWriteFile();
        return;
    }
    // Rejected, or accepted with a count that cannot be right: the block goes again.
    const bool rejected = ack.status == FsParse::Error || ack.status == FsParse::WriteError || ack.status == FsParse::Ok;
    if (!rejected)
        return;
    if (++dev.writeErrorCount < 3) {
        sendWriteBlock(dev);
        return;
    }
    failUpload(dev, QStringLiteral("E::The number of errors in writing a file has been exceeded."), true);
}

void FileTransfer::fileInfoAnswer(DeviceInterface &dev, const FsParse::Directory &dir)
{
    switch (dir.status) {
    case FsParse::Ok:
        if (!dir.entries.isEmpty()) {
            dev.fileAttributes = AnswerText::part(dir.entries.first(), 1);
            dev.fileSizeText = FsParse::firstEntrySize(dir);
        }
        dev.readFileFromDevice();
        break;
    case FsParse::Error:
        emit dev.changeDeviceStatus(DEV_READ_ERROR);
        break;
    case FsParse::LoginNeeded:
        emit dev.fsAuthorizationRequest();
        break;
    default:
        break;
    }
}

void FileTransfer::appendAnswer(DeviceInterface &dev, const FsParse::Directory &dir)
{
    if (dir.status == FsParse::LoginNeeded) {
        emit dev.fsAuthorizationRequest();
        return;
    }
    if (dir.status != FsParse::Ok)
        return;
    const QString size = FsParse::firstEntrySize(dir);
    qDebug().noquote() << QStringLiteral("Continue write offset: ") + size + QStringLiteral("/C:12");
    dev.writeFileToDevice(dev.devFilePath, dev.pcPath, size.toInt());
}

void FileTransfer::uploadDeleted(DeviceInterface &dev, int status)
{
    dev.writeMode = false;
    if (status == FsParse::Ok)
        dev.makeFileBeforeWrite(dev.currentDirectory, dev.uploadFileName);
    else
        failUpload(dev, QStringLiteral("E::The tracker refused to delete the file before writing it."), false);
}

void FileTransfer::uploadCreated(DeviceInterface &dev, int status)
{
    if (status != FsParse::Ok) {
        failUpload(dev, QStringLiteral("E::The tracker refused to create the file before writing it."), false);
        return;
    }
    qDebug().noquote() << QStringLiteral("File has been successfully created.");
    dev.writeMode = false;
    dev.writeFileToDevice(dev.currentDirectory, dev.uploadFileName, 0);
}

void FileTransfer::listAgain(DeviceInterface &dev)
{
    dev.readDirectory(dev.devFilePath);
}

void FileTransfer::failRead(DeviceInterface &dev, const QString &reason)
{
    qWarning().noquote() << QStringLiteral("E::File read stopped: ") + reason;
    dev.writeMode = false;
    dev.pcFile.close();
    emit dev.changeDeviceStatus(DEV_FILE_READ_ERROR);
}

void FileTransfer::failUpload(DeviceInterface &dev, const QString &reason, bool deletePartialFile)
{
    qWarning().noquote() << reason;
    dev.writeErrorCount = 0;
    dev.writeMode = false;
    dev.uploadBuffer->close();
    dev.uploadBuffer->setData(QByteArray());
    // The window words the error by the upload kind, so the flags go after the state.
    emit dev.changeDeviceStatus(DEV_FILE_WRITE_ERROR);
    clearUploadKinds(dev);
    if (deletePartialFile)
        dev.removeFile(dev.devFilePath, dev.transferFileName);
}
