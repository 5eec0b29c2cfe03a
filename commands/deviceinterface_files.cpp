// File-system slots of DeviceInterface: they hand over to the link's
// FileTransfer, which holds the state of the running transfer. Every upload
// is given its kind as it starts.

#include "commands/filetransfer.h"
#include "commands/deviceinterface.h"

using UploadKind = FileTransfer::UploadKind;

void DeviceInterface::loginFs(QString code)
{
    FileTransfer::of(*this).login(code);
}

void DeviceInterface::logoutFs()
{
    FileTransfer::of(*this).logout();
}

void DeviceInterface::readDirectory(QString dirPath)
{
    FileTransfer::of(*this).readDirectory(dirPath);
}

void DeviceInterface::checkExistFile(QString filePath)
{
    FileTransfer::of(*this).checkExistFile(filePath);
}

void DeviceInterface::removeFile(QString filePath, QString fileName)
{
    FileTransfer::of(*this).removeFile(filePath, fileName);
}

void DeviceInterface::getFileProperties(QString pathToFile, QString pcPath, int offset, QByteArray *arr)
{
    FileTransfer::of(*this).getFileProperties(pathToFile, pcPath, offset, arr);
}

void DeviceInterface::readFileFromDevice()
{
    FileTransfer::of(*this).readFileFromDevice();
}

void DeviceInterface::endReadFile()
{
    FileTransfer::of(*this).endReadFile();
}

void DeviceInterface::uploadReplacing(const QString &folder, const QString &pcFilePath, UploadKind kind)
{
    FileTransfer::of(*this).delFileBeforeWrite(folder, pcFilePath, kind);
}

void DeviceInterface::uploadCreating(const QString &folder, const QString &pcFilePath, UploadKind kind)
{
    FileTransfer::of(*this).makeFileBeforeWrite(folder, pcFilePath, kind);
}

void DeviceInterface::writeFileToDevice(QString deviceFilePath, QString pcFilePath, int offset)
{
    FileTransfer::of(*this).writeFileToDevice(deviceFilePath, pcFilePath, offset, UploadKind::Ordinary);
}

void DeviceInterface::delFileBeforeWrite(QString pathToFile, QString fileName)
{
    uploadReplacing(pathToFile, fileName, UploadKind::Ordinary);
}

void DeviceInterface::makeFileBeforeWrite(QString pathFile, QString pcFilePath)
{
    uploadCreating(pathFile, pcFilePath, UploadKind::Ordinary);
}

void DeviceInterface::appendDevFile(QString devFilePath, QString pcFilePath)
{
    FileTransfer::of(*this).appendDevFile(devFilePath, pcFilePath, UploadKind::Ordinary);
}

void DeviceInterface::continueWrireFw(QString pcFilePath)
{
    FileTransfer::of(*this).continueFirmware(pcFilePath);
}

void DeviceInterface::endWriteFile()
{
    FileTransfer::of(*this).endWriteFile();
}

void DeviceInterface::abortReadOrWrite()
{
    FileTransfer::of(*this).abort();
}
