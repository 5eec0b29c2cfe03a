// bench-read: how long the program itself takes to read a whole configuration.
//
// The real DeviceInterface reads every row of the read table from the
// in-process simulated tracker, one command at a time and as one batch, with
// a chosen latency per answer. Printed per form: wall time, round trips, the
// program's own time per answer (from the answer's arrival to the next line
// sent, or to the end of the read), and the lower bound of the exchange: the
// tracker's latencies plus the bytes on the wire at 115200 baud.
//
//   bench-read [--latency MS] [--form single|batch|both] [--runs N]

#include "faketransport.h"
#include "simtracker.h"

#include "commands/requests.h"
#include "link/deviceinterface.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Times the program between an answer's arrival and the next line it sends.
class BenchTransport : public FakeTransport
{
public:
    using FakeTransport::FakeTransport;

    bool write(const QByteArray &bytes) override
    {
        if (answerPending) {
            ownNs.append(sinceAnswer.nsecsElapsed());
            answerPending = false;
        }
        bytesOut += bytes.size();
        return FakeTransport::write(bytes);
    }

    QByteArray readAll() override
    {
        const QByteArray bytes = FakeTransport::readAll();
        bytesIn += bytes.size();
        return bytes;
    }

    void answerArrived()
    {
        sinceAnswer.start();
        answerPending = true;
    }

    void readEnded()
    {
        if (answerPending)
            ownNs.append(sinceAnswer.nsecsElapsed());
        answerPending = false;
    }

    QElapsedTimer sinceAnswer;
    bool answerPending = false;
    QVector<qint64> ownNs;
    qint64 bytesOut = 0;
    qint64 bytesIn = 0;
};

// The line the read walk sends for a row (newer firmware, password "0").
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
    case ReadCall::Status:
        return QStringLiteral("STATUS");
    case ReadCall::RemoteConfig:
        return QStringLiteral("REMCFGCONFIG");
    case ReadCall::Phones:
        return QStringLiteral("PHONES");
    case ReadCall::Tamper:
        return QStringLiteral("TAMPER 0");
    case ReadCall::CanBaseMask:
        return QStringLiteral("BASEMASK 0");
    case ReadCall::NamedSlot:
        break;
    }
    return QString();
}

struct Result
{
    qint64 wallNs = 0;
    int roundTrips = 0;
    QVector<qint64> ownNs;
    double lowerBoundMs = 0;
    bool completed = false;
};

Result readOnce(bool batch, int latencyMs)
{
    SimTracker tracker;
    QList<int> readList;
    for (const Requests::ReadRow &row : Requests::readTable()) {
        const QString line = requestLine(row);
        if (line.isEmpty())
            continue; // a request of another part of the program
        readList.append(row.id);
        if (line != QLatin1String("STATUS") && !line.startsWith(QLatin1String("TAMPER ")))
            tracker.setAnswer(line, line.section(QLatin1Char(' '), 0, 0) + QStringLiteral("=1,2,3,4"));
    }

    DeviceInterface link;
    auto *usb = new BenchTransport(TrackerTransport::Kind::Usb, &tracker);
    usb->setPortName(QStringLiteral("bench"));
    usb->latencyMs = latencyMs;
    usb->open();
    link.setTransport(usb);
    link.newProtocol = true;
    QJsonObject readCopy;
    link.setConfigurationObject(&readCopy);
    QObject::connect(&link, &DeviceInterface::getSupportedCommands, &link, [&readList] { return readList; });
    QObject::connect(&link, &DeviceInterface::getMultiCmdSupport, &link, [batch] { return batch; });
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
    // Connected before the link's own receiver, so the clock starts first.
    QObject::connect(usb, &TrackerTransport::readyRead, usb, [usb] { usb->answerArrived(); });

    Result result;
    QEventLoop loop;
    QElapsedTimer wall;
    QObject::connect(&link, &DeviceInterface::parceAnswerComplite, &loop, [&] {
        usb->readEnded();
        result.wallNs = wall.nsecsElapsed();
        result.completed = true;
        loop.quit();
    });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    wall.start();
    link.readConfiguration();
    if (!result.completed)
        loop.exec();

    result.roundTrips = usb->writes.size();
    result.ownNs = usb->ownNs;
    const double wireSeconds = double(usb->bytesOut + usb->bytesIn) * 10.0 / 115200.0;
    result.lowerBoundMs = double(latencyMs) * result.roundTrips + wireSeconds * 1000.0;
    return result;
}

double percentile(QVector<qint64> values, double fraction)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int index = qBound(0, int(fraction * (values.size() - 1) + 0.5), values.size() - 1);
    return double(values.at(index));
}

} // namespace

int main(int argc, char *argv[])
{
    // Settings of this run stay in a folder of their own.
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("ORVIK7XX_HOME"))
        qputenv("ORVIK7XX_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("bench-read"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times a whole configuration read against the simulated tracker."));
    parser.addHelpOption();
    const QCommandLineOption latency(QStringLiteral("latency"), QStringLiteral("Tracker latency per answer (ms)."),
                                     QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption form(QStringLiteral("form"), QStringLiteral("single, batch or both."),
                                  QStringLiteral("form"), QStringLiteral("both"));
    const QCommandLineOption runs(QStringLiteral("runs"), QStringLiteral("Reads per form."), QStringLiteral("n"),
                                  QStringLiteral("3"));
    parser.addOptions({latency, form, runs});
    parser.process(app);

    const int latencyMs = qMax(0, parser.value(latency).toInt());
    const int runCount = qMax(1, parser.value(runs).toInt());
    const QString forms = parser.value(form);

    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {}); // the link logs every line

    QTextStream out(stdout);
    out << "latency per answer: " << latencyMs << " ms, runs per form: " << runCount << "\n";
    out << "form    round_trips  answers  total_ms  own_median_us  own_p95_us  lower_bound_ms\n";
    for (const bool batch : {false, true}) {
        if ((batch && forms == QLatin1String("single")) || (!batch && forms == QLatin1String("batch")))
            continue;
        QVector<qint64> own;
        qint64 wall = 0;
        Result last;
        for (int run = 0; run < runCount; ++run) {
            last = readOnce(batch, latencyMs);
            if (!last.completed) {
                out << (batch ? "batch" : "single") << ": the read did not complete\n";
                return 1;
            }
            own += last.ownNs;
            wall += last.wallNs;
        }
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                   .arg(batch ? QStringLiteral("batch") : QStringLiteral("single"), -7)
                   .arg(last.roundTrips, 12)
                   .arg(last.ownNs.size(), 8)
                   .arg(double(wall) / runCount / 1e6, 9, 'f', 1)
                   .arg(percentile(own, 0.5) / 1e3, 14, 'f', 1)
                   .arg(percentile(own, 0.95) / 1e3, 11, 'f', 1)
                   .arg(last.lowerBoundMs, 15, 'f', 1);
    }
    out << "lower bound: the tracker's latencies plus the bytes on the wire at 115200 baud "
           "(the in-process link does not pace bytes, so a fast run can beat it)\n";
    return 0;
}
