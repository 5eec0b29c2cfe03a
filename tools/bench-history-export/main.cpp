// bench-history-export: how long the history exports take compared with
// writing the same bytes plainly, and how much memory the XLSX export needs.
//
//   bench-history-export [--records N[,N...]] [--short]
//
// For each size it builds a history table of N records by 40 columns of the
// tracker's names (100,000 by default; 20,000 with --short), exports it to
// XLSX, CSV and WLN, and prints per format the time, the bytes and the ratio
// to one plain write of those bytes to a fresh file followed by its fsync, as
// the export's own save ends with one (each the best of a few runs), and
// for comparison the ratio to the write without it. The XLSX
// line shows the export's peak memory above what the table itself takes;
// with two sizes or more the XLSX peaks are compared at the end.
//
// The full run never fails on time: the targets are printed beside the
// ratios. The short run fails (status 2) when the CSV or WLN ratio runs past
// a generous bound, so that a slowdown of the export loops shows in CTest.

#include "benchrun.h"

#include "history/historyexport.h"
#include "history/historymodel.h"
#include "history/historywln.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <memory>

#include <unistd.h>

namespace {

const QStringList columns = {
    "Num",   "Date",  "Time",  "Lat",   "Lon",   "Speed", "Course", "Height", "Hdop",  "Sats",
    "Status", "Uext", "Uakb",  "Ain0",  "Ain1",  "Din0",  "Din1",   "Fuel0",  "Fuel1", "Fuel2",
    "Ft0",   "Ft1",   "1wT0",  "iBut",  "Temp",  "AccX",  "AccY",   "AccZ",   "Can0",  "Can1",
    "Can2",  "Can3",  "Rssi",  "Odm",   "Mcc",   "Mnc",   "Lac",    "Cid",    "Geo",   "MaxAcc",
};

void fill(HistoryModel &model, int records)
{
    model.setHeader(columns);
    const QDateTime start(QDate(2026, 1, 5), QTime(0, 0));
    for (int n = 0; n < records; ++n) {
        const QDateTime time = start.addSecs(qint64(n) * 30);
        QStringList record;
        record.reserve(columns.size());
        record << QString::number(n) << time.toString(QStringLiteral("dd.MM.yyyy"))
               << time.toString(QStringLiteral("hh:mm:ss")) << QString::number(55.75 + (n % 1000) / 1e5, 'f', 6)
               << QString::number(37.61 + (n % 1000) / 1e5, 'f', 6) << QString::number(n % 120) + ".5"
               << QString::number(n % 360) << QString::number(150 + n % 20) << QStringLiteral("0.9")
               << QStringLiteral("8+6") << QString::number(n & 0xFFFF, 16).toUpper()
               << QStringLiteral("12.6") << QStringLiteral("4.1")
               << QStringLiteral("1 (%1)").arg(1000 + n % 3000) << QStringLiteral("0 (0)")
               << QStringLiteral("1 (%1)").arg(n % 50) << QStringLiteral("0 (0)");
        while (record.size() < columns.size())
            record << QString::number((n * 7 + record.size()) % 4096);
        model.appendRecord(record);
    }
}

double secondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

// The fastest of `runs` runs of the work, each after `prepare`.
double bestOf(int runs, const std::function<void()> &prepare, const std::function<void()> &work)
{
    double best = 0;
    for (int i = 0; i < runs; ++i) {
        prepare();
        const double seconds = secondsOf(work);
        best = i == 0 ? seconds : qMin(best, seconds);
    }
    return best;
}

// One plain write of the bytes to a fresh file, with its fsync when `sync`
// is set, as the exports' atomic save ends with one.
void plainWrite(const QByteArray &bytes, const QString &path, bool sync)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(bytes);
    file.flush();
    if (sync)
        ::fsync(file.handle());
}

// A memory figure of the process in KiB: "VmRSS" (resident now) or "VmHWM"
// (the peak since resetPeak()).
qint64 memoryKib(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Format
{
    const char *name;
    double target; // ratio the export should stay within; 0: reported only
    double bound;  // ratio past which the short run fails; 0: none
    std::function<bool(const HistoryModel &, const QString &, QString *)> write;
};

// XLSX first, so that its memory peak is not hidden by what the others freed.
const Format formats[] = {
    {"XLSX", 0, 0, [](const HistoryModel &m, const QString &p, QString *e) { return HistoryXlsx::write(m, p, e); }},
    {"CSV", 20, 30, [](const HistoryModel &m, const QString &p, QString *e) { return HistoryCsv::write(m, p, e); }},
    {"WLN", 20, 30, [](const HistoryModel &m, const QString &p, QString *e) { return HistoryWln::write(m, p, e); }},
};

struct SizeResult
{
    bool failed = false;    // an export did not write its file
    bool overBound = false; // a ratio ran past its bound
    qint64 xlsxPeakKib = -1; // the XLSX export's peak above the table
};

SizeResult runSize(int records, int runs, bool checkBounds, const QTemporaryDir &dir, QTextStream &out)
{
    SizeResult result;
    auto model = std::make_unique<HistoryModel>();
    const double built = secondsOf([&] { fill(*model, records); });
    out << QStringLiteral("table: %1 records x %2 columns, built in %3 s, %4 MiB resident")
               .arg(records)
               .arg(columns.size())
               .arg(built, 0, 'f', 2)
               .arg(memoryKib("VmRSS") / 1024)
        << Qt::endl;

    for (const Format &format : formats) {
        const bool xlsx = format.target == 0;
        const QString path = dir.filePath(QStringLiteral("history.") + QString::fromLatin1(format.name).toLower());
        const qint64 residentBefore = memoryKib("VmRSS");
        bool written = true;
        QString error;
        const double seconds = bestOf(
            xlsx ? 1 : runs, [&] { QFile::remove(path); resetPeak(); },
            [&] { written = format.write(*model, path, &error) && written; });
        const qint64 peakAbove = memoryKib("VmHWM") - residentBefore;
        if (!written) {
            out << format.name << ": export failed: " << error << Qt::endl;
            result.failed = true;
            continue;
        }
        const QByteArray bytes = contentOf(path);
        const QString plainPath = dir.filePath(QStringLiteral("plain.bin"));
        const auto plainTime = [&](bool sync) {
            return bestOf(runs, [&] { QFile::remove(plainPath); }, [&] { plainWrite(bytes, plainPath, sync); });
        };
        const double plain = plainTime(true);
        const double unsynced = plainTime(false);
        QFile::remove(plainPath);
        const double ratio = plain > 0 ? seconds / plain : 0;
        out << QStringLiteral("%1: %2 s, %3 bytes, plain write with fsync %4 s, ratio %5x (%6x a write without)")
                   .arg(QLatin1String(format.name), -4)
                   .arg(seconds, 0, 'f', 3)
                   .arg(bytes.size())
                   .arg(plain, 0, 'f', 4)
                   .arg(ratio, 0, 'f', 1)
                   .arg(unsynced > 0 ? seconds / unsynced : 0, 0, 'f', 0);
        if (xlsx) {
            result.xlsxPeakKib = peakAbove;
            out << QStringLiteral(", peak memory %1 MiB above the table's").arg(double(peakAbove) / 1024, 0, 'f', 1);
        } else {
            out << QStringLiteral(" (target <= %1x").arg(format.target);
            if (checkBounds)
                out << QStringLiteral(", fails past %1x").arg(format.bound);
            out << ')';
            if (checkBounds && ratio > format.bound) {
                out << QStringLiteral("  ** past the bound");
                result.overBound = true;
            }
        }
        out << Qt::endl;
    }
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    BenchCommandLine parser(QStringLiteral("bench-history-export"), QStringLiteral("History export benchmark"));
    const QCommandLineOption recordsOption(QStringLiteral("records"),
                                           QStringLiteral("Records in the table; several sizes separated by commas."),
                                           QStringLiteral("n[,n...]"), QStringLiteral("100000"));
    const QCommandLineOption shortOption = BenchOptions::shortRun(
        QStringLiteral("A small table; fails when a ratio runs past its bound."));
    parser.addOptions({recordsOption, shortOption});
    parser.process(app);
    const bool quick = parser.isSet(shortOption);

    QList<int> sizes;
    for (const QString &size : (quick ? QStringLiteral("20000") : parser.value(recordsOption)).split(QLatin1Char(','))) {
        bool ok = false;
        const int records = size.trimmed().toInt(&ok);
        if (!ok || records < 1) {
            QTextStream(stderr) << "bench-history-export: not a record count: " << size << Qt::endl;
            return 1;
        }
        sizes.append(records);
    }

    QTextStream out(stdout);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        out << "bench-history-export: no temporary folder" << Qt::endl;
        return 1;
    }
    bool failed = false;
    bool overBound = false;
    QList<qint64> peaks;
    for (int records : sizes) {
        const SizeResult result = runSize(records, quick ? 9 : 3, quick, dir, out);
        failed = failed || result.failed;
        overBound = overBound || result.overBound;
        peaks.append(result.xlsxPeakKib);
    }
    if (sizes.size() > 1) {
        out << "XLSX peak above the table:";
        for (int i = 0; i < sizes.size(); ++i)
            out << QStringLiteral(" %1 records %2 MiB;").arg(sizes.at(i)).arg(double(peaks.at(i)) / 1024, 0, 'f', 1);
        out << QStringLiteral(" growth %1 MiB (target: flat)")
                   .arg(double(peaks.last() - peaks.first()) / 1024, 0, 'f', 1)
            << Qt::endl;
    }
    if (failed)
        return 1;
    return overBound ? 2 : 0;
}
