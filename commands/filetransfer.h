#pragma once

#include "commands/fsparse.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QSaveFile>
#include <QString>

#include <functional>
#include <memory>

class DeviceInterface;

// The tracker file system seen from the link: listings, create, delete, and
// one file transfer at a time with its state. The features ask it directly
// (FileTransfer::of(*link)), and the answer handlings (answers_files.cpp)
// hand over to it.
//
// Read: "RdDir" of the file gives its size, then "RdFile" blocks of at most
// the link's block size, each asked when the previous one has arrived, until
// the size is reached. Write: the whole PC file is held in memory and sent in
// "WrFile" blocks from the start offset; a rejected block is sent again up to
// three times, and the fourth rejection in a row ends the upload and deletes
// the partial file.
class FileTransfer : public QObject
{
    Q_OBJECT

public:
    // The one transfer of a link, created with its first use.
    static FileTransfer &of(DeviceInterface &dev);

    // What an upload is: it chooses the tracker file name and what follows
    // its end. Every upload is given its kind when it starts (an argument of
    // the call that starts it) and keeps it to its end, whatever is asked of
    // the link meanwhile.
    enum class UploadKind { Firmware, Script, FuelSensorFirmware, Geofence, CanBase, Ordinary };
    // The kind of the upload under way (Ordinary when none is).
    UploadKind uploadKind() const { return kind; }

    // Requests.
    void login(const QString &code);
    void logout();
    void readDirectory(const QString &dirPath);
    void checkExistFile(const QString &filePath);
    void removeFile(const QString &filePath, const QString &fileName);
    void getFileProperties(const QString &pathToFile, const QString &pcPath, int offset,
                           QByteArray *target = nullptr);
    void readFileFromDevice();
    void endReadFile();
    // The uploads, each with its kind.
    void writeFileToDevice(const QString &deviceFilePath, const QString &pcFilePath, int offset, UploadKind kind);
    void delFileBeforeWrite(const QString &pathToFile, const QString &pcFilePath, UploadKind kind);
    void makeFileBeforeWrite(const QString &pathFile, const QString &pcFilePath, UploadKind kind);
    void appendDevFile(const QString &devFilePath, const QString &pcFilePath, UploadKind kind);
    void continueFirmware(const QString &pcFilePath);
    void endWriteFile();
    void abort();
    // The tracker left the request of a running read or upload unanswered and
    // the user went on: it ends as failed (DEV_FILE_READ_ERROR,
    // DEV_FILE_WRITE_ERROR), never as done. Nothing else is touched.
    void giveUp();
    // The link is gone: the PC file is closed and no upload kind is left.
    void linkLost();

    // Answer steps.
    void readAnswer(const FsParse::ReadBlock &block);
    void readToPcAnswer(const FsParse::ReadBlock &block);
    void writeAnswer(const FsParse::WriteAck &ack);
    void fileInfoAnswer(const FsParse::Directory &dir);
    void appendAnswer(const FsParse::Directory &dir);
    void uploadDeleted(int status);
    void uploadCreated(int status);
    // The folder of the running file operation is listed again.
    void listAgain();

    // Requests of the file browser (commands/fsrequests.cpp). Directories end
    // in "/" and are joined to names as they are; a create, delete or move
    // that the tracker accepts lists the directory again.
    void makeFile(const QString &dir, const QString &name);
    void makeDirectory(const QString &dir, const QString &name);
    void delFile(const QString &dir, const QString &name);
    // Moves oldPath to newPath (both whole tracker paths); dir is listed afterwards.
    void moveFile(const QString &dir, const QString &oldPath, const QString &newPath);
    void renameFile(const QString &dir, const QString &oldName, const QString &newName);
    // "TSTFILE": the tracker's size and CRC-32 of one of its files.
    void checkFile(const QString &filePath);
    // Calls `then` after msec milliseconds unless the link is gone by then
    // (a pause between two requests, without a nested event loop).
    void delayMs(int msec, std::function<void()> then);

private:
    explicit FileTransfer(DeviceInterface &dev);

    static bool refusedPath(const QString &path);
    void send(quint16 id, const QString &line);
    void sendWriteBlock();
    void sendReadBlock();
    QString uploadName(const QString &pcFilePath) const;
    QString uploadTarget(const QString &directory, const QString &pcFilePath) const;
    bool acceptReadBlock(const FsParse::ReadBlock &block);
    void failRead(const QString &reason);
    // The PC file a read goes into. A new or replaced file is written beside
    // its name and takes it once whole (QSaveFile): a read cut short leaves
    // a file it was to replace as it was, and keeps what came under the name
    // when there was none (an append can go on from it). An append adds to
    // the file there. closePcFile() says why a whole file was not written.
    bool openPcFile(const QString &path);
    QFileDevice *pcFile();
    QString closePcFile(bool whole);
    void failUpload(const QString &reason, bool deletePartialFile);
    void listWhenStopped(const QString &folder);

    DeviceInterface &dev;
    QString devFilePath;      // read: the tracker file; write: the tracker folder
    QString transferFileName; // the file's name on the tracker
    QString pcPath;           // read: the PC folder; append: the PC file
    QString currentDirectory; // the tracker folder of an upload
    QString uploadFileName;   // the PC file of an upload that deletes or creates first
    QString fileAttributes;
    std::unique_ptr<QSaveFile> pcNewFile;
    QFile pcAppendFile;
    QByteArray *readTarget = nullptr;
    QByteArray upload;        // the whole PC file being uploaded
    qint64 fileSize = 0;
    qint64 fileOffset = 0;
    qint64 transferredBytes = 0; // also the offset of the next block
    int writeErrorCount = 0;     // rejections of the current block in a row
    UploadKind kind = UploadKind::Ordinary; // of the upload under way
};
