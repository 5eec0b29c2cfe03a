// The program's log and the raw exchange log cannot outgrow their limit: the
// file is moved aside once and written afresh, keeping the newest lines.
#include "core/rotatinglogfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A missing file and an empty one both give an empty array, so whether a moved part exists has to
// be asked separately.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fixed width lets the rows work out their limits: 10 lines are exactly 110 bytes. It holds
// for numbers of up to five digits.
QByteArray numberedLine(int n)
{
    return QByteArray("line ") + QByteArray::number(n).rightJustified(5, '0') + '\n'; // 11 bytes
}

} // namespace

// Writes short lines through RotatingLogFile under tiny limits, then compares the current file and
// the one moved aside with what was written.
class TestRotatingLogFile : public QObject
{
    Q_OBJECT

private slots:
    void keptWithinTwiceItsLimit_data();
    void keptWithinTwiceItsLimit();
    void appendCountsWhatTheFileHeld();
    void lineLongerThanTheLimitIsStillWritten();
};

void TestRotatingLogFile::keptWithinTwiceItsLimit_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("rotated");

    QTest::newRow("under the limit") << 9 << qint64(100) << false;
    // A full file is not yet over: 110 bytes stay in place, and only the eleventh line, which
    // would make 121, has it moved.
    QTest::newRow("exactly the limit") << 10 << qint64(110) << false;
    QTest::newRow("one line over") << 11 << qint64(110) << true;
    // 90 lines, or 990 bytes, fit in one file, so most of the 5000 are dropped and only the last
    // two parts remain.
    QTest::newRow("many times over") << 5000 << qint64(1000) << true;
}

void TestRotatingLogFile::keptWithinTwiceItsLimit()
{
    QFETCH(int, lines);
    QFETCH(qint64, limit);
    QFETCH(bool, rotated);

    QTemporaryDir dir;
    const QString path = dir.filePath("exchange.log");
    RotatingLogFile log(limit);
    QVERIFY(log.open(path, false));
    QByteArray all;
    for (int i = 0; i < lines; ++i) {
        QVERIFY(log.write(numberedLine(i)));
        all += numberedLine(i);
    }
    // On disk at once, without closing.
    const QByteArray current = contents(path);
    const QByteArray older = contents(RotatingLogFile::rotatedPath(path));
    QCOMPARE(QFile::exists(RotatingLogFile::rotatedPath(path)), rotated);
    QVERIFY(current.size() <= limit);
    QVERIFY(older.size() <= limit);
    // Whole lines, the newest last, with nothing missing between the two parts.
    QVERIFY(current.endsWith(numberedLine(lines - 1)));
    // Compares with the end of everything written, since each further move replaces the older
    // part.
    QVERIFY(all.endsWith(older + current));
    QVERIFY(current.startsWith("line "));
    log.close();
}

void TestRotatingLogFile::appendCountsWhatTheFileHeld()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("orvik7xx.log");
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // 96 bytes are already there, so the next 11 would make 107 and pass the limit of 100.
        // That happens only if opening for append counts them.
        earlier.write(QByteArray(95, 'x') + '\n');
    }
    RotatingLogFile log(100);
    QVERIFY(log.open(path, true));
    QVERIFY(log.write(numberedLine(1)));
    QCOMPARE(contents(RotatingLogFile::rotatedPath(path)), QByteArray(95, 'x') + '\n');
    QCOMPARE(contents(path), numberedLine(1));

    // Opened without append, the file starts empty and an older part stays.
    QVERIFY(log.open(path, false));
    QVERIFY(log.write(numberedLine(2)));
    QCOMPARE(contents(path), numberedLine(2));
    QCOMPARE(contents(RotatingLogFile::rotatedPath(path)), QByteArray(95, 'x') + '\n');
}

void TestRotatingLogFile::lineLongerThanTheLimitIsStillWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("exchange.log");
    RotatingLogFile log(10);
    QVERIFY(log.open(path, false));
    const QByteArray longLine(50, 'a');
    // 50 bytes against a limit of 10: the line goes whole into the empty file, with nothing to
    // move aside first.
    QVERIFY(log.write(longLine));
    QCOMPARE(contents(path), longLine);
    // The file is already over its limit, so even two bytes send it aside.
    QVERIFY(log.write("b\n"));
    QCOMPARE(contents(path), QByteArray("b\n"));
    QCOMPARE(contents(RotatingLogFile::rotatedPath(path)), longLine);
}

QTEST_GUILESS_MAIN(TestRotatingLogFile)
#include "tst_rotatinglogfile.moc"
