/*
 * Holds most of the parser checks and the table that finds them by name. Each body gives its input
 * to one parser and returns an empty text when the rules hold, or a description of the first one
 * broken; the callers turn that text into an abort or a test failure. Refusals are normal results
 * here and are checked too, mostly for length and for leaving no data behind. updateArchive and
 * historyPager are only listed in the table, their bodies being defined elsewhere.
 */
#include "parserfuzz.h"

#include "can/canprofile.h"
#include "config/configfile.h"
#include "config/netlists.h"
#include "fuel/calibrationstate.h"
#include "fuel/flsparams.h"
#include "monitor/kmlloader.h"
#include "online/firmwarefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace ParserFuzz {

namespace {

// Given to both parse calls of configFile, so that a saved document is read back under the version
// it was first read with.
const QString kVersion = QStringLiteral("3.9.6");

// A refusal the user reads is a line or two, whatever the input held.
constexpr int kLongestReason = 200;

// Empty for up to 200 characters. A reason of 201 gives "reason of 201 characters", which names
// the size without repeating the long text.
QString tooLong(const QString &what, const QString &text)
{
    return text.size() > kLongestReason ? what + QStringLiteral(" of %1 characters").arg(text.size()) : QString();
}

// A taken configuration reads back the same once saved; a refused one
// names only a limit the user can act on.
QString configFile(const QByteArray &input, const QString &fileName)
{
    const ConfigFile::Parsed parsed = ConfigFile::parse(input, fileName, kVersion);
    if (!parsed.ok()) {
        // A caller that missed the refusal must not find a half-read document to use.
        if (!parsed.document.isEmpty())
            return QStringLiteral("a refused file left a document");
        return tooLong(QStringLiteral("limit text"), parsed.limitText);
    }
    if (!parsed.limitText.isEmpty())
        return QStringLiteral("a limit named for a file taken");
    if (!parsed.document.value(ConfigFile::kVersionKey).isString())
        return QStringLiteral("taken without its version");
    // The second read always gets a .json name, even for XML input, because what is read back is
    // the output of toJson.
    const ConfigFile::Parsed again = ConfigFile::parse(ConfigFile::toJson(parsed.document), QStringLiteral("a.json"), kVersion);
    if (!again.ok())
        return QStringLiteral("saved, then refused: ") + again.reason;
    // Compared as saved: Qt's JSON keeps whole numbers past 2^53 as written.
    if (ConfigFile::toJson(again.document) != ConfigFile::toJson(parsed.document))
        return QStringLiteral("saved and read back otherwise");
    return QString();
}

// Differs from configXml only in the file name handed to parse.
QString configJson(const QByteArray &input)
{
    return configFile(input, QStringLiteral("fuzz.json"));
}

QString configXml(const QByteArray &input)
{
    return configFile(input, QStringLiteral("fuzz.xml"));
}

// The label is the cleaned name, then "\r\n" and the cleaned description.
QString labelProblem(const QList<KmlLoader::Shape> &shapes)
{
    static const QRegularExpression controls(QStringLiteral("[\\t\\v\\r\\n\\f]"));
    for (const KmlLoader::Shape &shape : shapes) {
        QString label = shape.label;
        // Only the first "\r\n" is taken out, as the one allowed separator. "Base\r\nNorth"
        // becomes "BaseNorth" and passes, while "a\r\nb\r\nc" keeps its second pair and is
        // reported.
        const int separator = label.indexOf(QLatin1String("\r\n"));
        if (separator >= 0)
            label.remove(separator, 2);
        if (label.contains(controls))
            return QStringLiteral("a label with a control character");
    }
    return QString();
}

// Checks that the outcome and the contents agree: Invalid and Nothing carry no shapes, Loaded has
// at least one, a limit text comes only with Invalid and a centre only with Loaded. Labels are
// checked in all three shape lists.
QString kml(const QByteArray &input)
{
    using Outcome = KmlLoader::Result::Outcome;
    const KmlLoader::Result result = KmlLoader::load(input);
    const bool noShapes = result.polygons.isEmpty() && result.lines.isEmpty() && result.points.isEmpty();
    if (!result.limitText.isEmpty() && result.outcome != Outcome::Invalid)
        return QStringLiteral("a limit named for a file taken");
    if ((result.outcome == Outcome::Invalid || result.outcome == Outcome::Nothing) && !noShapes)
        return QStringLiteral("shapes of a file not taken");
    if (result.outcome == Outcome::Loaded && noShapes)
        return QStringLiteral("loaded without a shape");
    if (result.hasCentre && result.outcome != Outcome::Loaded)
        return QStringLiteral("a centre without a position");
    for (const KmlLoader::Shape &polygon : result.polygons) {
        if (polygon.width != 0)
            return QStringLiteral("a polygon with a width");
    }
    for (const auto *shapes : {&result.polygons, &result.lines, &result.points}) {
        const QString problem = labelProblem(*shapes);
        if (!problem.isEmpty())
            return problem;
    }
    return tooLong(QStringLiteral("limit text"), result.limitText);
}

// What a resume would build: every row up to the last step is in the file.
QString progressProblem(const QJsonObject &stored)
{
    QString reason;
    const std::optional<CalibrationState::Progress> progress = CalibrationState::progress(stored, &reason);
    if (!progress)
        return reason.isEmpty() ? QStringLiteral("refused without a reason") : tooLong(QStringLiteral("reason"), reason);
    const QString prefix = progress->tank2 ? QStringLiteral("spill_t2_") : QStringLiteral("spill_");
    // Both ends count: a last step of 2 on tank 2 needs spill_t2_0, spill_t2_1 and spill_t2_2 as
    // strings. With a last step of -1 no row is needed.
    for (int n = 0; n <= progress->lastStep(); ++n) {
        if (!stored.value(prefix + QString::number(n)).isString())
            return QStringLiteral("step %1 taken without its row").arg(n);
    }
    if (progress->tank2Empty && progress->tank2LastStep != -1)
        return QStringLiteral("an empty tank 2 with steps");
    FLS_PARAMS sensor;
    // The sensor read is not compared with anything; the call is made so that a crash or sanitizer
    // finding in it shows up.
    CalibrationState::readSensorKeys(QStringLiteral("fls1"), stored, sensor);
    return QString();
}

// The input both as the state file's bytes and as the JSON object inside it,
// so that the checks after the decoding are reached too.
QString calibrationState(const QByteArray &input)
{
    const QJsonDocument json = QJsonDocument::fromJson(input);
    // Bytes that are no JSON object give nullopt and are skipped below, so input that fails both
    // ways passes without a check.
    const std::optional<QJsonObject> asJson =
        json.isObject() ? std::optional<QJsonObject>(json.object()) : std::nullopt;
    for (const std::optional<QJsonObject> &stored : {CalibrationState::decode(input), asJson}) {
        if (!stored)
            continue;
        // Written and read back, the state is written the same again. Texts
        // are compared: Qt's JSON keeps whole numbers past 2^53 as written,
        // not as read, and no order among keys that hold a NUL (none of ours do).
        const QStringList keys = stored->keys();
        const bool nulInKey = std::any_of(keys.cbegin(), keys.cend(),
                                          [](const QString &key) { return key.contains(QChar(0)); });
        const QByteArray written = CalibrationState::encode(*stored);
        const std::optional<QJsonObject> again = CalibrationState::decode(written);
        // A state with a NUL in a key must still decode again, but its text is not compared. The
        // test of again comes first because the comparison dereferences it.
        if (!again || (!nulInKey && CalibrationState::encode(*again) != written))
            return QStringLiteral("encoded and decoded otherwise");
        const QString problem = progressProblem(*stored);
        if (!problem.isEmpty())
            return problem;
    }
    return QString();
}

QString netListCsv(const QByteArray &input)
{
    // The same bytes are read for both list lengths, as the row limit differs; a refusal at one
    // length still lets the other be tried.
    for (int length : {NetLists::kShortLength, NetLists::kLongLength}) {
        const NetLists::CsvRead read = NetLists::readCsv(input, length);
        if (!read.error.isEmpty()) {
            if (!read.rows.isEmpty())
                return QStringLiteral("rows of a refused file");
            const QString problem = tooLong(QStringLiteral("error"), read.error);
            if (!problem.isEmpty())
                return problem;
            continue;
        }
        if (read.rows.size() > length)
            return QStringLiteral("more rows than the list has");
        for (const QString &row : read.rows) {
            if (!NetLists::validRow(row))
                return QStringLiteral("a row that is no network");
        }
        // Compares the parsed rows and not the CSV text, so the input may be laid out differently
        // from what writeCsv produces.
        if (NetLists::readCsv(NetLists::writeCsv(read.rows), length).rows != read.rows)
            return QStringLiteral("exported and read back otherwise");
    }
    return QString();
}

QString canProfile(const QByteArray &input)
{
    QString reason;
    const std::optional<CanProfile> profile = CanProfile::fromJson(input, &reason);
    if (!profile)
        return reason.isEmpty() ? QStringLiteral("refused without a reason") : tooLong(QStringLiteral("reason"), reason);
    if (profile->rows.size() > 32)
        return QStringLiteral("more rows than the tables have");
    const QJsonObject saved = profile->toJson();
    const std::optional<CanProfile> again = CanProfile::fromJson(QJsonDocument(saved).toJson(), &reason);
    if (!again)
        return QStringLiteral("saved, then refused: ") + reason;
    // The two saved forms are compared, not the input, so spacing and key order in the input do
    // not matter.
    if (again->toJson() != saved)
        return QStringLiteral("saved and read back otherwise");
    return QString();
}

QString firmwareHeader(const QByteArray &input)
{
    const bool firmware = FirmwareFile::isFirmware(input);
    const bool intact = FirmwareFile::isIntact(input);
    // Either answer being true for input below the minimum size is a failure, since the header and
    // CRC could not both be there.
    if ((firmware || intact) && input.size() < FirmwareFile::minimumSize)
        return QStringLiteral("a firmware file shorter than its header and CRC");
    // The result is dropped: the call only has to survive any input, including an empty one.
    FirmwareFile::deviceId(input);
    const QString version = FirmwareFile::version(input);
    // Three groups of one to three digits: "2.5.14" matches, "2.5" does not. Only input accepted
    // as firmware is held to this.
    static const QRegularExpression versionText(QStringLiteral("^\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    if (firmware && !versionText.match(version).hasMatch())
        return QStringLiteral("a firmware file with the version ") + version;
    // Whatever the device name holds, the store name stays one file name.
    const QString name = FirmwareFile::storeName(QString::fromUtf8(input.left(64)), version);
    // Matches a slash, a backslash and the characters 0 to 31. "." and ".." contain none of these,
    // yet name folders, so they are compared separately.
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\\\x00-\\x1f]"));
    if (name.contains(unsafe) || name == QLatin1String("..") || name == QLatin1String("."))
        return QStringLiteral("a store name that is no single file name");
    return QString();
}

} // namespace

// The names are also the folder names under tests/fixtures/fuzz and the values of
// ORVIK7XX_FUZZ_TARGET, so a rename has to be made there too. An entry with no patterns takes its
// seeds from its own folder alone, and the corpus test fails for a target without any seed.
const QVector<Target> &targets()
{
    static const QVector<Target> all = {
        {"configjson", configJson, {QStringLiteral("configfile/*.json")}},
        {"configxml", configXml, {QStringLiteral("configfile/*.xml")}},
        {"kml", kml, {QStringLiteral("maps/*.kml")}},
        {"calibrationstate", calibrationState, {}},
        {"netlistcsv", netListCsv, {}},
        {"canprofile", canProfile, {}},
        {"firmwareheader", firmwareHeader, {}},
        {"updatearchive", updateArchive, {}},
        {"historypager", historyPager, {}},
    };
    return all;
}

// The match is exact and case-sensitive, with nullptr for an unknown name. The pointer stays valid
// until the process exits, because it points into the static table, which is not changed after it
// is built.
const Target *target(const QString &name)
{
    for (const Target &target : targets()) {
        if (name == QLatin1String(target.name))
            return &target;
    }
    return nullptr;
}

void prepareProcess(int *argc, char ***argv)
{
    // Static, so that the folder outlives this call. It is constructed before the application
    // object and therefore removed after that object is destroyed. A root already set in the
    // environment is kept.
    static QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("ORVIK7XX_HOME"))
        qputenv("ORVIK7XX_HOME", QDir(home.path()).absolutePath().toUtf8());
    static QCoreApplication app(*argc, *argv);
}

} // namespace ParserFuzz
