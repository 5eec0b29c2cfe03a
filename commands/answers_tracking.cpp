/*
 * Describes how answers to tracking settings are stored, as a table from command ids to handlers.
 * Most rows hand settingGroup() a description: the keyword to find, the group to store under, the
 * field names in order, how the rest is taken and what follows when the keyword is missing. PERIOD
 * and TRACK go through walkGroup() instead, each with its own SettingsParse function. The read and
 * write ids of a setting share one handler, so an answer to a write is stored just like an answer
 * to a read.
 */
#include "commands/answerdispatch.h"
#include "commands/settingsparse.h"

// Tracking and navigation settings: periods, track quality (general, home
// network, roaming), acceleration, precision limits, satellite systems,
// plausibility filters, substitute position, position service, geofences,
// active window, voltage-dependent saving and the SOS input.

namespace {

// Shared by the home and roaming groups, so a change of name or order here affects both. As a
// namespace-scope object it must exist before the table copies it: do not call
// trackingAnswerHandlers() first from a static initialiser in another source file.
const QStringList trackQuality{"use", "angle", "distance", "speed_change", "period_motion", "period_static"};

} // namespace

const AnswerHandlerTable &trackingAnswerHandlers()
{
    // The descriptions are filled by position. A row that sets a late flag has to spell out the
    // values before it, even where they equal the defaults, and swapping two flags would still
    // compile.
    static const AnswerHandlerTable table = {
        {{CMD_PERIOD_READ, CMD_PERIOD_WRITE}, walkGroup(QStringLiteral("PERIOD"), QStringLiteral("period"), &SettingsParse::periodFields)},
        {{CMD_TRACK_READ, CMD_TRACK_WRITE}, walkGroup(QStringLiteral("TRACK"), QStringLiteral("quality_track"), &SettingsParse::trackFields)},
        {{CMD_MAXACC_READ, CMD_MAXACC_WRITE},
         settingGroup({"MAXACC", "max_acc", {"sensitivity", "delay", "operation_count"}, Take::Parts,
                       Unrecognised::GoesOnAtOnce})},
        {{CMD_MAXHDOP_READ, CMD_MAXHDOP_WRITE},
         settingGroup({"MAXHDOP", "maxhdop", {"param"}, Take::Rest, Unrecognised::Waits, false, true})},
        {{CMD_SATHDOP_READ, CMD_SATHDOP_WRITE},
         settingGroup({"SATHDOP", "sathdop", {"satellites", "coordinates"}, Take::Parts, Unrecognised::Waits, false, true})},
        {{CMD_PSTATIC_READ, CMD_PSTATIC_WRITE}, settingGroup({"PSTATIC", "pstatic", {"param"}, Take::Rest})},
        {{CMD_GNSSMODE_READ, CMD_GNSSMODE_WRITE}, settingGroup({"GNSSMODE", "gnss_mode", {"param"}, Take::Rest})},
        {{CMD_GNSSLIMITS_READ, CMD_GNSSLIMITS_WRITE},
         settingGroup({"GNSSLIMITS", "gnss_limits", {"max_valid_speed", "min_valid_height", "max_valid_height"}})},
        {{CMD_GNSSBROKEN_READ, CMD_GNSSBROKEN_WRITE},
         settingGroup({"GNSSBROKEN", "gnss_broken", {"count_defect_points", "max_accelerate_sec", "max_move_2sec"}})},
        {{CMD_GNSSREPLACE_READ, CMD_GNSSREPLACE_WRITE},
         settingGroup({"GNSSREPLACE", "gnss_replace", {"mode", "lat", "lon"}})},
        // These two take their prefix off only as the tracker writes it, in capitals.
        {{CMD_GNSSHOME_READ, CMD_GNSSHOME_WRITE},
         settingGroup({"GNSSHOME", "home_quality_track", trackQuality, Take::Parts, Unrecognised::Waits, true})},
        {{CMD_GNSSROAM_READ, CMD_GNSSROAM_WRITE},
         settingGroup({"GNSSROAM", "roaming_quality_track", trackQuality, Take::Parts, Unrecognised::Waits, true})},
        {{CMD_SETPOSITION_READ, CMD_SETPOSITION_WRITE},
         settingGroup({"SETPOSITION", "pos_service", {"mode", "period", "token"}})},
        {{CMD_SETGEO_READ, CMD_SETGEO_WRITE},
         settingGroup({"SETGEO", "geo_config", {"enable", "extra_point", "priority_point", "name"}})},
        {{CMD_ACTIVEWIN_READ, CMD_ACTIVEWIN_WRITE},
         settingGroup({"ACTIVEWIN", "activewin", {"start_win_time", "duration_time"}, Take::Parts,
                       Unrecognised::GoesOnAtOnce})},
        {{CMD_VOLTSAVE_READ, CMD_VOLTSAVE_WRITE},
         settingGroup({"VOLTSAVE", "voltsave", {"in_num", "standby_voltage", "idle_voltage"}, Take::Parts,
                       Unrecognised::GoesOnAtOnce})},
        {{CMD_INSOS_READ, CMD_INSOS_WRITE}, settingGroup({"INSOS", "insos", {"in_num"}, Take::Rest})},
    };
    return table;
}
