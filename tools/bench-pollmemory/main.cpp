// bench-pollmemory: whether the status poll holds the program's memory flat.
//
// A real window with its poll controller and the real DeviceInterface polls
// the in-process simulated tracker, cycle after cycle, each cycle started as
// soon as the last one ends (the poll period is the only time taken out: a
// cycle's work is the same as at 900 ms). The heap the program holds
// (malloc's bytes in use) is sampled as the cycles run; after a warm-up of
// 12,000 cycles (what the window keeps on purpose, such as the console's last
// lines, is full by then) the growth per cycle is the slope of a straight
// line through the samples.
// Printed: cycles, the heap at the warm-up's end and at the end, the growth
// per cycle and what it makes in eight hours at the default period (32,000
// cycles). Target: no growth (what the window keeps is bounded).
//
// --short runs 24,000 cycles per form and fails when the growth per cycle
// would make more than 1 MB in eight hours. --plant-leak BYTES allocates
// that many bytes per cycle and never frees them: the check of the check.
//
//   bench-pollmemory [--form single|batch|both] [--page NAME] [--cycles N] [--plant-leak BYTES] [--short]

#include "benchrun.h"
#include "pollingwindow.h"

#include "commands/deviceinterface.h"
#include "core/settings.h"
#include "monitor/statuspollcontroller.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

#include <malloc.h>

#include <vector>

namespace {

constexpr int EightHourCycles = 8 * 3600 * 1000 / 900;
// What the window keeps on purpose fills first: the console page holds its
// last 10,000 lines, one or two a cycle in the batch form.
constexpr int WarmUpCycles = 12000;

// The bytes malloc has handed out and not had back.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

struct Result
{
    bool completed = false;
    int cycles = 0;
    double heapAfterWarmUp = 0;
    double heapAtEnd = 0;
    double bytesPerCycle = 0;
};

// The least-squares slope of the samples (cycle, heap).
double slope(const std::vector<std::pair<double, double>> &samples)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto &[x, y] : samples) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = double(samples.size());
    const double d = n * sxx - sx * sx;
    return d == 0 ? 0 : (n * sxy - sx * sy) / d;
}

Result pollCycles(bool batch, const QString &page, int cycles, int plantedLeak)
{
    PollingWindow rig;
    auto *usb = new FakeTransport(TrackerTransport::Kind::Usb, &rig.tracker);
    rig.plug(usb);
    rig.window.link()->setDeviceConnected(true);
    rig.setUpPoll(page, batch);

    auto *statusTimer =
        rig.window.controller<StatusPollController>()->findChild<QTimer *>(QStringLiteral("statusTimer"));
    const int warmUp = qMin(WarmUpCycles, cycles / 2);
    const int sampleEvery = qMax(1, cycles / 200);
    std::vector<std::pair<double, double>> samples;
    std::vector<char *> planted;
    Result result;
    QEventLoop loop;
    // A cycle ends when the window is ready again: the next one starts at once.
    QObject::connect(&rig.window, &MainWindow::readyStatus, &loop, [&] {
        ++result.cycles;
        // What the simulated tracker and its transport record is the bench's, not the program's.
        rig.tracker.received.clear();
        usb->writes.clear();
        if (plantedLeak > 0)
            planted.push_back(new char[size_t(plantedLeak)]);
        if (result.cycles == warmUp)
            result.heapAfterWarmUp = heapInUse();
        if (result.cycles >= warmUp && result.cycles % sampleEvery == 0)
            samples.emplace_back(result.cycles, heapInUse());
        if (result.cycles >= cycles) {
            loop.quit();
            return;
        }
        QTimer::singleShot(0, statusTimer, [statusTimer] {
            if (statusTimer->isActive())
                statusTimer->start(0);
        });
    }, Qt::QueuedConnection);
    QTimer::singleShot(30 * 60 * 1000, &loop, &QEventLoop::quit);
    rig.window.setGlobalState(DEV_READY);
    loop.exec();
    result.completed = result.cycles >= cycles;
    result.heapAtEnd = heapInUse();
    result.bytesPerCycle = slope(samples);
    for (char *bytes : planted)
        delete[] bytes;
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchHome home(BenchHome::Screen::Offscreen);
    QApplication app(argc, argv);
    BenchCommandLine parser(QStringLiteral("bench-pollmemory"),
                            QStringLiteral("Measures the heap's growth while the status poll runs."));
    const QCommandLineOption form = BenchOptions::form();
    const QCommandLineOption page = BenchOptions::page();
    const QCommandLineOption cycles = BenchOptions::cycles(QStringLiteral("Cycles per form."), EightHourCycles);
    const QCommandLineOption leak(QStringLiteral("plant-leak"), QStringLiteral("Bytes leaked per cycle (a check)."),
                            QStringLiteral("bytes"), QStringLiteral("0"));
    const QCommandLineOption shortMode = BenchOptions::shortRun(QStringLiteral("24,000 cycles per form (for CTest)."));
    parser.addOptions({form, page, cycles, leak, shortMode});
    parser.process(app);

    const QVector<BenchForm> forms = chosenForms(parser, form);
    if (forms.isEmpty())
        return 2;
    const bool quick = parser.isSet(shortMode);
    const int cycleCount = quick ? 24000 : qMax(100, parser.value(cycles).toInt());
    const int plantedLeak = qMax(0, parser.value(leak).toInt());
    writeSetting(QStringLiteral("Survey"), QStringLiteral("Status"), true);
    silenceLog();

    QTextStream out(stdout);
    QTextStream err(stderr);
    out << "page: " << parser.value(page) << ", cycles per form: " << cycleCount
        << (plantedLeak ? QStringLiteral(", planted leak: %1 bytes a cycle").arg(plantedLeak) : QString()) << "\n";
    out << "form    cycles  heap_after_warmup_kb  heap_end_kb  bytes_per_cycle  mb_in_8_hours\n";
    // 1 MB in eight hours: far below the 40 MB a leak of 5 MB an hour makes,
    // well above what the allocator's own ups and downs show as a slope.
    constexpr double kBoundMb = 1.0;
    QStringList pastBound;
    for (const auto &[batch, name] : forms) {
        const Result result = pollCycles(batch, parser.value(page), cycleCount, plantedLeak);
        if (!result.completed) {
            out.flush();
            err << name << ": the poll ran " << result.cycles << " of " << cycleCount << " cycles\n";
            return 1;
        }
        const double eightHoursMb = result.bytesPerCycle * EightHourCycles / (1024.0 * 1024.0);
        out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(name, -7)
                   .arg(result.cycles, 6)
                   .arg(result.heapAfterWarmUp / 1024.0, 21, 'f', 0)
                   .arg(result.heapAtEnd / 1024.0, 12, 'f', 0)
                   .arg(result.bytesPerCycle, 16, 'f', 1)
                   .arg(eightHoursMb, 14, 'f', 2);
        out.flush();
        if (eightHoursMb > kBoundMb)
            pastBound << name;
    }
    out << "growth: the slope of the heap in use after a warm-up of " << qMin(WarmUpCycles, cycleCount / 2)
        << " cycles\n";
    out << "8 hours: " << EightHourCycles << " cycles at the default period of 900 ms; target 0\n";
    return shortRunStatus(quick, pastBound, QStringLiteral("the heap grows past %1 MB in eight hours: ").arg(kBoundMb),
                          out);
}
