#pragma once

#include "commands/fsparse.h"

#include <QString>

class DeviceInterface;

// The steps of a file transfer that the request operations
// (deviceinterface_files.cpp) and the answer handlings (answers_files.cpp)
// share. One transfer runs at a time; its state lives in DeviceInterface.
//
// Read: "RdDir" of the file gives its size, then "RdFile" blocks of at most
// maxPackSize bytes, each asked when the previous one has arrived, until the
// size is reached. Write: the whole PC file is held in uploadBuffer and sent
// in "WrFile" blocks from the start offset; a rejected block is sent again,
// the third rejection in a row ends the upload and deletes the partial file.
class FileTransfer
{
public:
    enum class UploadKind { Firmware, Script, FuelSensorFirmware, Geofence, CanBase, Ordinary };

    // The kind of the upload by the flags the caller set (first set flag wins).
    static UploadKind uploadKind(const DeviceInterface &dev);
    // Every kind flag cleared: the next upload starts as an ordinary one.
    static void clearUploadKinds(DeviceInterface &dev);
    // The tracker file an upload goes to, and its name there.
    static QString uploadName(const DeviceInterface &dev, const QString &pcFilePath);
    static QString uploadTarget(const DeviceInterface &dev, const QString &directory, const QString &pcFilePath);

    // Sends the upload block at transferredBytes.
    static void sendWriteBlock(DeviceInterface &dev);
    // Asks for the read block at transferredBytes (size known).
    static void sendReadBlock(DeviceInterface &dev);

    // Answer steps.
    static void readAnswer(DeviceInterface &dev, const FsParse::ReadBlock &block);
    static void readToPcAnswer(DeviceInterface &dev, const FsParse::ReadBlock &block);
    static void firmwareHeaderAnswer(DeviceInterface &dev, const FsParse::ReadBlock &block);
    static void writeAnswer(DeviceInterface &dev, const FsParse::WriteAck &ack);
    static void fileInfoAnswer(DeviceInterface &dev, const FsParse::Directory &dir);
    static void appendAnswer(DeviceInterface &dev, const FsParse::Directory &dir);
    static void uploadDeleted(DeviceInterface &dev, int status);
    static void uploadCreated(DeviceInterface &dev, int status);
    // Lists the directory of the running file operation again.
    static void listAgain(DeviceInterface &dev);

    // Ends a read or an upload that cannot go on, with its error state.
    static void failRead(DeviceInterface &dev, const QString &reason);
    static void failUpload(DeviceInterface &dev, const QString &reason, bool deletePartialFile);
};
