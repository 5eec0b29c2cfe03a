// File-system slots of DeviceInterface: they hand over to the link's
// FileTransfer, which holds the state of the running transfer.

#include "commands/filetransfer.h"
#include "link/deviceinterface.h"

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

void DeviceInterface::writeFileToDevice(QString deviceFilePath, QString pcFilePath, int offset)
{
    FileTransfer::of(*this).writeFileToDevice(deviceFilePath, pcFilePath, offset);
}

void DeviceInterface::delFileBeforeWrite(QString pathToFile, QString fileName)
{
    FileTransfer::of(*this).delFileBeforeWrite(pathToFile, fileName);
}

void DeviceInterface::makeFileBeforeWrite(QString pathFile, QString pcFilePath)
{
    FileTransfer::of(*this).makeFileBeforeWrite(pathFile, pcFilePath);
}

void DeviceInterface::appendDevFile(QString devFilePath, QString pcFilePath)
{
    FileTransfer::of(*this).appendDevFile(devFilePath, pcFilePath);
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
