#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The bodies shared by the libFuzzer targets of the file parsers and the
// corpus test that replays their seeds and every crash input kept. Each body
// feeds one input to a parser of files the program reads (configuration
// files, KML, the calibration state, network-list CSV files, CAN profiles,
// firmware headers, program update archives) and checks what must hold of
// whatever it returns: a taken document reads back the same, a refusal is
// short. Only the update archive body writes, in a scratch folder of its own.
namespace ParserFuzz {

struct Target
{
    const char *name;
    // Empty when all holds, else what did not.
    QString (*run)(const QByteArray &input);
    // Fixture files (relative to tests/fixtures) that seed it, besides its
    // own folder tests/fixtures/fuzz/<name>/ of seeds and crash inputs.
    QStringList seedPatterns;
};

const QVector<Target> &targets();
const Target *target(const QString &name);

// The update installer over an archive of the input (updatearchivefuzz.cpp).
QString updateArchive(const QByteArray &input);
// The black-box pager over a script of answers and actions (pagerfuzz.cpp).
QString historyPager(const QByteArray &input);

// Once per process: an application object and a private writable root.
void prepareProcess(int *argc, char ***argv);

} // namespace ParserFuzz
