// File-system slots of DeviceInterface: they hand over to the link's
// FileTransfer, which holds the state of the running transfer.

#include "commands/filetransfer.h"
#include "link/deviceinterface.h"

namespace {

// An upload goes on with the kind its feature asked for with the link's
// flag (none: an ordinary file); that kind stays with it to its end.
template<class Start>
void startUpload(DeviceInterface &dev, Start start)
{
    FileTransfer &transfer = FileTransfer::of(dev);
    if (const std::optional<FileTransfer::UploadKind> kind = FileTransfer::takeRequestedKind(dev))
        start(transfer, *kind);
    else
        transfer.refuseUnclearUpload();
}

} // namespace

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
    startUpload(*this, [&](FileTransfer &transfer, FileTransfer::UploadKind kind) {
        transfer.writeFileToDevice(deviceFilePath, pcFilePath, offset, kind);
    });
}

void DeviceInterface::delFileBeforeWrite(QString pathToFile, QString fileName)
{
    startUpload(*this, [&](FileTransfer &transfer, FileTransfer::UploadKind kind) {
        transfer.delFileBeforeWrite(pathToFile, fileName, kind);
    });
}

void DeviceInterface::makeFileBeforeWrite(QString pathFile, QString pcFilePath)
{
    startUpload(*this, [&](FileTransfer &transfer, FileTransfer::UploadKind kind) {
        transfer.makeFileBeforeWrite(pathFile, pcFilePath, kind);
    });
}

void DeviceInterface::appendDevFile(QString devFilePath, QString pcFilePath)
{
    startUpload(*this, [&](FileTransfer &transfer, FileTransfer::UploadKind kind) {
        transfer.appendDevFile(devFilePath, pcFilePath, kind);
    });
}

// Always the tracker firmware, whatever flag is set.
void DeviceInterface::continueWrireFw(QString pcFilePath)
{
    FileTransfer::takeRequestedKind(*this);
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
