#include "commands/setcommandbuilder.h"

#include "commands/secretmask.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

const QString kMask = QStringLiteral("***");

// C0 controls and DEL.
bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// Values that go to the tracker inside other set commands but are secret:
// the table the console and the logs mask typed lines and answers by.
bool isSecretField(const QString &key, const QString &field)
{
    return SecretMask::isSecretField(key, field);
}

// Reads field values for one line. A value holding "|" or a control
// character (CR and LF end the line, NUL and the others are no text the
// tracker takes) would add commands or break the line, and a "," would shift
// the fields after it; all are refused instead of sent. With masking on,
// secret values read as "***".
class Fields
{
public:
    Fields(const QString &key, const QJsonObject &group, bool masked)
        : m_key(key), m_group(group), m_masked(masked) {}

    bool has(const QString &field) const { return m_group.contains(field); }

    // The raw text, unchecked: only for tests of the value, never for the line.
    QString peek(const QString &field) const { return m_group.value(field).toString(); }

    // A value that is one field among others: no "," allowed.
    QString field(const QString &field) { return take(field, false); }

    // A value that ends the line: a "," inside it shifts nothing.
    QString lastField(const QString &field) { return take(field, true); }

    // A value from outside the group that stands in the line as one field
    // among others (the tracker password of the phone list): checked alike,
    // and named `name` when refused.
    QString outside(const QString &name, const QString &value) { return checked(name, value, false); }

    // The whole value is sent, but must not break the line.
    QString refusedField() const { return m_refused; }

private:
    QString take(const QString &field, bool commaAllowed)
    {
        return checked(field, m_group.value(field).toString(), commaAllowed);
    }

    QString checked(const QString &field, const QString &value, bool commaAllowed)
    {
        const bool breaksLine = value.contains(QLatin1Char('|')) || std::any_of(value.cbegin(), value.cend(), isControl);
        if (m_refused.isEmpty() && (breaksLine || (!commaAllowed && value.contains(QLatin1Char(',')))))
            m_refused = field;
        if (m_masked && !value.isEmpty() && isSecretField(m_key, field))
            return kMask;
        return value;
    }

    const QString m_key;
    const QJsonObject m_group;
    const bool m_masked;
    QString m_refused;
};

using BodyBuilder = std::function<QString(Fields &, const SetCommandContext &)>;

struct Row
{
    QString key;          // exact key, or the prefix when prefix is set
    bool prefix = false;  // matches every key containing `key`
    QString head;         // with its trailing space; for prefix rows the part before n
    CommandId writeId = CMD_NONE;
    bool needsSupport = true;
    QStringList fields;   // plain rows: sent in order, joined by ","
    bool trailingComma = false;
    bool indexAsNumber = false;
    QString indexStrip;   // text removed from the key to get n (default: the prefix)
    BodyBuilder body;     // special forms
};

QString joinFields(Fields &f, const QStringList &names, bool trailingComma)
{
    QStringList values;
    for (int i = 0; i < names.size(); ++i) {
        const bool last = i == names.size() - 1 && !trailingComma;
        values << (last ? f.lastField(names.at(i)) : f.field(names.at(i)));
    }
    QString text = values.join(QLatin1Char(','));
    if (trailingComma)
        text += QLatin1Char(',');
    return text;
}

// Whether an empty value stands before a filled one: left out, the filled
// ones would move to other slots of the tracker.
bool hasGap(const QStringList &values)
{
    const auto filled = std::find_if(values.crbegin(), values.crend(), [](const QString &v) { return !v.isEmpty(); });
    return std::any_of(filled, values.crend(), [](const QString &v) { return v.isEmpty(); });
}

// The values up to the last filled one, each in its own slot.
QStringList upToLastFilled(QStringList values)
{
    while (!values.isEmpty() && values.constLast().isEmpty())
        values.removeLast();
    return values;
}

// All but the last member each followed by "," when non-empty; the last bare.
// Where an empty member stands before a filled one, every member up to the
// last filled one keeps its slot (the empty ones sent empty), in the same
// form.
QString optionalList(Fields &f, const QStringList &names)
{
    QStringList values;
    for (const QString &name : names)
        values << f.field(name);
    const bool keepSlots = hasGap(values);
    QString text;
    for (int i = 0; i < values.size(); ++i) {
        if (values.at(i).isEmpty() && (!keepSlots || i >= upToLastFilled(values).size()))
            continue;
        text += values.at(i);
        if (i < names.size() - 1)
            text += QLatin1Char(',');
    }
    return text;
}

QString hostWithoutSpaces(Fields &f, const QString &field)
{
    return hostOnTheLine(f.field(field));
}

// The main server, then each further one whose host and port are both set.
// Where that would drop a value the group holds (a host without its port)
// or move one (a third server behind a second left out), every server up
// to the last one holding anything keeps its slot, empty or as held.
QString serverBody(Fields &f, const SetCommandContext &)
{
    QString text = hostWithoutSpaces(f, QStringLiteral("ip")) + QLatin1Char(':')
        + f.field(QStringLiteral("port"));
    struct Server
    {
        QString host;
        QString port;
        bool complete() const { return !host.isEmpty() && !port.isEmpty(); }
        bool any() const { return !host.isEmpty() || !port.isEmpty(); }
        QString text() const { return any() ? host + QLatin1Char(':') + port : QString(); }
    };
    const Server further[] = {{hostWithoutSpaces(f, QStringLiteral("dn")), f.field(QStringLiteral("dn_port"))},
                              {hostWithoutSpaces(f, QStringLiteral("third_ip")), f.field(QStringLiteral("third_port"))}};
    const bool keepSlots = (further[0].any() && !further[0].complete())
                           || (further[1].any() && !further[1].complete())
                           || (further[1].complete() && !further[0].complete());
    if (keepSlots) {
        const int last = further[1].any() ? 1 : 0;
        for (int i = 0; i <= last; ++i)
            text += QLatin1Char(',') + further[i].text();
        return text;
    }
    for (const Server &server : further) {
        if (server.complete())
            text += QLatin1Char(',') + server.text();
    }
    return text;
}

// Four values, then the optional ones up to the first empty one; where an
// empty one stands before a filled one, up to the last filled one.
QString trackBody(Fields &f, const SetCommandContext &)
{
    QStringList values;
    for (const char *name : {"speed_min", "angle", "distance", "speed_change"})
        values << f.field(QString::fromLatin1(name));
    QStringList optional;
    for (const char *name : {"min_diastance_between_points", "threshold_speed", "additional_points"})
        optional << f.field(QString::fromLatin1(name));
    if (hasGap(optional))
        return (values + upToLastFilled(optional)).join(QLatin1Char(','));
    for (const QString &value : qAsConst(optional)) {
        if (value.isEmpty())
            break;
        values << value;
    }
    return values.join(QLatin1Char(','));
}

QString phonesBody(Fields &f, const SetCommandContext &context)
{
    QString text = f.outside(QLatin1String(kPasswordField), context.devPassword);
    for (int i = 0; i < 5; ++i) {
        const QString number = f.field(QStringLiteral("number_%1").arg(i));
        text += context.newProtocol ? QLatin1Char(',') + number
                                    : QStringLiteral(" (%1)=").arg(i) + number;
    }
    return text;
}

QString dashOrList(Fields &f, const QString &first, const QStringList &names)
{
    if (f.peek(first) == QLatin1String("-"))
        return QStringLiteral("-");
    return optionalList(f, names);
}

// The modes that are set; where an empty one stands before a set one, every
// input up to the last set one in its own slot.
QString inputsModeBody(Fields &f, const SetCommandContext &)
{
    QStringList values;
    for (int n = 0; n < 6; ++n)
        values << f.field(QStringLiteral("input%1_mode").arg(n));
    if (hasGap(values))
        return upToLastFilled(values).join(QLatin1Char(','));
    values.removeAll(QString());
    return values.join(QLatin1Char(','));
}

QString withOptional(Fields &f, const QStringList &fixed, const QString &optional)
{
    if (f.peek(optional).isEmpty())
        return joinFields(f, fixed, false);
    return joinFields(f, fixed + QStringList{optional}, false);
}

// The main protocol; the second when set, the third when both are. A third
// one set behind an empty second keeps its slot.
QString protocolBody(Fields &f, const SetCommandContext &)
{
    QStringList names{QStringLiteral("main")};
    const bool alt = !f.peek(QStringLiteral("alt")).isEmpty();
    const bool third = !f.peek(QStringLiteral("third")).isEmpty();
    if (alt || third)
        names << QStringLiteral("alt");
    if (third)
        names << QStringLiteral("third");
    return joinFields(f, names, false);
}

QString autorunBody(Fields &f, const SetCommandContext &)
{
    if (!f.has(QStringLiteral("arg")))
        return joinFields(f, {QStringLiteral("mode"), QStringLiteral("path")}, false);
    return joinFields(f, {QStringLiteral("mode"), QStringLiteral("path"), QStringLiteral("arg")}, false);
}

QString updateStatusBody(Fields &f, const SetCommandContext &)
{
    return f.peek(QStringLiteral("enable")) == QLatin1String("1") ? QStringLiteral("NotRoaming")
                                                                   : QStringLiteral("Roaming");
}

QStringList numbered(const QString &pattern, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << pattern.arg(i);
    return names;
}

// The rows in the order they are tried: always-sent groups first.
const std::vector<Row> &rows()
{
    static const std::vector<Row> table = [] {
        std::vector<Row> t;
        const auto plain = [&t](const char *key, const char *head, CommandId id, QStringList fields,
                                bool needsSupport = true) {
            Row r;
            r.key = QString::fromLatin1(key);
            r.head = QString::fromLatin1(head);
            r.writeId = id;
            r.fields = std::move(fields);
            r.needsSupport = needsSupport;
            t.push_back(r);
        };
        const auto special = [&t](const char *key, const char *head, CommandId id, BodyBuilder body,
                                  bool needsSupport = true) {
            Row r;
            r.key = QString::fromLatin1(key);
            r.head = QString::fromLatin1(head);
            r.writeId = id;
            r.body = std::move(body);
            r.needsSupport = needsSupport;
            t.push_back(r);
        };
        const auto indexed = [&t](const char *prefix, const char *head, CommandId id, QStringList fields,
                                  bool asNumber, bool trailingComma = false, const char *strip = nullptr) {
            Row r;
            r.key = QString::fromLatin1(prefix);
            r.prefix = true;
            r.head = QString::fromLatin1(head);
            r.writeId = id;
            r.fields = std::move(fields);
            r.indexAsNumber = asNumber;
            r.trailingComma = trailingComma;
            r.indexStrip = strip ? QString::fromLatin1(strip) : r.key;
            t.push_back(r);
        };
        const auto fixedHead = [&t](const char *prefix, const char *head, CommandId id, QStringList fields) {
            Row r;
            r.key = QString::fromLatin1(prefix);
            r.prefix = true;
            r.head = QString::fromLatin1(head);
            r.writeId = id;
            r.fields = std::move(fields);
            r.indexStrip = QStringLiteral("\x01"); // the head carries no index
            t.push_back(r);
        };
        const QStringList apnFields{"apn", "user", "pass"};
        const QStringList listenFields{"mode", "maxdist", "defen", "eventen", "uuid", "major", "minor"};
        const QStringList trackFields{"use", "angle", "distance", "speed_change", "period_motion", "period_static"};

        // Sent without looking at the firmware's list.
        special("device_name", "NAME ", CMD_NAME_WRITE, [](Fields &f, const SetCommandContext &) {
            const QString name = f.lastField(QStringLiteral("name"));
            return name.isEmpty() ? QStringLiteral("\"\"") : name;
        }, false);
        special("server_params", "SETSERV ", CMD_SETSERV_WRITE, serverBody, false);
        plain("gprs_settings_0", "SETGPRS0 ", CMD_SETGPRS0_WRITE, apnFields, false);
        plain("gprs_settings_1", "SETGPRS1 ", CMD_SETGPRS1_WRITE, apnFields, false);
        special("quality_track", "TRACK ", CMD_TRACK_WRITE, trackBody, false);
        special("phones", "PHONES ", CMD_PHONES_WRITE, phonesBody, false);
        plain("period", "PERIOD ", CMD_PERIOD_WRITE, {"min", "max"}, false);
        special("lls_adreses", "LLS485 ", CMD_LLS485_WRITE, [](Fields &f, const SetCommandContext &) {
            return dashOrList(f, QStringLiteral("lls_adr0"), numbered(QStringLiteral("lls_adr%1"), 7));
        }, false);
        plain("sim_mode", "SIMMODE ", CMD_SIMMODE_WRITE, {"mode", "switch_time"}, false);

        // Sent only when the firmware supports the write id.
        plain("pstatic", "PSTATIC ", CMD_PSTATIC_WRITE, {"param"});
        plain("digital_output", "OUTPUT ", CMD_OUTPUT_WRITE, {"param"});
        special("inputs_mode", "SETINPUTS ", CMD_SETINPUTS_WRITE, inputsModeBody);
        plain("in_static", "INSTATIC ", CMD_INSTATIC_WRITE, {"param", "log_level"});
        indexed("input_limits_", "SETLIM", CMD_SETLIM_WRITE, {"log0", "log1"}, false);
        special("max_acc", "MAXACC ", CMD_MAXACC_WRITE, [](Fields &f, const SetCommandContext &) {
            return withOptional(f, {QStringLiteral("sensitivity"), QStringLiteral("delay")},
                                QStringLiteral("operation_count"));
        });
        special("protocol", "SETPROTOCOL ", CMD_SETPROTOCOL_WRITE, protocolBody);
        plain("roaming_sim0", "ROAMING0 ", CMD_ROAMING0_WRITE, {"param"});
        plain("roaming_sim1", "ROAMING1 ", CMD_ROAMING1_WRITE, {"param"});
        plain("upload_mode", "SERIAL ", CMD_SERIAL_WRITE, {"param"});
        plain("owtemp_upload", "OWTEMP ", CMD_OWTEMP_WRITE, {"param"});
        special("owbtn_upload", "OWIBUTTON ", CMD_OWIBUTTON_WRITE, [](Fields &f, const SetCommandContext &) {
            return withOptional(f, {QStringLiteral("param")}, QStringLiteral("always_transmit"));
        });
        plain("inttemp_upload", "SETTEMP ", CMD_SETTEMP_WRITE, {"param"});
        plain("acc_upload", "SETACC ", CMD_SETACC_WRITE, {"param"});
        plain("rssi_upload", "SETRSSI ", CMD_SETRSSI_WRITE, {"param"});
        plain("rs485", "RS485 ", CMD_RS485_WRITE, {"rs485_mode", "rs485_speed", "rs485_parity"});
        plain("rs232", "RS232 ", CMD_RS232_WRITE, {"rs232_mode", "rs232_speed", "rs232_parity"});
        plain("can", "CANMODE ", CMD_CANMODE_WRITE, {"can_mode", "can_speed", "can_activ"});
        plain("can1", "CANMODE1 ", CMD_CANMODE1_WRITE, {"can1_mode", "can1_speed", "can1_activ"});
        plain("can_log_settings", "SETCANLOG ", CMD_SETCANLOG_WRITE, {"mode", "params"});
        plain("iqfreeze_settings", "SETIQFREEZE ", CMD_SETIQFREEZE_WRITE, {"mode", "params"});
        plain("fms_settings", "SETFMS ", CMD_SETFMS_WRITE, {"mode", "params"});
        special("statusMask", "STATMASK ", CMD_STATMASK_WRITE, [](Fields &f, const SetCommandContext &) {
            return withOptional(f, {QStringLiteral("param")}, QStringLiteral("priority"));
        });
        plain("voice_param", "VOICE ", CMD_VOICE_WRITE, {"loudness", "mic_gain"});
        plain("rings_param", "RINGS ", CMD_RINGS_WRITE, {"auto_answer", "ring_vol", "ring_melody"});
        const QStringList numberList{"enabled", "number_1", "number_2", "number_3", "number_4", "number_5"};
        plain("white_list", "WHITELIST ", CMD_WHITELIST_WRITE, numberList);
        plain("dial_list", "DIALLIST ", CMD_DIALLIST_WRITE, numberList);
        plain("traffic", "TRAFFIC ", CMD_TRAFFIC_WRITE, {"record_count", "keepalive", "max_pack_size"});
        plain("maxhdop", "MAXHDOP ", CMD_MAXHDOP_WRITE, {"param"});
        plain("sathdop", "SATHDOP ", CMD_SATHDOP_WRITE, {"satellites", "coordinates"});
        special("rfid", "SETRFID ", CMD_SETRFID_WRITE, [](Fields &f, const SetCommandContext &) {
            return dashOrList(f, QStringLiteral("rfid_adr0"), numbered(QStringLiteral("rfid_adr%1"), 4));
        });
        plain("odometr", "SETODM ", CMD_SETODM_WRITE, {"param"});
        plain("ext_voltage_upload", "SETEXT ", CMD_SETEXT_WRITE, {"param"});
        plain("akb_voltage_upload", "SETAKB ", CMD_SETAKB_WRITE, {"param"});
        plain("charge_settings", "CHARGE ", CMD_CHARGE_WRITE, {"enabled", "capasity"});
        plain("discharge_settings", "DISCHARGE ", CMD_DISCHARGE_WRITE, {"shutdown", "idleBat"});
        plain("powersave_settings", "POWERSAVE ", CMD_POWERSAVE_WRITE, {"standbyTime", "idleTime"});
        plain("leds_settings", "ENABLELEDS ", CMD_ENABLELEDS_WRITE, {"param"});
        plain("storge_settings", "SDLOG ", CMD_SDLOG_WRITE, {"param"});
        special("ow_adr_settings", "OWFIXED ", CMD_OWFIXED_WRITE, [](Fields &f, const SetCommandContext &) {
            return optionalList(f, numbered(QStringLiteral("ow_adr%1"), 4));
        });
        special("rfid_temp", "SETRFIDTEMP ", CMD_SETRFIDTEMP_WRITE, [](Fields &f, const SetCommandContext &) {
            return optionalList(f, numbered(QStringLiteral("rfid_%1_temp_param"), 4));
        });
        plain("lbs_upload", "SETLBS ", CMD_SETLBS_WRITE, {"param"});
        plain("accvib_upload", "SETVIB ", CMD_SETVIB_WRITE, {"param"});
        plain("ble_mode", "BLEMODE ", CMD_BLEMODE_WRITE, {"param"});
        plain("voltsave", "VOLTSAVE ", CMD_VOLTSAVE_WRITE, {"in_num", "standby_voltage", "idle_voltage"});
        plain("activewin", "ACTIVEWIN ", CMD_ACTIVEWIN_WRITE, {"start_win_time", "duration_time"});
        plain("track_smooth", "SMOOTH ", CMD_SMOOTH_WRITE, {"param"});
        plain("script_params", "SETAMX ", CMD_SETAMX_WRITE, {"mode", "param"});
        indexed("llsble_", "LLSBLE", CMD_LLSBLE_WRITE, {"type", "mac"}, false);
        indexed("canFilterParams_", "CANFILTER", CMD_CANFILTER_WRITE,
                {"id", "offset", "size", "type", "formula", "description"}, true, true);
        plain("canFilterMask", "SETCAN ", CMD_SETCAN_WRITE, {"enabled", "mask"});
        indexed("iofuellim", "IOFUELLIM", CMD_IOFUELLIM_WRITE, {"min", "max"}, false);
        indexed("llsFilters_", "LLSFILTER", CMD_LLSFILTER_WRITE, {"mode", "level", "step"}, true);
        indexed("llsDetector_", "LLSDETECTOR", CMD_LLSDETECTOR_WRITE, {"refuel", "drain"}, true);
        special("script_autorun", "AUTORUN ", CMD_AUTORUN_WRITE, autorunBody);
        plain("rfid_mode", "RFIDMODE ", CMD_RFIDMODE_WRITE, {"rfid0", "rfid1", "rfid2", "rfid3"});
        plain("ble_id_beacon", "BLEIDBEACON ", CMD_BLEIDBEACON_WRITE, {"mode", "uuid", "major", "minor", "onepwr"});
        fixedHead("ble_id_listen_0", "BLEIDLISTEN0 ", CMD_BLEIDLISTEN0_WRITE, listenFields);
        fixedHead("ble_id_listen_1", "BLEIDLISTEN1 ", CMD_BLEIDLISTEN1_WRITE, listenFields);
        fixedHead("ble_id_listen_2", "BLEIDLISTEN2 ", CMD_BLEIDLISTEN2_WRITE, listenFields);
        fixedHead("ble_id_listen_3", "BLEIDLISTEN3 ", CMD_BLEIDLISTEN3_WRITE, listenFields);
        indexed("can_pusher_", "CANPUSH", CMD_CANPUSH_WRITE, {"period", "id", "ext", "rtr", "lenght", "data"}, true);
        indexed("mdb_param_", "MDBPARAM", CMD_MDBPARAM_WRITE,
                {"devAddr", "type", "regAddr", "formula", "description"}, true, true);
        plain("mdb_send_params", "SETMDB ", CMD_SETMDB_WRITE, {"enable", "mask"});
        plain("tacho_send_params", "SETTACHO ", CMD_SETTACHO_WRITE, {"enable", "mask"});
        {
            Row r;
            r.key = QStringLiteral("tacho_config");
            r.head = QStringLiteral("TACHOCONFIG ");
            r.writeId = CMD_TACHOCONFIG_WRITE;
            r.fields = QStringList{"type", "user_id", "auth_key"};
            r.trailingComma = true;
            t.push_back(r);
        }
        indexed("bounce_in", "SETBOUNCE", CMD_SETBOUNCE_WRITE, {"value"}, false);
        plain("cam_config", "CAMCONFIG ", CMD_CAMCONFIG_WRITE, {"address", "resolution", "compression"});
        plain("sim0_perm", "SIMPERM0 ", CMD_SIMPERM0_WRITE, {"home_net", "roaming_net"});
        plain("sim1_perm", "SIMPERM1 ", CMD_SIMPERM1_WRITE, {"home_net", "roaming_net"});
        plain("sanpshot_send_last_time", "SETCAM ", CMD_SETCAM_WRITE, {"enabled"});
        plain("drc_id", "DRCID ", CMD_DRCID_WRITE, {"user_id"});
        plain("can_base", "BASECONFIG ", CMD_BASECONFIG_WRITE, {"can_id"});
        plain("can_base_params", "SETBASE ", CMD_SETBASE_WRITE, {"enable", "mask"});
        plain("eco_send_param", "SETECO ", CMD_SETECO_WRITE, {"enable"});
        plain("analog_cam0_param", "CAMANALOG0 ", CMD_CAMANALOG0_WRITE, {"ratio"});
        plain("analog_cam1_param", "CAMANALOG1 ", CMD_CAMANALOG1_WRITE, {"ratio"});
        plain("cam0_overlay", "CAMOVERLAY0 ", CMD_CAMOVERLAY0_WRITE, {"time_overlay", "coord_overlay"});
        plain("cam1_overlay", "CAMOVERLAY1 ", CMD_CAMOVERLAY1_WRITE, {"time_overlay", "coord_overlay"});
        plain("power_cam_config", "CAMPWRCONFIG ", CMD_CAMPWRCONFIG_WRITE, {"always_on", "on_delay", "off_delay"});
        plain("geo_config", "SETGEO ", CMD_SETGEO_WRITE, {"enable", "extra_point", "priority_point", "name"});
        plain("gnss_mode", "GNSSMODE ", CMD_GNSSMODE_WRITE, {"param"});
        special("net_list_0", "NETLIST0 ", CMD_NETLIST0_WRITE, nullptr);
        special("net_list_1", "NETLIST1 ", CMD_NETLIST1_WRITE, nullptr);
        plain("time_zone", "TIMEZONE ", CMD_TIMEZONE_WRITE, {"value"});
        plain("wifi_positioning", "SETBSSID ", CMD_SETBSSID_WRITE,
              {"max_send_point", "write_event_point", "send_local_mac", "send_broadcast_mac"});
        plain("gnss_limits", "GNSSLIMITS ", CMD_GNSSLIMITS_WRITE, {"max_valid_speed", "min_valid_height", "max_valid_height"});
        plain("gnss_broken", "GNSSBROKEN ", CMD_GNSSBROKEN_WRITE,
              {"count_defect_points", "max_accelerate_sec", "max_move_2sec"});
        plain("insos", "INSOS ", CMD_INSOS_WRITE, {"in_num"});
        plain("pos_service", "SETPOSITION ", CMD_SETPOSITION_WRITE, {"mode", "period", "token"});
        indexed("out_scenario", "OUTSCENARIO", CMD_OUTSCENARIO_WRITE, {"scenario", "param"}, false, false,
                "out_scenario_");
        special("black_net_list_0", "BLACKLIST0 ", CMD_BLACKLIST0_WRITE, nullptr);
        special("black_net_list_1", "BLACKLIST1 ", CMD_BLACKLIST1_WRITE, nullptr);
        plain("gnss_replace", "GNSSREPLACE ", CMD_GNSSREPLACE_WRITE, {"mode"});
        plain("net_reg_pause", "REGPAUSE ", CMD_REGPAUSE_WRITE, {"time"});
        plain("gsm_bypass_mode", "GSMBYPASSMODE ", CMD_GSMBYPASSMODE_WRITE, {"enable"});
        plain("wifi_role", "WIFIROLE ", CMD_WIFIROLE_WRITE, {"param"});
        indexed("wifi_sta", "WIFISSID", CMD_WIFISSID_WRITE, {"ssid", "pass"}, false, false, "wifi_sta_");
        plain("use_agnss", "USEAGNSS ", CMD_USEAGNSS_WRITE, {"enable"});
        plain("home_quality_track", "GNSSHOME ", CMD_GNSSHOME_WRITE, trackFields);
        plain("roaming_quality_track", "GNSSROAM ", CMD_GNSSROAM_WRITE, trackFields);
        plain("wifi_open", "WIFIOPEN ", CMD_WIFIOPEN_WRITE, {"enable"});
        plain("nitz_mode", "NITZMODE ", CMD_NITZMODE_WRITE, {"enable"});
        plain("ntp_mode", "NTPMODE ", CMD_NTPMODE_WRITE,
              {"enable", "ntp_serv_0", "ntp_serv_1", "ntp_serv_2", "ntp_serv_3"});
        special("roaming_upd_stat", "UPDATE ", CMD_UPDATE_STATUS_WRITE, updateStatusBody);
        plain("ext_can_base_config", "SETEXBASE ", CMD_SETEXBASE_WRITE, {"enable"});
        indexed("ext_can_base_params_mask_block_", "EXBASEMASK", CMD_EXBASEMASK_WRITE, {"mask"}, false);
        return t;
    }();
    return table;
}

bool isNetworkList(const QString &key)
{
    return key == QLatin1String("net_list_0") || key == QLatin1String("net_list_1")
        || key == QLatin1String("black_net_list_0") || key == QLatin1String("black_net_list_1");
}

// Several tracker commands joined by "|", one per present net_<i> entry.
QString networkListLine(const QString &key, const QString &head, Fields &f,
                        const SetCommandContext &context)
{
    const bool zeroAsEmpty = context.netListMaxCount == 64 && key.startsWith(QLatin1String("net_list_"));
    QStringList commands;
    for (int i = 0; i < context.netListMaxCount; ++i) {
        const QString field = QStringLiteral("net_%1").arg(i);
        if (!f.has(field))
            continue;
        QString value = f.field(field);
        if (zeroAsEmpty && value == QLatin1String("0"))
            value = QStringLiteral(",");
        commands << head + QString::number(i) + QLatin1Char(',') + value;
    }
    return commands.join(QLatin1Char('|'));
}

const Row *findRow(const QString &key)
{
    for (const Row &row : rows()) {
        if (row.prefix ? key.contains(row.key) : key == row.key)
            return &row;
    }
    return nullptr;
}

// The index a numbered group's key gives its head. Where the index goes
// into the head as it stands it must be a number: anything else (a "|" and
// another command, a blank) would make the line another command than the
// group's own. Nothing for such a key.
std::optional<QString> indexOf(const Row &row, const QString &key)
{
    QString index = key;
    index.remove(row.indexStrip);
    if (row.indexAsNumber)
        return QString::number(index.toInt());
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    if (!digits.match(index).hasMatch())
        return std::nullopt;
    return index;
}

QString headOf(const Row &row, const QString &key)
{
    if (!row.prefix || row.indexStrip == QLatin1String("\x01"))
        return row.head;
    return row.head + indexOf(row, key).value_or(QString()) + QLatin1Char(' ');
}

QString lineOf(const Row &row, const QString &key, Fields &f, const SetCommandContext &context)
{
    if (isNetworkList(key))
        return networkListLine(key, row.head, f, context);
    const QString body = row.body ? row.body(f, context) : joinFields(f, row.fields, row.trailingComma);
    return headOf(row, key) + body;
}

} // namespace

QString hostOnTheLine(const QString &host)
{
    return QString(host).remove(QLatin1Char(' '));
}

bool isNeverWrittenKey(const QString &key)
{
    static const QStringList keys{"imei", "dev_info", "serial_number", "fw_ver", "pin0",
                                  "pin1", "remote_config", "script_file", "ext_can_prog_file"};
    return keys.contains(key);
}

SetCommand buildSetCommand(const QString &key, const QJsonObject &group,
                           const SetCommandContext &context)
{
    SetCommand command;
    const Row *row = findRow(key);
    const bool ownHead = row && (!row->prefix || row->indexStrip == QLatin1String("\x01") || indexOf(*row, key));
    if (!ownHead) {
        command.status = isNeverWrittenKey(key) ? SetCommand::Status::NeverWritten
                                                : SetCommand::Status::Unknown;
        return command;
    }
    command.writeId = row->writeId;
    command.needsSupport = row->needsSupport;
    command.secret = row->writeId == CMD_PHONES_WRITE;

    if (key == QLatin1String("server_params") && group.value(QStringLiteral("ip")).toString().isEmpty()) {
        command.status = SetCommand::Status::Skipped;
        return command;
    }

    Fields fields(key, group, false);
    command.line = lineOf(*row, key, fields, context);
    if (!fields.refusedField().isEmpty()) {
        command.status = SetCommand::Status::Refused;
        command.refusedField = fields.refusedField();
        command.line.clear();
        return command;
    }
    Fields masked(key, group, true);
    command.logLine = lineOf(*row, key, masked, context);
    command.status = SetCommand::Status::Ready;
    return command;
}
