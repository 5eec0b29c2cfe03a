/*
 * Moves files between the PC and the tracker with one request line at a time. Requests set a
 * pending command id and send a line; the answer steps take the parsed answer, check it, advance
 * transferredBytes and ask for the next block. An upload either deletes, creates and writes the
 * file from 0, or lists it and goes on from the size found. Reads and uploads share fields such as
 * devFilePath, fileSize and transferredBytes, so two transfers must not overlap. The end and fail
 * steps turn write mode off and signal the outcome through the device's status.
 */
#include "filetransfer.h"

#include "commands/answertext.h"
#include "commands/deviceinterface.h"
#include "core/filewrite.h"

#include <QDebug>
#include <QFileInfo>

#include <utility>

// A path from outside that would change what a file-system line asks is refused.
bool FileTransfer::refusedPath(const QString &path)
{
    if (FsParse::safePath(path))
        return false;
    qWarning().noquote() << QStringLiteral("E::File path refused: it holds \",\", \"|\", \";\" or a line break.");
    return true;
}

FileTransfer::FileTransfer(DeviceInterface &device)
    : QObject(&device), dev(device)
{
}

// The constructor makes the device the QObject parent, so the object created here is found among
// the direct children on the next call and is destroyed with the device.
FileTransfer &FileTransfer::of(DeviceInterface &dev)
{
    if (FileTransfer *transfer = dev.findChild<FileTransfer *>(QString(), Qt::FindDirectChildrenOnly))
        return *transfer;
    return *new FileTransfer(dev);
}

// Several kinds are stored under a fixed name whatever the PC file is called: a firmware image
// picked as "v5.bin" becomes "update.bin". Scripts and ordinary files keep their own name.
QString FileTransfer::uploadName(const QString &pcFilePath) const
{
    switch (kind) {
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

// Folder and name are joined as they stand, so the folder must end with "/": "/sd/" and "a.txt"
// give "/sd/a.txt".
QString FileTransfer::uploadTarget(const QString &directory, const QString &pcFilePath) const
{
    if (kind == UploadKind::Firmware)
        return QStringLiteral("/flash/update.bin"); // wherever the caller points
    return directory + uploadName(pcFilePath);
}

void FileTransfer::send(quint16 id, const QString &line)
{
    // The id is set before the line goes out, so that the answer finds it. When the device does
    // not take the id, the line is dropped and the caller is not told.
    if (dev.setPendingCommand(id))
        dev.writeCommand(line);
}

// Requests.

void FileTransfer::login(const QString &code)
{
    if (refusedPath(code))
        return;
    // This repeats the order of send() instead of calling it, because send() passes the line to
    // writeCommand() and the code has to go through writeSecretCommand().
    if (dev.setPendingCommand(CMD_FSLOGIN_EXEC))
        dev.writeSecretCommand(QStringLiteral("FsLogin ") + code);
}

void FileTransfer::logout()
{
    send(CMD_FSLOGOUT_EXEC, QStringLiteral("FsLogout"));
}

void FileTransfer::readDirectory(const QString &dirPath)
{
    if (!refusedPath(dirPath))
        send(CMD_RDDIR_READ, QStringLiteral("RdDir ") + dirPath);
}

void FileTransfer::checkExistFile(const QString &filePath)
{
    if (!refusedPath(filePath))
        send(CMD_RDDIR_EXIST_READ, QStringLiteral("RdDir ") + filePath);
}

void FileTransfer::removeFile(const QString &filePath, const QString &fileName)
{
    // Checked before write mode is switched on, so a refused path leaves the device's mode as it
    // was.
    if (refusedPath(filePath + fileName))
        return;
    dev.setWriteMode(true);
    send(CMD_RMFILE_REMOVE_WRITE, QStringLiteral("RmFile ") + filePath + fileName);
}

// First step of a download. It stores the whole request and asks for the file's directory entry;
// fileInfoAnswer() takes the size from it and starts the read. A null target means the bytes go to
// a file in pcFolder.
void FileTransfer::getFileProperties(const QString &pathToFile, const QString &pcFolder, int offset,
                                     QByteArray *target)
{
    // The tracker's name becomes a plain file name inside the chosen PC folder.
    const QString name = QFileInfo(pathToFile.section(QLatin1Char('/'), -1)).fileName();
    // The name is empty when the path ends with "/", as in "/sd/logs/", and "." or ".." would
    // point at a folder instead of a file. The error is signalled before any field changes.
    if (refusedPath(pathToFile) || name.isEmpty() || name == QLatin1String("..") || name == QLatin1String(".")) {
        emit dev.changeDeviceStatus(DEV_FILE_READ_ERROR);
        return;
    }
    devFilePath = pathToFile;
    transferFileName = name;
    pcPath = pcFolder.endsWith(QLatin1Char('/')) ? pcFolder : pcFolder + QLatin1Char('/');
    fileAttributes.clear();
    // The size stays 0 when the listing brings no entry, and readFileFromDevice() then takes it as
    // unknown.
    fileSize = 0;
    // A negative offset counts as 0. The first block is asked for at this position, and a value
    // above 0 also makes openPcFile() append to the PC file.
    fileOffset = qMax(0, offset);
    transferredBytes = fileOffset;
    // The buffer remains the caller's and is filled block by block as answers arrive, so it has to
    // outlive the read.
    readTarget = target;
    send(CMD_RDDIR_FILE_INFO_READ, QStringLiteral("RdDir ") + pathToFile);
}

void FileTransfer::readFileFromDevice()
{
    dev.setWriteMode(true);
    qDebug().noquote() << QStringLiteral("Read file with params:");
    qDebug().noquote() << QStringLiteral("File path: ") + devFilePath;
    qDebug().noquote() << QStringLiteral("File size: %1").arg(fileSize);
    emit dev.setProgress(int(fileSize));

    quint16 mode = CMD_RDFILE_TO_MEMORY_READ;
    if (readTarget) {
        qDebug().noquote() << QStringLiteral("Read normal file to array");
    } else {
        // A known size lets the read count its way to the end. With size 0 the end is unknown, so
        // blocks are asked for until a short one comes. The id chosen here decides which of the
        // two applies.
        mode = fileSize > 0 ? CMD_RDFILE_READ : CMD_RDFILE_TO_PC_READ;
        const QString pcFileName = pcPath + transferFileName;
        // The PC file is opened before the tracker is asked for data, so a folder that cannot be
        // written ends the read with no block requested.
        const bool opened = openPcFile(pcFileName);
        if (mode == CMD_RDFILE_TO_PC_READ) {
            qDebug().noquote() << QStringLiteral("Read block file");
            qDebug().noquote() << QStringLiteral("Open PC file %1 is: %2").arg(pcFileName).arg(opened);
        } else {
            qDebug().noquote() << QStringLiteral("Read normal file");
        }
        if (!opened) {
            failRead(QStringLiteral("cannot open ") + pcFileName + QStringLiteral(": ") + FileWrite::reason(*pcFile()));
            return;
        }
    }
    // An offset of 1000 in a file of 1000 bytes ends here without a request. So does a read to
    // memory of size 0, as 0 >= 0.
    if (mode != CMD_RDFILE_TO_PC_READ && transferredBytes >= fileSize) {
        endReadFile(); // nothing left to read from the offset
        return;
    }
    const qint64 length = mode == CMD_RDFILE_TO_PC_READ
                              ? dev.linkCore().packetSize()
                              : FsParse::blockLength(fileSize, transferredBytes, dev.linkCore().packetSize());
    send(mode, FsParse::readRequest(devFilePath, transferredBytes, length));
    emit dev.changeDeviceStatus(DEV_FILE_READ);
}

void FileTransfer::endReadFile()
{
    // A new PC file gets its final name only when it is committed here, so the read can still fail
    // after the last block. The good end is signalled only after that. A read to memory has no
    // file to commit and gets an empty text back.
    const QString notWritten = closePcFile(true);
    if (!notWritten.isEmpty()) {
        failRead(notWritten);
        return;
    }
    dev.setWriteMode(false);
    readTarget = nullptr;
    emit dev.setProgress(1);
    emit dev.setProgressValue(0);
    emit dev.changeDeviceStatus(DEV_FILE_READ_END);
}

// Loads the whole PC file into memory and sends the first block from the offset; writeAnswer()
// sends the rest. The offset is 0 for a file just created, or the size the tracker already holds
// when an upload goes on.
void FileTransfer::writeFileToDevice(const QString &deviceFilePath, const QString &pcFilePath, int offset,
                                     UploadKind uploadKind)
{
    kind = uploadKind;
    dev.setWriteMode(true);
    currentDirectory = deviceFilePath;
    qDebug().noquote() << QStringLiteral("pcFileName: ") + QFileInfo(pcFilePath).fileName();

    QFile source(pcFilePath);
    if (!source.open(QIODevice::ReadOnly)) {
        failUpload(QStringLiteral("E::Cannot open the file to write: ") + pcFilePath, false);
        return;
    }
    upload = source.readAll();
    // For an upload devFilePath holds the folder alone and transferFileName the name; a read keeps
    // the full path in devFilePath.
    devFilePath = kind == UploadKind::Firmware ? QStringLiteral("/flash/") : deviceFilePath;
    transferFileName = uploadName(pcFilePath);
    fileSize = upload.size();
    fileOffset = offset;
    transferredBytes = offset;
    writeErrorCount = 0;
    // For a file of 1000 bytes the offsets 0 to 1000 are taken. 1001 would mean that the tracker
    // holds more than the PC file has, so the upload ends and the tracker's file is left alone.
    if (refusedPath(devFilePath + transferFileName) || offset < 0 || offset > fileSize) {
        failUpload(QStringLiteral("E::The upload cannot start at offset %1.").arg(offset), false);
        return;
    }

    emit dev.changeDeviceStatus(DEV_FILE_WRITE);
    if (fileSize >= dev.linkCore().packetSize())
        emit dev.setProgress(int(fileSize));
    // An empty file does not end here: it sends one block without bytes, and writeAnswer() ends
    // the upload on a count of 0.
    if (offset == fileSize && fileSize > 0) { // the tracker holds the whole file already
        qDebug().noquote() << QStringLiteral("End write file");
        endWriteFile();
        return;
    }
    sendWriteBlock();
}

// First step of a fresh upload: delete, create, write. The folder, PC path and kind are kept in
// fields because the answer brings only a status, and uploadDeleted() needs them to go on.
void FileTransfer::delFileBeforeWrite(const QString &pathToFile, const QString &pcFilePath, UploadKind uploadKind)
{
    kind = uploadKind;
    const QString target = uploadTarget(pathToFile, pcFilePath);
    if (refusedPath(target)) {
        kind = UploadKind::Ordinary;
        return;
    }
    dev.setWriteMode(true);
    currentDirectory = pathToFile;
    uploadFileName = pcFilePath;
    devFilePath = pathToFile;
    send(CMD_RMFILE_UPLOAD_WRITE, QStringLiteral("RmFile ") + target);
}

void FileTransfer::makeFileBeforeWrite(const QString &pathFile, const QString &pcFilePath, UploadKind uploadKind)
{
    kind = uploadKind;
    const QString target = uploadTarget(pathFile, pcFilePath);
    if (refusedPath(target)) {
        kind = UploadKind::Ordinary;
        return;
    }
    dev.setWriteMode(true);
    currentDirectory = pathFile;
    uploadFileName = pcFilePath;
    // The firmware image is created without attributes.
    const bool firmware = kind == UploadKind::Firmware;
    send(CMD_MKFILE_UPLOAD_WRITE,
         QStringLiteral("MkFile ") + target + (firmware ? QString() : QStringLiteral(",-rw-rw-rw-,0")));
}

// Goes on with an upload broken off earlier. The listing of the target gives its present size,
// which appendAnswer() uses as the offset. Here pcPath holds the full path of the PC file, whereas
// a download keeps the folder in it.
void FileTransfer::appendDevFile(const QString &devFolder, const QString &pcFilePath, UploadKind uploadKind)
{
    const QString target = devFolder + QFileInfo(pcFilePath).fileName();
    if (refusedPath(target))
        return;
    kind = uploadKind;
    devFilePath = devFolder;
    pcPath = pcFilePath;
    send(CMD_RDDIR_APPEND_READ, QStringLiteral("RdDir ") + target);
}

void FileTransfer::continueFirmware(const QString &pcFilePath)
{
    kind = UploadKind::Firmware;
    devFilePath = QStringLiteral("/flash/");
    pcPath = pcFilePath;
    send(CMD_RDDIR_APPEND_READ, QStringLiteral("RdDir /flash/update.bin"));
}

void FileTransfer::endWriteFile()
{
    // Write mode goes off before the switch, since some endings send a request of their own and
    // the status signals may start another transfer.
    dev.setWriteMode(false);
    upload.clear();
    emit dev.setProgressValue(0);

    // The kind goes before the end is signalled: an upload its end starts
    // (a programme after a script) is given its own kind, and nothing here
    // touches it afterwards.
    const UploadKind ending = std::exchange(kind, UploadKind::Ordinary);
    switch (ending) {
    case UploadKind::Firmware:
        dev.deviceSearch().setWaitBeforeRead(30000); // the tracker installs the image before it is read again
        emit dev.changeDeviceStatus(DEV_FILE_WRITE_END);
        break;
    case UploadKind::Script:
        emit dev.changeDeviceStatus(DEV_SCRIPT_WRITE_END);
        break;
    case UploadKind::FuelSensorFirmware:
        emit dev.changeDeviceStatus(DEV_FLS_FW_WRITE_END);
        break;
    case UploadKind::Geofence:
        emit dev.changeDeviceStatus(DEV_GEOFENCE_WRITE_END);
        break;
    case UploadKind::CanBase:
        // No end status is emitted here: the uploaded file is followed by a command, and this step
        // ends with its line.
        send(CMD_EXBASELOAD_EXEC, QStringLiteral("EXBASELOAD"));
        break;
    case UploadKind::Ordinary:
        emit dev.changeDeviceStatus(DEV_FILE_WRITE_END);
        readDirectory(currentDirectory);
        break;
    }
}

void FileTransfer::linkLost()
{
    closePcFile(false);
    kind = UploadKind::Ordinary;
}

bool FileTransfer::openPcFile(const QString &path)
{
    // Whatever an earlier read left open is closed first. This matters for appending: pcFile()
    // prefers pcNewFile, so a leftover one would receive the new bytes.
    closePcFile(false);
    if (fileOffset > 0) {
        pcAppendFile.setFileName(path);
        return pcAppendFile.open(QIODevice::Append);
    }
    // QSaveFile writes to a temporary file and replaces the target on commit, so an existing file
    // stays intact while the read runs. Appending writes straight into the target.
    pcNewFile = std::make_unique<QSaveFile>(path);
    return pcNewFile->open(QIODevice::WriteOnly);
}

// The pointer stays owned by this object and must not be kept past closePcFile(), which destroys a
// new file.
QFileDevice *FileTransfer::pcFile()
{
    if (pcNewFile)
        return pcNewFile.get();
    return &pcAppendFile;
}

// Gives an empty text when the file is stored, dropped or was not there, and the reason when the
// commit fails. "whole" tells whether all the bytes have arrived.
QString FileTransfer::closePcFile(bool whole)
{
    if (pcAppendFile.isOpen())
        pcAppendFile.close();
    if (!pcNewFile)
        return QString();
    // Moved into a local, so that pcNewFile is empty and the file destroyed on each way out below.
    const std::unique_ptr<QSaveFile> file = std::move(pcNewFile);
    if (!file->isOpen())
        return QString(); // it never opened: the open's failure is reported
    // A part is dropped only where it would replace an existing file. With 300 of 1000 bytes read,
    // an older file stays as it was; if there was none, the 300 bytes are committed and the read
    // can go on later from offset 300.
    if (!whole && QFileInfo::exists(file->fileName())) {
        qWarning().noquote() << QStringLiteral("W::The file read in part is dropped: %1 stays as it was")
                                    .arg(file->fileName());
        file->cancelWriting();
        return QString();
    }
    // QSaveFile remembers a failed write, so the commit also fails for an error in an earlier
    // block.
    if (!file->commit())
        return QStringLiteral("%1 is not written: %2").arg(file->fileName(), FileWrite::reason(*file));
    return QString();
}

// The pending command tells which stage the transfer is in. The id is cleared first in each case,
// so that a late answer is not taken for the next step; other commands are left running.
void FileTransfer::abort()
{
    switch (dev.pendingCommand()) {
    case CMD_RDFILE_READ:
    case CMD_RDFILE_TO_PC_READ:
        dev.setPendingCommand(CMD_NONE);
        dev.setWriteMode(false);
        closePcFile(false);
        emit dev.setProgress(1);
        emit dev.setProgressValue(0);
        emit dev.changeDeviceStatus(DEV_FILE_READ_END);
        break;
    case CMD_WRFILE_WRITE:
        // Stopped between blocks: the file on the tracker is incomplete, so the
        // upload ends as failed, never through the end steps of its kind (a
        // firmware's would restart the tracker onto half an image). The part
        // stays, as a firmware upload resumes from it. An ordinary file's
        // folder is listed again, as after a whole upload, so that the part
        // shows.
        dev.setPendingCommand(CMD_NONE);
        // This has to come before failUpload(), which resets the kind to Ordinary, so that the
        // test would then hold for every upload.
        if (kind == UploadKind::Ordinary)
            listWhenStopped(currentDirectory);
        failUpload(QStringLiteral("W::Upload stopped by the user"), false);
        break;
    case CMD_RMFILE_UPLOAD_WRITE:
    case CMD_MKFILE_UPLOAD_WRITE:
    case CMD_RDDIR_APPEND_READ:
        // An upload still being prepared: nothing more is sent for it.
        dev.setPendingCommand(CMD_NONE);
        dev.setWriteMode(false);
        kind = UploadKind::Ordinary;
        break;
    default:
        break;
    }
}

// The block in flight when an upload stops is answered still (its answer is
// dropped): the listing follows that answer, before anything else is asked.
// An answer to anything else first (the block went unanswered) means the
// moment has passed.
void FileTransfer::listWhenStopped(const QString &folder)
{
    if (!dev.getDeviceWaitAnswerState()) {
        readDirectory(folder);
        return;
    }
    // The handle exists only once connect() has returned, after the lambda is built, so the lambda
    // shares a pointer to it. It disconnects itself on the first answer, whichever that is.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(&dev, &DeviceInterface::answerHandled, this, [this, folder, once](quint16 id) {
        disconnect(*once);
        // The stopped upload has set the pending id to CMD_NONE, so this id marks the answer of
        // its last block. If another answer is awaited by now, a listing would cross it.
        if (id == CMD_NONE && !dev.getDeviceWaitAnswerState())
            readDirectory(folder);
    });
}

// Ends the transfer the pending command belongs to when the tracker stays silent. The partial file
// is not deleted, as that would need an answer too.
void FileTransfer::giveUp()
{
    switch (dev.pendingCommand()) {
    case CMD_RDDIR_FILE_INFO_READ:
    case CMD_RDFILE_READ:
    case CMD_RDFILE_TO_PC_READ:
    case CMD_RDFILE_TO_MEMORY_READ:
        failRead(QStringLiteral("the tracker did not answer"));
        break;
    case CMD_WRFILE_WRITE:
    case CMD_MKFILE_UPLOAD_WRITE:
    case CMD_RMFILE_UPLOAD_WRITE:
    case CMD_RDDIR_APPEND_READ:
        failUpload(QStringLiteral("E::Upload stopped: the tracker did not answer"), false);
        break;
    default:
        break;
    }
}

// Blocks.

void FileTransfer::sendWriteBlock()
{
    const qint64 length = FsParse::blockLength(fileSize, transferredBytes, dev.linkCore().packetSize());
    // Taken afresh at the transfer position, so a block sent again carries the same bytes.
    send(CMD_WRFILE_WRITE, FsParse::writeRequest(devFilePath + transferFileName, transferredBytes,
                                                 upload.mid(int(transferredBytes), int(length))));
}

void FileTransfer::sendReadBlock()
{
    const qint64 rest = fileSize - transferredBytes;
    const int blockSize = dev.linkCore().packetSize();
    if (rest < blockSize)
        qDebug().noquote() << QStringLiteral("Read end part %1 bytes").arg(rest);
    else
        qDebug().noquote() << QStringLiteral("Read next part %1 bytes").arg(blockSize);
    // The pending id is sent again unchanged, so reads to memory and reads of known size share
    // this step and readAnswer() can still tell them apart.
    send(dev.pendingCommand(), FsParse::readRequest(devFilePath, transferredBytes,
                                                    FsParse::blockLength(fileSize, transferredBytes, blockSize)));
}

// Answer steps.

// The checks every read block passes before its bytes are used; false ends
// the step (an error is reported, an unrelated answer is ignored).
bool FileTransfer::acceptReadBlock(const FsParse::ReadBlock &block)
{
    if (block.status == FsParse::Error) {
        dev.setWriteMode(false);
        closePcFile(false);
        emit dev.changeDeviceStatus(DEV_FILE_READ_ERROR);
        return false;
    }
    // Any other status leaves the read as it is: nothing is stored and the position does not move.
    if (block.status != FsParse::Ok)
        return false;
    if (!block.intact) {
        failRead(QStringLiteral("the block does not hold the byte count the tracker states"));
        return false;
    }
    return true;
}

void FileTransfer::readAnswer(const FsParse::ReadBlock &block)
{
    const bool toMemory = dev.pendingCommand() == CMD_RDFILE_TO_MEMORY_READ;
    if (!acceptReadBlock(block))
        return;
    // A block of 0 bytes would have the same position asked for again without end. One that passes
    // the size, such as 200 bytes at 900 of 1000, would step over the equality test below, and the
    // read would not end.
    if (block.count == 0 || transferredBytes + block.count > fileSize) {
        failRead(QStringLiteral("the tracker's file does not end at its stated size"));
        return;
    }
    if (toMemory) {
        if (readTarget)
            readTarget->append(block.data);
    } else {
        FileWrite::writeAll(*pcFile(), block.data);
        pcFile()->flush();
    }
    transferredBytes += block.count;
    qDebug().noquote() << QStringLiteral("Size counter: %1").arg(transferredBytes);
    if (transferredBytes == fileSize) {
        qDebug().noquote() << QStringLiteral("End read file");
        endReadFile();
        return;
    }
    sendReadBlock();
    emit dev.setProgressValue(int(transferredBytes));
}

void FileTransfer::readToPcAnswer(const FsParse::ReadBlock &block)
{
    if (!acceptReadBlock(block))
        return;
    const qint64 written = FileWrite::writeAll(*pcFile(), block.data) ? block.data.size() : -1;
    const bool flushed = pcFile()->flush();
    qDebug().noquote() << QStringLiteral("PC file bytes writen: %1 flush is: %2").arg(written).arg(flushed);
    // With packets of 512 bytes, a file of 1124 comes as 512, 512 and 100, and the 100 ends it. A
    // file of exactly 1024 ends with a third block of 0 bytes.
    if (block.count < dev.linkCore().packetSize()) { // a short block is the last one
        endReadFile();
        return;
    }
    transferredBytes += block.count;
    send(CMD_RDFILE_TO_PC_READ, FsParse::readRequest(devFilePath, transferredBytes, dev.linkCore().packetSize()));
}

void FileTransfer::writeAnswer(const FsParse::WriteAck &ack)
{
    // The position moves by the count the tracker confirms, not by the length sent. At 600 of
    // 1000, a count of 300 leads to 900; a count of 500 would pass the end and is handled as a
    // rejection.
    if (ack.status == FsParse::Ok && ack.count > 0 && transferredBytes + ack.count <= fileSize) {
        // Only rejections in a row count, so one accepted block gives the next one its full number
        // of tries.
        writeErrorCount = 0;
        transferredBytes += ack.count;
        if (transferredBytes == fileSize) {
            qDebug().noquote() << QStringLiteral("End write file");
            endWriteFile();
            return;
        }
        sendWriteBlock();
        emit dev.setProgressValue(int(transferredBytes));
        return;
    }
    if (ack.status == FsParse::Ok && ack.count == 0 && fileSize == 0 && transferredBytes == 0) {
        qDebug().noquote() << QStringLiteral("End write file"); // an empty file
        endWriteFile();
        return;
    }
    // Rejected, or accepted with a count that cannot be right: the block goes again.
    if (ack.status != FsParse::Ok && ack.status != FsParse::Error && ack.status != FsParse::WriteError)
        return;
    // A block goes again up to three times; the fourth rejection in a row ends the upload.
    if (writeErrorCount < 3) {
        ++writeErrorCount;
        sendWriteBlock();
        return;
    }
    failUpload(QStringLiteral("E::The number of errors in writing a file has been exceeded."), true);
}

void FileTransfer::fileInfoAnswer(const FsParse::Directory &dir)
{
    switch (dir.status) {
    case FsParse::Ok:
        // Without an entry the size keeps the 0 set by getFileProperties(): a read to the PC then
        // runs until a short block, and a read to memory ends at once.
        if (!dir.entries.isEmpty()) {
            fileAttributes = AnswerText::part(dir.entries.first(), 1);
            fileSize = FsParse::firstEntrySize(dir).toLongLong();
        }
        readFileFromDevice();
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

void FileTransfer::appendAnswer(const FsParse::Directory &dir)
{
    if (dir.status == FsParse::LoginNeeded) {
        emit dev.fsAuthorizationRequest();
        return;
    }
    if (dir.status != FsParse::Ok)
        return;
    const QString size = FsParse::firstEntrySize(dir);
    qDebug().noquote() << QStringLiteral("Continue write offset: ") + size + QStringLiteral("/C:12");
    // The size text becomes the offset: "4096" goes on at byte 4096. Text that is no number gives
    // 0, so the upload starts from the beginning.
    writeFileToDevice(devFilePath, pcPath, size.toInt(), kind);
}

void FileTransfer::uploadDeleted(int status)
{
    // Write mode is dropped between the steps; makeFileBeforeWrite() switches it on again once its
    // own path check has passed.
    dev.setWriteMode(false);
    if (status == FsParse::Ok)
        makeFileBeforeWrite(currentDirectory, uploadFileName, kind);
    else
        failUpload(QStringLiteral("E::The tracker refused to delete the file before writing it."), false);
}

void FileTransfer::uploadCreated(int status)
{
    if (status != FsParse::Ok) {
        failUpload(QStringLiteral("E::The tracker refused to create the file before writing it."), false);
        return;
    }
    qDebug().noquote() << QStringLiteral("File has been successfully created.");
    dev.setWriteMode(false);
    writeFileToDevice(currentDirectory, uploadFileName, 0, kind);
}

void FileTransfer::listAgain()
{
    readDirectory(devFilePath);
}

// The common end of a failed read. The text from closePcFile() is not used, as a failure is being
// reported already. Bytes appended to the caller's buffer stay there; only the pointer is let go.
void FileTransfer::failRead(const QString &reason)
{
    qWarning().noquote() << QStringLiteral("E::File read stopped: ") + reason;
    dev.setWriteMode(false);
    closePcFile(false);
    readTarget = nullptr;
    emit dev.changeDeviceStatus(DEV_FILE_READ_ERROR);
}

void FileTransfer::failUpload(const QString &reason, bool deletePartialFile)
{
    qWarning().noquote() << reason;
    writeErrorCount = 0;
    dev.setWriteMode(false);
    upload.clear();
    // Nothing of this upload is left for the next one, and an upload the
    // error's handling starts keeps the kind it asks for.
    kind = UploadKind::Ordinary;
    // Copied before the signal, because a handler may start another upload that overwrites both
    // fields, and the delete below must still name the failed file.
    const QString partialFolder = devFilePath;
    const QString partialName = transferFileName;
    emit dev.changeDeviceStatus(DEV_FILE_WRITE_ERROR);
    if (!deletePartialFile)
        return;
    // The error's handling may have sent the next request already (a write
    // goes on with its next upload): a delete now would cross its answer.
    if (dev.getDeviceWaitAnswerState()) {
        qWarning().noquote() << QStringLiteral("E::The partial file %1 stays: the link has gone on")
                                    .arg(partialFolder + partialName);
        return;
    }
    removeFile(partialFolder, partialName);
}
