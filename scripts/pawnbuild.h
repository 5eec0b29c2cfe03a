#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// The rules of a script build, without widgets or processes: the target
// platform, the compiler's argument list, the 8+3 name rule and the reading
// of the compiler's messages into the build log.
namespace PawnBuild {

// One target platform of the scripts: its code, the editor's menu action and
// whether the tracker needs 8+3 file names.
struct Platform
{
    const char *code;
    const char *actionName;
    bool shortNames;
};

// "71X", "702", "703", "704", in the order the device id is tested.
const QVector<Platform> &platforms();
const Platform *findPlatform(const QString &code);

// The platform a tracker's device id asks for: "71X" for "71" and a digit,
// "702" for "702" or an empty id, "703", "704"; `current` when none matches.
QString platformForDevice(const QString &deviceId, const QString &current);

// Whether a script file name may run on the platform: where the tracker needs
// 8+3 names, the name up to its first dot has at most 8 characters.
bool nameFits(const QString &fileName, const QString &platform);
// The 8+3 rule itself: the name up to its first dot has at most 8 characters.
bool baseNameFits(const QString &fileName);

// The compiled file beside a source: folder + "/" + the name up to its last
// dot + ".amx".
QString compiledPath(const QString &sourcePath);

// The compiler's arguments: the flags (split at blanks, quotes kept
// together), "-o<compiled file>", the source, then the include folders: the
// source's folder, the platform's and the common one under `pawnDir`.
// Each path stays one argument, blanks and all.
QStringList arguments(const QString &flags, const QString &sourcePath, const QString &pawnDir,
                      const QString &platform);

// The command line as the log shows it: arguments with blanks quoted.
QString commandLineText(const QString &program, const QStringList &arguments);

// One line of the compiler's error output.
struct Message
{
    enum class Kind { Error, Warning, Other };
    Kind kind = Kind::Other;
    QString file; // for an error or warning: the file named in the line
    int line = 0; // for an error or warning: the line number named in it
    QString text; // the whole line
};

// The compiler's error output split into its non-empty lines, each read as
// "file(line) : error ..." or "file(line) : warning ...", else Other. Text
// ends at the first NUL byte.
QVector<Message> parseErrorOutput(const QByteArray &errorOutput);

// Line number -> file of the error and warning messages; a later message
// with the same line number replaces an earlier one.
QMap<int, QString> lineFiles(const QVector<Message> &messages);

// The build log's paragraphs. The compiler's text is escaped, so it always
// shows literally; `textColour` is the colour of ordinary text (#rrggbb).
QString commandHtml(const QString &commandLine, const QString &textColour);
QString outputHtml(const QByteArray &standardOutput, const QString &textColour);
QString messageHtml(const Message &message, const QString &textColour);
// A red line of the build itself (compiler missing, time limit passed).
QString failureHtml(const QString &text);

// The link target of a message paragraph as a line number; 0 for none.
int linkLine(const QString &anchor);

} // namespace PawnBuild
