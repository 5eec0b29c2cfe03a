// bench-read: how close a whole configuration read comes to what the serial
// link allows.
//
// The real DeviceInterface reads every configuration row of the read table
// from the in-process simulated tracker, one command at a time and as
// batches. The simulated link paces itself like the real one: an answer
// arrives after the request's and the answer's bytes at 115200 baud plus the
// tracker's latency. The lower bound of a read is that time summed over its
// round trips; the ratio total / lower bound is what the program adds on
// top (1.00: nothing). The program's own time per answer (from the answer's
// arrival to the next line sent) is printed as well.
//
// --short reads once per form and fails when a ratio is over 2.
//
//   bench-read [--latency MS] [--form single|batch|both] [--runs N] [--short]

#include "benchrun.h"
#include "benchstats.h"
#include "faketransport.h"
#include "serialline.h"
#include "simtracker.h"

#include "commands/requests.h"
#include "commands/deviceinterface.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

#include <cmath>

namespace {

// The in-process link paced like the serial line, with the program's own time
// per answer measured between an answer's arrival and the next line sent.
class PacedTransport : public FakeTransport
{
public:
    PacedTransport(SimTracker *tracker, int latencyMs)
        : FakeTransport(Kind::Usb), pacedTracker(tracker), latencyMs(latencyMs)
    {
    }

    bool write(const QByteArray &bytes) override
    {
        if (answerPending) {
            ownNs.append(sinceAnswer.nsecsElapsed());
            answerPending = false;
        }
        if (!FakeTransport::write(bytes)) // records the line; nothing answers it there
            return false;
        pending.append(bytes);
        int end;
        while ((end = pending.indexOf("\r\n")) >= 0) {
            const QByteArray line = pending.left(end + 2);
            pending.remove(0, end + 2);
            answerLine(line);
        }
        return true;
    }

    void readEnded()
    {
        if (answerPending)
            ownNs.append(sinceAnswer.nsecsElapsed());
        answerPending = false;
    }

    double lowerBoundMs() const { return serialWireMs(bytesOut + bytesIn) + double(latencyMs) * roundTrips; }

    QVector<qint64> ownNs;
    qint64 bytesOut = 0;
    qint64 bytesIn = 0;
    int roundTrips = 0;

private:
    void answerLine(const QByteArray &line)
    {
        bytesOut += line.size();
        const QString text = pacedTracker->respond(QString::fromUtf8(line.chopped(2)));
        if (text.isNull())
            return; // the tracker stays silent: the link's time-out takes over
        const QByteArray answer = text.toUtf8() + "\r\n";
        bytesIn += answer.size();
        ++roundTrips;
        // Timers count whole milliseconds and fire a little late: what was
        // waited too little or too long is carried to the next answer, so
        // that the pacing adds up to the wire's time over a read.
        owedMs += serialWireMs(line.size() + answer.size()) + latencyMs;
        const int delayMs = qMax(0, int(std::floor(owedMs)));
        QElapsedTimer waited;
        waited.start();
        QTimer::singleShot(delayMs, Qt::PreciseTimer, this, [this, answer, waited] {
            owedMs -= double(waited.nsecsElapsed()) / 1e6;
            sinceAnswer.start();
            answerPending = true;
            inject(answer);
        });
    }

    SimTracker *pacedTracker;
    const int latencyMs;
    QByteArray pending;
    double owedMs = 0;
    QElapsedTimer sinceAnswer;
    bool answerPending = false;
};

// The line the read walk sends for a configuration row of the read table
// (newer firmware, password "0"); empty for rows a configuration read does not
// ask: the status word of the status poll, the tamper reset and the requests
// that other parts of the program make.
QString requestLine(const Requests::ReadRow &row)
{
    using Requests::ReadCall;
    switch (row.call) {
    case ReadCall::Fixed:
        return QString::fromLatin1(Requests::fixedRequest(row.id)->line);
    case ReadCall::Line:
        return QString::fromLatin1(row.text);
    case ReadCall::WithId:
        return QString::fromLatin1(CommandIds::find(row.id)->keyword);
    case ReadCall::RemoteConfig:
        return QStringLiteral("REMCFGCONFIG");
    case ReadCall::Phones:
        return QStringLiteral("PHONES");
    case ReadCall::CanBaseMask:
        return QStringLiteral("BASEMASK 0");
    case ReadCall::Status:
    case ReadCall::Tamper:
    case ReadCall::FuelSensorLevel:
        break;
    }
    return QString();
}

// The last lines the link logged, shown when a read does not complete.
QStringList &recentLog()
{
    static QStringList lines;
    return lines;
}

void keepRecentLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    QStringList &lines = recentLog();
    lines.append(message);
    if (lines.size() > 12)
        lines.removeFirst();
}

struct Result
{
    bool completed = false;
    double totalMs = 0;
    double lowerBoundMs = 0;
    int roundTrips = 0;
    QVector<qint64> ownNs;
};

Result readOnce(bool batch, int latencyMs, int boundMs)
{
    SimTracker tracker;
    QList<int> readList;
    for (const Requests::ReadRow &row : Requests::readTable()) {
        const QString line = requestLine(row);
        if (line.isEmpty())
            continue;
        readList.append(row.id);
        tracker.setAnswer(line, line.section(QLatin1Char(' '), 0, 0) + QStringLiteral("=1,2,3,4"));
    }

    DeviceInterface link;
    auto *usb = new PacedTransport(&tracker, latencyMs);
    usb->setPortName(QStringLiteral("bench"));
    usb->open();
    link.setTransport(usb);
    link.setNewProtocol(true);
    QJsonObject readCopy;
    link.setConfigurationObject(&readCopy);
    link.setReadList([&readList] { return readList; }, [batch] { return batch; });
    // What the state display does: a link that reports itself connected may send.
    QObject::connect(&link, &DeviceInterface::changeDeviceStatus, &link, [&link](DevStates state) {
        if (state == DEV_CONNECTED || state == DEV_READY)
            link.setDeviceConnected(true);
    });
    // A silence is answered "no", as a user gives up: the read then does not complete.
    QObject::connect(&link, &DeviceInterface::questionRaised, &link, [&link](const LinkQuestion &question) {
        if (question.awaitsChoice())
            QMetaObject::invokeMethod(&link, [&link, question] { link.answerQuestion(question.id, Prompt::No); },
                                      Qt::QueuedConnection);
    });

    Result result;
    QEventLoop loop;
    QElapsedTimer wall;
    QObject::connect(&link, &DeviceInterface::parceAnswerComplite, &loop, [&] {
        usb->readEnded();
        result.totalMs = double(wall.nsecsElapsed()) / 1e6;
        result.completed = true;
        loop.quit();
    });
    QTimer::singleShot(boundMs, &loop, &QEventLoop::quit);
    wall.start();
    link.readConfiguration();
    if (!result.completed)
        loop.exec();

    result.roundTrips = usb->roundTrips;
    result.lowerBoundMs = usb->lowerBoundMs();
    result.ownNs = usb->ownNs;
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchHome home;
    QCoreApplication app(argc, argv);
    BenchCommandLine parser(QStringLiteral("bench-read"),
                            QStringLiteral("Times a whole configuration read against the simulated tracker and "
                                           "prints total time / lower bound of the serial link."));
    const QCommandLineOption latency = BenchOptions::latency(0);
    const QCommandLineOption form = BenchOptions::form();
    const QCommandLineOption runs = BenchOptions::runs(QStringLiteral("Reads per form."), 3);
    const QCommandLineOption shortMode =
        BenchOptions::shortRun(QStringLiteral("One read per form, each bounded to a minute (for CTest)."));
    parser.addOptions({latency, form, runs, shortMode});
    parser.process(app);

    const QVector<BenchForm> forms = chosenForms(parser, form);
    if (forms.isEmpty())
        return 2;
    const int latencyMs = qMax(0, parser.value(latency).toInt());
    const bool quick = parser.isSet(shortMode);
    const int runCount = quick ? 1 : qMax(1, parser.value(runs).toInt());
    const int boundMs = quick ? 60000 : 600000;

    qInstallMessageHandler(keepRecentLog); // the link logs every line

    QTextStream out(stdout);
    QTextStream err(stderr);
    out << "latency per answer: " << latencyMs << " ms, reads per form: " << runCount << "\n";
    out << "form    round_trips  total_ms  lower_bound_ms  ratio  own_median_us  own_p95_us\n";
    // Far past the target (1.00 to 1.10): a read that costs the program this
    // much has a cost that does not belong there, however busy the machine.
    constexpr double kRatioBound = 2.0;
    QStringList pastBound;
    for (const auto &[batch, name] : forms) {
        QVector<qint64> own;
        double total = 0;
        double lowerBound = 0;
        int roundTrips = 0;
        for (int run = 0; run < runCount; ++run) {
            const Result result = readOnce(batch, latencyMs, boundMs);
            if (!result.completed) {
                out.flush();
                err << name << ": the read did not complete within " << boundMs / 1000 << " s; the link's last lines:\n";
                for (const QString &line : qAsConst(recentLog()))
                    err << "  " << line << "\n";
                return 1;
            }
            own += result.ownNs;
            total += result.totalMs;
            lowerBound += result.lowerBoundMs;
            roundTrips = result.roundTrips;
        }
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                   .arg(name, -7)
                   .arg(roundTrips, 11)
                   .arg(total / runCount, 9, 'f', 1)
                   .arg(lowerBound / runCount, 15, 'f', 1)
                   .arg(total / lowerBound, 6, 'f', 2)
                   .arg(percentile(own, 0.5) / 1e3, 14, 'f', 1)
                   .arg(percentile(own, 0.95) / 1e3, 11, 'f', 1);
        out.flush();
        if (total / lowerBound > kRatioBound)
            pastBound << name;
    }
    out << "ratio: total time / lower bound (the bytes exchanged at 115200 baud plus the latency per round trip)\n";
    return shortRunStatus(quick, pastBound, QStringLiteral("ratio over %1: ").arg(kRatioBound), out);
}
