/*
 * Pure decisions for the two transfer buttons: values go in, an answer comes out, and nothing is
 * sent or stored here.
 */
#include "files/uploadplan.h"

namespace UploadPlan {

Step step(const QString &trackerDir, const QString &model, const QString &pcFile, qint64 pcFileSize, bool listed)
{
    // The order of the tests matters: the root is refused even with no PC file chosen, and an
    // empty file skips the overwrite question even when its name is listed.
    if (trackerDir == QLatin1String("/") && model != QLatin1String("Orvik710"))
        return Step::RefuseRoot;
    if (pcFile.isEmpty() || trackerDir.isEmpty())
        return Step::Nothing;
    if (pcFileSize == 0)
        return Step::MakeEmptyFile;
    return listed ? Step::AskOverwrite : Step::WriteNew;
}

Overwrite overwrite(Prompt::Button answer, bool blockFileSelected)
{
    switch (answer) {
    case Prompt::Yes:
        return blockFileSelected ? Overwrite::WriteOverBlock : Overwrite::Replace;
    case Prompt::No:
        return Overwrite::Append;
    default:
        return Overwrite::Nothing;
    }
}

bool sendOffered(const Choices &choices)
{
    return choices.pcFile && choices.trackerListed && !choices.transferRunning;
}

bool receiveOffered(const Choices &choices)
{
    return choices.trackerFile && choices.pcFolder && !choices.transferRunning;
}

QString targetFolder(const QString &shownFolder, const QString &pressedFolder)
{
    // "/flash/" with "tacho" pressed gives "/flash/tacho/"; two empty names give "/".
    const QString shown = shownFolder.isEmpty() ? QStringLiteral("/") : shownFolder;
    return pressedFolder.isEmpty() ? shown : shown + pressedFolder + QLatin1Char('/');
}

} // namespace UploadPlan
