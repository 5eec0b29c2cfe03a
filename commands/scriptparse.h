#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// Pure parts of the script and tracker-file answers: the run state, the
// result of a run, the autorun setting, the script's values and the file
// check. Each takes the answer with its keyword prefix already removed.
namespace ScriptParse {

// "RUN=1,/flash/a.amx" -> state "1", path "/flash/a.amx"; without a comma the
// whole rest is the state and the path is empty.
struct RunState
{
    QString state;
    QString path;
};
RunState runState(const QString &rest);

// The result code of a run request: the first part, or the whole rest when
// there is no comma; nothing when it is not a number.
std::optional<int> runResult(const QString &rest);

// "1,/flash/a.amx,x y" -> mode, path, arg; empty when the text does not have
// that shape.
QStringList autorunFields(const QString &rest);

// "P1=12,P2=abc" -> {"1": "12", "2": "abc"}; a repeated key keeps its last value.
QMap<QString, QString> amxValues(const QString &rest);

// "0,1024,1A2B3C4D": result code, size (decimal) and CRC-32 (hexadecimal).
struct FileCheck
{
    std::optional<int> code; // nothing when the first part is not a number
    int size = 0;
    uint crc = 0;
    bool complete = false; // size and CRC were both there and read as numbers
};
FileCheck fileCheck(const QString &rest);

} // namespace ScriptParse
