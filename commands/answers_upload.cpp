/*
 * Maps the command ids of upload and housekeeping settings to handlers that store the answer as
 * one group per setting. The rows differ in keyword, group and fields, so upload() fills in the
 * part they share and settingGroup() makes the handler.
 */
#include "commands/answerdispatch.h"
#include "commands/settingsparse.h"

// Data upload settings (which values the tracker adds to its records) and
// power and housekeeping settings (battery, power saving, lights, black box,
// odometer).

namespace {

// Every group here but the odometer goes on at once when its echo is not recognised.
SettingGroup upload(const char *keyword, const char *group, QStringList fields, Take take = Take::Rest)
{
    // Take::Rest is the default because most rows have a single field; a row with several fields
    // has to pass Take::Parts, as OWIBUTTON does for param and always_transmit. The order of the
    // values must follow the members of SettingGroup.
    return {keyword, group, fields, take, Unrecognised::GoesOnAtOnce};
}

} // namespace

const AnswerHandlerTable &uploadAnswerHandlers()
{
    // Group and field names are storage keys and stand exactly as spelled, including capasity,
    // storge_settings and odometr: changing one here alone would put the value under a key its
    // readers do not know. SETODM bypasses upload() and so keeps the default reaction to an
    // unrecognised echo.
    static const AnswerHandlerTable table = {
        {{CMD_SERIAL_READ, CMD_SERIAL_WRITE}, settingGroup(upload("SERIAL", "upload_mode", {"param"}))},
        {{CMD_OWTEMP_READ, CMD_OWTEMP_WRITE}, settingGroup(upload("OWTEMP", "owtemp_upload", {"param"}))},
        {{CMD_OWIBUTTON_READ, CMD_OWIBUTTON_WRITE},
         settingGroup(upload("OWIBUTTON", "owbtn_upload", {"param", "always_transmit"}, Take::Parts))},
        {{CMD_SETTEMP_READ, CMD_SETTEMP_WRITE}, settingGroup(upload("SETTEMP", "inttemp_upload", {"param"}))},
        {{CMD_SETACC_READ, CMD_SETACC_WRITE}, settingGroup(upload("SETACC", "acc_upload", {"param"}))},
        {{CMD_SETRSSI_READ, CMD_SETRSSI_WRITE}, settingGroup(upload("SETRSSI", "rssi_upload", {"param"}))},
        {{CMD_SETEXT_READ, CMD_SETEXT_WRITE}, settingGroup(upload("SETEXT", "ext_voltage_upload", {"param"}))},
        {{CMD_SETAKB_READ, CMD_SETAKB_WRITE}, settingGroup(upload("SETAKB", "akb_voltage_upload", {"param"}))},
        {{CMD_SETVIB_READ, CMD_SETVIB_WRITE}, settingGroup(upload("SETVIB", "accvib_upload", {"param"}))},
        {{CMD_SETRFIDTEMP_READ, CMD_SETRFIDTEMP_WRITE},
         settingGroup(upload("SETRFIDTEMP", "rfid_temp", {"rfid_%1_temp_param"}, Take::EveryPart))},
        {{CMD_STATMASK_READ, CMD_STATMASK_WRITE},
         settingGroup(upload("STATMASK", "statusMask", {"param", "priority"}, Take::Parts))},
        {{CMD_CHARGE_READ, CMD_CHARGE_WRITE},
         settingGroup(upload("CHARGE", "charge_settings", {"enabled", "capasity"}, Take::Parts))},
        {{CMD_DISCHARGE_READ, CMD_DISCHARGE_WRITE},
         settingGroup(upload("DISCHARGE", "discharge_settings", {"shutdown", "idleBat"}, Take::Parts))},
        {{CMD_POWERSAVE_READ, CMD_POWERSAVE_WRITE},
         settingGroup(upload("POWERSAVE", "powersave_settings", {"standbyTime", "idleTime"}, Take::Parts))},
        {{CMD_ENABLELEDS_READ, CMD_ENABLELEDS_WRITE}, settingGroup(upload("ENABLELEDS", "leds_settings", {"param"}))},
        {{CMD_SDLOG_READ, CMD_SDLOG_WRITE}, settingGroup(upload("SDLOG", "storge_settings", {"param"}))},
        {{CMD_SETODM_READ, CMD_SETODM_WRITE}, settingGroup({"SETODM", "odometr", {"param"}, Take::Rest})},
    };
    return table;
}
