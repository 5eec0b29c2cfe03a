/*
 * Turns the bytes of a configuration file into a checked document and builds the document that is
 * saved. parse tests size and encoding, then picks the JSON or XML reader by file name; both
 * readers end in checked, so the same rules hold for either format. A failure at any stage comes
 * back as a Parsed with a reason and no document. For saving, forSave lays the file's own keys
 * over the working copy and toJson makes the bytes.
 */
#include "config/configfile.h"

#include "core/boundedxml.h"
#include "core/filelimits.h"
#include "core/secretstore.h"
#include "services/statusmask.h"

#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <cmath>

namespace ConfigFile {

// These four keys sit at the top level beside the groups and are told apart by name alone, so no
// group can bear one of these names.
const QLatin1String kVersionKey("OrvikConfiguration");
const QLatin1String kPasswordKey("dev_pass");
const QLatin1String kScriptKey("script_file");
const QLatin1String kCanProgramKey("ext_can_prog_file");

namespace {

// The reason must not be empty: Parsed::ok() looks at nothing else.
Parsed refused(const QString &reason, const QString &limitText = QString())
{
    return {QJsonObject(), reason, limitText};
}

bool isUtf8(const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // remainingChars catches a character cut off at the end of the file: a lone last byte 0xD0 is
    // not invalid yet, merely incomplete.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// Without the abort option the decoder would skip foreign characters and accept damaged text.
// Characters outside Latin-1 become "?" and fail too; an empty string passes as an empty body.
bool isBase64(const QJsonValue &value)
{
    return value.isString()
        && QByteArray::fromBase64Encoding(value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
}

// A field value as the text the pages and the tracker take; none for an
// object, an array or null.
std::optional<QString> fieldText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        // Whole numbers (addresses, IMEIs) as integers, others as short as exact.
        const double number = value.toDouble();
        // Below 2^53 a double holds each whole number exactly, so the cast loses nothing: 12.0
        // becomes "12", where the general format could turn a long number into exponent form.
        if (std::abs(number) < 9007199254740992.0 && number == std::floor(number))
            return QString::number(qint64(number));
        // Takes fractions and very large numbers, with the fewest digits that read back as the
        // same double: 0.1 stays "0.1".
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    default:
        return std::nullopt;
    }
}

// Each file key with the form it must have; the empty text when it has it.
QString fileKeyProblem(const QString &key, const QJsonValue &value)
{
    if (key == kVersionKey || key == kPasswordKey)
        return value.isString() ? QString() : key + QStringLiteral(" is not text");
    // A value that is no object gives an empty entry here; the isObject() test below then refuses
    // it.
    const QJsonObject entry = value.toObject();
    if (!value.isObject() || !isBase64(entry.value(QLatin1String("body"))))
        return key + QStringLiteral(" has no Base64 body");
    if (key == kScriptKey && !entry.value(QLatin1String("name")).isString())
        return key + QStringLiteral(" has no name");
    // isDouble() is true for a JSON number of any kind, so 1 passes and the text "1" does not.
    if (key == kCanProgramKey && !entry.value(QLatin1String("fmtVer")).isDouble())
        return key + QStringLiteral(" has no format version");
    return QString();
}

// The document with every group's values as text, or the reason it is not a
// configuration.
Parsed checked(const QJsonObject &document)
{
    // Both formats need this key; fromXml adds it before it calls here.
    if (!document.value(kVersionKey).isString())
        return refused(QStringLiteral("no version key"));
    int groups = 0;
    QJsonObject out;
    for (auto it = document.constBegin(); it != document.constEnd(); ++it) {
        const QString &key = it.key();
        if (key == kVersionKey || key == kPasswordKey || key == kScriptKey || key == kCanProgramKey) {
            const QString problem = fileKeyProblem(key, it.value());
            if (!problem.isEmpty())
                return refused(problem);
            // File keys are copied unconverted and skip the group count; turning their objects
            // into text fields would lose the number in the format version.
            out.insert(key, it.value());
            continue;
        }
        // Counted before the comparison, so 4096 groups pass and the next one is refused.
        if (++groups > kMaxGroups)
            return refused(QStringLiteral("more than %1 groups").arg(kMaxGroups), FileLimits::tooManyGroups(kMaxGroups));
        if (!it.value().isObject())
            return refused(QStringLiteral("group %1 is not an object").arg(key));
        const QJsonObject fields = it.value().toObject();
        if (fields.size() > kMaxFields)
            return refused(QStringLiteral("group %1 has more than %2 fields").arg(key).arg(kMaxFields),
                           FileLimits::tooManyFields(kMaxFields));
        QJsonObject group;
        for (auto field = fields.constBegin(); field != fields.constEnd(); ++field) {
            const std::optional<QString> text = fieldText(field.value());
            if (!text)
                return refused(QStringLiteral("field %1 of %2 is not a value").arg(field.key(), key));
            // Storing text matters to ConfigDocument, whose lookups use toString() and would show
            // a number or a true/false as empty.
            group.insert(field.key(), *text);
        }
        out.insert(key, group);
    }
    return {out, QString(), QString()};
}

Parsed fromJson(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return refused(QStringLiteral("JSON: ") + error.errorString());
    // An array at the top level is valid JSON and parses without error, so it needs its own
    // refusal.
    if (!json.isObject())
        return refused(QStringLiteral("not a JSON object"));
    return checked(json.object());
}

// One element per group under the root "configuration", its attributes the
// fields; text, comments and deeper elements are read past and ignored.
Parsed fromXml(const QByteArray &bytes, const QString &version)
{
    // Size and depth limits are enforced while streaming, so a deeply nested file is stopped
    // before it is read to the end.
    BoundedXml xml(bytes, {kMaxBytes, kMaxXmlDepth});
    QJsonObject document;
    bool configuration = false;
    while (xml.next()) {
        if (xml.tokenType() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamReader &reader = xml.reader();
        if (xml.depth() == 1) {
            // Groups are collected just under the right root; under another one the document stays
            // empty and the refusal after the loop applies.
            configuration = reader.qualifiedName() == QLatin1String("configuration");
        } else if (xml.depth() == 2 && configuration) {
            QJsonObject group;
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                group.insert(attribute.qualifiedName().toString(), attribute.value().toString());
            // A repeated element name replaces the earlier group whole, without merging
            // attributes, and does not raise size().
            document.insert(reader.qualifiedName().toString(), group);
            // Each group goes in at its place in the order of names: past
            // the bound, more would only cost more.
            if (document.size() > kMaxGroups)
                return refused(QStringLiteral("more than %1 groups").arg(kMaxGroups),
                               FileLimits::tooManyGroups(kMaxGroups));
        }
    }
    // The loop also ends when the reader refuses the file, so this comes before the root test;
    // otherwise a broken file could be reported as having a wrong root.
    if (xml.refusal() != BoundedXml::Refusal::None)
        return refused(xml.logText(), xml.limitText());
    if (!configuration)
        return refused(QStringLiteral("XML root is not \"configuration\""));
    // Inserted last, so it replaces an element of the same name.
    document.insert(kVersionKey, version);
    return checked(document);
}

} // namespace

Parsed parse(const QByteArray &bytes, const QString &fileName, const QString &version)
{
    // Tested before the cheap-looking steps below, which each walk through all the bytes. A file
    // of exactly kMaxBytes passes.
    if (bytes.size() > kMaxBytes)
        return refused(QStringLiteral("larger than %1 bytes").arg(kMaxBytes), FileLimits::tooLarge(kMaxBytes));
    if (!isUtf8(bytes))
        return refused(QStringLiteral("not UTF-8"));
    // Only the exact lower-case suffix means XML; "x.XML" is read as JSON.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Only what follows the last dot counts: "a.xml.json" and a name without a dot are both read
    // as JSON.
    const bool xml = dot >= 0 && fileName.mid(dot + 1) == QLatin1String("xml");
    return xml ? fromXml(bytes, version) : fromJson(bytes);
}

QByteArray toJson(const QJsonObject &document)
{
    return QJsonDocument(document).toJson(QJsonDocument::Compact);
}

QJsonObject forSave(const QJsonObject &working, const SaveKeys &keys)
{
    QJsonObject document = working;
    // The working copy may come from a loaded file and carry that file's password, so an empty one
    // has to remove the key, not just skip it.
    if (keys.sealedPassword.isEmpty())
        document.remove(kPasswordKey);
    else
        document.insert(kPasswordKey, keys.sealedPassword);
    // With no script given, an entry already in the working copy stays and is saved again; the CAN
    // program below behaves alike.
    if (keys.script)
        document.insert(kScriptKey, *keys.script);
    if (keys.canProgram)
        document.insert(kCanProgramKey, *keys.canProgram);
    document.insert(kVersionKey, keys.version);
    return document;
}

QJsonObject scriptEntry(const QByteArray &body, const QString &name)
{
    return {{QStringLiteral("body"), QString::fromLatin1(body.toBase64())}, {QStringLiteral("name"), name}};
}

// fmtVer goes in as a number, the form fileKeyProblem demands when the file is loaded again.
QJsonObject canProgramEntry(const QByteArray &program, int fmtVer)
{
    return {{QStringLiteral("body"), QString::fromLatin1(program.toBase64())}, {QStringLiteral("fmtVer"), fmtVer}};
}

// While connected the password field is ignored, even if it differs. The result is plain text;
// sealing it is left to the caller, and an empty result means there is nothing to keep.
QString passwordToSave(bool connected, const QString &passwordField, const QString &linkPassword,
                       const QString &factoryPassword)
{
    const QString password = connected ? linkPassword : passwordField;
    return password == factoryPassword ? QString() : password;
}

QString filePassword(const QJsonObject &document)
{
    const QString stored = document.value(kPasswordKey).toString();
    if (!SecretStore::isSealed(stored))
        return stored;
    // A value that fails to open gives the same empty text as a missing key, so callers cannot
    // tell the two apart.
    return SecretStore::open(stored).value_or(QString());
}

quint32 maskValue(const QString &text)
{
    // Lower-casing first lets "0X1F" and "0x1f" reach the parser as the same text.
    return StatusMask::fromText(text.toLower());
}

// Empty texts are settled before numbers are compared. An empty file field asks for nothing and
// never differs, while file "0x0" against an empty tracker text does, though both would read as 0.
// "0x1f" and "1F" are both 31 and do not differ.
bool maskDiffers(const QString &fileText, const QString &trackerText)
{
    if (fileText.isEmpty())
        return false;
    if (trackerText.isEmpty())
        return true;
    return maskValue(fileText) != maskValue(trackerText);
}

QString proposedName(const QString &imei)
{
    QString safe = imei;
    // Dots and slashes go too, so the text can add neither a folder nor a second suffix: "12/34"
    // gives "config_1234.json", and an empty IMEI "config_.json".
    safe.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z_-]")));
    return QStringLiteral("config_") + safe + QStringLiteral(".json");
}

} // namespace ConfigFile
