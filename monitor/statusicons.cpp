/*
 * Decides which status icons appear, where they stand, and which picture and tooltip text each one
 * shows. The catalogue records and supported bits give the wanted label names, places() turns
 * those into icons with x positions, and look() picks the appearance of one icon from the current
 * inputs. The functions work from their arguments and the constant tables here and return paths
 * and texts, leaving the widgets to the caller. Several tables are searched from the top or
 * indexed by the icon's number, so the order of their rows matters.
 */
#include "monitor/statusicons.h"

namespace {

// Indexed directly by the Icon value, so an icon added or moved in the enum needs the same change
// here.
const char *const kLabels[StatusIcons::count] = {
    "powerStatusLabel",      "batStatusLabel", "simStatusLabel",    "roamingStatusLabel",
    "mainServerStatusLabel", "altServerStatusLabel", "thirdServerStatusLabel", "updateStatusLabel",
    "remoteStatusLabel",     "fixStatusLabel", "jamStatusLabel",    "tamperStatusLabel",
};

QString svg(const char *name)
{
    return QStringLiteral(":/pict/svg/") + QLatin1String(name) + QStringLiteral(".svg");
}

bool bit(quint32 word, int n)
{
    return (word >> n) & 1u;
}

// Icons that show one bit: the picture when it is set, when it is clear.
struct OneBit
{
    StatusIcons::Icon icon;
    int bit;
    const char *set;
    const char *clear;
};
// Used by look() for icons that have no case of their own; the text comes from the catalogue
// record of the same bit.
const OneBit kOneBit[] = {
    {StatusIcons::Sim, 1, "sim1", "sim0"},
    {StatusIcons::Roaming, 24, "network_guest", "network_home"},
    {StatusIcons::Update, 22, "server_update", "server_update_noactive"},
    {StatusIcons::Jam, 9, "jam_sat_on", "jam_sat_off"},
    {StatusIcons::Tamper, 13, "tamper_on", "tamper_off"},
};

// The monitoring servers: their bit and their pictures' prefix.
struct Server
{
    StatusIcons::Icon icon;
    int bit;
    int index;
    const char *prefix;
};
// look() picks the row as icon minus MainServer, so the rows must follow the enum, where the three
// servers must be consecutive. The index field selects the server's address and queue in the
// inputs.
const Server kServers[] = {
    {StatusIcons::MainServer, 2, 0, "server_main"},
    {StatusIcons::AltServer, 19, 1, "server_alt"},
    {StatusIcons::ThirdServer, 30, 2, "server_third"},
};

// Battery pictures by voltage, first upper bound that holds.
struct BatteryStep
{
    double upTo;
    const char *picture;
    const char *text;
};
// Bounds must rise, since the first that fits wins: 3.7 fails 3.5 and 3.65 and fits 3.8, giving
// "battery_weak". Above 4.05 no row fits and look() shows the full battery. The texts are only
// marked for translation here and translated in look().
const BatteryStep kBattery[] = {
    {3.5, "battery_empty", QT_TRANSLATE_NOOP("StatusIcons", "АКБ разряжен")},
    {3.65, "battery_low", QT_TRANSLATE_NOOP("StatusIcons", "Очень низкое")},
    {3.8, "battery_weak", QT_TRANSLATE_NOOP("StatusIcons", "Низкое")},
    {4.05, "battery_normal", QT_TRANSLATE_NOOP("StatusIcons", "Норма")},
};

// GSM pictures by level: the first lower bound the level reaches.
struct GsmStep
{
    int from;
    const char *picture;
};
// Bounds must fall, and each is inclusive: -90 misses -75 and -85 but reaches -95, so it gets
// network_2.
const GsmStep kGsm[] = {
    {-75, ":pict/svg/network.svg"}, {-85, ":pict/svg/network_3.svg"}, {-95, ":pict/svg/network_2.svg"},
    {-105, ":pict/svg/network_1.svg"}, {-110, ":pict/svg/network_0.svg"},
};

} // namespace

QString StatusIcons::labelName(Icon icon)
{
    return QLatin1String(kLabels[icon]);
}

QStringList StatusIcons::wantedLabels(const QMap<int, STATUS_STRUCT> &rowsByPosition, quint32 supportedBits)
{
    QStringList wanted;
    for (int position = 0; position < 32; ++position) {
        const STATUS_STRUCT row = rowsByPosition.value(position);
        // The remainder keeps the shift below 32 for larger bit numbers: 33 is tested as bit 1.
        if (bit(supportedBits, row.bitNumber % 32) && row.hasIcon == QLatin1String("true") && !row.iconLabel.isEmpty())
            wanted.append(row.iconLabel);
    }
    return wanted;
}

// Icons come out in enum order, whatever the order of the wanted names. Names that match no label
// are ignored.
QVector<StatusIcons::Place> StatusIcons::places(const QStringList &wanted, bool keySupport)
{
    QVector<Place> made;
    for (int i = 0; i < count; ++i) {
        const Icon icon = Icon(i);
        if (!wanted.contains(labelName(icon)) || (icon == Tamper && !keySupport))
            continue;
        // The slot counts icons already placed, so a skipped one leaves no gap. Battery and
        // roaming alone stand at 0 and 40; roaming alone stands at 8.
        const int k = made.size();
        // The power icon, and the roaming or tamper icon when first, stand 8
        // from the edge; the others on a grid of 40.
        int x = 40 * k;
        if (icon == Power || ((icon == Roaming || icon == Tamper) && k == 0))
            x = 8;
        made.append({icon, x});
    }
    return made;
}

StatusIcons::Look StatusIcons::look(Icon icon, const Inputs &in)
{
    const auto name = [&](int b) { return in.bits.value(b).bitName; };
    const auto set = [&](int b) { return in.bits.value(b).textSet; };
    const auto clear = [&](int b) { return in.bits.value(b).textClear; };
    // Builds "name: text" for a bit, with the text for its present state; a bit without a record
    // falls back on a default record.
    const auto stateOf = [&](int b) { return name(b) + QStringLiteral(": ") + (bit(in.status, b) ? set(b) : clear(b)); };

    switch (icon) {
    case Power: {
        const QString prefix = tr("Напряжение питания: ");
        const QString volts = QStringLiteral(" (") + in.powerText + QLatin1Char(')');
        // Bit 7 is tested before bit 11, so low voltage wins if both are set. With neither set,
        // the normal text is the clear text of bit 11.
        if (bit(in.status, 7))
            return {svg("power_low"), prefix + set(7) + volts};
        if (bit(in.status, 11))
            return {svg("power_high"), prefix + set(11) + volts};
        return {svg("power_norma"), prefix + clear(11) + volts};
    }
    case Battery: {
        const QString head = name(4) + QStringLiteral(": ");
        const QString volts = QStringLiteral(" (") + in.batteryText + QLatin1Char(')');
        const double v = in.batteryVoltage;
        // A negative voltage leaves the choice to status bit 4. From 0 up the voltage alone
        // decides, and the bit is not consulted.
        if (v < 0)
            return bit(in.status, 4) ? Look{svg("battery_low"), head + set(4) + volts}
                                     : Look{svg("battery_full"), head + clear(4) + volts};
        for (const BatteryStep &step : kBattery) {
            if (v <= step.upTo)
                return {svg(step.picture), head + tr(step.text) + volts};
        }
        return {svg("battery_full"), head + tr("АКБ заряжен") + volts};
    }
    case MainServer:
    case AltServer:
    case ThirdServer: {
        const Server &server = kServers[icon - MainServer];
        const int b = server.bit;
        const QString prefix = QLatin1String(server.prefix);
        const auto picture = [&](const char *kind) {
            return QStringLiteral(":/pict/svg/") + prefix + QLatin1Char('_') + QLatin1String(kind) + QStringLiteral(".svg");
        };
        // Prepared ahead because three separate conditions below end in this same look.
        const Look notSet{picture("noactive"), name(b) + QStringLiteral(": ") + tr("Не задано")};
        const QString queue = tr("Количество точек в очереди: ") + QString::number(in.queue[size_t(server.index)]);
        // A set bit means an error only if an address is given; with an empty address the server
        // counts as not set up.
        if (bit(in.status, b)) {
            if (in.serverAddress[size_t(server.index)].isEmpty())
                return notSet;
            return {picture("error"), name(b) + QStringLiteral(": ") + set(b) + QLatin1Char('\n') + queue};
        }
        // A model without the bit has no such server (the main one always has).
        if (icon != MainServer && !bit(in.supportedBits, b))
            return notSet;
        if (in.serverAddress[size_t(server.index)].isEmpty())
            return notSet;
        const int q = in.queue[size_t(server.index)];
        // The limits belong to the higher step: 99 is green, 100 and 499 are yellow, 500 is blue.
        const char *colour = q < 100 ? "green" : q < 500 ? "yellow" : "blue";
        return {picture(colour), name(b) + QStringLiteral(": ") + clear(b) + QLatin1Char('\n') + queue};
    }
    case Remote:
        // Bit 20 comes first: while it is clear, bit 16 has no effect on the picture or the text.
        if (!bit(in.status, 20))
            return {svg("server_config_noactive"), stateOf(20)};
        if (bit(in.status, 16))
            return {svg("server_config_active"), stateOf(20) + QLatin1Char('\n') + stateOf(16)};
        return {svg("server_config"), stateOf(20)};
    case Fix: {
        const QString prefix = tr("Координаты: ");
        // Bit 5 outranks bit 6, so a position marked by both shows the picture and text of bit 5.
        if (bit(in.status, 5))
            return {svg("route no valid"), prefix + set(5)};
        if (bit(in.status, 6))
            return {svg("route static"), prefix + set(6)};
        return {svg("route valid"), prefix + clear(5)};
    }
    default:
        break;
    }
    // Reached by the icons without a case above. One that is not in the table either gets an empty
    // look.
    for (const OneBit &row : kOneBit) {
        if (row.icon == icon)
            return {svg(bit(in.status, row.bit) ? row.set : row.clear), stateOf(row.bit)};
    }
    return {};
}

// The steps are tried from strongest to weakest; a level below -110 reaches none and gets the dead
// network picture.
QString StatusIcons::gsmPicture(int dbm)
{
    for (const GsmStep &step : kGsm) {
        if (dbm >= step.from)
            return QLatin1String(step.picture);
    }
    return QStringLiteral(":pict/svg/network_dead.svg");
}
