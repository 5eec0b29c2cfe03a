// bench-fslisting: what a tracker folder of many names costs the files page.
//
// The real window with a ready tracker on the in-process simulated link
// shows its files page; the tracker's folder /sdcard/camera holds --names
// files ("p00001.jpg" ...), whose listing line the link takes up to its
// 1 MiB bound, as a tracker in service sends it. Per size it prints:
//   responsive_ms   from the listing's arrival to the first moment the
//                   window serves its event loop again;
//   stall_ms        the longest stretch the event loop stood still until the
//                   table was filled, and stall/1s (target: at most 1);
//   filled_ms       from the arrival to the last row in the table;
//   memory_mb       what the process holds more than before the listing,
//                   and its ratio to the listing's bytes;
// and growth: the time per row of the large folder over that of one a tenth
// its size (1.00: the cost grows with the rows; a fill that does more per
// row the more rows there are goes past it).
//
// --short lists 60,000 names and 6,000 once each and fails when the window
// stands still past 3 s, the memory runs past 100x the listing, or the
// growth past 3.
//
//   bench-fslisting [--names N] [--short]

#include "benchrun.h"
#include "readywindow.h"

#include "commands/deviceinterface.h"
#include "form/mainwindowform.h"
#include "shell/pageenums.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QTableWidget>
#include <QTextStream>
#include <QTimer>

#include <unistd.h>

namespace {

const QString kFolder = QStringLiteral("/sdcard/camera");

// The resident memory of this process, in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

struct Measure
{
    bool completed = false;
    int rows = 0;            // the names the listing brought
    qint64 listingBytes = 0; // the listing line as it arrived
    double responsiveMs = 0;
    double stallMs = 0;
    double filledMs = 0;
    qint64 memoryBytes = 0;
};

int rowOf(QTableWidget *table, const QString &name)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0) && table->item(row, 0)->text() == name)
            return row;
    }
    return -1;
}

// Runs the loop until done() or the bound; false at the bound.
bool waitFor(const std::function<bool()> &done, int boundMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > boundMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Opens the row of that name as a double click does.
bool openRow(QTableWidget *table, const QString &name)
{
    const int row = rowOf(table, name);
    if (row < 0)
        return false;
    emit table->activated(table->model()->index(row, 0));
    return true;
}

Measure listFolder(int names)
{
    Measure measure;
    ReadyWindow rig;
    rig.tracker.fsNeedsLogin = false;
    rig.tracker.addGeneratedFiles(kFolder, names);
    rig.window.show();
    rig.window.setFilesPageVisible(true);
    rig.window.changePage(FS_PAGE);
    QTableWidget *table = rig.ui->deviceFs;
    if (!waitFor([&] { return rowOf(table, QStringLiteral("sdcard")) > 0 && rig.idle(); }, 30000)
        || !openRow(table, QStringLiteral("sdcard"))
        || !waitFor([&] { return rowOf(table, QStringLiteral("camera")) > 0 && rig.idle(); }, 30000))
        return measure;
    QCoreApplication::processEvents();
    const qint64 idleBytes = residentBytes();

    // From the arrival of the listing on: the event loop's ticks and the table.
    QElapsedTimer sinceArrival;
    qint64 lastTickNs = -1;
    qint64 longestStallNs = 0;
    bool served = false;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = sinceArrival.nsecsElapsed();
        longestStallNs = qMax(longestStallNs, now - lastTickNs);
        lastTickNs = now;
    });
    // Ahead of the link, which handles the listing as it arrives.
    QObject::disconnect(rig.usb, &TrackerTransport::readyRead, rig.link, &DeviceInterface::readComPortData);
    const auto arrival = QObject::connect(rig.usb, &TrackerTransport::readyRead, [&] {
        if (sinceArrival.isValid())
            return;
        sinceArrival.start();
        lastTickNs = 0;
        ticks.start();
        QTimer::singleShot(0, [&] {
            measure.responsiveMs = sinceArrival.nsecsElapsed() / 1e6;
            served = true;
        });
    });
    QObject::connect(rig.usb, &TrackerTransport::readyRead, rig.link, &DeviceInterface::readComPortData);
    QObject::connect(rig.link, &DeviceInterface::setRootDirectories, [&](const QList<QStringList> &entries) {
        measure.rows = entries.size();
        for (const QStringList &entry : entries)
            measure.listingBytes += entry.join(QLatin1Char(',')).toUtf8().size() + 1;
    });
    if (!openRow(table, QStringLiteral("camera")))
        return measure;
    const auto filled = [&] {
        return served && measure.rows > 0 && table->rowCount() == measure.rows + 1 && table->item(measure.rows, 2)
               && table->isEnabled();
    };
    if (!waitFor(filled, 300000))
        return measure;
    measure.filledMs = sinceArrival.nsecsElapsed() / 1e6;
    // The last stretch up to the filled table counts as a stall too.
    longestStallNs = qMax(longestStallNs, sinceArrival.nsecsElapsed() - lastTickNs);
    ticks.stop();
    QObject::disconnect(arrival);
    QCoreApplication::processEvents();
    measure.stallMs = longestStallNs / 1e6;
    measure.memoryBytes = residentBytes() - idleBytes;
    measure.completed = rig.idle();
    return measure;
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchHome home(BenchHome::Screen::Offscreen);
    QApplication app(argc, argv);
    BenchCommandLine parser(QStringLiteral("bench-fslisting"),
                            QStringLiteral("Times the files page listing a large tracker folder."));
    const QCommandLineOption namesOption(QStringLiteral("names"), QStringLiteral("Files in the tracker folder."),
                                         QStringLiteral("n"), QStringLiteral("60000"));
    const QCommandLineOption shortMode =
        BenchOptions::shortRun(QStringLiteral("One run each of 60,000 and 6,000 names (for CTest)."));
    parser.addOptions({namesOption, shortMode});
    parser.process(app);
    silenceLog();

    QTextStream out(stdout);
    QTextStream err(stderr);
    const bool quick = parser.isSet(shortMode);
    const int names = quick ? 60000 : qMax(10, parser.value(namesOption).toInt());

    // The large folder first: its memory is measured on a fresh process.
    const Measure large = listFolder(names);
    const Measure small = listFolder(names / 10);
    if (!large.completed || !small.completed) {
        err << "the listing did not fill the table within its bound\n";
        return 1;
    }
    out << "names    rows  listing_kb  responsive_ms  stall_ms  stall/1s  filled_ms  memory_mb  memory/listing\n";
    for (const auto &[count, measure] : {std::pair{names, large}, std::pair{names / 10, small}}) {
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                   .arg(count, 5)
                   .arg(measure.rows, 7)
                   .arg(measure.listingBytes / 1024.0, 11, 'f', 0)
                   .arg(measure.responsiveMs, 14, 'f', 1)
                   .arg(measure.stallMs, 9, 'f', 1)
                   .arg(measure.stallMs / 1000.0, 9, 'f', 2)
                   .arg(measure.filledMs, 10, 'f', 1)
                   .arg(measure.memoryBytes / 1048576.0, 10, 'f', 1)
                   .arg(double(measure.memoryBytes) / qMax<qint64>(1, measure.listingBytes), 15, 'f', 1);
    }
    const double growth = (large.filledMs / qMax(1, large.rows)) / qMax(1e-9, small.filledMs / qMax(1, small.rows));
    out << QStringLiteral("growth (time per row, %1 names over %2): %3\n").arg(names).arg(names / 10).arg(growth, 0, 'f', 2);
    out << "targets: stall/1s at most 1 (the window answers within a second while the table fills); growth near 1\n";
    out.flush();

    // Far past the targets: only a cost that does not belong there trips them.
    QStringList pastBound;
    if (large.stallMs > 3000)
        pastBound << QStringLiteral("stall");
    if (double(large.memoryBytes) / qMax<qint64>(1, large.listingBytes) > 100)
        pastBound << QStringLiteral("memory");
    if (growth > 3)
        pastBound << QStringLiteral("growth");
    return shortRunStatus(quick, pastBound, QStringLiteral("past its bound: "), out);
}
