// bench-program: the whole configurator, measured end to end.
//
// The real program (orvik7xx -no3d, offscreen, boxes answered) finds the
// simulated tracker (tools/trksim) on a pseudo-terminal; trksim answers after
// the time the bytes take at 115200 baud plus a latency, and reports when each
// request came and each answer went. The program's log lines are stamped as
// they arrive. Per run this gives:
//
//   - start-up: from starting the process to "Main window shown";
//   - clearLabels: from its first line ("Close DB") to "Reset GUI OK!", at
//     start-up and at the read start;
//   - the read: from "Start read configuration" to the ready state, and its
//     link floor (the bytes exchanged at 115200 baud plus the latency per
//     round trip, as bench-read computes it);
//   - own time per answer of the read: from an answer leaving trksim to the
//     next request reaching it;
//   - own time per poll answer on the status page (every status answer of
//     tests/fixtures/monitor/status.txt, BLE ID included): the same, or,
//     for the last answer of a cycle, to the ready state that ends the
//     cycle; and how far the next cycle starts past the poll period;
//   - the resident memory once the read is over.
//
// A bare program (bench-program-bare: the same assembled form, style sheet,
// resources and fonts, nothing else) gives the start-up and the memory that
// the form itself takes. The medians of the runs are printed with their
// ratios and targets. --short makes one quick run per form and fails when a
// ratio runs past a generous bound.
//
//   bench-program [--latency MS] [--form single|batch|both] [--runs N]
//                 [--cycles N] [--period MS] [--short]

#include "benchrun.h"
#include "benchstats.h"
#include "ptytracker.h"
#include "serialline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <chrono>
#include <functional>

namespace {

const char kSerial[] = "AVL0012345";

qint64 nowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Runs the event loop until `done` holds or `timeoutMs` has passed.
bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(2);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// A program whose standard error is read line by line, each line stamped
// when it arrives.
class Watched
{
public:
    struct Line
    {
        qint64 us;
        QString text;
    };

    Watched()
    {
        process.setStandardOutputFile(QProcess::nullDevice());
        QObject::connect(&process, &QProcess::readyReadStandardError, [this] { take(); });
    }

    ~Watched() { stop(); }

    void start(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
    {
        process.setProcessEnvironment(environment);
        startedUs = nowUs();
        process.start(program, arguments);
    }

    // The first line from `from` on that holds `text`; -1 when none has come.
    int find(const QString &text, int from = 0) const
    {
        for (int i = qMax(0, from); i < lines.size(); ++i) {
            if (lines.at(i).text.contains(text))
                return i;
        }
        return -1;
    }

    int waitFor(const QString &text, int from, int timeoutMs)
    {
        int found = -1;
        waitUntil([&] { return (found = find(text, from)) >= 0 || process.state() == QProcess::NotRunning; },
                  timeoutMs);
        return found;
    }

    double rssMb() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
        return 0;
    }

    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QString tail(int count) const
    {
        QStringList texts;
        for (int i = qMax(0, lines.size() - count); i < lines.size(); ++i)
            texts << lines.at(i).text;
        return texts.join(QLatin1Char('\n'));
    }

    QVector<Line> lines;
    qint64 startedUs = 0;

private:
    void take()
    {
        const qint64 us = nowUs();
        pending += process.readAllStandardError();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            lines.append({us, QString::fromUtf8(pending.left(end))});
            pending.remove(0, end + 1);
        }
    }

    QProcess process;
    QByteArray pending;
};

// One request and its answer as trksim reports them.
struct Exchange
{
    qint64 requestUs = 0;
    qint64 answerUs = 0;
    int requestBytes = 0;
    int answerBytes = 0;
    QString keyword;

    // The first request of a status poll cycle: "STATUS" alone or in a batch.
    bool opensCycle() const { return keyword.split(QLatin1Char('|')).contains(QStringLiteral("STATUS")); }
};

QVector<Exchange> exchanges(PtyTracker &tracker)
{
    QVector<Exchange> list;
    for (const QString &line : tracker.output(QStringLiteral("XCH "))) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() < 5)
            continue;
        list.append({parts[0].toLongLong(), parts[1].toLongLong(), parts[2].toInt(), parts[3].toInt(), parts[4]});
    }
    return list;
}

struct Setup
{
    int latencyMs = 20;
    int runs = 5;
    int cycles = 10;
    int periodMs = 300;
    int boundMs = 120000;
    QString fixture;
};

struct ProgramRun
{
    QString failure; // empty: the run completed
    double startupMs = 0;
    double clearStartMs = 0;
    double clearReadMs = 0;
    double readMs = 0;
    double floorMs = 0;
    int roundTrips = 0;
    double ownReadMedianMs = 0;
    double ownPollMedianMs = 0;
    double gapOverPeriodMedianMs = 0;
    QVector<qint64> ownReadUs;
    QVector<qint64> ownPollUs;
    QVector<qint64> gapOverPeriodUs; // from a cycle's end to the next cycle, less the period
    double rssMb = 0;
};

QProcessEnvironment programEnvironment(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("ORVIK7XX_HOME"), home);
    environment.insert(QStringLiteral("ORVIK7XX_AUTO_ANSWER"), QStringLiteral("1"));
    return environment;
}

// clearLabels from its first log line to its last, the first time after line `from`.
double clearLabelsMs(const Watched &program, int from)
{
    const int end = program.find(QStringLiteral("Reset GUI OK!"), from);
    int start = end;
    while (start > from && !program.lines.at(start).text.contains(QLatin1String("Close DB")))
        --start;
    if (end < 0 || start <= from)
        return -1;
    return double(program.lines.at(end).us - program.lines.at(start).us) / 1000.0;
}

ProgramRun runProgram(const Setup &setup, bool batch)
{
    ProgramRun run;
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    QFile settings(home + QStringLiteral("/settings.conf"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(QStringLiteral("[Device]\nGetStatusTime=%1\n").arg(setup.periodMs).toUtf8());
    settings.close();

    // Firmware 2.x of the Orvik710 asks one command a line, 3.x in batches.
    PtyTracker tracker(dir.filePath(QStringLiteral("tracker")), QLatin1String(kSerial),
                       {QStringLiteral("--firmware"), batch ? QStringLiteral("3.2.9") : QStringLiteral("2.5.14"),
                        QStringLiteral("--latency"), QString::number(setup.latencyMs), QStringLiteral("--baud"),
                        QString::number(kSerialBaud), QStringLiteral("--log-exchanges"), QStringLiteral("--fixture"),
                        setup.fixture});
    if (!tracker.plug()) {
        run.failure = QStringLiteral("trksim did not start");
        return run;
    }
    QProcessEnvironment environment = programEnvironment(home);
    environment.insert(QStringLiteral("ORVIK7XX_EXTRA_PORTS"), tracker.portEntry());
    Watched program;
    program.start(QStringLiteral(ORVIK7XX_PROGRAM), {QStringLiteral("-no3d")}, environment);

    const int shown = program.waitFor(QStringLiteral("Main window shown"), 0, setup.boundMs);
    const int readStart = program.waitFor(QStringLiteral("Start read configuration"), 0, setup.boundMs);
    const int ready = program.waitFor(QStringLiteral("DEVICE STATUS: ready"), readStart, setup.boundMs);
    if (shown < 0 || readStart < 0 || ready < 0) {
        run.failure = QStringLiteral("the program did not start and read (window %1, read %2, ready %3); its last lines:\n")
                          .arg(shown >= 0 ? "shown" : "not shown", readStart >= 0 ? "started" : "not started",
                               ready >= 0 ? "reached" : "not reached")
                      + program.tail(20);
        return run;
    }
    run.rssMb = program.rssMb();
    const qint64 readStartUs = program.lines.at(readStart).us;
    const qint64 readyUs = program.lines.at(ready).us;

    // The poll cycles after the read.
    const auto cyclesSeen = [&] {
        const QVector<Exchange> all = exchanges(tracker);
        return int(std::count_if(all.cbegin(), all.cend(), [&](const Exchange &x) {
            return x.requestUs > readyUs && x.opensCycle();
        }));
    };
    if (!waitUntil([&] { return cyclesSeen() > setup.cycles; }, setup.boundMs)) {
        run.failure = QStringLiteral("the status poll did not run %1 cycles; the program's last lines:\n")
                          .arg(setup.cycles)
                      + program.tail(20);
        return run;
    }
    program.stop();

    run.startupMs = double(program.lines.at(shown).us - program.startedUs) / 1000.0;
    run.clearStartMs = clearLabelsMs(program, 0);
    run.clearReadMs = clearLabelsMs(program, readStart);
    run.readMs = double(readyUs - readStartUs) / 1000.0;

    // The first ready state logged after a time (-1: none).
    const auto readyAfter = [&](qint64 us) {
        for (int i = ready + 1; i < program.lines.size(); ++i) {
            const Watched::Line &line = program.lines.at(i);
            if (line.us >= us && line.text.contains(QLatin1String("DEVICE STATUS: ready")))
                return line.us;
        }
        return qint64(-1);
    };
    const QVector<Exchange> all = exchanges(tracker);
    for (int i = 0; i < all.size(); ++i) {
        const Exchange &x = all.at(i);
        const Exchange *next = i + 1 < all.size() ? &all.at(i + 1) : nullptr;
        if (x.requestUs >= readStartUs && x.answerUs <= readyUs) {
            run.floorMs += serialWireMs(x.requestBytes + x.answerBytes) + setup.latencyMs;
            ++run.roundTrips;
            if (next && next->requestUs <= readyUs)
                run.ownReadUs.append(next->requestUs - x.answerUs);
        } else if (x.requestUs > readyUs && next) {
            if (!next->opensCycle()) {
                run.ownPollUs.append(next->requestUs - x.answerUs);
                continue;
            }
            // A cycle's last answer: the cycle ends when the window is ready
            // again; the period is counted from there.
            const qint64 cycleEndUs = readyAfter(x.answerUs);
            if (cycleEndUs < 0 || cycleEndUs > next->requestUs)
                continue;
            run.ownPollUs.append(cycleEndUs - x.answerUs);
            run.gapOverPeriodUs.append(next->requestUs - cycleEndUs - qint64(setup.periodMs) * 1000);
        }
    }
    run.ownReadMedianMs = percentile(run.ownReadUs, 0.5) / 1000.0;
    run.ownPollMedianMs = percentile(run.ownPollUs, 0.5) / 1000.0;
    run.gapOverPeriodMedianMs = percentile(run.gapOverPeriodUs, 0.5) / 1000.0;
    return run;
}

struct BareRun
{
    QString failure;
    double startupMs = 0;
    double rssMb = 0;
};

BareRun runBare(const Setup &setup)
{
    BareRun run;
    QTemporaryDir dir;
    Watched bare;
    bare.start(QStringLiteral(BARE_PROGRAM), {}, programEnvironment(dir.path()));
    const int shown = bare.waitFor(QStringLiteral("Main window shown"), 0, setup.boundMs);
    if (shown < 0) {
        run.failure = QStringLiteral("the bare program did not show its window:\n") + bare.tail(10);
        return run;
    }
    run.startupMs = double(bare.lines.at(shown).us - bare.startedUs) / 1000.0;
    // As settled as the program is once its read is over.
    waitUntil([] { return false; }, 500);
    run.rssMb = bare.rssMb();
    return run;
}

double median(QVector<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

template<class Run>
double medianOf(const QVector<Run> &runs, double Run::*field)
{
    QVector<double> values;
    for (const Run &run : runs)
        values.append(run.*field);
    return median(values);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    BenchCommandLine parser(QStringLiteral("bench-program"),
                            QStringLiteral("Times the whole program against the simulated tracker on a "
                                           "pseudo-terminal and prints ratios to the link floor and to a bare "
                                           "program with the same form."));
    const QCommandLineOption latency = BenchOptions::latency(20);
    const QCommandLineOption form = BenchOptions::form();
    const QCommandLineOption runs = BenchOptions::runs(QStringLiteral("Runs per form (medians are printed)."), 5);
    const QCommandLineOption cycles = BenchOptions::cycles(QStringLiteral("Status poll cycles per run."), 10);
    const QCommandLineOption period = BenchOptions::period(QStringLiteral("Status poll period (ms, at least 200)."));
    const QCommandLineOption shortMode =
        BenchOptions::shortRun(QStringLiteral("One quick run per form; fails past generous bounds (CTest)."));
    parser.addOptions({latency, form, runs, cycles, period, shortMode});
    parser.process(app);

    const QVector<BenchForm> forms = chosenForms(parser, form);
    if (forms.isEmpty())
        return 2;
    QTextStream out(stdout);
    QTextStream err(stderr);
    const bool quick = parser.isSet(shortMode);
    Setup setup;
    setup.latencyMs = qMax(0, parser.value(latency).toInt());
    setup.runs = quick ? 1 : qMax(1, parser.value(runs).toInt());
    // Seven cycles: the median poll answer of a quick run holds on a busy machine.
    setup.cycles = quick ? 7 : qMax(2, parser.value(cycles).toInt());
    setup.periodMs = quick ? 200 : qMax(200, parser.value(period).toInt());

    // The tracker's answers: the status answers the fixtures know and a whole configuration.
    QTemporaryDir work;
    setup.fixture = work.filePath(QStringLiteral("tracker.fixture"));
    {
        QFile fixture(setup.fixture);
        fixture.open(QIODevice::WriteOnly);
        for (const char *part : {STATUS_FIXTURE, CONFIG_FIXTURE}) {
            QFile source{QString::fromUtf8(part)};
            if (!source.open(QIODevice::ReadOnly)) {
                err << "cannot read " << source.fileName() << "\n";
                return 2;
            }
            fixture.write(source.readAll() + '\n');
        }
    }

    QVector<BareRun> bareRuns;
    for (int i = 0; i < setup.runs; ++i) {
        const BareRun run = runBare(setup);
        if (!run.failure.isEmpty()) {
            err << run.failure << "\n";
            return 1;
        }
        bareRuns.append(run);
    }
    const double bareStartup = medianOf(bareRuns, &BareRun::startupMs);
    const double bareRss = medianOf(bareRuns, &BareRun::rssMb);

    struct Column
    {
        QString name;
        QVector<ProgramRun> runs;
        QVector<qint64> ownReadUs;
        QVector<qint64> ownPollUs;
    };
    QVector<Column> columns;
    for (const auto &[batch, name] : forms) {
        Column column{name, {}, {}, {}};
        for (int i = 0; i < setup.runs; ++i) {
            const ProgramRun run = runProgram(setup, batch);
            if (!run.failure.isEmpty()) {
                err << name << ": " << run.failure << "\n";
                return 1;
            }
            column.runs.append(run);
            column.ownReadUs += run.ownReadUs;
            column.ownPollUs += run.ownPollUs;
        }
        columns.append(column);
    }

    out << "whole program: latency " << setup.latencyMs << " ms, " << kSerialBaud << " baud, " << setup.runs
        << " run(s) per form (medians), status poll every " << setup.periodMs << " ms, " << setup.cycles
        << " cycles\n";
    const auto row = [&](const QString &label, const std::function<double(const Column &)> &value, int decimals,
                         const QString &target) {
        out << QStringLiteral("%1").arg(label, -34);
        for (const Column &column : qAsConst(columns))
            out << QStringLiteral("%1").arg(value(column), 10, 'f', decimals);
        out << "   " << target << "\n";
    };
    out << QStringLiteral("%1").arg(QString(), -34);
    for (const Column &column : qAsConst(columns))
        out << QStringLiteral("%1").arg(column.name, 10);
    out << "   target\n";
    const auto med = [](double ProgramRun::*field) {
        return [field](const Column &c) { return medianOf(c.runs, field); };
    };
    row(QStringLiteral("start-up to window shown ms"), med(&ProgramRun::startupMs), 1, QString());
    row(QStringLiteral("  bare program ms"), [&](const Column &) { return bareStartup; }, 1, QString());
    row(QStringLiteral("  ratio to bare"), [&](const Column &c) { return medianOf(c.runs, &ProgramRun::startupMs) / bareStartup; },
        2, QStringLiteral("<= 1.30"));
    row(QStringLiteral("clearLabels at start-up ms"), med(&ProgramRun::clearStartMs), 1, QStringLiteral("< 50"));
    row(QStringLiteral("clearLabels at read start ms"), med(&ProgramRun::clearReadMs), 1, QStringLiteral("< 50"));
    row(QStringLiteral("read start to ready ms"), med(&ProgramRun::readMs), 1, QString());
    row(QStringLiteral("  round trips"), [](const Column &c) { return double(c.runs.first().roundTrips); }, 0, QString());
    row(QStringLiteral("  link floor ms"), med(&ProgramRun::floorMs), 1, QString());
    const auto readRatio = [](const Column &c) {
        QVector<double> ratios;
        for (const ProgramRun &run : c.runs)
            ratios.append(run.readMs / run.floorMs);
        return median(ratios);
    };
    row(QStringLiteral("  ratio to floor"), readRatio, 2, QStringLiteral("<= 1.10 single, <= 1.30 batch"));
    row(QStringLiteral("own time per answer (read) ms"), med(&ProgramRun::ownReadMedianMs), 2, QString());
    row(QStringLiteral("  p95 ms"), [](const Column &c) { return percentile(c.ownReadUs, 0.95) / 1000.0; }, 2, QString());
    row(QStringLiteral("own time per poll answer ms"), med(&ProgramRun::ownPollMedianMs), 2, QStringLiteral("< 2"));
    row(QStringLiteral("  p95 ms"), [](const Column &c) { return percentile(c.ownPollUs, 0.95) / 1000.0; }, 2, QString());
    row(QStringLiteral("  max ms"), [](const Column &c) { return percentile(c.ownPollUs, 1.0) / 1000.0; }, 2, QString());
    row(QStringLiteral("poll gap past the period ms"), med(&ProgramRun::gapOverPeriodMedianMs), 2,
        QStringLiteral("0 .. 5"));
    row(QStringLiteral("RSS after the read MB"), med(&ProgramRun::rssMb), 1, QString());
    row(QStringLiteral("  bare program MB"), [&](const Column &) { return bareRss; }, 1, QString());
    row(QStringLiteral("  over bare MB"), [&](const Column &c) { return medianOf(c.runs, &ProgramRun::rssMb) - bareRss; },
        1, QStringLiteral("<= 20"));
    out << "floor: the bytes of the read at " << kSerialBaud
        << " baud plus the latency per round trip; own time: from an "
        << "answer leaving the tracker to the next request reaching it, or to the ready state that ends a poll cycle; "
        << "poll gap: from that ready state to the next cycle's request, less the period\n";
    out.flush();

    if (!quick)
        return 0;
    // Generous bounds: a run past one of them has a cost that does not belong there.
    struct Bound
    {
        const char *what;
        std::function<double(const Column &)> value;
        double limit;
    };
    const Bound bounds[] = {
        {"start-up / bare", [&](const Column &c) { return medianOf(c.runs, &ProgramRun::startupMs) / bareStartup; }, 5.0},
        {"clearLabels at read start ms", med(&ProgramRun::clearReadMs), 250.0},
        {"read / link floor", readRatio, 3.0},
        {"own time per poll answer ms", med(&ProgramRun::ownPollMedianMs), 20.0},
        {"RSS over bare MB", [&](const Column &c) { return medianOf(c.runs, &ProgramRun::rssMb) - bareRss; }, 100.0},
    };
    int failures = 0;
    for (const Column &column : qAsConst(columns)) {
        for (const Bound &bound : bounds) {
            const double value = bound.value(column);
            if (value > bound.limit) {
                err << column.name << ": " << bound.what << " is " << value << ", past its bound " << bound.limit << "\n";
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
