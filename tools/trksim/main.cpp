// trksim: serves the simulated tracker on a pseudo-terminal and/or on TCP.
//
//   trksim [--pty] [--tcp PORT] [--fixture FILE] [--password P] [--model M]
//          [--firmware F] [--serial S] [--options O] [--imei I] [--fs-code C]
//          [--latency MS] [--latency-from WORD] [--latency-of WORD=MS] [--baud RATE] [--drop N] [--black-box TOP,COUNT] [--log-requests]
//          [--log FILE] [--fs-dir DIR] [--fs-serial-code] [--fs-files DIR,N]... [--ddd FILE] [--ddd-time SECONDS]
//          [--snapshot FILE] [--fail-writes N] [--fls SENSOR]...
//          [--log-before N]... [--log-after N]... [--echo] [--flood PER_SECOND]
//          [--stream-idle MS] [--stream-rate BYTES_PER_SECOND] [--stream-break]
//          [--twice] [--late N]...
//          [--log-exchanges]
//          [--answers plain|empty|labelled|short|unlisted|text]
//
// --fs-files fills the tracker folder DIR with N files "p00001.jpg" ... (repeatable).
//
// --answers answers every configuration read from the built-in configuration
// in that form (tests/support/simconfiguration.h); fixture lines still win.
//
// The last options make it misbehave: a log line glued in front of or behind
// answer N (from 1, repeatable), an echo of every line it is sent, a flood of
// log lines, bytes without a line end after MS without a request, every
// answer twice, answer N (from 1, repeatable) held back until the next line
// comes (so it comes after the program's time-out, with the answer to its resend).
//
// Prints "PTY <path>" and "TCP 127.0.0.1:<port>" on standard output once it
// serves, and with --log-requests "REQ <line>" for every line the pseudo-
// terminal receives (secrets by keyword only) and "CROSS <line> | <word>" for
// one that comes while an earlier request's answer is still owed, with --log-exchanges
// "XCH <request us> <answer us> <request bytes> <answer bytes> <keyword>" for
// every answer the pseudo-terminal sends (times in microseconds of the
// monotonic clock, so that another process can set them against its own);
// runs until it is terminated. Closing it is what unplugging the
// tracker looks like to the program. With --log FILE, every line received is
// appended to FILE as "<ms since start> <line>" (secrets by keyword only), so
// that a tracker unplugged and plugged again keeps one log.

#include "simtracker.h"
#include "trackerserver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("trksim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated Orvik7XX tracker"));
    parser.addHelpOption();
    const QCommandLineOption ptyOption(QStringLiteral("pty"), QStringLiteral("Serve on a pseudo-terminal."));
    const QCommandLineOption tcpOption(QStringLiteral("tcp"), QStringLiteral("Serve on TCP 127.0.0.1:<port> (0: any free port)."), QStringLiteral("port"));
    const QCommandLineOption fixtureOption(QStringLiteral("fixture"), QStringLiteral("Answers and settings file."), QStringLiteral("file"));
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("Tracker password."), QStringLiteral("password"));
    const QCommandLineOption modelOption(QStringLiteral("model"), QStringLiteral("Model word."), QStringLiteral("model"));
    const QCommandLineOption firmwareOption(QStringLiteral("firmware"), QStringLiteral("Firmware version."), QStringLiteral("version"));
    const QCommandLineOption serialOption(QStringLiteral("serial"), QStringLiteral("Serial number."), QStringLiteral("serial"));
    const QCommandLineOption optionsOption(QStringLiteral("options"), QStringLiteral("Option words."), QStringLiteral("words"));
    const QCommandLineOption imeiOption(QStringLiteral("imei"), QStringLiteral("IMEI."), QStringLiteral("imei"));
    const QCommandLineOption fsCodeOption(QStringLiteral("fs-code"), QStringLiteral("File-system login code (default: any)."), QStringLiteral("code"));
    const QCommandLineOption latencyOption(QStringLiteral("latency"), QStringLiteral("Delay of every answer."), QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption latencyOfOption(QStringLiteral("latency-of"), QStringLiteral("The latency of the requests with this first word (or batch part), once latencies apply: WORD=MS; repeatable."), QStringLiteral("word=ms"));
    const QCommandLineOption latencyFromOption(QStringLiteral("latency-from"), QStringLiteral("Answer at once until a request with this first word comes; the latency applies from then on."), QStringLiteral("word"));
    const QCommandLineOption baudOption(QStringLiteral("baud"), QStringLiteral("Pace answers like a serial line at this rate (0: latency only)."), QStringLiteral("rate"), QStringLiteral("0"));
    const QCommandLineOption exchangesOption(QStringLiteral("log-exchanges"), QStringLiteral("Print every answered request with its times and bytes."));
    const QCommandLineOption dropOption(QStringLiteral("drop"), QStringLiteral("Answers to leave out first."), QStringLiteral("count"), QStringLiteral("0"));
    const QCommandLineOption fsDirOption(QStringLiteral("fs-dir"), QStringLiteral("Mirror the file system into this folder."), QStringLiteral("dir"));
    const QCommandLineOption fsFilesOption(QStringLiteral("fs-files"), QStringLiteral("Fill a tracker folder with N files (repeatable)."), QStringLiteral("dir,count"));
    const QCommandLineOption fsSerialCodeOption(QStringLiteral("fs-serial-code"), QStringLiteral("Accept only the login code derived from the serial number."));
    const QCommandLineOption dddOption(QStringLiteral("ddd"), QStringLiteral("Card file that TACHOGETDDD stores."), QStringLiteral("file"));
    const QCommandLineOption dddTimeOption(QStringLiteral("ddd-time"), QStringLiteral("Seconds since 1970 that name the card file (default: now)."), QStringLiteral("seconds"), QStringLiteral("0"));
    const QCommandLineOption snapshotOption(QStringLiteral("snapshot"), QStringLiteral("Picture that CAMSNAPSHOT stores."), QStringLiteral("file"));
    const QCommandLineOption failWritesOption(QStringLiteral("fail-writes"), QStringLiteral("WrFile blocks to reject first."), QStringLiteral("count"), QStringLiteral("0"));
    const QCommandLineOption logOption(QStringLiteral("log-requests"), QStringLiteral("Print every request line received on the pseudo-terminal."));
    const QCommandLineOption blackBoxOption(QStringLiteral("black-box"), QStringLiteral("A black box of COUNT records below record number TOP."), QStringLiteral("top,count"));
    const QCommandLineOption fileLogOption(QStringLiteral("log"), QStringLiteral("Write every received line to a file, with its time."), QStringLiteral("file"));
    const QCommandLineOption flsOption(QStringLiteral("fls"), QStringLiteral("A fuel level sensor on the RS-485 bus (repeatable; see tests/support/README.md)."), QStringLiteral("sensor"));
    const QCommandLineOption logBeforeOption(QStringLiteral("log-before"), QStringLiteral("Glue a log line in front of answer N (repeatable)."), QStringLiteral("N"));
    const QCommandLineOption logAfterOption(QStringLiteral("log-after"), QStringLiteral("Glue a log line behind answer N (repeatable)."), QStringLiteral("N"));
    const QCommandLineOption echoOption(QStringLiteral("echo"), QStringLiteral("Echo every line before answering it."));
    const QCommandLineOption floodOption(QStringLiteral("flood"), QStringLiteral("Log lines a second, sent all the time."), QStringLiteral("count"), QStringLiteral("0"));
    const QCommandLineOption streamIdleOption(QStringLiteral("stream-idle"), QStringLiteral("Send bytes without a line end after this long without a request."), QStringLiteral("ms"), QStringLiteral("0"));
    const QCommandLineOption answersOption(QStringLiteral("answers"), QStringLiteral("Answer every configuration read from the built-in configuration, in this form: %1.").arg(SimConfiguration::formNames().join(QStringLiteral(", "))), QStringLiteral("form"));
    const QCommandLineOption streamRateOption(QStringLiteral("stream-rate"), QStringLiteral("Bytes a second of that stream."), QStringLiteral("bytes"), QStringLiteral("1048576"));
    const QCommandLineOption streamBreakOption(QStringLiteral("stream-break"), QStringLiteral("End that stream's line when a request comes, before the answer."));
    const QCommandLineOption twiceOption(QStringLiteral("twice"), QStringLiteral("Send every answer twice."));
    const QCommandLineOption lateOption(QStringLiteral("late"), QStringLiteral("Hold answer N back until the next line comes (repeatable)."), QStringLiteral("N"));
    parser.addOptions({ptyOption, tcpOption, fixtureOption, passwordOption, modelOption, firmwareOption,
                       serialOption, optionsOption, imeiOption, fsCodeOption, latencyOption, dropOption,
                       fsDirOption, fsFilesOption, fsSerialCodeOption, dddOption, dddTimeOption, snapshotOption, failWritesOption,
                       blackBoxOption, logOption, logBeforeOption, logAfterOption, echoOption, floodOption,
                       streamIdleOption, streamRateOption, streamBreakOption, fileLogOption, flsOption, answersOption,
                       baudOption, exchangesOption, latencyFromOption, latencyOfOption, twiceOption, lateOption});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    SimTracker tracker;
    if (parser.isSet(fixtureOption)) {
        QString error;
        if (!tracker.loadFixture(parser.value(fixtureOption), &error)) {
            err << "trksim: " << error << Qt::endl;
            return 2;
        }
    }
    const struct {
        const QCommandLineOption &option;
        QString &target;
    } overrides[] = {
        {passwordOption, tracker.password}, {modelOption, tracker.identity.model},
        {firmwareOption, tracker.identity.firmware}, {serialOption, tracker.identity.serial},
        {optionsOption, tracker.identity.options}, {imeiOption, tracker.identity.imei},
        {fsCodeOption, tracker.fsLoginCode},
    };
    for (const auto &row : overrides) {
        if (parser.isSet(row.option))
            row.target = parser.value(row.option);
    }
    if (parser.isSet(answersOption)) {
        tracker.configForm = SimConfiguration::formByName(parser.value(answersOption));
        if (!tracker.configForm) {
            err << "trksim: unknown answer form " << parser.value(answersOption) << Qt::endl;
            return 2;
        }
    }
    for (const QString &sensor : parser.values(flsOption)) {
        QString error;
        if (!tracker.flsBus.addSensor(sensor, &error)) {
            err << "trksim: " << error << Qt::endl;
            return 2;
        }
    }
    const struct {
        const QCommandLineOption &option;
        QByteArray &target;
    } contents[] = {{dddOption, tracker.dddCardFile}, {snapshotOption, tracker.snapshotPicture}};
    for (const auto &row : contents) {
        if (!parser.isSet(row.option))
            continue;
        QFile file(parser.value(row.option));
        if (!file.open(QIODevice::ReadOnly)) {
            err << "trksim: cannot read " << file.fileName() << Qt::endl;
            return 2;
        }
        row.target = file.readAll();
    }
    tracker.dddTime = parser.value(dddTimeOption).toLongLong();
    tracker.failNextWrites = parser.value(failWritesOption).toInt();
    tracker.fsCodeFromSerial = parser.isSet(fsSerialCodeOption);
    for (const QString &folder : parser.values(fsFilesOption)) {
        bool number = false;
        const int count = folder.section(QLatin1Char(','), -1).toInt(&number);
        if (!number || count < 0 || !folder.startsWith(QLatin1Char('/'))) {
            err << "trksim: --fs-files wants /folder/,count, not " << folder << Qt::endl;
            return 2;
        }
        tracker.addGeneratedFiles(folder.section(QLatin1Char(','), 0, -2), count);
    }
    if (parser.isSet(fsDirOption))
        tracker.setMirrorDir(parser.value(fsDirOption));
    if (parser.isSet(blackBoxOption)) {
        tracker.blackBox.top = parser.value(blackBoxOption).section(QLatin1Char(','), 0, 0).toInt();
        tracker.blackBox.count = parser.value(blackBoxOption).section(QLatin1Char(','), 1, 1).toInt();
    }
    for (const QString &n : parser.values(logBeforeOption))
        tracker.unruly.logBeforeAnswer.insert(n.toInt());
    for (const QString &n : parser.values(logAfterOption))
        tracker.unruly.logAfterAnswer.insert(n.toInt());
    tracker.unruly.echo = parser.isSet(echoOption);
    tracker.unruly.floodPerSecond = parser.value(floodOption).toInt();
    tracker.unruly.streamIdleMs = parser.value(streamIdleOption).toInt();
    tracker.unruly.streamBytesPerSecond = parser.value(streamRateOption).toInt();
    tracker.unruly.streamBreaks = parser.isSet(streamBreakOption);
    tracker.unruly.answersTwice = parser.isSet(twiceOption);
    for (const QString &n : parser.values(lateOption))
        tracker.unruly.lateAnswers.insert(n.toInt());
    const int latency = parser.value(latencyOption).toInt();
    const int drop = parser.value(dropOption).toInt();

    QFile log(parser.value(fileLogOption));
    if (parser.isSet(fileLogOption) && !log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        err << "trksim: cannot write " << log.fileName() << Qt::endl;
        return 2;
    }
    QIODevice *lineLog = parser.isSet(fileLogOption) ? &log : nullptr;

    if (!parser.isSet(ptyOption) && !parser.isSet(tcpOption)) {
        err << "trksim: choose --pty and/or --tcp PORT" << Qt::endl;
        return 2;
    }
    if (parser.isSet(ptyOption)) {
        auto *pty = new PtyServer(&tracker, &app);
        QString error;
        if (!pty->start(&error)) {
            err << "trksim: " << error << Qt::endl;
            return 1;
        }
        pty->session()->latencyMs = latency;
        pty->session()->latencyFrom = parser.value(latencyFromOption);
        for (const QString &entry : parser.values(latencyOfOption))
            pty->session()->latencyOf.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1).toInt());
        pty->session()->baud = parser.value(baudOption).toInt();
        if (parser.isSet(exchangesOption)) {
            pty->session()->exchangeDone = [&out](const LineSession::Exchange &x) {
                out << "XCH " << x.requestUs << ' ' << x.answerUs << ' ' << x.requestBytes << ' ' << x.answerBytes
                    << ' ' << x.keyword << Qt::endl;
            };
        }
        pty->session()->dropAnswers = drop;
        pty->session()->log = lineLog;
        if (parser.isSet(logOption)) {
            pty->session()->requestSeen = [&out](const QString &line) { out << "REQ " << LineSession::withoutSecrets(line) << Qt::endl;
            };
            pty->session()->crossed = [&out](const QString &line, const QString &owed) {
                out << "CROSS " << line << " | " << owed << Qt::endl;
            };
        }
        out << "PTY " << pty->slavePath() << Qt::endl;
    }
    if (parser.isSet(tcpOption)) {
        auto *tcp = new TcpTrackerServer(&tracker, latency, drop, &app);
        tcp->log = lineLog;
        QString error;
        if (!tcp->listen(quint16(parser.value(tcpOption).toUInt()), &error)) {
            err << "trksim: " << error << Qt::endl;
            return 1;
        }
        out << "TCP 127.0.0.1:" << tcp->port() << Qt::endl;
    }
    return app.exec();
}
