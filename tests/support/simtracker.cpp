/*
 * Answers command lines the way a tracker would, from state kept in memory: fixture answers,
 * stored configuration, a file system, a black box, CAN data and the sensors of flsBus. wireAnswer
 * produces the bytes for a line, respond records it and splits batches, and respondSingle offers
 * each command to a chain of handlers in which a null string means "not mine". The order of that
 * chain decides which source wins. Changes made by one command, such as a new password, a set
 * value or a written file, are seen by the commands after it. Changes to files are also copied to
 * a local folder when one is set.
 */
#include "simtracker.h"

#include "commands/fslogincode.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace {

const QString notSupported = QStringLiteral("Not supported!");

// Runs the reflected CRC-32 bit by bit; 0u - (crc & 1u) is either all ones or zero and so switches
// the polynomial on or off without a branch. The text "123456789" gives CBF43926, and no data
// gives 0.
quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Lets one fixture line hold line breaks. A backslash before any character but r and n gives that
// character itself, so two backslashes give one; a single backslash at the very end is kept.
QString unescape(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\\') || i + 1 == text.size()) {
            out += text.at(i);
            continue;
        }
        const QChar next = text.at(++i);
        if (next == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else
            out += next;
    }
    return out;
}

} // namespace

// Directory names carry a trailing slash throughout, while file names do not. Lookups, listings
// and moves by prefix all rely on this.
SimTracker::SimTracker()
{
    directories = {QStringLiteral("/"), QStringLiteral("/flash/"), QStringLiteral("/eeprom/"),
                   QStringLiteral("/sdcard/")};
}

// Applies the fixture line by line and stops at the first one it cannot use. What earlier lines
// set stays in force after a failure, and a later line for the same request replaces an earlier
// one.
bool SimTracker::loadFixture(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot open %1").arg(path);
        return false;
    }
    QTextStream in(&file);
    in.setCodec("UTF-8");
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        // The third field runs to the end of the line, so a value may hold blanks, and its escapes
        // are resolved here once for the directives that use it.
        if (trimmed.startsWith(QLatin1Char('@'))) {
            const QString directive = trimmed.section(QLatin1Char(' '), 0, 0);
            const QString name = trimmed.section(QLatin1Char(' '), 1, 1);
            const QString value = unescape(trimmed.section(QLatin1Char(' '), 2));
            if (directive == QLatin1String("@set")) {
                // Maps each setting name to the member it fills. The name is checked before the
                // pointer is followed, as an unknown one would give a null pointer.
                QMap<QString, QString *> fields = {
                    {QStringLiteral("model"), &identity.model},
                    {QStringLiteral("firmware"), &identity.firmware},
                    {QStringLiteral("serial"), &identity.serial},
                    {QStringLiteral("options"), &identity.options},
                    {QStringLiteral("imei"), &identity.imei},
                    {QStringLiteral("password"), &password},
                    {QStringLiteral("fslogin"), &fsLoginCode},
                };
                if (!fields.contains(name)) {
                    if (error)
                        *error = QStringLiteral("%1:%2: unknown setting %3").arg(path).arg(lineNumber).arg(name);
                    return false;
                }
                *fields.value(name) = value;
            } else if (directive == QLatin1String("@answers")) {
                configForm = SimConfiguration::formByName(name);
                if (!configForm) {
                    if (error)
                        *error = QStringLiteral("%1:%2: unknown answer form %3").arg(path).arg(lineNumber).arg(name);
                    return false;
                }
            } else if (directive == QLatin1String("@blackbox")) {
                // A count below 1 leaves the black box switched off, as respondBlackBox then
                // passes on every line.
                blackBox.top = name.toInt();
                blackBox.count = value.toInt();
            } else if (directive == QLatin1String("@unsupported")) {
                setUnsupported(name);
            } else if (directive == QLatin1String("@readback")) {
                readbacks.insert(name, value);
            } else if (directive == QLatin1String("@file")) {
                putFile(name, value.toUtf8());
            } else if (directive == QLatin1String("@fls")) {
                // The description is cut from the whole line again, because name would end at its
                // first blank.
                if (!flsBus.addSensor(trimmed.section(QLatin1Char(' '), 1), error)) {
                    // The sensor's own message is built into the new one, with file and line in
                    // front, before it is overwritten.
                    if (error)
                        *error = QStringLiteral("%1:%2: %3").arg(path).arg(lineNumber).arg(*error);
                    return false;
                }
            } else if (directive == QLatin1String("@canlog")) {
                // The first such line drops the log lines present before; later ones add to the
                // fixture's own. A bare "@canlog" therefore leaves an empty log.
                if (!fixtureCanLog)
                    canLogLines.clear();
                fixtureCanLog = true;
                const QString logLine = unescape(trimmed.section(QLatin1Char(' '), 1));
                if (!logLine.isEmpty())
                    canLogLines.append(logLine);
            } else if (directive == QLatin1String("@canscanblock")) {
                canScan.blockLimit = name.toInt();
            } else if (directive == QLatin1String("@canscan")) {
                // Text that is no number becomes 0 and is refused together with it.
                const int cycle = name.toInt();
                if (cycle < 1) {
                    if (error)
                        *error = QStringLiteral("%1:%2: a scan cycle counts from 1").arg(path).arg(lineNumber);
                    return false;
                }
                // Cycles may come in any order: naming cycle 3 first creates 1 and 2 as empty
                // ones.
                if (canScan.cycles.size() < cycle)
                    canScan.cycles.resize(cycle);
                canScan.cycles[cycle - 1].append(value);
            } else if (directive == QLatin1String("@dir")) {
                directories.insert(name.endsWith(QLatin1Char('/')) ? name : name + QLatin1Char('/'));
            } else {
                if (error)
                    *error = QStringLiteral("%1:%2: unknown directive %3").arg(path).arg(lineNumber).arg(directive);
                return false;
            }
            continue;
        }
        // Tested before the search for " => ", because trimming removes the blank that follows the
        // arrow when no answer stands there. The null string stored makes the tracker stay silent
        // on this request.
        if (line.trimmed().endsWith(QLatin1String(" =>"))) {
            setAnswer(line.left(line.lastIndexOf(QLatin1String(" =>"))), QString()); // silent
            continue;
        }
        // The first arrow divides the line, so an answer may itself contain " => ". The untrimmed
        // line is used, which keeps blanks at the end of an answer.
        const int arrow = line.indexOf(QLatin1String(" => "));
        if (arrow < 0) {
            if (error)
                *error = QStringLiteral("%1:%2: expected \"request => answer\"").arg(path).arg(lineNumber);
            return false;
        }
        setAnswer(line.left(arrow), unescape(line.mid(arrow + 4)));
    }
    return true;
}

// respondSingle asks held before answers, so without forget an earlier set command would go on
// hiding the new answer. A null answer means silence.
void SimTracker::setAnswer(const QString &request, const QString &answer)
{
    answers.insert(request, answer);
    held.forget(request); // the tracker holds this answer now
}

// Refuses the keyword with whatever arguments, except for lines that have a stored answer of their
// own, which are looked up first.
void SimTracker::setUnsupported(const QString &keyword)
{
    unsupported.insert(keyword);
}

QString SimTracker::keywordOf(const QString &line)
{
    return line.section(QLatin1Char(' '), 0, 0);
}

// Keeps the trailing slash: both "/flash/a.txt" and "/flash/tacho/" give "/flash/". The root has
// an empty parent, which ends the loops that climb upwards.
QString SimTracker::parentOf(const QString &path)
{
    const QString trimmed = path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
    return trimmed.left(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

// Also registers every folder above the file, so that it can be reached by listing from the root.
// An existing file of that name is replaced.
void SimTracker::putFile(const QString &path, const QByteArray &data)
{
    files.insert(path, data);
    for (QString dir = parentOf(path); !dir.isEmpty() && dir != QLatin1String("/"); dir = parentOf(dir))
        directories.insert(dir);
    syncMirror();
}

// Names are padded to five digits, p00001.jpg onwards, so that name order is number order. Each
// file holds its own name, which lets a reader tell the contents apart.
void SimTracker::addGeneratedFiles(const QString &dir, int count)
{
    const QString folder = dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
    for (QString up = folder; !up.isEmpty() && up != QLatin1String("/"); up = parentOf(up))
        directories.insert(up);
    for (int n = 1; n <= count; ++n) {
        const QString name = QStringLiteral("p%1.jpg").arg(n, 5, 10, QLatin1Char('0'));
        files.insert(folder + name, name.toLatin1());
    }
    syncMirror(); // once, not once a file
}

// A missing file and an empty one both give an empty array; hasFile tells them apart.
QByteArray SimTracker::file(const QString &path) const
{
    return files.value(path);
}

bool SimTracker::hasFile(const QString &path) const
{
    return files.contains(path);
}

bool SimTracker::hasDirectory(const QString &path) const
{
    return directories.contains(path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/'));
}

const QString SimTracker::gluedLogLine = QStringLiteral("I12:00:00 MODEM: State=registered");

QString SimTracker::floodLine(int n)
{
    return QStringLiteral("D12:00:%1 GSM: flood line %2").arg(n % 60, 2, 10, QLatin1Char('0')).arg(n);
}

// Gives the bytes for one line, with the disturbances set in unruly: first the echo, then an
// answer held back earlier, then this line's own. With 2 in lateAnswers, the second answer goes
// out with the next line, ahead of that line's answer. A line that gets no answer still releases
// what was held back.
QByteArray SimTracker::wireAnswer(const QString &line)
{
    QByteArray wire;
    if (unruly.echo)
        wire += line.toUtf8() + "\r\n";
    wire += heldLate; // the answer to an earlier line comes only now
    heldLate.clear();
    const QString answer = respond(line);
    if (answer.isNull())
        return wire;
    // Counted before the tests, so the numbers in unruly start at 1. Silent lines are not counted.
    ++answerCount;
    QByteArray answered;
    // The log line goes into the same block as the answer, so it is held back together with it
    // when the answer is late.
    if (unruly.logBeforeAnswer.contains(answerCount))
        answered += gluedLogLine.toUtf8() + "\r\n";
    answered += answer.toUtf8() + "\r\n";
    if (unruly.answersTwice)
        answered += answer.toUtf8() + "\r\n";
    if (unruly.logAfterAnswer.contains(answerCount))
        answered += gluedLogLine.toUtf8() + "\r\n";
    if (unruly.lateAnswers.contains(answerCount))
        heldLate = answered;
    else
        wire += answered;
    return wire;
}

QString SimTracker::respond(const QString &line)
{
    // Recorded before anything is answered, so lines met with silence are in the list too. A batch
    // is recorded as the one line it came in.
    received.append(line);
    // The CAN bus log capture: its start line switches the tracker's own CAN
    // lines on, the stop line off.
    if (line == QLatin1String("SYSLOG LEVEL=ALL,F|SYSLOG LEVEL=CAN,D|SYSLOG TARGET=USB"))
        canLogActive = true;
    else if (line == QLatin1String("SYSLOG LEVEL=ALL,F"))
        canLogActive = false;
    // A batch is one line of commands joined by "|"; a fixture may still answer
    // a combined request as a whole.
    if (line.contains(QLatin1Char('|')) && !answers.contains(line))
        return batchAnswer(line.split(QLatin1Char('|'), Qt::SkipEmptyParts));
    return respondSingle(line);
}

// Runs the parts in order and joins their answers with "|". With a limit of 20 and answers of 10
// and 15 characters, the first counts 11 with its separator, so the second is cut to 9 and marked
// with "*". A limit of 0 means none.
QString SimTracker::batchAnswer(const QStringList &parts)
{
    QStringList answered;
    int length = 0;
    for (const QString &part : parts) {
        QString answer = respondSingle(part);
        // Silence would shift the answers against their commands, so a silent part gets an answer
        // of its own within a batch.
        if (answer.isNull())
            answer = notSupported;
        if (batchAnswerLimit > 0 && length + answer.size() > batchAnswerLimit) {
            // The tracker's buffer is full: this part is cut and marked, the rest left out.
            answered.append(answer.left(qMax(0, batchAnswerLimit - length)) + QLatin1Char('*'));
            // The parts after the cut are not run at all, so they change nothing in the tracker
            // either.
            break;
        }
        length += answer.size() + 1;
        answered.append(answer);
    }
    return answered.join(QLatin1Char('|'));
}

// The order of the steps is the rule here: held configuration, the fixture's exact answer, the
// refused keywords, then the built-in commands, and last the general configuration. A command
// placed further up hides the sources below it. Null comes back when the fixture asks for silence.
QString SimTracker::respondSingle(const QString &line)
{
    const QString keyword = keywordOf(line);
    const QString args = line.section(QLatin1Char(' '), 1);

    const QString heldAnswer = held.read(line);
    if (!heldAnswer.isNull())
        return heldAnswer;
    // Tests with contains and not for a null value, because a null answer is stored on purpose to
    // mean silence.
    if (answers.contains(line))
        return answers.value(line);
    if (unsupported.contains(keyword))
        return notSupported;

    const QString blackBoxAnswer = respondBlackBox(line);
    if (!blackBoxAnswer.isNull())
        return blackBoxAnswer;

    // The login pattern accepts an empty password, so "USB " still gets "PASS OK" or "PASS FAIL"
    // and does not pass for a set command.
    static const QRegularExpression login(QStringLiteral("^(USB|BT|REMOTE) (.*)$"));
    static const QRegularExpression pin(QStringLiteral("^PIN(\\d) (.+)$"));
    if (line == QLatin1String("WHO")) {
        return QStringLiteral("WHO: %1 FW: %2 SN: %3 OPT: %4 IMEI: %5")
            .arg(identity.model, identity.firmware, identity.serial, identity.options, identity.imei);
    }
    if (const QRegularExpressionMatch m = login.match(line); m.hasMatch())
        return m.captured(2) == password ? QStringLiteral("PASS OK") : QStringLiteral("PASS FAIL");
    if (keyword == QLatin1String("PASS")) {
        // "PASS old,new" changes the password at once, so the next login and TAMPER are compared
        // with the new one. Everything after the first comma is the new password, further commas
        // included.
        if (args.section(QLatin1Char(','), 0, 0) != password)
            return QStringLiteral("PASS=FAIL");
        password = args.section(QLatin1Char(','), 1);
        return QStringLiteral("PASS=OK");
    }
    if (const QRegularExpressionMatch m = pin.match(line); m.hasMatch())
        return QStringLiteral("PIN%1=OK").arg(m.captured(1));
    if (keyword == QLatin1String("TAMPER"))
        return args == password ? QStringLiteral("TAMPER=OK") : QStringLiteral("TAMPER=ERROR");
    if (keyword == QLatin1String("ERASE"))
        return QStringLiteral("ERASE=OK");
    // Counts the request and answers; the stored state stays as it was.
    if (line == QLatin1String("RELOAD") || line == QLatin1String("RESET")) {
        ++reloadCount;
        return QStringLiteral("Reloading...");
    }
    if (keyword == QLatin1String("SYSLOG"))
        return QStringLiteral("SYSLOG=0");
    if (line == QLatin1String("STATUS") && !answers.contains(keyword)) {
        // Serial number and firmware come from the identity, while the other values are fixed.
        return QStringLiteral("STATUS ID=%1 Soft=%2 GPS=1 Time=12:00:00 17.12.26 Nav=1 Lat=55.751244 "
                              "Lon=37.618423 Speed=0 SatCnt=9+7 RSSI=24 Stat=00000000 Course=0 "
                              "HDOP=0.8 Tz=+3 Net=1 Height=156")
            .arg(identity.serial, identity.firmware);
    }

    // From here each handler returns null for a command it does not know. The sensors come before
    // the built-in configuration, so with a sensor on the bus "LLS485" lists the real addresses.
    const QString sensorAnswer = respondFuelSensors(line, keyword, args);
    if (!sensorAnswer.isNull())
        return sensorAnswer;

    const QString cardOrCamera = respondCardOrCamera(keyword, args);
    if (!cardOrCamera.isNull())
        return cardOrCamera;
    const QString fsAnswer = respondFileSystem(keyword, args);
    if (!fsAnswer.isNull())
        return fsAnswer;
    const QString canAnswer = respondCan(keyword, args);
    if (!canAnswer.isNull())
        return canAnswer;
    const QString scriptAnswer = respondScript(keyword, args);
    if (!scriptAnswer.isNull())
        return scriptAnswer;
    // Kept apart from the general set commands because its arguments begin with the password,
    // which must not end up in the stored list.
    if (keyword == QLatin1String("PHONES"))
        return respondPhones(line, args);

    // Catches a keyword followed by a blank and nothing else: the exact lookup above missed it,
    // yet it is still a plain read.
    if (answers.contains(keyword) && args.isEmpty())
        return answers.value(keyword);
    // The built-in configuration answers after the fixture and the handlers, so it fills in what
    // they leave open. Null means the chosen form has no answer for this line.
    if (configForm) {
        const QString configAnswer = SimConfiguration::answer(line, *configForm);
        if (!configAnswer.isNull())
            return configAnswer;
    }
    // What still has arguments at this point is taken as a set command; a bare unknown keyword is
    // refused.
    if (!args.isEmpty())
        return configurationSet(keyword, args);
    return notSupported;
}

// A set command: the tracker stores it as its read's answer takes it apart
// and echoes what it stored. A fixture's @readback gives the echo (and the
// later read) a form of its own.
QString SimTracker::configurationSet(const QString &keyword, const QString &args)
{
    // The template's %1, %2 and so on stand for the values by position: with "KEY=%2,%1", the
    // command "KEY 5,7" gives "KEY=7,5". The result is stored under the bare keyword, where a
    // later "KEY" finds it.
    if (readbacks.contains(keyword)) {
        QString echo = readbacks.value(keyword);
        const QStringList values = args.split(QLatin1Char(','));
        for (int i = values.size() - 1; i >= 0; --i) // %10 before %1
            echo.replace(QLatin1Char('%') + QString::number(i + 1), values.at(i));
        setAnswer(keyword, echo);
        return echo;
    }
    // The callback supplies the answer to start from when a request is not held yet, so that parts
    // the command does not set keep their earlier values. A null echo means the keyword belongs to
    // no known configuration read.
    const QString echo = held.set(keyword, args, [this](const QString &request) { return answerBeforeSet(request); });
    if (!echo.isNull())
        return echo;
    // For other keywords the arguments are kept untouched: "KEY 1,2" is echoed as "KEY=1,2", and
    // "KEY" reads the same from then on.
    const QString asSent = keyword + QLatin1Char('=') + args;
    answers.insert(keyword, asSent);
    return asSent;
}

// What a read answered before anything of it was set: a fixture's answer, or
// the built-in configuration's in the chosen form.
QString SimTracker::answerBeforeSet(const QString &request) const
{
    if (answers.contains(request))
        return answers.value(request);
    if (configForm)
        return SimConfiguration::answer(request, *configForm);
    // With null, SimHeldConfiguration starts from the head and labels of the format itself.
    return QString();
}

// The phone list. "PHONES", or "PHONES <password>" on older firmware, reads
// it; "PHONES <password>,n0,...,n4" (older: "PHONES <password> (0)=n0 (1)=n1
// ...") sets it. The answer holds the numbers alone, never the password:
// "PHONES=n0,...,n4", or "PHONES (1=n0 2=n1 ...)" for the older set line.
QString SimTracker::respondPhones(const QString &line, const QString &args)
{
    const QString listKey = QStringLiteral("PHONES");
    // The password alone is a read on older firmware, so it must be told from a set before the
    // list is taken apart.
    if (args.isEmpty() || args == password) {
        // The built-in list serves until a set command stores one under "PHONES"; after that the
        // stored list wins.
        if (!answers.contains(listKey) && configForm) {
            const QString configAnswer = SimConfiguration::answer(line, *configForm);
            if (!configAnswer.isNull())
                return configAnswer;
        }
        return answers.value(listKey, notSupported);
    }

    QString list;
    // The first comma ends the password: "1234,111,222" is stored as "PHONES=111,222".
    if (args.contains(QLatin1Char(','))) {
        list = listKey + QLatin1Char('=') + args.section(QLatin1Char(','), 1);
    } else {
        // Each number runs to the next label, blanks inside it included.
        static const QRegularExpression label(QStringLiteral(" ?\\((\\d)\\)="));
        QStringList numbers;
        const QList<QRegularExpressionMatch> labels = [&] {
            QList<QRegularExpressionMatch> found;
            for (auto it = label.globalMatch(args); it.hasNext();)
                found << it.next();
            return found;
        }();
        // Each number reaches from the end of its label to the start of the next, or to the end of
        // the line. The blank before a label belongs to the label pattern and so stays out of the
        // number. "1234 (0)=111 (1)=222" becomes "PHONES (1=111 2=222)", the labels counting from
        // 0 in the command and from 1 in the answer.
        for (int i = 0; i < labels.size(); ++i) {
            const int end = i + 1 < labels.size() ? labels.at(i + 1).capturedStart() : args.size();
            const QString number = args.mid(labels.at(i).capturedEnd(), end - labels.at(i).capturedEnd());
            numbers << QStringLiteral("%1=%2").arg(labels.at(i).captured(1).toInt() + 1).arg(number);
        }
        list = listKey + QStringLiteral(" (") + numbers.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    answers.insert(listKey, list);
    return list;
}

QString SimTracker::respondFuelSensors(const QString &line, const QString &keyword, const QString &args)
{
    // Pass-through lines are answered even on an empty bus, with "S485=0:". The other sensor
    // commands need at least one sensor; without one they are left to the later handlers.
    const QString passThrough = flsBus.respond(line);
    if (!passThrough.isNull() || flsBus.sensors.isEmpty())
        return passThrough;
    if (line == QLatin1String("FUEL"))
        return flsBus.fuelAnswer();
    if (line == QLatin1String("LLSREPORT"))
        return flsBus.llsReport();
    if (line == QLatin1String("LLS485"))
        return flsBus.addresses();
    // The bus knows nothing of the file system, so the test for the firmware file is handed in.
    if (keyword == QLatin1String("ESCORTUPDATE"))
        return flsBus.firmwareUpdate(args, [this](const QString &path) { return files.contains(path); });
    return QString();
}

// Record numbers run round a ring of 255 times count, with top as the next number to be written.
// For a count of 10 the ring has 2550 numbers; with top at 3, record 2 has age 0, record 2549 has
// age 3, and record 3 comes out at 2549, too old to be held.
QString SimTracker::historyRecord(qint64 number) const
{
    const BlackBox &box = blackBox;
    const qint64 cycle = 255 * qint64(box.count);
    // The count is tested before the remainder below is taken, as a ring of length 0 would divide
    // by zero.
    if (box.count < 1 || number < 0 || number >= cycle)
        return QStringLiteral("HISTORY=?");
    // The remainder of a negative number is negative in C++, so the cycle is added and the
    // remainder taken once more.
    const qint64 age = ((box.top - 1 - number) % cycle + cycle) % cycle;
    if (age >= box.count)
        return QStringLiteral("HISTORY=?");
    // The oldest record held lies at box.oldest and the newest, age 0, count - 1 steps later.
    const QDateTime time = box.oldest.addSecs(qint64(box.count - 1 - age) * box.stepSeconds);
    // The values other than date and time follow from the number alone, so a record reads the same
    // each time: number 5 gives speed 35.5 and course 65.
    const QMap<QString, QString> fields = {
        {"Num", QString::number(number)},
        {"Date", time.toString(QStringLiteral("dd.MM.yyyy"))},
        {"Time", time.toString(QStringLiteral("hh:mm:ss"))},
        {"Lat", QString::number(55.75 + (number % 1000) / 100000.0, 'f', 6)},
        {"Lon", QString::number(37.61 + (number % 1000) / 100000.0, 'f', 6)},
        {"Speed", QString::number((number * 7) % 120) + QStringLiteral(".5")},
        {"Course", QString::number((number * 13) % 360)},
        {"Height", QString::number(150 + number % 20)},
        {"Hdop", QStringLiteral("0.9")},
        {"Sats", QStringLiteral("8+6")},
        {"Status", QString::number(number & 0xFFFF, 16).toUpper()},
        {"Ain0", QStringLiteral("%1 (%2)").arg(number % 2).arg(1000 + number % 3000)},
    };
    QStringList values;
    // A column without an entry above gets the last two digits of the record number, so any column
    // list yields a full row.
    for (const QString &column : box.columns)
        values.append(fields.value(column, QString::number(number % 100)));
    return QStringLiteral("HISTORY=") + values.join(QLatin1Char(','))
           + (box.cut.contains(number) ? QStringLiteral("*") : QString());
}

// Without records these lines are passed on and may be answered from elsewhere. "HISTORY" alone
// gives the column names, in the order historyRecord uses for its values.
QString SimTracker::respondBlackBox(const QString &line)
{
    if (blackBox.count < 1)
        return QString();
    if (line == QLatin1String("HISTORY"))
        return QStringLiteral("HISTORY=") + blackBox.columns.join(QLatin1Char(','));
    if (line == QLatin1String("BBOX"))
        return QStringLiteral("BBOX=%1,%2,0,0,0").arg(blackBox.top).arg(blackBox.count);
    static const QRegularExpression record(QStringLiteral("^HISTORY (\\d+)$"));
    if (const QRegularExpressionMatch m = record.match(line); m.hasMatch())
        return historyRecord(m.captured(1).toLongLong());
    return QString();
}

// Goes round the log lines without end while the capture is on. Stopping leaves the index where it
// is, so the next capture continues from there.
QString SimTracker::nextCanLogLine()
{
    if (!canLogActive || canLogLines.isEmpty())
        return QString();
    return canLogLines.at(canLogIndex++ % canLogLines.size());
}

// A scan plays back the fixture's cycles: "STATUS" moves on to the next cycle and gives its number
// of records, "GET" then reads from that cycle. START and STOP switch the scan without touching
// the position.
QString SimTracker::respondCanScan(const QString &args)
{
    if (args == QLatin1String("START") || args == QLatin1String("STOP")) {
        canScan.running = args == QLatin1String("START");
        return canScan.running ? QStringLiteral("CANSCAN=1") : QStringLiteral("CANSCAN=0");
    }
    const QStringList records = canScan.cycles.value(canScan.cycle);
    if (args == QLatin1String("STATUS")) {
        if (!canScan.running)
            return QStringLiteral("CANSCAN=0,0");
        // The last cycle stays current however often the status is asked. With no cycles the index
        // becomes -1, for which value gives an empty list and the count is 0.
        canScan.cycle = qMin(canScan.cycle + 1, canScan.cycles.size() - 1);
        return QStringLiteral("CANSCAN=1,%1").arg(canScan.cycles.value(canScan.cycle).size());
    }
    static const QRegularExpression get(QStringLiteral("^GET=(\\d+),(\\d+)$"));
    const QRegularExpressionMatch m = get.match(args);
    if (!m.hasMatch())
        return QString();
    if (!canScan.running)
        return QStringLiteral("CANSCAN=0");
    // The first number is an index from 0, the second a count, cut to blockLimit when that is set:
    // "GET=2,5" with a limit of 2 gives records 2 and 3. Past the end the answer is "CANSCAN=1"
    // without records.
    int count = m.captured(2).toInt();
    if (canScan.blockLimit > 0)
        count = qMin(count, canScan.blockLimit);
    QString answer = QStringLiteral("CANSCAN=1");
    for (const QString &record : records.mid(m.captured(1).toInt(), count))
        answer += QLatin1Char(',') + record;
    return answer;
}

QString SimTracker::respondCan(const QString &keyword, const QString &args)
{
    if (keyword == QLatin1String("CANSCAN"))
        return respondCanScan(args);
    if (keyword == QLatin1String("CANRESET"))
        return QStringLiteral("CANRESET=1");
    if (keyword == QLatin1String("BASEFIND")) {
        if (args == QLatin1String("START"))
            return QStringLiteral("BASEFIND=1");
        if (args == QLatin1String("STOP"))
            return QStringLiteral("BASEFIND=0");
        // "BASEFIND GET" answers from the fixture; without one: still searching.
        return answers.value(QStringLiteral("BASEFIND GET"), QStringLiteral("BASEFIND=1,0"));
    }
    if (keyword == QLatin1String("EXBASELOAD")) {
        // The folder does not matter, but the slash in front makes sure that the whole file name
        // matches.
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (it.key().endsWith(QLatin1String("/cbprog.bin")))
                return QStringLiteral("EXBASELOAD=1");
        }
        return QStringLiteral("EXBASELOAD=0");
    }
    // Other CAN settings are passed on, so that they are stored as ordinary configuration.
    if (!args.startsWith(QLatin1String("L:1,")))
        return QString();
    // A live (layer 1) setting is echoed but leaves the stored configuration,
    // and so later reads, as they were.
    static const QRegularExpression filter(QStringLiteral("^(L:1,)0x([0-9a-fA-F]{1,8})(,.*)$"));
    if (keyword.startsWith(QLatin1String("CANFILTER"))) {
        if (const QRegularExpressionMatch m = filter.match(args); m.hasMatch()) {
            // The identifier comes back with eight capital digits: "L:1,0x1fe,1" is echoed as
            // "L:1,0x000001FE,1".
            const QString id = m.captured(2).toUpper().rightJustified(8, QLatin1Char('0'));
            return keyword + QLatin1Char('=') + m.captured(1) + QStringLiteral("0x") + id + m.captured(3);
        }
    }
    return keyword + QLatin1Char('=') + args;
}

// The on-board script: "RUN <path>[,<args>]" starts a stored script
// ("RUN=0") or refuses a missing one ("RUN=1"), "RUN" reports the running
// script ("RUN=0,<path>") or none ("RUN=1"), "ABORT" stops it ("ABORT=0").
QString SimTracker::respondScript(const QString &keyword, const QString &args)
{
    // Answers the same whether or not a script was running.
    if (keyword == QLatin1String("ABORT")) {
        runningScript.clear();
        return QStringLiteral("ABORT=0");
    }
    if (keyword != QLatin1String("RUN"))
        return QString();
    if (args.isEmpty())
        return runningScript.isEmpty() ? QStringLiteral("RUN=1") : QStringLiteral("RUN=0,") + runningScript;
    // The script's arguments are dropped, so a later "RUN" reports the path alone. A missing file
    // leaves the script that was running in place.
    const QString path = args.section(QLatin1Char(','), 0, 0);
    if (!files.contains(path))
        return QStringLiteral("RUN=1");
    runningScript = path;
    return QStringLiteral("RUN=0");
}

// Expects the path with its trailing slash, since parentOf gives its result in that form. Direct
// children are listed: in "/flash/", the folder "/flash/tacho/" appears as "tacho,drw-rw-rw-,0",
// while what lies inside it does not.
QString SimTracker::listDirectory(const QString &path) const
{
    QStringList entries;
    for (const QString &dir : directories) {
        if (dir != path && parentOf(dir) == path)
            entries.append(dir.mid(path.size()).chopped(1) + QStringLiteral(",drw-rw-rw-,0"));
    }
    entries.sort(); // folders in name order, then files in name order
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (parentOf(it.key()) == path)
            entries.append(QStringLiteral("%1,-rw-rw-rw-,%2").arg(it.key().mid(path.size())).arg(it.value().size()));
    }
    QString answer = QStringLiteral("RDDIR=0");
    for (const QString &entry : entries)
        answer += QLatin1Char(';') + entry;
    return answer;
}

// Keywords count in any case here, and the answers use capitals. The login is settled first, then
// the reading commands, and the rest goes to fileSystemChange.
QString SimTracker::respondFileSystem(const QString &keyword, const QString &args)
{
    const QString upper = keyword.toUpper();
    static const QStringList fsKeywords = {"FSLOGIN", "FSLOGOUT", "RDDIR", "RDFILE", "WRFILE",
                                           "MKFILE", "RMFILE", "MVFILE", "TSTFILE"};
    if (!fsKeywords.contains(upper))
        return QString();

    if (upper == QLatin1String("FSLOGIN")) {
        // With no code set, any non-empty one is accepted. A failed attempt also ends a login that
        // was in force.
        const QString expected = fsCodeFromSerial ? FsLoginCode::fromSerial(identity.serial) : fsLoginCode;
        fsLoggedIn = expected.isEmpty() ? !args.isEmpty() : args == expected;
        return fsLoggedIn ? QStringLiteral("FSLOGIN=0") : QStringLiteral("FSLOGIN=3");
    }
    if (upper == QLatin1String("FSLOGOUT")) {
        fsLoggedIn = false;
        return QStringLiteral("FSLOGOUT=0");
    }
    const QString answerKey = upper + QLatin1Char('=');
    // The refusal keeps the shape of each command's normal answer, so a block read still has its
    // offset, length and ";" to take apart. TSTFILE works without a login.
    if (fsNeedsLogin && !fsLoggedIn && upper != QLatin1String("TSTFILE"))
        return answerKey + (upper == QLatin1String("RDFILE") ? QStringLiteral("3,0,0;")
                            : upper == QLatin1String("WRFILE") ? QStringLiteral("3,0,0")
                                                                : QStringLiteral("3"));

    if (upper == QLatin1String("RDDIR")) {
        // A folder may be named with or without its slash. The name of a file gives a listing with
        // that single entry.
        if (hasDirectory(args))
            return listDirectory(args.endsWith(QLatin1Char('/')) ? args : args + QLatin1Char('/'));
        if (files.contains(args)) {
            return QStringLiteral("RDDIR=0;%1,-rw-rw-rw-,%2")
                .arg(args.mid(parentOf(args).size()))
                .arg(files.value(args).size());
        }
        return QStringLiteral("RDDIR=1");
    }
    if (upper == QLatin1String("RDFILE")) {
        // Offset and length are counted from the end, so the path may contain commas:
        // "/flash/a,b.txt,0,512" splits into "/flash/a,b.txt", 0 and 512.
        const QString path = args.section(QLatin1Char(','), 0, -3);
        const int offset = args.section(QLatin1Char(','), -2, -2).toInt();
        const int length = args.section(QLatin1Char(','), -1).toInt();
        if (!files.contains(path))
            return QStringLiteral("RDFILE=1,0,0;");
        // The answer gives the length actually read: 1024 bytes asked at offset 512 of a 1000-byte
        // file give 488. At or past the end the block is empty and the status is still 0.
        const QByteArray block = files.value(path).mid(offset, length);
        return QStringLiteral("RDFILE=0,%1,%2;%3")
            .arg(offset)
            .arg(block.size())
            .arg(QString::fromLatin1(block.toBase64()));
    }
    // The mirror is brought up to date before the answer is returned, so whoever gets the answer
    // finds the change on disk.
    const QString changed = fileSystemChange(upper, args);
    syncMirror();
    return changed;
}

// WrFile, MkFile, RmFile, MvFile and TSTFILE, once the login is settled.
QString SimTracker::fileSystemChange(const QString &upper, const QString &args)
{
    if (upper == QLatin1String("WRFILE")) {
        const QString header = args.section(QLatin1Char(';'), 0, 0);
        // The size of the decoded data counts; the length named in the header is not used.
        const QByteArray data = QByteArray::fromBase64(args.section(QLatin1Char(';'), 1).toLatin1());
        const QString path = header.section(QLatin1Char(','), 0, -3);
        const int offset = header.section(QLatin1Char(','), -2, -2).toInt();
        // Writing does not create a file, MKFILE has to come first. A write to a missing path uses
        // up none of the failures asked for below.
        if (!files.contains(path))
            return QStringLiteral("WRFILE=1,0,0");
        if (failNextWrites > 0) {
            --failNextWrites;
            return QStringLiteral("WRFILE=2,0,0");
        }
        // The reference leads to the stored bytes, so the edits below change the file itself. A
        // gap is filled with zeros: writing at 16 in a 10-byte file first adds 6. Data reaching
        // past the end makes the file longer.
        QByteArray &content = files[path];
        if (content.size() < offset)
            content.append(QByteArray(offset - content.size(), '\0'));
        content.replace(offset, data.size(), data);
        return QStringLiteral("WRFILE=0,%1,%2").arg(offset).arg(data.size());
    }
    if (upper == QLatin1String("MKFILE")) {
        const QString path = args.section(QLatin1Char(','), 0, 0);
        const QString attributes = args.section(QLatin1Char(','), 1, 1);
        // Parents are not created on the way, unlike in putFile. Making a file that already exists
        // leaves it empty.
        if (!hasDirectory(parentOf(path)))
            return QStringLiteral("MKFILE=1");
        if (attributes.startsWith(QLatin1Char('d')))
            directories.insert(path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/'));
        else
            files.insert(path, QByteArray());
        return QStringLiteral("MKFILE=0");
    }
    if (upper == QLatin1String("RMFILE")) {
        // Tries the name as a file first, then as a folder, for which the trailing slash is added
        // if needed.
        if (files.remove(args) > 0)
            return QStringLiteral("RMFILE=0");
        const QString dir = args.endsWith(QLatin1Char('/')) ? args : args + QLatin1Char('/');
        return directories.remove(dir) ? QStringLiteral("RMFILE=0") : QStringLiteral("RMFILE=1");
    }
    if (upper == QLatin1String("MVFILE")) {
        // The first comma ends the old name, so the new one may contain commas.
        const QString from = args.section(QLatin1Char(','), 0, 0);
        const QString to = args.section(QLatin1Char(','), 1);
        return moveEntry(from, to) ? QStringLiteral("MVFILE=0") : QStringLiteral("MVFILE=1");
    }
    // TSTFILE: size and reflected CRC-32 of a file.
    if (!files.contains(args))
        return QStringLiteral("TSTFILE=1");
    const QByteArray content = files.value(args);
    // The prefix is in capitals already, so toUpper affects the checksum digits. An empty file
    // gives "TSTFILE=0,0,00000000".
    return QStringLiteral("TSTFILE=0,%1,%2").arg(content.size()).arg(crc32(content), 8, 16, QLatin1Char('0')).toUpper();
}

// Copies the file system at once, which also deletes what else lies in that folder, so it must be
// one kept for this purpose. An empty name switches mirroring off.
void SimTracker::setMirrorDir(const QString &dir)
{
    mirrorDir = dir;
    syncMirror();
}

// Returns false before anything has changed when the target's parent folder is missing or the move
// is not possible. A file replaces one already at the target. The caller brings the mirror up to
// date.
bool SimTracker::moveEntry(const QString &from, const QString &to)
{
    if (!hasDirectory(parentOf(to)))
        return false;
    if (files.contains(from)) {
        files.insert(to, files.take(from));
        return true;
    }
    // A directory moves with everything below it.
    const QString fromDir = from.endsWith(QLatin1Char('/')) ? from : from + QLatin1Char('/');
    const QString toDir = to.endsWith(QLatin1Char('/')) ? to : to + QLatin1Char('/');
    // The root cannot move, and neither can a folder into itself or to its own name, since its new
    // entries would again lie below the old prefix.
    if (!directories.contains(fromDir) || fromDir == QLatin1String("/") || toDir.startsWith(fromDir))
        return false;
    // The loop changes directories while it runs, so it goes over a copy; the list of file paths
    // below is taken for the same reason. Moving "/flash/a/" to "/sdcard/b/" turns "/flash/a/x/"
    // into "/sdcard/b/x/".
    const QSet<QString> dirs = directories;
    for (const QString &dir : dirs) {
        if (dir.startsWith(fromDir)) {
            directories.remove(dir);
            directories.insert(toDir + dir.mid(fromDir.size()));
        }
    }
    const QStringList paths = files.keys();
    for (const QString &path : paths) {
        if (path.startsWith(fromDir))
            files.insert(toDir + path.mid(fromDir.size()), files.take(path));
    }
    return true;
}

// "TACHOGETDDD <slot>[,<server>]" and "CAMSNAPSHOT <recipient>,<channel>".
QString SimTracker::respondCardOrCamera(const QString &keyword, const QString &args)
{
    const QString upper = keyword.toUpper();
    if (upper == QLatin1String("TACHOGETDDD")) {
        // An empty card file stands for no card data to give.
        if (dddCardFile.isEmpty())
            return QStringLiteral("TACHOGETDDD=0");
        if (!args.contains(QLatin1Char(','))) { // no server: the file stays on the tracker
            // A dddTime above 0 makes the file name predictable; otherwise the clock supplies it.
            // The seconds are written in capital hex, so 255 gives "FF.ddd".
            const qint64 seconds = dddTime > 0 ? dddTime : QDateTime::currentSecsSinceEpoch();
            putFile(QStringLiteral("/flash/tacho/%1.ddd").arg(QString::number(seconds, 16).toUpper()), dddCardFile);
        }
        return QStringLiteral("TACHOGETDDD=1");
    }
    if (upper == QLatin1String("CAMSNAPSHOT")) {
        if (snapshotPicture.isEmpty())
            return QStringLiteral("CAMSNAPSHOT=0");
        // A negative recipient keeps the picture on the tracker. Its number goes up with each one
        // stored, starting a fresh file name every time.
        if (args.section(QLatin1Char(','), 0, 0).toInt() >= 0)
            return QStringLiteral("CAMSNAPSHOT=1"); // sent to a server
        const QString path = QStringLiteral("/flash/camera/p%1.jpg").arg(++snapshotCount);
        putFile(path, snapshotPicture);
        return QStringLiteral("CAMSNAPSHOT=1,") + path;
    }
    return QString();
}

// Writes the file system into mirrorDir: every folder and file, and removes
// what the tracker no longer holds. Nothing outside mirrorDir is touched.
void SimTracker::syncMirror() const
{
    if (mirrorDir.isEmpty())
        return;
    const QString root = QDir::cleanPath(mirrorDir);
    // Resolves ".." first and then compares with the slash included, so with root "/tmp/m" neither
    // "/../x" nor "/../m2/x" gets a local path. The tracker's "/" is the root itself and is
    // skipped as well.
    const auto inside = [&root](const QString &trackerPath) {
        const QString local = QDir::cleanPath(root + trackerPath);
        return local.startsWith(root + QLatin1Char('/')) ? local : QString();
    };
    for (const QString &dir : directories) {
        const QString local = inside(dir);
        if (!local.isEmpty())
            QDir().mkpath(local);
    }
    // Collects the files written in this pass. One that could not be opened is missing here, so an
    // old copy of it counts as stale below.
    QSet<QString> kept;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString local = inside(it.key());
        QFile out(local);
        if (local.isEmpty() || !QDir().mkpath(QFileInfo(local).path()) || !out.open(QIODevice::WriteOnly))
            continue;
        out.write(it.value());
        kept.insert(local);
    }
    // Hidden entries are included, as names starting with a dot would otherwise stay behind
    // unnoticed.
    QDirIterator entries(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    QStringList staleDirs;
    while (entries.hasNext()) {
        const QString local = entries.next();
        const QString trackerPath = local.mid(root.size());
        if (entries.fileInfo().isDir()) {
            if (!directories.contains(trackerPath + QLatin1Char('/')))
                staleDirs.prepend(local); // deepest last found, removed first
        } else if (!kept.contains(local)) {
            QFile::remove(local);
        }
    }
    // rmdir removes empty folders only, which is why the stale files go first and the folders wait
    // until the walk is over.
    for (const QString &dir : staleDirs)
        QDir().rmdir(dir);
}
