// bench-poll: how closely the status poll keeps its period, and what the
// program itself spends on each answer.
//
// A real window with its poll controller and the real DeviceInterface polls
// the in-process simulated tracker (answers after --latency ms). Per form it
// prints the period I (the setting Device/GetStatusTime), the idle gap from
// the end of a cycle (its last answer handled) to the next "STATUS" sent
// (median, p95, max, and gap / I), and the program's own time per poll
// answer, from the answer's arrival to the next line sent or the cycle's end
// (median, p95). Targets: a gap within [I, I + 5 ms]; own time median under 2 ms.
//
// --short runs three cycles per form and fails when the gap runs past
// 1.25 I or the program's own time per answer past 20 ms (median).
//
//   bench-poll [--latency MS] [--form single|batch|both] [--page NAME] [--cycles N]
//              [--period MS] [--short]

#include "benchrun.h"
#include "benchstats.h"
#include "pollingwindow.h"

#include "core/settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

namespace {

// The link's transport, timing what happens between an answer's arrival and
// the program's next line.
class TimedTransport : public FakeTransport
{
public:
    explicit TimedTransport(SimTracker *tracker) : FakeTransport(Kind::Usb, tracker)
    {
        connect(this, &TrackerTransport::readyRead, this, [this] {
            sinceAnswer.start();
            answerPending = true;
        });
    }

    bool write(const QByteArray &bytes) override
    {
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line == QLatin1String("STATUS") || line.split(QLatin1Char('|')).contains(QStringLiteral("STATUS"))) {
            if (cycleEnd.isValid())
                gapsNs.append(cycleEnd.nsecsElapsed());
            cycleEnd.invalidate();
            ++cycles;
        }
        takeOwnTime();
        return FakeTransport::write(bytes);
    }

    void cycleEnded()
    {
        takeOwnTime();
        cycleEnd.start();
    }

    QVector<qint64> gapsNs;
    QVector<qint64> ownNs;
    int cycles = 0;

private:
    void takeOwnTime()
    {
        if (answerPending)
            ownNs.append(sinceAnswer.nsecsElapsed());
        answerPending = false;
    }

    QElapsedTimer sinceAnswer;
    QElapsedTimer cycleEnd;
    bool answerPending = false;
};

struct Result
{
    bool completed = false;
    QVector<qint64> gapsNs;
    QVector<qint64> ownNs;
};

Result pollCycles(bool batch, int latencyMs, const QString &page, int cycles, int boundMs)
{
    PollingWindow rig;
    auto *usb = new TimedTransport(&rig.tracker);
    usb->latencyMs = latencyMs;
    rig.plug(usb);
    rig.setUpPoll(page, batch);
    // A cycle ends when the window is ready again.
    QObject::connect(&rig.window, &MainWindow::readyStatus, usb, &TimedTransport::cycleEnded);

    Result result;
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (usb->cycles > cycles)
            loop.quit();
    });
    check.start(5);
    QTimer::singleShot(boundMs, &loop, &QEventLoop::quit);
    rig.window.setGlobalState(DEV_READY);
    loop.exec();
    result.completed = usb->cycles > cycles;
    result.gapsNs = usb->gapsNs;
    result.ownNs = usb->ownNs;
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchHome home(BenchHome::Screen::Offscreen);
    QApplication app(argc, argv);
    BenchCommandLine parser(QStringLiteral("bench-poll"),
                            QStringLiteral("Times the status poll against the simulated tracker."));
    const QCommandLineOption latency = BenchOptions::latency(0);
    const QCommandLineOption form = BenchOptions::form();
    const QCommandLineOption page = BenchOptions::page();
    const QCommandLineOption cycles = BenchOptions::cycles(QStringLiteral("Cycles per form."), 20);
    const QCommandLineOption period = BenchOptions::period(QStringLiteral("Poll period (ms)."));
    const QCommandLineOption shortMode = BenchOptions::shortRun(QStringLiteral("A few quick cycles (for CTest)."));
    parser.addOptions({latency, form, page, cycles, period, shortMode});
    parser.process(app);

    const QVector<BenchForm> forms = chosenForms(parser, form);
    if (forms.isEmpty())
        return 2;
    const bool quick = parser.isSet(shortMode);
    const int latencyMs = qMax(0, parser.value(latency).toInt());
    const int cycleCount = quick ? 3 : qMax(2, parser.value(cycles).toInt());
    // The setting takes 200 ms at the least.
    const int periodMs = quick ? 200 : qMax(200, parser.value(period).toInt());
    writeSetting(QStringLiteral("Device"), QStringLiteral("GetStatusTime"), periodMs);
    writeSetting(QStringLiteral("Survey"), QStringLiteral("Status"), true);
    silenceLog();

    QTextStream out(stdout);
    QTextStream err(stderr);
    out << "period I: " << periodMs << " ms, latency per answer: " << latencyMs << " ms, page: "
        << parser.value(page) << ", cycles per form: " << cycleCount << "\n";
    out << "form    gap_median_ms  gap_p95_ms  gap_max_ms  gap/I  own_median_us  own_p95_us\n";
    // Far past the targets (I + 5 ms, 2 ms): generous, so that only a cost
    // that does not belong there trips them on a busy machine.
    constexpr double kGapBound = 1.25;
    constexpr double kOwnBoundMs = 20.0;
    QStringList pastBound;
    for (const auto &[batch, name] : forms) {
        const Result result = pollCycles(batch, latencyMs, parser.value(page), cycleCount, 60000);
        if (!result.completed || result.gapsNs.isEmpty()) {
            out.flush();
            err << name << ": the poll did not run " << cycleCount << " cycles within a minute\n";
            return 1;
        }
        const double median = percentile(result.gapsNs, 0.5) / 1e6;
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                   .arg(name, -7)
                   .arg(median, 13, 'f', 2)
                   .arg(percentile(result.gapsNs, 0.95) / 1e6, 11, 'f', 2)
                   .arg(percentile(result.gapsNs, 1.0) / 1e6, 11, 'f', 2)
                   .arg(median / periodMs, 6, 'f', 3)
                   .arg(percentile(result.ownNs, 0.5) / 1e3, 14, 'f', 1)
                   .arg(percentile(result.ownNs, 0.95) / 1e3, 11, 'f', 1);
        out.flush();
        if (median / periodMs > kGapBound)
            pastBound << name + QStringLiteral(" gap/I");
        if (percentile(result.ownNs, 0.5) / 1e6 > kOwnBoundMs)
            pastBound << name + QStringLiteral(" own time");
    }
    out << "gap: from a cycle's end to the next \"STATUS\"; target within [I, I + 5 ms] (gap/I just above 1)\n";
    out << "own: from an answer's arrival to the next line sent or the cycle's end; target median under 2 ms\n";
    return shortRunStatus(quick, pastBound, QStringLiteral("past its bound: "), out);
}
