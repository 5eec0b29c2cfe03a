/*
 * Binds the camera request codes to the handlers of their answers. The settings rows are made by
 * two small factories that fix the behaviour for unrecognised answers in one place, so a row names
 * just its keyword, group and fields. The snapshot is a command rather than a setting: its handler
 * stores no group and passes the outcome to the device.
 */
#include "commands/answerdispatch.h"
#include "commands/cameraparse.h"
#include "commands/plaingroups.h"

#include "commands/deviceinterface.h"

#include <QDebug>

// The digital camera, the two analog cameras (compression, overlays), camera
// power, the sending of the last snapshot's time, and the snapshot itself.
// Every settings answer of the cameras waits in write mode.

namespace {

using Ctx = AnswerContext;
using Unrecognised = AnswerContext::WhenUnrecognised;

// The braced field list lives only as long as the call, so it is turned into names here and not
// kept for the handler.
AnswerHandler cameraGroup(const char *keyword, const char *group, std::initializer_list<const char *> fields)
{
    return configGroup(plainGroup(QString::fromLatin1(keyword), QString::fromLatin1(group), fieldNames(fields),
                                  Unrecognised::Waits));
}

// Used where a group has a single field: SETCAM with "enabled", both CAMANALOG keywords with
// "ratio".
AnswerHandler cameraValue(const char *keyword, const char *group, const char *field)
{
    return wholeRestGroup(QString::fromLatin1(keyword), QString::fromLatin1(group), QString::fromLatin1(field),
                          Unrecognised::Waits);
}

// The snapshot's path goes on first, then the outcome.
void snapshot(Ctx &ctx)
{
    // An answer without the keyword gives neither success nor error, so a stray line cannot end
    // the snapshot with a wrong outcome.
    if (!AnswerText::contains(ctx.answer(), QStringLiteral("CAMSNAPSHOT"))) {
        qDebug().noquote() << QStringLiteral("Snapshot answer without \"CAMSNAPSHOT\" dropped");
        return;
    }
    const CameraParse::Snapshot shot = CameraParse::snapshot(ctx.answer());
    if (!shot.taken) {
        ctx.report(DEV_SNAPSHOT_ERROR);
        return;
    }
    // A snapshot taken without a path still counts as a success; the path signal is left out so
    // that receivers are not handed an empty path.
    if (!shot.path.isEmpty())
        emit ctx.device().setSnapshotFilePath(shot.path);
    ctx.report(DEV_SNAPSHOT_OK);
}

} // namespace

const AnswerHandlerTable &cameraAnswerHandlers()
{
    static const AnswerHandlerTable table = {
        {{CMD_CAMCONFIG_READ, CMD_CAMCONFIG_WRITE},
         cameraGroup("CAMCONFIG", "cam_config", {"address", "resolution", "compression"})},
        {{CMD_SETCAM_READ, CMD_SETCAM_WRITE}, cameraValue("SETCAM", "sanpshot_send_last_time", "enabled")},
        {{CMD_CAMANALOG0_READ, CMD_CAMANALOG0_WRITE}, cameraValue("CAMANALOG0", "analog_cam0_param", "ratio")},
        {{CMD_CAMANALOG1_READ, CMD_CAMANALOG1_WRITE}, cameraValue("CAMANALOG1", "analog_cam1_param", "ratio")},
        {{CMD_CAMOVERLAY0_READ, CMD_CAMOVERLAY0_WRITE},
         cameraGroup("CAMOVERLAY0", "cam0_overlay", {"time_overlay", "coord_overlay"})},
        {{CMD_CAMOVERLAY1_READ, CMD_CAMOVERLAY1_WRITE},
         cameraGroup("CAMOVERLAY1", "cam1_overlay", {"time_overlay", "coord_overlay"})},
        {{CMD_CAMPWRCONFIG_READ, CMD_CAMPWRCONFIG_WRITE},
         cameraGroup("CAMPWRCONFIG", "power_cam_config", {"always_on", "on_delay", "off_delay"})},
        {{CMD_CAMSNAPSHOT_EXEC}, snapshot},
    };
    return table;
}
