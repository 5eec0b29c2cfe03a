// bench-receive: how the receive path's cost grows with what arrives.
//
// The real DeviceInterface takes bytes from an in-process transport in reads
// of --read bytes, as a serial port or a socket hands them over: a stream
// without a line end (a tracker stuck in its debug output, a broken server
// relay) and a stream of short log lines. For each kind it feeds 1 MB and
// 10 MB and prints the time per byte and the growth ratio: (time per byte
// at 10 MB) / (time per byte at 1 MB). 1.00 means the cost grows linearly
// with the bytes; the whole buffer looked at again on every read would show
// a ratio near 10.
//
// --short feeds an eighth as much (best of three) and fails when a growth
// ratio is over 3.
//
//   bench-receive [--read BYTES] [--runs N] [--short]

#include "benchrun.h"
#include "faketransport.h"

#include "commands/deviceinterface.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {

// Nanoseconds per byte for `total` bytes made of `unit` repeated, the best of `runs`.
double nsPerByte(const QByteArray &unit, qint64 total, int readSize, int runs)
{
    QByteArray read;
    while (read.size() < readSize)
        read += unit;
    read.truncate(readSize);

    double best = 0;
    for (int run = 0; run < runs; ++run) {
        DeviceInterface link;
        auto *usb = new FakeTransport(TrackerTransport::Kind::Usb);
        link.setTransport(usb);
        usb->open();
        QObject::connect(usb, &TrackerTransport::readyRead, &link, &DeviceInterface::readComPortData);

        QElapsedTimer clock;
        clock.start();
        for (qint64 fed = 0; fed < total; fed += read.size())
            usb->inject(read);
        const double ns = double(clock.nsecsElapsed()) / double(total);
        best = run == 0 ? ns : std::min(best, ns);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    BenchCommandLine parser(QStringLiteral("bench-receive"), QStringLiteral("Cost of the receive path per byte"));
    const QCommandLineOption readOption(QStringLiteral("read"), QStringLiteral("Bytes a read delivers."),
                                        QStringLiteral("bytes"), QStringLiteral("4096"));
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per size (the best counts)."),
                                        QStringLiteral("count"), QStringLiteral("3"));
    const QCommandLineOption shortOption = BenchOptions::shortRun(QStringLiteral("Quick runs, for CTest."));
    parser.addOptions({readOption, runsOption, shortOption});
    parser.process(app);

    silenceLog();

    const bool quick = parser.isSet(shortOption);
    const int readSize = qMax(1, parser.value(readOption).toInt());
    // The short runs take milliseconds: the best of three keeps a busy
    // machine's pause out of the growth ratio.
    const int runs = quick ? 3 : qMax(1, parser.value(runsOption).toInt());
    const qint64 megabyte = 1024 * 1024;
    const qint64 small = quick ? megabyte / 8 : megabyte;
    const qint64 large = small * 10;

    struct Kind
    {
        const char *name;
        QByteArray unit;
    };
    const Kind kinds[] = {
        {"no line end", QByteArray("0123456789ABCDEF")},
        {"log lines", QByteArray("D12:00:00 GSM: flood line 1\r\n")},
    };

    QTextStream out(stdout);
    out << "reads of " << readSize << " bytes; " << small << " and " << large << " bytes per kind\n";
    out << "kind          ns_per_byte_small  ns_per_byte_large  growth_ratio\n";
    // A receive path that looks at what it holds again on every read grows
    // far past this; a linear one stays near 1 on a busy machine too.
    constexpr double kGrowthBound = 3.0;
    QStringList pastBound;
    for (const Kind &kind : kinds) {
        const double atSmall = nsPerByte(kind.unit, small, readSize, runs);
        const double atLarge = nsPerByte(kind.unit, large, readSize, runs);
        out << QStringLiteral("%1 %2 %3 %4\n")
                   .arg(QLatin1String(kind.name), -12)
                   .arg(atSmall, 18, 'f', 2)
                   .arg(atLarge, 18, 'f', 2)
                   .arg(atLarge / atSmall, 13, 'f', 2);
        if (atLarge / atSmall > kGrowthBound)
            pastBound << QLatin1String(kind.name);
    }
    out << "growth_ratio: time per byte at the larger size / at the smaller (1.00: linear)\n";
    return shortRunStatus(quick, pastBound, QStringLiteral("growth ratio over %1: ").arg(kGrowthBound), out);
}
