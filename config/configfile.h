#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// A configuration file on the PC: the working copy as one JSON object plus a
// few keys of the file itself (the version of the program that wrote it, the
// tracker password sealed, the autorun script and the external CAN base
// program). Files are written as compact JSON and read as JSON or, when the
// name ends in ".xml" exactly, as XML (root "configuration", one child
// element per group, its attributes the fields). Pure: no widgets, no I/O.
namespace ConfigFile {

// Larger files are refused unread: a configuration is some dozens of kilobytes.
constexpr qint64 kMaxBytes = 16 * 1024 * 1024;
// Groups are the root's children; nothing of ours nests deeper than a few levels.
constexpr int kMaxXmlDepth = 64;
// A configuration has some hundreds of groups of some dozens of fields each;
// a file far past that is no configuration, and would hold the pages long.
constexpr int kMaxGroups = 4096;
constexpr int kMaxFields = 1024;

extern const QLatin1String kVersionKey;  // "OrvikConfiguration"
extern const QLatin1String kPasswordKey; // "dev_pass"
extern const QLatin1String kScriptKey;   // "script_file"
extern const QLatin1String kCanProgramKey; // "ext_can_prog_file"

struct Parsed
{
    QJsonObject document; // empty when refused
    QString reason;       // why it was refused (for the log)
    QString limitText;    // for the user, when the file crossed a limit (size, depth)
    bool ok() const { return reason.isEmpty(); }
};

// The bytes of a file named fileName as a configuration document. Every check
// runs here, before anything of the program is touched: size, UTF-8, the form
// of the document and of each of its values, the number of groups and of
// fields in each; XML is streamed, its depth and attributes bounded. Pure,
// so it may run away from the window's thread. A number or true/false as a
// field value is taken as its text. An XML file converted gets the version
// key with `version`.
Parsed parse(const QByteArray &bytes, const QString &fileName, const QString &version);

// The document as the file's bytes: compact, keys in ascending order.
QByteArray toJson(const QJsonObject &document);

// The document to save: the working copy, then the file keys replacing what
// the copy holds. An empty sealed password removes `dev_pass`.
struct SaveKeys
{
    QString version;
    QString sealedPassword;
    std::optional<QJsonObject> script;     // { body, name }
    std::optional<QJsonObject> canProgram; // { body, fmtVer }
};
QJsonObject forSave(const QJsonObject &working, const SaveKeys &keys);
QJsonObject scriptEntry(const QByteArray &body, const QString &name);
QJsonObject canProgramEntry(const QByteArray &program, int fmtVer);

// The password to keep in a saved file: one known for this tracker, never the
// factory default. Offline that is what the password field holds (a loaded
// file's password); connected, the password the link logged in with.
QString passwordToSave(bool connected, const QString &passwordField, const QString &linkPassword,
                       const QString &factoryPassword);
// `dev_pass` of a document in clear: a sealed value opened with the user's
// key, a plain one (files of the earlier form) as it is; empty when there is
// none or it does not open (a file of another user or computer).
QString filePassword(const QJsonObject &document);

// A mask field as a number: "0x" in either case left out, the rest
// hexadecimal; 0 when it is not a number.
quint32 maskValue(const QString &text);
// Whether a mask field of the file ("0X1F", "1f", "0x0000001f" ...) differs
// from the tracker's text once both are read as numbers.
bool maskDiffers(const QString &fileText, const QString &trackerText);

// "config_<IMEI>.json", the IMEI reduced to what a file name may hold.
QString proposedName(const QString &imei);

} // namespace ConfigFile
