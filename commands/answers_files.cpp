/*
 * Binds the request codes of the file system to the steps that deal with their answers.
 * onDirectory(), onReadBlock() and onStatus() wrap a step: they parse the answer and call the step
 * only if the parse succeeded, so a step can rely on having a parsed value. A step then emits a
 * signal, reports an outcome, or hands the result to the FileTransfer of the device, which carries
 * the operation on. The same tracker command may serve several purposes, and the request code
 * alone decides which step runs.
 */
#include "commands/answerdispatch.h"
#include "commands/filetransfer.h"
#include "commands/fsparse.h"

#include "commands/deviceinterface.h"

#include <QCoreApplication>
#include <QDebug>

// The tracker file system: listings, the login, create, delete and move, and
// the block steps of reads and uploads (commands/filetransfer.h). An answer
// without its keyword is ignored: the operation stays where it was.

namespace {

using Ctx = AnswerContext;

AnswerHandler onDirectory(void (*step)(Ctx &, const FsParse::Directory &))
{
    return [step](Ctx &ctx) {
        // Not const, because a listing that was cut is shortened in place before the step sees it.
        auto dir = FsParse::directory(ctx.answer());
        if (!dir)
            return;
        if (!ctx.answerCut()) {
            step(ctx, *dir);
            return;
        }
        // A folder too large for the link is listed as far as it arrived;
        // the entry the cut went through is left out.
        if (!dir->entries.isEmpty())
            dir->entries.removeLast();
        // The step runs first and the user is told afterwards. With 101 entries received, the last
        // is dropped, the step gets 100 and the message names 100.
        step(ctx, *dir);
        ctx.notify(Prompt::Kind::Warning, QCoreApplication::translate("DeviceInterface", "Файлы"),
                   QCoreApplication::translate("DeviceInterface",
                                               "Каталог терминала слишком велик: показаны первые %1 записей.")
                       .arg(dir->entries.size()));
    };
}

AnswerHandler onReadBlock(void (*step)(Ctx &, const FsParse::ReadBlock &))
{
    return [step](Ctx &ctx) {
        if (const auto block = FsParse::readBlock(ctx.answer()))
            step(ctx, *block);
    };
}

FileTransfer &transfer(Ctx &ctx)
{
    // Looked up from the context on each call, so the handlers in the static table are not tied to
    // one device.
    return FileTransfer::of(ctx.device());
}

void readBlock(Ctx &ctx, const FsParse::ReadBlock &block)
{
    transfer(ctx).readAnswer(block);
}

void readBlockToPc(Ctx &ctx, const FsParse::ReadBlock &block)
{
    transfer(ctx).readToPcAnswer(block);
}

void firmwareHeader(Ctx &ctx, const FsParse::ReadBlock &block)
{
    DeviceInterface &dev = ctx.device();
    switch (block.status) {
    case FsParse::Ok:
        // A block that was read but holds no version is answered like a failed read, with false
        // and -1, so the receiver gets a single signal for an update file it cannot use.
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
    // A login that is missing says nothing about the file, so only the login is asked for and no
    // verdict on the file is sent.
    case FsParse::LoginNeeded:
        emit dev.fsAuthorizationRequest();
        break;
    default:
        break;
    }
}

AnswerHandler onStatus(const char *keyword, void (*step)(Ctx &, int))
{
    const QString word = QString::fromLatin1(keyword);
    return [=](Ctx &ctx) {
        // The keyword is part of the parse: an answer to another command gives no status, and the
        // step does not run.
        if (const auto status = FsParse::singleStatus(ctx.answer(), word))
            step(ctx, *status);
    };
}

void roots(Ctx &ctx, const FsParse::Directory &dir)
{
    if (dir.status == FsParse::LoginNeeded) {
        emit ctx.device().fsAuthorizationRequest();
        return;
    }
    // A failed listing sends nothing, while a good one without entries sends an empty list, so
    // receivers can take an empty list at its word.
    if (dir.status != FsParse::Ok)
        return;
    QList<QStringList> entries;
    // Entries whose first part is empty are left out here; names() below passes on the first part
    // of every entry, empty or not.
    for (const QStringList &entry : dir.entries) {
        if (!AnswerText::part(entry, 0).isEmpty())
            entries.append(entry);
    }
    emit ctx.device().setRootDirectories(entries);
}

void names(Ctx &ctx, const FsParse::Directory &dir)
{
    if (dir.status != FsParse::Ok)
        return;
    QStringList list;
    for (const QStringList &entry : dir.entries)
        list.append(AnswerText::part(entry, 0));
    emit ctx.device().answerDirectoryList(list);
}

void fileInfo(Ctx &ctx, const FsParse::Directory &dir)
{
    transfer(ctx).fileInfoAnswer(dir);
}

void updateFile(Ctx &ctx, const FsParse::Directory &dir)
{
    // Read before the status is looked at, because the signals for both Ok and Error carry it.
    // toInt() gives 0 for text that is no number or does not fit an int.
    const int size = FsParse::firstEntrySize(dir).toInt();
    switch (dir.status) {
    case FsParse::Ok:
        qDebug().noquote() << QStringLiteral("D::File update.bin exist, size: %1").arg(size);
        emit ctx.device().checkUpdateFileAnswer(true, size);
        break;
    case FsParse::Error:
        emit ctx.device().checkUpdateFileAnswer(false, size);
        break;
    case FsParse::LoginNeeded:
        emit ctx.device().fsAuthorizationRequest();
        break;
    default:
        break;
    }
}

void exists(Ctx &ctx, const FsParse::Directory &dir)
{
    // Only Ok counts as existing, so false covers every other status too, a missing login among
    // them.
    emit ctx.device().answerCheckExistFile(dir.status == FsParse::Ok);
}

void append(Ctx &ctx, const FsParse::Directory &dir)
{
    transfer(ctx).appendAnswer(dir);
}

void uploadBlock(Ctx &ctx)
{
    // An acknowledgement that cannot be read is not passed on, so the upload neither advances nor
    // fails because of it.
    if (const auto ack = FsParse::writeAck(ctx.answer()))
        transfer(ctx).writeAnswer(*ack);
}

void made(Ctx &ctx, int status)
{
    if (status != FsParse::Ok)
        return;
    qDebug().noquote() << QStringLiteral("File has been successfully created.");
    // The listing asked for next is a read, so write mode is switched off before it.
    ctx.setWriteMode(false);
    transfer(ctx).listAgain();
}

void madeForUpload(Ctx &ctx, int status)
{
    // The status is handed on whatever it is, as the transfer has to hear of a failure too. Write
    // mode is left alone, since creating the file is one step of a longer upload.
    transfer(ctx).uploadCreated(status);
}

// Delete and move in the file browser: the folder is listed again.
void changedListAgain(Ctx &ctx, int status)
{
    // Write mode ends before the status is looked at, so a refused delete or move leaves it as
    // well; only the new listing depends on success.
    ctx.setWriteMode(false);
    if (status == FsParse::Ok)
        transfer(ctx).listAgain();
}

void deletedForUpload(Ctx &ctx, int status)
{
    transfer(ctx).uploadDeleted(status);
}

void removed(Ctx &ctx, int status)
{
    ctx.setWriteMode(false);
    // Every status gives the caller an outcome here: Ok is reported as removed, anything else
    // emits the refusal.
    if (status == FsParse::Ok)
        ctx.report(DEV_FILE_REMOVED);
    else
        emit ctx.device().fileRemoveRefused();
}

void login(Ctx &ctx, int status)
{
    if (status == FsParse::Ok) {
        qDebug().noquote() << QStringLiteral("FS Login OK");
        ctx.report(DEV_FS_LOGIN_OK);
    } else if (status == FsParse::LoginNeeded) {
        emit ctx.device().fsAuthorizationRequest();
    }
}

void logout(Ctx &ctx, int status)
{
    if (status == FsParse::Ok) {
        qDebug().noquote() << QStringLiteral("FS Logout OK");
        ctx.report(DEV_FS_LOGOUT_OK);
    }
}

void mkFileBrowser(Ctx &ctx)
{
    // Here the keyword is removed with case: "mkfile=0" is no status.
    if (!AnswerText::contains(ctx.answer(), QStringLiteral("MKFILE")))
        return;
    bool number = false;
    // Works on a copy because remove() changes the string it is called on. "MKFILE=0" leaves "0",
    // which is a number; "mkfile=0" passes the test above but keeps its label, so toInt() fails
    // and `number` is false.
    const int status = QString(ctx.answer()).remove(QStringLiteral("MKFILE=")).toInt(&number);
    // Unreadable differs from Ok, so made() returns without leaving write mode or listing the
    // folder.
    made(ctx, number ? status : FsParse::Unreadable);
}

} // namespace

const AnswerHandlerTable &fileAnswerHandlers()
{
    // RMFILE has three rows with the same keyword: the browser lists the folder again, an upload
    // goes on to its next step, and a plain removal reports its outcome. A new use of a command
    // therefore needs its own request code, or its answer ends in the wrong step.
    static const AnswerHandlerTable table = {
        {{CMD_RDDIR_ROOT_READ, CMD_RDDIR_READ}, onDirectory(roots)},
        {{CMD_RDDIR_LIST_READ}, onDirectory(names)},
        {{CMD_RDDIR_FILE_INFO_READ}, onDirectory(fileInfo)},
        {{CMD_RDDIR_UPDATE_FILE_READ}, onDirectory(updateFile)},
        {{CMD_RDDIR_EXIST_READ}, onDirectory(exists)},
        {{CMD_RDDIR_APPEND_READ}, onDirectory(append)},
        {{CMD_RDFILE_READ, CMD_RDFILE_TO_MEMORY_READ}, onReadBlock(readBlock)},
        {{CMD_RDFILE_TO_PC_READ}, onReadBlock(readBlockToPc)},
        {{CMD_RDFILE_FW_HEADER_READ}, onReadBlock(firmwareHeader)},
        {{CMD_WRFILE_WRITE}, uploadBlock},
        {{CMD_MKFILE_WRITE}, mkFileBrowser},
        {{CMD_MKFILE_UPLOAD_WRITE}, onStatus("MKFILE", madeForUpload)},
        {{CMD_RMFILE_WRITE}, onStatus("RMFILE", changedListAgain)},
        {{CMD_MVFILE_WRITE}, onStatus("MVFILE", changedListAgain)},
        {{CMD_RMFILE_UPLOAD_WRITE}, onStatus("RMFILE", deletedForUpload)},
        {{CMD_RMFILE_REMOVE_WRITE}, onStatus("RMFILE", removed)},
        {{CMD_FSLOGIN_EXEC}, onStatus("FSLOGIN", login)},
        {{CMD_FSLOGOUT_EXEC}, onStatus("FSLOGOUT", logout)},
    };
    return table;
}
