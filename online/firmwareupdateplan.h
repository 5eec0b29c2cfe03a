#pragma once

#include <QString>
#include <QUrl>

// The decisions of a tracker firmware update, without the window or the link.
namespace FirmwareUpdatePlan {

// What pressing the update button leads to.
enum class Offer {
    BootLoaderWarning, // Orvik702 above 2.15.9 with a boot loader older than 2.0.0
    AskRemote,         // question; Yes sends "UPDATE VER=<newest>"
    AskLocal,          // question; Yes logs in to the file system and uploads
};
Offer decide(const QString &modelName, const QString &newest, const QString &bootVersion, bool remoteLink);

// True when the newest local firmware is newer than the tracker's.
bool isNewer(const QString &newest, const QString &trackerVersion);

// The answer to "RdDir /flash/update.bin" while an upload waits.
enum class Step { ReadHeader, Overwrite, WriteNew };
struct UploadStep
{
    Step step;
    const char *log;
    int colourTag;
};
UploadStep afterDirectoryAnswer(bool exists, qint64 trackerSize, qint64 localSize);

// The header of the tracker's file names the same version: writing resumes.
bool resumesAfterHeader(const QString &headerVersion, const QString &newest);

// The change list page of a tracker: base?dev_type=..&sn=..&indef=..#ist,
// values encoded.
QUrl changeListLink(const QString &serviceUrl, const QString &deviceType, const QString &serial,
                    const QString &imei);

} // namespace FirmwareUpdatePlan
