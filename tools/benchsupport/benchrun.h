#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

class QTextStream;

// Where a benchmark keeps its settings: a folder of the run's own unless
// ORVIK7XX_HOME names one. Made before the application.
class BenchHome
{
public:
    // Offscreen: the windows the benchmark makes are drawn offscreen unless
    // QT_QPA_PLATFORM names a platform.
    enum class Screen { None, Offscreen };

    explicit BenchHome(Screen screen = Screen::None);

private:
    QTemporaryDir folder;
};

// A benchmark's command line: the application named `name`, its
// description and --help. Made after the application.
class BenchCommandLine : public QCommandLineParser
{
public:
    BenchCommandLine(const QString &name, const QString &description);
};

// Drops the program's log: the link logs every line, which would cost more
// than what is measured.
void silenceLog();

// The options the benchmarks share, under the same names and value names.
namespace BenchOptions {
QCommandLineOption latency(int defaultMs);
QCommandLineOption form(); // single, batch or both
QCommandLineOption page(); // the page shown, by object name
QCommandLineOption cycles(const QString &description, int defaultCount);
QCommandLineOption period(const QString &description);
QCommandLineOption runs(const QString &description, int defaultCount);
QCommandLineOption shortRun(const QString &description); // --short, the run CTest makes
} // namespace BenchOptions

// A form the link asks in: one command a line or batches of them.
struct BenchForm
{
    bool batch = false;
    QString name; // "single" or "batch"
};

// The forms `formOption` names, single before batch; none, with the
// complaint on standard error, for a word it does not take.
QVector<BenchForm> chosenForms(const QCommandLineParser &parser, const QCommandLineOption &formOption);

// The exit status of a benchmark whose measures are printed to `out`: 1 for
// a --short run (`quick`) in which something ran past its bound, said on
// standard error as `lead` and the names in `pastBound`; 0 otherwise.
int shortRunStatus(bool quick, const QStringList &pastBound, const QString &lead, QTextStream &out);
