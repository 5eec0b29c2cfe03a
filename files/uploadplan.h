#pragma once

#include "core/prompt.h"

#include <QString>

// What "Send >" of the files page does with the PC file chosen, and what the
// answer to "overwrite or append?" makes of it.
namespace UploadPlan {

enum class Step {
    RefuseRoot,    // the root takes no files, except on the Orvik710
    Nothing,       // no PC file, or no directory navigated to yet
    MakeEmptyFile, // an empty PC file: the tracker gets an empty file of its name
    AskOverwrite,  // the name is listed: overwrite, append or cancel
    WriteNew,
};
Step step(const QString &trackerDir, const QString &model, const QString &pcFile, qint64 pcFileSize, bool listed);

enum class Overwrite {
    Replace,        // delete, create, write
    WriteOverBlock, // a block file is written over in place from offset 0
    Append,         // go on after the tracker file's size
    Nothing,
};
Overwrite overwrite(Prompt::Button answer, bool blockFileSelected);

// What the page has chosen, for its two buttons.
struct Choices
{
    bool pcFile = false;        // a readable PC file is chosen
    bool trackerListed = false; // a tracker folder is listed
    bool trackerFile = false;   // a tracker file is pressed
    bool pcFolder = false;      // a writable PC folder is chosen
    bool transferRunning = false;
};
// "Send >" is offered as soon as a PC file is chosen and a tracker folder
// listed, "< Receive" as soon as a tracker file and a PC folder are chosen;
// neither while a transfer runs.
bool sendOffered(const Choices &choices);
bool receiveOffered(const Choices &choices);

// The tracker folder a file is sent to: the folder pressed in the listing,
// else the folder shown ("/" for the root listed on entering the page).
QString targetFolder(const QString &shownFolder, const QString &pressedFolder);

} // namespace UploadPlan
