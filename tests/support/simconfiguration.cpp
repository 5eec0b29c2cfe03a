/*
 * Builds a simulated tracker's answers to configuration reads from a table of templates, and
 * describes how the same answers are laid out. find() looks a request line up, slotsOf() cuts its
 * template into literal pieces, labels and values, and written() joins them again in the wanted
 * form. formatOf() reads the layout off the same template unless kLayouts names one, and
 * setTargets() uses both to tie a set keyword to an answer and a row. The tables are constant, so
 * calls leave no state behind and may come in any order.
 */
#include "simconfiguration.h"

#include <QMap>
#include <QRegularExpression>
#include <QVector>

namespace {

using Form = SimConfiguration::Form;

// One configuration read and its answer. Values stand in braces: "{10}" is a
// value, "{min=|10}" a value with the tracker's own label (written only in
// the labelled form). A second template, where given, is the whole labelled
// form of an answer whose labels change its layout.
struct Entry
{
    Entry(const char *request, const QString &answer, const char *labelled = "", bool takesArgument = false)
        : request(QLatin1String(request)), answer(answer), labelled(QString::fromUtf8(labelled)),
          takesArgument(takesArgument)
    {
    }

    // Compared whole and with its case by find(), so "UPDATE BOOT" is one key, space included.
    QString request;
    // Each "{" needs its "}", because slotsOf() goes on from the closing brace. A value cannot
    // hold "}", nor a "|" unless a label stands before it, as the first "|" ends the label.
    QString answer;
    // Empty when the labels inside `answer` are enough for the labelled form.
    QString labelled;
    bool takesArgument; // the request may carry an argument ("PHONES <password>")
};

// The Modbus table: two parameters set, the other thirty rows empty.
QString modbusAnswer()
{
    // Five values make a row: these ten fill the first two rows, and the loop adds 150 empty ones
    // for 160 in all. An empty "{}" still counts as a value, which keeps later rows in their
    // places. The row length has to agree with the width 5 that kLayouts gives MDBPARAMS.
    QStringList values = {"{1}", "{3}", "{100}", "{x*2}", "{Temp}", "{2}", "{4}", "{7}", "{}", "{Hum}"};
    while (values.size() < 32 * 5)
        values << QStringLiteral("{}");
    return QStringLiteral("MDBPARAMS=") + values.join(QLatin1Char(','));
}

QVector<Entry> entries()
{
    // requests() lists the reads in this order. Of two rows with the same request find() would
    // return the first, so a request should appear once. The punctuation between the braces
    // carries meaning too, since formatOf() starts a new part at a comma.
    QVector<Entry> table = {
        // Identity and SIM state (read, never written).
        {"IMEI", "IMEI={861234567890123}"},
        {"SN", "SN: {AVL0012345}"},
        {"PIN0", "PIN0={CLEAR}"},
        {"PIN1", "PIN1={CLEAR}"},
        {"UPDATE BOOT", "UPDATE VER={3.3.0}"},
        {"UPDATE STATUS", "UPDATE={NotRoaming}"},
        {"REMCFGCONFIG", "REMCFGCONFIG={0},{0}"},
        {"REMCFG STATUS", "REMCFG={0},{Disabled}"},
        {"RUN", "RUN={1}"},
        // Communication.
        {"NAME", "NAME={Truck7}"},
        {"PHONES", "PHONES={+79001112233},{+79002223344},{},{},{}",
         "PHONES ({1=|+79001112233} {2=|+79002223344} {3=|} {4=|} {5=|})", true},
        {"SETGPRS0", "SETGPRS0 {APN=|internet.sim},{user=|gdata},{pass=|gdata}"},
        {"SETGPRS1", "SETGPRS1 {APN=|internet.two},{user=|},{pass=|}"},
        {"SETSERV", "SETSERV={gps.sim.test}:{20100},{alt.sim.test}:{20200},{}:{}"},
        {"SETPROTOCOL", "SETPROTOCOL={0},{1},{}"},
        {"SIMMODE", "SIMMODE={2},{3600}"},
        {"ROAMING0", "ROAMING0={1}"},
        {"ROAMING1", "ROAMING1={0}"},
        {"TRAFFIC", "TRAFFIC={1},{30},{1000}"},
        {"REGPAUSE", "REGPAUSE={300}"},
        {"NETLIST0", "NETLIST0={25001},{25002}"},
        {"NETLIST1", "NETLIST1={25099}"},
        {"BLACKLIST0", "BLACKLIST0={25020}"},
        {"BLACKLIST1", "BLACKLIST1={}"},
        {"GSMBYPASSMODE", "GSMBYPASSMODE={1}"},
        {"VOICE", "VOICE={50},{5}"},
        {"RINGS", "RINGS={1},{60},{2}"},
        {"WHITELIST", "WHITELIST={1},{+79003334455}"},
        {"DIALLIST", "DIALLIST={0},{+79004445566},{+79005556677}"},
        {"SETLBS", "SETLBS={1}"},
        {"SIMPERM0", "SIMPERM0={7},{1}"},
        {"SIMPERM1", "SIMPERM1={1},{0}"},
        // Time and Wi-Fi.
        {"TIMEZONE", "TIMEZONE={3}"},
        {"NITZMODE", "NITZMODE={1}"},
        {"NTPMODE", "NTPMODE={1},{pool.ntp.org},{time.sim.test},{},{},{3}"},
        {"WIFIROLE", "WIFIROLE={0}"},
        {"WIFISSID0", "WIFISSID0={Home},{wifipass1}"},
        {"WIFISSID1", "WIFISSID1={},{}"},
        {"WIFISSID2", "WIFISSID2={},{}"},
        {"WIFISSID3", "WIFISSID3={},{}"},
        {"WIFIOPEN", "WIFIOPEN={0}"},
        {"SETBSSID", "SETBSSID={10},{1},{0},{1}"},
        {"USEAGNSS", "USEAGNSS={1}"},
        // Tracking and navigation.
        {"PERIOD", "PERIOD {min=|10},{max=|180}"},
        {"TRACK", "TRACK={5},{10},{500},{10},{20},{30},{1}"},
        {"MAXACC", "MAXACC={20},{3},{2}"},
        {"MAXHDOP", "MAXHDOP={2.5}"},
        {"SATHDOP", "SATHDOP={4},{1.5}"},
        {"PSTATIC", "PSTATIC={1}"},
        {"GNSSMODE", "GNSSMODE={0}"},
        {"GNSSLIMITS", "GNSSLIMITS={200},{-100},{3000}"},
        {"GNSSBROKEN", "GNSSBROKEN={5},{10},{300}"},
        {"GNSSREPLACE", "GNSSREPLACE={1},{55.75},{37.61}"},
        {"GNSSHOME", "GNSSHOME={1},{15},{300},{15},{60},{600}"},
        {"GNSSROAM", "GNSSROAM={0},{20},{500},{20},{120},{1200}"},
        {"SETPOSITION", "SETPOSITION={1},{60},{0123abcd-4567-89ab-cdef-0123456789ab}"},
        {"SETGEO", "SETGEO={1},{0},{1},{0}"},
        {"ACTIVEWIN", "ACTIVEWIN={28800},{3600}"},
        {"VOLTSAVE", "VOLTSAVE={1},{11500},{12200}"},
        {"INSOS", "INSOS={0}"},
        // Inputs and outputs.
        {"SETINPUTS", "SETINPUTS={D},{A},{N},{N},{C},{N}"},
        {"SETLIM0", "SETLIM0={1000},{2000}"},
        {"SETLIM1", "SETLIM1={3000},{12000}"},
        {"SETLIM2", "SETLIM2={},{}"},
        {"INSTATIC", "INSTATIC={1},{2}"},
        {"OUTPUT0", "OUTPUT0={0}"},
        {"OUTPUT1", "OUTPUT1={1}"},
        {"OUTPUTS", "OUTPUTS={0},{1},{0},{0}"},
        {"OUTSCENARIO0", "OUTSCENARIO0={1},{}"},
        {"OUTSCENARIO1", "OUTSCENARIO1={2},{90}"},
        {"OUTSCENARIO2", "OUTSCENARIO2={0},{}"},
        {"OUTSCENARIO3", "OUTSCENARIO3={0},{}"},
        {"SETBOUNCE2", "SETBOUNCE2={50}"},
        {"SETBOUNCE3", "SETBOUNCE3={60}"},
        {"SETBOUNCE4", "SETBOUNCE4={70}"},
        {"SETBOUNCE5", "SETBOUNCE5={80}"},
        {"IOFUELLIM0", "IOFUELLIM0={10},{1000}"},
        {"IOFUELLIM1", "IOFUELLIM1={20},{2000}"},
        {"IOFUELLIM2", "IOFUELLIM2={},{}"},
        {"IOFUELLIM3", "IOFUELLIM3={},{}"},
        {"IOFUELLIM4", "IOFUELLIM4={},{}"},
        // Data upload, power, housekeeping.
        {"SERIAL", "SERIAL={1}"},
        {"OWTEMP", "OWTEMP={1}"},
        {"OWIBUTTON", "OWIBUTTON={1},{0}"},
        {"SETTEMP", "SETTEMP={1}"},
        {"SETACC", "SETACC={0}"},
        {"SETRSSI", "SETRSSI={1}"},
        {"SETEXT", "SETEXT={1}"},
        {"SETAKB", "SETAKB={0}"},
        {"SETVIB", "SETVIB={0}"},
        {"SETRFIDTEMP", "SETRFIDTEMP={1},{0},{0},{1}"},
        {"STATMASK", "STATMASK={0x0000ffff},{0x00000003}"},
        {"CHARGE", "CHARGE={1},{2000}"},
        {"DISCHARGE", "DISCHARGE={600},{1800}"},
        {"POWERSAVE", "POWERSAVE={90000},{600}"},
        {"ENABLELEDS", "ENABLELEDS={1}"},
        {"SDLOG", "SDLOG={0}"},
        {"SETODM", "SETODM={1}"},
        // Serial interfaces and fuel sensors.
        {"RS485", "RS485={1},{19200},{0}"},
        {"RS232", "RS232={0},{9600},{1}"},
        {"LLS485", "LLS485={1},{2}"},
        {"LLSBLE", "LLSBLE={1},{AA:BB:CC:DD:EE:01},{0},{}"},
        {"LLSFILTERS", "LLSFILTERS={0},{1},{10},{2},{1},{1},{5},{0}"},
        {"LLSDETECTORS", "LLSDETECTORS={0},{5},{10},{1},{6},{11}"},
        {"SMOOTH", "SMOOTH={3}"},
        // RFID, 1-Wire, Modbus, tachograph.
        {"SETRFID", "SETRFID={1},{2}"},
        {"RFIDMODE", "RFIDMODE={1},{0},{2},{0}"},
        {"OWFIXED", "OWFIXED={123456789},{},{},{}"},
        {"MDBPARAMS", modbusAnswer()},
        {"SETMDB", "SETMDB={1},{0x00000003}"},
        {"SETTACHO", "SETTACHO={1},{0x000f}"},
        {"TACHOCONFIG", "TACHOCONFIG={1},{42},{a2V5}"},
        {"DRCID", "DRCID={1234}"},
        // Cameras.
        {"CAMCONFIG", "CAMCONFIG={1},{1},{50}"},
        {"SETCAM", "SETCAM={1}"},
        {"CAMANALOG0", "CAMANALOG0={50}"},
        {"CAMANALOG1", "CAMANALOG1={60}"},
        {"CAMOVERLAY0", "CAMOVERLAY0={1},{0}"},
        {"CAMOVERLAY1", "CAMOVERLAY1={0},{1}"},
        {"CAMPWRCONFIG", "CAMPWRCONFIG={0},{5},{600}"},
        // Vehicle, BLE, scripts.
        {"SETECO", "SETECO={1}"},
        {"SETIQFREEZE", "SETIQFREEZE={1},{0x0000000f}"},
        {"SETFMS", "SETFMS={1},{0x00000101}"},
        {"BLEMODE", "BLEMODE={1}"},
        {"BLEIDBEACON", "BLEIDBEACON={1},{E2C56DB5-DFFB-48D2-B060-D0F5A71096E0},{1},{2},{-59}"},
        {"BLEIDLISTEN0", "BLEIDLISTEN0={1},{5},{0},{1},{E2C56DB5-DFFB-48D2-B060-D0F5A71096E0},{7},{8}"},
        {"BLEIDLISTEN1", "BLEIDLISTEN1={0},{},{},{},{},{},{}"},
        {"BLEIDLISTEN2", "BLEIDLISTEN2={0},{},{},{},{},{},{}"},
        {"BLEIDLISTEN3", "BLEIDLISTEN3={0},{},{},{},{},{},{}"},
        {"AUTORUN", "AUTORUN={0},{/eeprom/main.amx},{}"},
        {"SETAMX", "SETAMX={1},{0x00000005}"},
        // CAN bus.
        {"CANMODE", "CANMODE={1},{500000},{1}"},
        {"CANMODE1", "CANMODE1={0},{250000},{0}"},
        {"CANFILTERS", "CANFILTERS={0x00000123},{0},{2},{1},{x*0.5},{Speed}"},
        {"SETCAN", "SETCAN={1},{0x00000001}"},
        {"CANPUSH", "CANPUSH={1000},{0x18FEF100},{1},{0},{2},{0x01},{0xA2}"},
        {"SETCANLOG", "SETCANLOG={1},{0x0000001f}"},
        {"BASECONFIG", "BASECONFIG={0}"},
        {"SETBASE", "SETBASE={1},{0x000001ff}"},
        {"SETEXBASE", "SETEXBASE={0},{0}"},
        {"EXBASEMASK", "EXBASEMASK={0xFF},{0x0F},{0x00}"},
    };
    return table;
}

const QVector<Entry> &table()
{
    // Built on the first call and not changed afterwards, so the pointers find() hands out stay
    // valid.
    static const QVector<Entry> all = entries();
    return all;
}

const Entry *find(const QString &line)
{
    // A line with an argument matches on its keyword only where the entry allows one: "PHONES
    // 1234" finds PHONES, while "PERIOD 10,180" finds nothing and so is not mistaken for a read.
    const QString keyword = line.section(QLatin1Char(' '), 0, 0);
    for (const Entry &entry : table()) {
        if (entry.request == line || (entry.takesArgument && entry.request == keyword))
            return &entry;
    }
    return nullptr;
}

// The template's literal pieces and its values: piece i stands before value
// i, and the last piece after the last value.
struct Slots
{
    QStringList pieces;
    QStringList labels;
    QStringList values;
};

// Cuts a template at its braces. "PERIOD {min=|10},{max=|180}" gives the pieces "PERIOD ", "," and
// "", the labels "min=" and "max=", and the values "10" and "180". A slot without "|" gets an
// empty label, so labels and values have the same length.
Slots slotsOf(const QString &text)
{
    Slots out;
    QString piece;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('{')) {
            piece += text.at(i);
            continue;
        }
        const int end = text.indexOf(QLatin1Char('}'), i);
        const QString slot = text.mid(i + 1, end - i - 1);
        const int bar = slot.indexOf(QLatin1Char('|'));
        out.pieces << piece;
        out.labels << (bar < 0 ? QString() : slot.left(bar));
        out.values << (bar < 0 ? slot : slot.mid(bar + 1));
        piece.clear();
        // Continues at the closing brace, which the loop's own increment then steps over.
        i = end;
    }
    // Added even when empty, so there is one piece more than there are values; callers rely on
    // this when they take first() or last() without a check.
    out.pieces << piece;
    return out;
}

QString valueIn(Form form, const QString &value)
{
    switch (form) {
    // These three forms differ in the labels or in the number of values, which written() sees to,
    // and not in the values themselves.
    case Form::Plain:
    case Form::Labelled:
    case Form::Short:
        return value;
    case Form::Empty:
        return QString();
    case Form::Unlisted:
        return QStringLiteral("77");
    case Form::Text:
        return QStringLiteral("abc");
    }
    // Reached only by a number cast to Form that is none of its enumerators.
    return value;
}

// Joins pieces and values again, with the labels in the labelled form alone. In the short form
// "VOICE={50},{5}" becomes "VOICE=50": the comma before the left-out value goes with it, and so
// does whatever follows that value.
QString written(const Slots &parts, Form form)
{
    const int all = int(parts.values.size());
    // The short form leaves the last value out, with what stands before it.
    const int count = form == Form::Short ? qMax(0, all - 1) : all;
    QString out;
    for (int i = 0; i < count; ++i) {
        out += parts.pieces.at(i);
        if (form == Form::Labelled)
            out += parts.labels.at(i);
        out += valueIn(form, parts.values.at(i));
    }
    // The closing piece belongs to a complete answer. With a single value the short form runs the
    // loop zero times, so "RUN={1}" takes the second branch and gives "RUN=".
    if (count == all)
        out += parts.pieces.last();
    else if (count == 0)
        out += parts.pieces.first(); // the keyword stays
    return out;
}

const QMap<Form, QString> &names()
{
    // QMap sorts by key, so formNames() follows the order of the enumerators and not the order
    // written here. The names must differ from one another, as formByName() searches by name.
    static const QMap<Form, QString> all = {
        {Form::Plain, QStringLiteral("plain")},       {Form::Empty, QStringLiteral("empty")},
        {Form::Labelled, QStringLiteral("labelled")}, {Form::Short, QStringLiteral("short")},
        {Form::Unlisted, QStringLiteral("unlisted")}, {Form::Text, QStringLiteral("text")},
    };
    return all;
}

using Layout = SimConfiguration::AnswerFormat::Layout;

// The answers whose parts are not a fixed list of values, and the set
// commands that name one row of an answer (the tracker's answers list every
// row; a set command writes one).
struct LayoutRow
{
    // Must be spelled as in the entry table, since layoutOf() compares the whole request.
    const char *request;
    Layout layout;
    int width;
    const char *setKeyword; // pattern of the set keyword, the row in capture 1; empty: the request's own
};

// A request listed here gets its layout and width from its row, while formatOf() leaves parts,
// settable and labels at their defaults. The patterns are anchored at both ends, so "CANFILTER3"
// names a row and "CANFILTERS" does not. UPDATE STATUS has a pattern without a capture because its
// set keyword differs from the request but names no row.
const LayoutRow kLayouts[] = {
    {"SETINPUTS", Layout::List, 1, ""},
    {"SETRFIDTEMP", Layout::List, 1, ""},
    {"LLS485", Layout::List, 1, ""},
    {"SETRFID", Layout::List, 1, ""},
    {"WHITELIST", Layout::List, 1, ""},
    {"DIALLIST", Layout::List, 1, ""},
    {"NETLIST0", Layout::ArgIndexed, 1, ""},
    {"NETLIST1", Layout::ArgIndexed, 1, ""},
    {"BLACKLIST0", Layout::ArgIndexed, 1, ""},
    {"BLACKLIST1", Layout::ArgIndexed, 1, ""},
    {"OUTPUTS", Layout::Rows, 1, "^OUTPUT(\\d)$"},
    {"LLSBLE", Layout::Rows, 2, "^LLSBLE(\\d+)$"},
    {"MDBPARAMS", Layout::Rows, 5, "^MDBPARAM(\\d+)$"},
    {"CANFILTERS", Layout::Rows, 6, "^CANFILTER(\\d+)$"},
    {"EXBASEMASK", Layout::Rows, 1, "^EXBASEMASK(\\d+)$"},
    {"LLSFILTERS", Layout::KeyedRuns, 4, "^LLSFILTER(\\d+)$"},
    {"LLSDETECTORS", Layout::KeyedRuns, 3, "^LLSDETECTOR(\\d+)$"},
    {"CANPUSH", Layout::Frames, 1, "^CANPUSH(\\d+)$"},
    {"UPDATE STATUS", Layout::Whole, 1, "^UPDATE$"},
};

// Values only the tracker reports, after those a set command gives: the
// server mask of the time servers, the substitute position, the program
// the external CAN base holds.
const QMap<QString, int> &settableParts()
{
    // Counts parts, not values, from the front. NTPMODE answers with six parts and a set gives the
    // first five; GNSSREPLACE has three and SETEXBASE two, of which a set gives the first. A
    // request missing here has all its parts settable.
    static const QMap<QString, int> counts = {
        {QStringLiteral("NTPMODE"), 5},
        {QStringLiteral("GNSSREPLACE"), 1},
        {QStringLiteral("SETEXBASE"), 1},
    };
    return counts;
}

// Null means that formatOf() has to derive the layout from the template.
const LayoutRow *layoutOf(const QString &request)
{
    for (const LayoutRow &row : kLayouts) {
        if (request == QLatin1String(row.request))
            return &row;
    }
    return nullptr;
}

} // namespace

namespace SimConfiguration {

QStringList formNames()
{
    return names().values();
}

std::optional<Form> formByName(const QString &name)
{
    // No enumerator has the value -1, so it can stand for a name that is not in the map. The
    // comparison heeds case: "plain" is found, "Plain" is not.
    const Form form = names().key(name, Form(-1));
    if (int(form) < 0)
        return std::nullopt;
    return form;
}

QString formName(Form form)
{
    return names().value(form);
}

QString answer(const QString &line, Form form)
{
    const Entry *entry = find(line);
    if (!entry)
        return QString();
    // Only the labelled form switches to the second template. The others keep the plain one, so
    // the PHONES answer stays separated by commas when it is empty or short.
    const QString &text = form == Form::Labelled && !entry->labelled.isEmpty() ? entry->labelled : entry->answer;
    return written(slotsOf(text), form);
}

QString answerWith(const QString &line, const std::function<QString(int, const QString &)> &value)
{
    const Entry *entry = find(line);
    if (!entry)
        return QString();
    const Slots parts = slotsOf(entry->answer);
    QString out;
    // Calls value() once for each slot, in order and for empty slots too. The index counts values,
    // not the parts of formatOf(): in SETSERV index 0 is the first host, 1 its port and 2 the
    // second host. Labels are left out.
    for (int i = 0; i < parts.values.size(); ++i)
        out += parts.pieces.at(i) + value(i, parts.values.at(i));
    return out + parts.pieces.last();
}

QStringList requests()
{
    QStringList lines;
    for (const Entry &entry : table())
        lines << entry.request;
    return lines;
}

std::optional<AnswerFormat> formatOf(const QString &request)
{
    const Entry *entry = find(request);
    // find() also accepts a line with an argument, so the request is compared again here. An entry
    // that takes an argument is turned away even without one, because its labelled form has other
    // separators than its plain one.
    if (!entry || entry->request != request || entry->takesArgument)
        return std::nullopt;
    const Slots parts = slotsOf(entry->answer);
    AnswerFormat format;
    format.request = request;
    // Need not begin with the request itself: for "UPDATE BOOT" it is "UPDATE VER=".
    format.head = parts.pieces.first();
    if (const LayoutRow *row = layoutOf(request)) {
        format.layout = row->layout;
        format.width = row->width;
        return format;
    }
    // With one value there is no separator to split at, so a comma inside it, as a name might
    // hold, stays part of the value. value(0) also copes with a template that has no values, where
    // first() would not.
    if (parts.values.size() < 2) {
        format.layout = AnswerFormat::Layout::Whole;
        format.parts = 1;
        format.settable = 1;
        format.labels << parts.labels.value(0);
        return format;
    }
    // A "," between two values starts a new part; another separator (the ":"
    // of "host:port") stays inside the part.
    format.labels << parts.labels.first();
    // Piece i is the text between value i-1 and value i. SETSERV has six values with ":" and ","
    // in turn between them; the commas stand before values 2 and 4, so three parts result. A part
    // takes the label of its first value.
    for (int i = 1; i < parts.values.size(); ++i) {
        if (parts.pieces.at(i).contains(QLatin1Char(',')))
            format.labels << parts.labels.at(i);
    }
    format.parts = int(format.labels.size());
    format.settable = settableParts().value(request, format.parts);
    return format;
}

// Collects the answers a set keyword touches, which may be more than one. "OUTPUT0" is a read of
// its own and also names a row of OUTPUTS, so it gives {OUTPUT0, -1} and {OUTPUTS, 0}. "LLSBLE2"
// gives row 2 of LLSBLE, and "UPDATE" gives UPDATE STATUS as a whole. An unknown keyword gives an
// empty list, and so does PHONES, which has no format.
QVector<SetTarget> setTargets(const QString &keyword)
{
    // What only the tracker reports: its identity and state, never set.
    static const QStringList readOnly = {"IMEI", "SN", "PIN0", "PIN1", "RUN", "REMCFGCONFIG"};
    QVector<SetTarget> targets;
    if (readOnly.contains(keyword))
        return targets;
    // A read whose rows are set one by one is no set of its own keyword.
    const LayoutRow *own = layoutOf(keyword);
    // The inner test asks whether the pattern is an empty string: SETINPUTS has none and is set
    // under its own keyword, while "LLSBLE" without a number is no target.
    if (formatOf(keyword) && (!own || !*own->setKeyword))
        targets.append({keyword, -1});
    for (const LayoutRow &row : kLayouts) {
        // An empty pattern would match whatever keyword is given, so rows without one must be
        // passed over.
        if (!*row.setKeyword)
            continue;
        const QRegularExpression pattern(QLatin1String(row.setKeyword));
        const QRegularExpressionMatch match = pattern.match(keyword);
        // lastCapturedIndex() is 0 when the pattern has no group, as with "^UPDATE$", and the
        // target is then the whole answer. Otherwise the digits are the row number as written,
        // with no check that the answer has such a row.
        if (match.hasMatch())
            targets.append({QLatin1String(row.request), match.lastCapturedIndex() >= 1 ? match.captured(1).toInt() : -1});
    }
    return targets;
}

} // namespace SimConfiguration
