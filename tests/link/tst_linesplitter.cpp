// The receive path's line splitter over byte streams as links deliver them:
// several lines in one read, one line over many reads, every line end, bytes
// that are not text, and streams that never end a line.
#include "link/linerules.h"
#include "link/linesplitter.h"

#include <QtTest>

namespace {

// The stream cut into reads: each entry is what one read delivers.
using Reads = QList<QByteArray>;

// Feeds the reads in order and joins what each one yields. The splitter belongs to the caller and
// keeps its half line afterwards, so a test can look at pendingBytes() or go on feeding it. A
// caller that passes no counter leaves dropped lines unchecked.
QList<QByteArray> splitAll(LineSplitter &splitter, const Reads &reads, int *dropped = nullptr)
{
    QList<QByteArray> lines;
    int droppedLines = 0;
    for (const QByteArray &read : reads) {
        const LineSplitter::Lines cut = splitter.feed(read);
        lines += cut.lines;
        droppedLines += cut.dropped;
    }
    if (dropped)
        *dropped = droppedLines;
    return lines;
}

// The hardest cut of a stream: each line end and each character falls on a read boundary, so a
// result that depends on how bytes are grouped shows up.
Reads byteByByte(const QByteArray &stream)
{
    Reads reads;
    for (char c : stream)
        reads.append(QByteArray(1, c));
    return reads;
}

} // namespace

// Most tests run on a limit of 8 bytes, small enough to count by hand; streams() and the endless
// stream use the limit of the real answers. Each test makes its own splitter, since a half line or
// a dropped run carries over from one feed() to the next.
class TestLineSplitter : public QObject
{
    Q_OBJECT

private slots:
    void streams_data();
    void streams();
    void overlongLinesAreDroppedWhole_data();
    void overlongLinesAreDroppedWhole();
    void endlessStreamKeepsNoMoreThanTheBound();
    void clearForgetsTheHalfLine();
    void overlongLinesKeepTheirHead_data();
    void overlongLinesKeepTheirHead();
    void answerLimits_data();
    void answerLimits();
};

void TestLineSplitter::streams_data()
{
    QTest::addColumn<Reads>("reads");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<int>("pending"); // bytes of a half line left waiting

    const QByteArray log = "I12:00:00 MODEM: State=registered";
    QTest::newRow("log line before an answer, one read")
        << Reads{log + "\r\nBLACKLIST1=0\r\n"} << QList<QByteArray>{log, "BLACKLIST1=0"} << 0;
    QTest::newRow("log line after an answer, one read")
        << Reads{"NAME=Truck1\r\n" + log + "\r\n"} << QList<QByteArray>{"NAME=Truck1", log} << 0;
    // The first read ends inside an answer and the second ends inside the next one: Tru and ck1
    // are joined, and the 4 bytes of the last NAME stay pending.
    QTest::newRow("log line glued to a half answer")
        << Reads{"NAME=Tru", "ck1\r\n" + log + "\r\nNAME"} << QList<QByteArray>{"NAME=Truck1", log} << 4;
    QTest::newRow("answer one byte at a time")
        << byteByByte("WHO: Orvik710 FW: 2.5.14\r\n") << QList<QByteArray>{"WHO: Orvik710 FW: 2.5.14"} << 0;
    QTest::newRow("CR ends a line") << Reads{"A\rB\r"} << QList<QByteArray>{"A", "B"} << 0;
    QTest::newRow("LF ends a line") << Reads{"A\nB\n"} << QList<QByteArray>{"A", "B"} << 0;
    QTest::newRow("CR LF ends a line") << Reads{"A\r\nB\r\n"} << QList<QByteArray>{"A", "B"} << 0;
    // The CR ends the line at once, without waiting to see whether an LF follows. The LF that
    // opens the next read must then neither add a line nor stay pending.
    QTest::newRow("CR LF cut between reads") << Reads{"A\r", "\nB\r", "\n"} << QList<QByteArray>{"A", "B"} << 0;
    QTest::newRow("LF CR is two line ends") << Reads{"A\n\rB\n"} << QList<QByteArray>{"A", "B"} << 0;
    QTest::newRow("empty lines left out") << Reads{"\r\n\r\nA\r\n\n\r\r\n"} << QList<QByteArray>{"A"} << 0;
    // The lengths are given because a QByteArray made from a plain literal stops at the first NUL:
    // 7 bytes with the line end, 5 without it.
    QTest::newRow("NUL inside a line") << Reads{QByteArray("AB\0CD\r\n", 7)}
                                       << QList<QByteArray>{QByteArray("AB\0CD", 5)} << 0;
    QTest::newRow("ESC and bytes that are not UTF-8")
        << Reads{"\x1b[2J\xff\xfe\r\n"} << QList<QByteArray>{"\x1b[2J\xff\xfe"} << 0;
    QTest::newRow("half line waits") << Reads{"NAME=x"} << QList<QByteArray>{} << 6;
    QTest::newRow("batch answer stays one line")
        << Reads{"NAME=a|PERIOD=1,2|Not supported!\r\n"} << QList<QByteArray>{"NAME=a|PERIOD=1,2|Not supported!"} << 0;
}

void TestLineSplitter::streams()
{
    QFETCH(Reads, reads);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(int, pending);

    LineSplitter splitter(LineRules::maxAnswerBytes());
    int dropped = 0;
    QCOMPARE(splitAll(splitter, reads, &dropped), lines);
    QCOMPARE(dropped, 0);
    // Read after the whole stream has been fed, so it counts just the bytes behind the last line
    // end.
    QCOMPARE(splitter.pendingBytes(), pending);
}

void TestLineSplitter::overlongLinesAreDroppedWhole_data()
{
    QTest::addColumn<Reads>("reads");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<int>("dropped");

    // Limit 8 bytes.
    QTest::newRow("line of the limit passes") << Reads{"12345678\r\n"} << QList<QByteArray>{"12345678"} << 0;
    // The limit counts the bytes of the line without its line end: 8 digits and CR LF pass in the
    // row above, 9 digits do not.
    QTest::newRow("one byte over, between answers")
        << Reads{"A\r\n123456789\r\nB\r\n"} << QList<QByteArray>{"A", "B"} << 1;
    // The second read brings the line to 10 bytes and over the limit. The third still belongs to
    // the same line, so it must not count as another dropped one; reading starts again behind the
    // CR LF.
    QTest::newRow("over the limit across reads, counted once")
        << Reads{"12345", "67890", "12345", "\r\nB\n"} << QList<QByteArray>{"B"} << 1;
    // No line end separates the run from NAME=x, so both are one line of 18 bytes and the answer
    // cannot be told apart from it.
    QTest::newRow("answer glued after an overlong run is dropped with it")
        << Reads{"xxxxxxxxxxxxNAME=x\r\nNAME=y\r\n"} << QList<QByteArray>{"NAME=y"} << 1;
}

void TestLineSplitter::overlongLinesAreDroppedWhole()
{
    QFETCH(Reads, reads);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(int, dropped);

    LineSplitter splitter(8);
    int droppedLines = 0;
    QCOMPARE(splitAll(splitter, reads, &droppedLines), lines);
    QCOMPARE(droppedLines, dropped);
}

void TestLineSplitter::endlessStreamKeepsNoMoreThanTheBound()
{
    // 10 MB without a line end, in reads of 64 KiB as a socket delivers them.
    LineSplitter splitter(LineRules::maxAnswerBytes());
    const QByteArray read(64 * 1024, 'x');
    int dropped = 0;
    int largestPending = 0;
    // 160 reads in all. The pending bytes are measured after each one, because a buffer that grew
    // and was then emptied would not show at the end.
    for (int total = 0; total < 10 * 1024 * 1024; total += read.size()) {
        const LineSplitter::Lines cut = splitter.feed(read);
        QVERIFY(cut.lines.isEmpty());
        dropped += cut.dropped;
        largestPending = qMax(largestPending, splitter.pendingBytes());
    }
    QVERIFY(largestPending <= LineRules::maxAnswerBytes());
    // The run is counted although no line end has come yet, so the count is made when the limit is
    // passed and not when the line closes.
    QCOMPARE(dropped, 1); // one log line for the whole run, not one per read

    // The stream's end of line ends the dropped line; what follows is read again.
    QCOMPARE(splitAll(splitter, {"\r\nPING\r\n"}), QList<QByteArray>{"PING"});
}

void TestLineSplitter::clearForgetsTheHalfLine()
{
    LineSplitter splitter(8);
    splitter.feed("NAME=");
    splitter.clear();
    // Had the 5 bytes of NAME= survived the clear, the line would come out as NAME=x.
    QCOMPARE(splitAll(splitter, {"x\r\n"}), QList<QByteArray>{"x"});
    // A clear while an overlong line runs reads the next bytes afresh.
    splitter.feed("123456789");
    splitter.clear();
    QCOMPARE(splitAll(splitter, {"OK\r\n"}), QList<QByteArray>{"OK"});
    // The LF of a CR LF cut by a clear is an empty line, left out.
    splitter.feed("A\r");
    splitter.clear();
    QCOMPARE(splitAll(splitter, {"\nB\n"}), QList<QByteArray>{"B"});
}

void TestLineSplitter::overlongLinesKeepTheirHead_data()
{
    QTest::addColumn<Reads>("reads");
    QTest::addColumn<QList<QByteArray>>("lines");
    // Positions of the shortened lines in the list of all lines received, counted over all reads.
    QTest::addColumn<QList<int>>("cut");

    // Limit 8 bytes, the head of a longer line kept.
    QTest::newRow("line of the limit is whole") << Reads{"12345678\r\n"} << QList<QByteArray>{"12345678"}
                                               << QList<int>{};
    QTest::newRow("one byte over: cut at the limit")
        << Reads{"A\r\n123456789\r\nB\r\n"} << QList<QByteArray>{"A", "12345678", "B"} << QList<int>{1};
    QTest::newRow("over the limit across reads, the rest skipped")
        << Reads{"12345", "67890", "12345", "\r\nB\n"} << QList<QByteArray>{"12345678", "B"} << QList<int>{0};
    // 8 bytes without a line end are still a line within the limit; it is the ninth byte that
    // makes it a cut one.
    QTest::newRow("the limit reached at a read's end, then one byte more")
        << Reads{"1234", "5678", "9\r\n"} << QList<QByteArray>{"12345678"} << QList<int>{0};
    QTest::newRow("two cut lines in one read")
        << Reads{"aaaaaaaaaaaa\r\nbbbbbbbbbbbb\r\n"} << QList<QByteArray>{"aaaaaaaa", "bbbbbbbb"}
        << QList<int>{0, 1};
}

void TestLineSplitter::overlongLinesKeepTheirHead()
{
    QFETCH(Reads, reads);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QList<int>, cut);

    LineSplitter splitter(8, LineSplitter::Overflow::KeepHead);
    QList<QByteArray> received;
    QList<int> cutLines;
    int dropped = 0;
    for (const QByteArray &read : reads) {
        const LineSplitter::Lines part = splitter.feed(read);
        // The splitter numbers cut lines within one feed(), so the lines received earlier are
        // added to get a position in the whole list. This has to come before the new lines are
        // appended, or each position would be too high by their number.
        for (int index : part.cut)
            cutLines.append(received.size() + index);
        received += part.lines;
        dropped += part.dropped;
        QVERIFY(splitter.pendingBytes() <= 8);
    }
    QCOMPARE(received, lines);
    QCOMPARE(cutLines, cut);
    // A line kept by its head counts as cut, not as dropped.
    QCOMPARE(dropped, 0);

    // Back to dropping: the next long line is dropped whole.
    splitter.setLimit(8, LineSplitter::Overflow::Drop);
    int droppedAfter = 0;
    QCOMPARE(splitAll(splitter, {"123456789\r\nOK\r\n"}, &droppedAfter), QList<QByteArray>{"OK"});
    QCOMPARE(droppedAfter, 1);
}

void TestLineSplitter::answerLimits_data()
{
    QTest::addColumn<QString>("lineSent");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("keepsHead");

    const int usual = LineRules::maxAnswerBytes();
    const int ceiling = LineRules::answerCeilingBytes;
    QTest::newRow("a read") << "NAME" << usual << false;
    // A folder listing gets the ceiling and keeps its head if it is longer still, so a part of the
    // names arrives instead of nothing.
    QTest::newRow("a folder") << "RdDir /sdcard/camera/" << ceiling << true;
    QTest::newRow("names of a folder") << "RDDIR /flash/scripts/" << ceiling << true;
    QTest::newRow("typed in any case") << "rddir /" << ceiling << true;
    // One folder among the commands of a batch is enough, since the whole batch is answered in one
    // line.
    QTest::newRow("a folder inside a batch") << "NAME|RdDir /flash/" << ceiling << true;
    QTest::newRow("a block of the largest size") << "RdFile /flash/a.bin,0,1024" << usual << false;
    QTest::newRow("a firmware header") << "RdFile /flash/update.bin,0,15" << usual << false;
    // The limit grows with the length asked for: 133336 is four characters for each three bytes
    // begun (33334 x 4), with 64 added.
    QTest::newRow("a block of 100,000 bytes") << "RdFile /sdcard/a.jpg,0,100000" << 64 + 133336 << false;
    // The length does not fit 32 bits and must still lead to the ceiling. Taken as unreadable, it
    // would get the usual limit, as the x in the next row does. The ceiling alone does not turn
    // keepsHead on.
    QTest::newRow("a block past the ceiling") << "RdFile /sdcard/a.jpg,0,99999999999" << ceiling << false;
    QTest::newRow("a block without its length") << "RdFile /sdcard/a.jpg,0,x" << usual << false;
    QTest::newRow("a name that only starts like a folder") << "RdDirX /" << usual << false;
}

void TestLineSplitter::answerLimits()
{
    QFETCH(QString, lineSent);
    QFETCH(int, bytes);
    QFETCH(bool, keepsHead);
    const LineRules::AnswerLimit limit = LineRules::answerLimit(lineSent);
    QCOMPARE(limit.bytes, bytes);
    QCOMPARE(limit.keepsHead, keepsHead);
}

QTEST_GUILESS_MAIN(TestLineSplitter)
#include "tst_linesplitter.moc"
