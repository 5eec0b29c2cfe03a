#include "commands/answerdispatch.h"
#include "commands/settingsparse.h"

// Time settings (time zone, network time, time servers), Wi-Fi settings
// (role, stations, open networks, positioning by access points) and assisted
// satellite data.

const AnswerHandlerTable &timeWifiAnswerHandlers()
{
    static const AnswerHandlerTable table = {
        {{CMD_TIMEZONE_READ, CMD_TIMEZONE_WRITE}, settingGroup({"TIMEZONE", "time_zone", {"value"}, Take::Rest})},
        {{CMD_NITZMODE_READ, CMD_NITZMODE_WRITE}, settingGroup({"NITZMODE", "nitz_mode", {"enable"}, Take::Rest})},
        {{CMD_NTPMODE_READ, CMD_NTPMODE_WRITE},
         settingGroup({"NTPMODE",
                       "ntp_mode",
                       {"enable", "ntp_serv_0", "ntp_serv_1", "ntp_serv_2", "ntp_serv_3", "ntp_serv_mask"}})},
        {{CMD_WIFIROLE_READ, CMD_WIFIROLE_WRITE}, settingGroup({"WIFIROLE", "wifi_role", {"param"}, Take::Rest})},
        // The station is the one the answer names, not the one that was asked.
        {{CMD_WIFISSID0_READ, CMD_WIFISSID1_READ, CMD_WIFISSID2_READ, CMD_WIFISSID3_READ, CMD_WIFISSID_WRITE},
         numberedGroup({"WIFISSID",
                        QRegularExpression(QStringLiteral("WIFISSID(\\d)")),
                        QRegularExpression(QStringLiteral("WIFISSID(\\d)=")),
                        "wifi_sta_",
                        {"ssid", "pass"},
                        Take::Parts,
                        Unrecognised::GoesOnAtOnce})},
        {{CMD_WIFIOPEN_READ, CMD_WIFIOPEN_WRITE}, settingGroup({"WIFIOPEN", "wifi_open", {"enable"}, Take::Rest})},
        {{CMD_SETBSSID_READ, CMD_SETBSSID_WRITE},
         settingGroup({"SETBSSID",
                       "wifi_positioning",
                       {"max_send_point", "write_event_point", "send_local_mac", "send_broadcast_mac"}})},
        {{CMD_USEAGNSS_READ, CMD_USEAGNSS_WRITE}, settingGroup({"USEAGNSS", "use_agnss", {"enable"}, Take::Rest})},
    };
    return table;
}
