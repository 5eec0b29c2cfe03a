#pragma once

#include "simconfiguration.h"
#include "simheldconfiguration.h"
#include "simflsbus.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// A simulated Orvik7XX tracker: the line protocol without the wire. It takes
// one request line at a time and returns the answer line (without its CR LF),
// or nothing when the tracker stays silent. Transports (the in-process fake,
// tools/trksim) add framing, latency and dropped answers around it.
//
// What it answers (see README.md for the fixture format):
// - "WHO" with the configured identity;
// - the login "USB ", "BT " or "REMOTE " + password with "PASS OK" / "PASS FAIL";
//   "PASS old,new", "PIN<n> <pin>", "TAMPER <password>";
// - "RELOAD" / "RESET" with "Reloading...", "STATUS" with "STATUS ID=...",
//   "SYSLOG ..." with "SYSLOG=0";
// - the file system: FsLogin, FsLogout, RdDir, RdFile, WrFile, MkFile, RmFile,
//   MvFile, TSTFILE, on a small in-memory tree with the roots /flash/,
//   /eeprom/ and /sdcard/;
// - "TACHOGETDDD" and "CAMSNAPSHOT", which store a card file or a picture there;
// - read commands from the fixture answers and, with a configuration form
//   chosen, every configuration read from the built-in configuration in
//   that form; set commands ("KEY args") are taken apart by the positions
//   of their read's answer and held (SimHeldConfiguration): the echo is the
//   answer in the tracker's form, and later reads return what is held; a
//   set of a read without a known answer is echoed "KEY=args", which later
//   reads return;
// - batches joined by "|" with one part per command, "Not supported!" for an
//   unknown one, and a part ending in "*" where the answer is cut short;
// - fuel level sensors on its RS-485 bus (SimFlsBus): "S485" pass-through
//   frames, and "FUEL", "LLSREPORT", "LLS485" and "ESCORTUPDATE" from the
//   same sensors when any are set up;
// - a black box ("HISTORY", "BBOX", "HISTORY <n>") once blackBox.count is set;
// - the live CAN settings: "CANRESET <what>" with "CANRESET=1", layer-1 set
//   lines echoed without changing what later reads return (a filter's
//   identifier padded to eight digits), "BASEFIND START/STOP/GET",
//   "EXBASELOAD" ("=1" once a cbprog.bin was written, else "=0"), and the
//   CAN bus log: after the capture's start line the transports send
//   canLogLines one by one until the stop line "SYSLOG LEVEL=ALL,F"; the
//   CAN scanner ("CANSCAN START/STOP/STATUS/GET=") with records per cycle;
// - the on-board script: "RUN <path>[,<args>]", "RUN" (its state), "ABORT".
// - the phone list: "PHONES" reads it, "PHONES <password>,n0,...,n4" sets it;
//   the answer "PHONES=n0,...,n4" never holds the password.
class SimTracker
{
public:
    struct Identity
    {
        QString model = QStringLiteral("Orvik710");
        QString firmware = QStringLiteral("2.5.14");
        QString serial = QStringLiteral("AVL0012345");
        QString options = QStringLiteral("CAN BLE WIFI");
        QString imei = QStringLiteral("861234567890123");
    };

    SimTracker();

    Identity identity;
    QString password = QStringLiteral("0");
    // The file-system login code the tracker accepts; empty: any code.
    QString fsLoginCode;
    // Whether file-system commands need a login first.
    bool fsNeedsLogin = true;
    // The form in which configuration reads are answered from the built-in
    // configuration (SimConfiguration); none: only fixture answers and the
    // echoes of earlier sets, anything else "Not supported!".
    std::optional<SimConfiguration::Form> configForm;
    // Cut a batch answer longer than this many bytes (0: never).
    int batchAnswerLimit = 0;
    // Answer this many WrFile blocks with status 2 before accepting again.
    int failNextWrites = 0;
    // The fuel level sensors on the RS-485 bus.
    SimFlsBus flsBus;

    // Accept only the login code derived from the serial number (commands/fslogincode.h).
    bool fsCodeFromSerial = false;
    // "TACHOGETDDD <slot>" stores this card file as /flash/tacho/<hex seconds>.ddd
    // (the seconds of dddTime, or of now when 0); empty: no card, "TACHOGETDDD=0".
    QByteArray dddCardFile;
    qint64 dddTime = 0;
    // "CAMSNAPSHOT -1,<channel>" stores this picture as /flash/camera/p<n>.jpg and
    // answers its path; empty: no camera, "CAMSNAPSHOT=0".
    QByteArray snapshotPicture;

    // The black box: records numbered so that the newest is top - 1 and the
    // oldest top - count, counted modulo 255 x count as the tracker does, with
    // dates rising by number. "HISTORY" answers the column names, "BBOX" the
    // counters, "HISTORY <n>" one generated record or "HISTORY=?" for a
    // number it does not hold. Off while count is 0.
    struct BlackBox
    {
        int top = 0;
        int count = 0;
        QStringList columns = {"Num", "Date", "Time", "Lat", "Lon", "Speed", "Course", "Height",
                               "Hdop", "Sats", "Status", "Uext", "Ain0", "Din0"};
        QDateTime oldest = QDateTime(QDate(2026, 1, 5), QTime(0, 0), Qt::UTC);
        int stepSeconds = 864; // 100 records a day
        QSet<int> cut;         // records answered cut short, ending in "*"
    };
    BlackBox blackBox;
    // The answer to "HISTORY <number>".
    QString historyRecord(qint64 number) const;
    // CAN bus log lines the tracker sends on its own while a capture runs
    // (fixture: "@canlog <line>", repeated; "@canlog" alone: none), one every
    // canLogPeriodMs, in turn.
    QStringList canLogLines = {QStringLiteral("D12:00:01 CAN0: 0x7E8 8 02 01 0C 00 00 00 00 00")};
    int canLogPeriodMs = 200;
    bool canLogActive = false;
    QString nextCanLogLine();

    // The CAN scanner: "CANSCAN START" / "STOP" switch it ("CANSCAN=1" /
    // "CANSCAN=0"); "CANSCAN STATUS" moves on to the next cycle of records
    // (staying on the last) and answers "CANSCAN=<state>,<count>"; "CANSCAN
    // GET=<offset>,<count>" answers those records of the cycle as
    // "CANSCAN=1,<count>,<id>,<bytes>,<data>,..." or "CANSCAN=0" while
    // stopped. Records per cycle come from the fixture
    // ("@canscan <cycle from 1> <count>,<id>,<bytes>,<data...>").
    struct CanScan
    {
        bool running = false;
        QVector<QStringList> cycles;
        int cycle = -1; // the cycle the last status opened
        int blockLimit = 0; // answer at most this many records a block (0: as asked)
    };
    CanScan canScan;

    // Ways of breaking the protocol, to try the link against a tracker that
    // does not keep to it (tests set them; trksim has options for them).
    struct Unruly
    {
        QSet<int> logBeforeAnswer; // answer numbers (from 1) with a log line glued in front, in the same write
        QSet<int> logAfterAnswer;  // ... glued behind it
        bool echo = false;         // repeats every line it is sent before its answer, as a modem with echo on
        int floodPerSecond = 0;    // log lines a second sent on its own, whatever it is asked (0: none)
        int streamIdleMs = 0;      // bytes without a line end after this long without a request (0: never)
        int streamBytesPerSecond = 1024 * 1024;
        bool streamBreaks = false; // a request ends the stream's line, so the answer starts a line of its own
        bool answersTwice = false; // every answer goes out twice, in the same write
        QSet<int> lateAnswers;     // answer numbers (from 1) held back until the next line comes, then sent in front of its answer
    };
    Unruly unruly;
    // The log line a misbehaving tracker glues to an answer.
    static const QString gluedLogLine;
    // The n-th line of a flood.
    static QString floodLine(int n);
    // The answers given so far (silences not counted), for Unruly's numbers.
    int answerCount = 0;
    // A late answer held back, with its CR LF (Unruly::lateAnswers).
    QByteArray heldLate;

    // What the tracker puts on the wire for one request line: its echo, a
    // late answer held back from an earlier line, the answer with CR LF (twice
    // when it answers twice) and the log lines glued to it; empty when it
    // stays silent. Transports send this in one write.
    QByteArray wireAnswer(const QString &line);

    // Loads "request => answer" lines and directives; false with a message on error.
    bool loadFixture(const QString &path, QString *error = nullptr);
    void setAnswer(const QString &request, const QString &answer);
    void setUnsupported(const QString &keyword);

    // The answer to one request line; a null string when the tracker stays silent.
    QString respond(const QString &line);

    // Mirrors the file system into dir now and after every change (empty: no mirror).
    void setMirrorDir(const QString &dir);

    // File system access for tests.
    void putFile(const QString &path, const QByteArray &data);
    // Fills the folder dir (made when missing) with count files "p00001.jpg",
    // "p00002.jpg" ..., as a camera or a logger fills a folder on a tracker
    // in service; each file holds its own name.
    void addGeneratedFiles(const QString &dir, int count);
    QByteArray file(const QString &path) const;
    bool hasFile(const QString &path) const;
    bool hasDirectory(const QString &path) const;

    // The on-board script that runs (its path); empty when none.
    QString runningScript;

    // What the tracker has seen.
    QStringList received;
    int reloadCount = 0;
    bool fsLoggedIn = false;

private:
    QString respondSingle(const QString &line);
    QString respondFileSystem(const QString &keyword, const QString &args);
    QString respondFuelSensors(const QString &line, const QString &keyword, const QString &args);
    QString fileSystemChange(const QString &keyword, const QString &args);
    QString respondCardOrCamera(const QString &keyword, const QString &args);
    bool moveEntry(const QString &from, const QString &to);
    void syncMirror() const;
    QString respondBlackBox(const QString &line);
    QString respondCan(const QString &keyword, const QString &args);
    QString respondCanScan(const QString &args);
    QString respondScript(const QString &keyword, const QString &args);
    QString respondPhones(const QString &line, const QString &args);
    QString batchAnswer(const QStringList &parts);
    QString configurationSet(const QString &keyword, const QString &args);
    QString answerBeforeSet(const QString &request) const;
    QString listDirectory(const QString &path) const;
    static QString keywordOf(const QString &line);
    static QString parentOf(const QString &path);

    QMap<QString, QString> answers; // full request line or keyword -> answer
    // Keyword -> the form of its answer after a set ("%1", "%2" ... the set's values).
    QMap<QString, QString> readbacks;
    SimHeldConfiguration held; // what set commands changed of the configuration
    QSet<QString> unsupported;
    QMap<QString, QByteArray> files;
    QSet<QString> directories; // paths ending in "/"
    int snapshotCount = 0;
    QString mirrorDir;
    bool fixtureCanLog = false; // the fixture gave its own CAN log lines
    int canLogIndex = 0;
};
