// bench-history-export: how long the history exports take compared with
// writing the same bytes plainly.
//
//   bench-history-export [--records N] [--short]
//
// Builds a history table of N records (100,000; 2,000 with --short) by 40
// columns of the tracker's names, exports it to CSV, XLSX and WLN, and prints
// per format the time, the bytes and the ratio to one plain write of those
// bytes to a fresh file (best of 3), and the peak memory of the XLSX export.
// It never fails on time: the targets are printed beside the ratios.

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

// The fastest of three plain writes of the bytes to a fresh file.
double plainWrite(const QByteArray &bytes, const QString &path)
{
    double best = 0;
    for (int i = 0; i < 3; ++i) {
        QFile::remove(path);
        const double seconds = secondsOf([&] {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
        });
        best = i == 0 ? seconds : qMin(best, seconds);
    }
    QFile::remove(path);
    return best;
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("History export benchmark"));
    parser.addHelpOption();
    const QCommandLineOption recordsOption(QStringLiteral("records"), QStringLiteral("Records in the table."),
                                           QStringLiteral("n"), QStringLiteral("100000"));
    const QCommandLineOption shortOption(QStringLiteral("short"), QStringLiteral("A small table, to show it runs."));
    parser.addOptions({recordsOption, shortOption});
    parser.process(app);
    const int records = parser.isSet(shortOption) ? 2000 : parser.value(recordsOption).toInt();

    QTextStream out(stdout);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        out << "bench-history-export: no temporary folder" << Qt::endl;
        return 1;
    }
    HistoryModel model;
    const double built = secondsOf([&] { fill(model, records); });
    out << QStringLiteral("table: %1 records x %2 columns, built in %3 s").arg(records).arg(columns.size()).arg(built, 0, 'f', 2)
        << Qt::endl;

    struct Format
    {
        const char *name;
        double target; // ratio the export should stay within; 0: reported only
        std::function<bool(const QString &, QString *)> write;
    };
    // XLSX first, so that its memory peak is not hidden by what the others freed.
    const Format formats[] = {
        {"XLSX", 0, [&](const QString &path, QString *error) { return HistoryXlsx::write(model, path, error); }},
        {"CSV", 100, [&](const QString &path, QString *error) { return HistoryCsv::write(model, path, error); }},
        {"WLN", 300, [&](const QString &path, QString *error) { return HistoryWln::write(model, path, error); }},
    };
    bool failed = false;
    for (const Format &format : formats) {
        const QString path = dir.filePath(QStringLiteral("history.") + QString::fromLatin1(format.name).toLower());
        const qint64 residentBefore = memoryKib("VmRSS");
        resetPeak();
        QString error;
        bool written = false;
        const double seconds = secondsOf([&] { written = format.write(path, &error); });
        const qint64 peak = memoryKib("VmHWM");
        if (!written) {
            out << format.name << ": export failed: " << error << Qt::endl;
            failed = true;
            continue;
        }
        const QByteArray bytes = contentOf(path);
        const double plain = plainWrite(bytes, dir.filePath(QStringLiteral("plain.bin")));
        const double ratio = plain > 0 ? seconds / plain : 0;
        out << QStringLiteral("%1: %2 s, %3 bytes, plain write %4 s, ratio %5x")
                   .arg(QLatin1String(format.name), -4)
                   .arg(seconds, 0, 'f', 3)
                   .arg(bytes.size())
                   .arg(plain, 0, 'f', 4)
                   .arg(ratio, 0, 'f', 0);
        if (format.target > 0)
            out << QStringLiteral(" (target <= %1x)").arg(format.target);
        else
            out << QStringLiteral(", peak memory %1 MiB, %2 MiB above the table's")
                       .arg(peak / 1024)
                       .arg((peak - residentBefore) / 1024);
        out << Qt::endl;
    }
    return failed ? 1 : 0;
}
