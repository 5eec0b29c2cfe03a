/*
 * Sends messages through the program's own log handler and checks what arrives in a real log file
 * and a real console widget. File, console and handler are set up once before the first case and
 * shared by the rest, so a mark in the file separates a case's new lines from those of the cases
 * before it. Started with one environment variable set, the same executable instead logs a fatal
 * message and aborts, which one case uses by running it as a child process.
 */
#include "core/apppaths.h"
#include "shell/debugconsole.h"
#include "core/logging.h"
#include "core/rotatinglogfile.h"

#include "filesizelimit.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QThread>
#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Set in the child process that fatalLineIsOnDiskBeforeAbort starts.
constexpr char kFatalChildVariable[] = "TST_LOGGING_FATAL_LOG";

// Matches only the start of a line, such as "LogDebug[07.03.2026 12:34:56.789]: ", so that
// linesFromManyThreadsStayWhole can append the rest of its message to the pattern.
const QRegularExpression kLinePattern(QStringLiteral(
    "^Log(Debug|Info|Warning|Critical|Fatal)\\[\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\]: "));

} // namespace

// The handler is installed for the whole run, with one log file and one
// console, as "-log -console" does; each case reads what it added.
class TestLogging : public QObject
{
    Q_OBJECT

private:
    // Returns the lines added since the previous call and moves the mark past them. Cases also
    // call it first, ignoring the result, to skip what earlier cases logged. If the file cannot be
    // opened the list is empty and the mark stays.
    QStringList newFileLines()
    {
        QFile file(m_logPath);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        file.seek(m_fileMark);
        const QString text = QString::fromUtf8(file.readAll());
        // The mark is a byte offset, so it comes from the file size and not from the length of the
        // text: a Cyrillic letter is one QChar but two bytes in UTF-8.
        m_fileMark = file.size();
        // Text ending in a newline splits into a last empty piece; dropping it makes the number of
        // pieces equal the number of entries.
        return text.split('\n', Qt::SkipEmptyParts);
    }

    QString lastConsoleBlock() const
    {
        return m_console->document()->lastBlock().text();
    }

    // Looks at the first fragment of the last block only, so it gives the colour the line starts
    // with.
    QColor lastConsoleColour() const
    {
        const QTextBlock block = m_console->document()->lastBlock();
        return block.begin().fragment().charFormat().foreground().color();
    }

    QString m_logPath;
    qint64 m_fileMark = 0;
    std::unique_ptr<QPlainTextEdit> m_console;
    // Handed out by createDebugConsole and owned here. Declared after the console, it is destroyed
    // before it.
    std::unique_ptr<ClearConsoleDelPressedEventFilter> m_filter;
    QtMessageHandler m_previousHandler = nullptr;

private slots:
    void initTestCase()
    {
        m_logPath = Logging::logFilePath(QDate::currentDate());
        // A log left by a run earlier the same day would otherwise lie behind m_fileMark, which
        // starts at 0, and be counted as new lines.
        QFile::remove(m_logPath);
        QVERIFY(Logging::openLogFile(m_logPath));
        QVERIFY(Logging::openLogFile(m_logPath)); // a second "-log" changes nothing
        ClearConsoleDelPressedEventFilter *filter = nullptr;
        m_console.reset(createDebugConsole(&filter));
        m_filter.reset(filter);
        Logging::setDebugConsole(m_console.get());
        // Installed last, when the file and the console are both in place for the first message.
        m_previousHandler = qInstallMessageHandler(Logging::logMessageHandler);
    }

    void cleanupTestCase()
    {
        // Taken out first, so that no later message reaches the handler once its console and file
        // are gone.
        qInstallMessageHandler(m_previousHandler);
        Logging::setDebugConsole(nullptr);
        Logging::closeLogFile();
    }

    void logFileIsNamedByDay()
    {
        QCOMPARE(Logging::logFilePath(QDate(2026, 3, 7)),
                 AppPaths::writableRoot() + QStringLiteral("/Logs/orvik7xx_07.03.2026.log"));
    }

    void colourTag_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");

        // Only the tag is cut out; the space before it stays in the text.
        QTest::newRow("close event") << "Close event received /C:16" << "Close event received "
                                     << "#FF6A00";
        // A tag with an unknown number is still removed, and the line gets the same colour as one
        // with no tag.
        QTest::newRow("number not in the table") << "odd /C:11" << "odd " << "#C0C0C0";
        // Both tags go, leaving the spaces around the first one side by side. The colour is that
        // of 12, not the green that 2 gives in the row "success green".
        QTest::newRow("two tags, first wins") << "a /C:12 b /C:2" << "a  b " << "#FF0000";
        QTest::newRow("no tag") << "plain" << "plain" << "#C0C0C0";
        QTest::newRow("success green") << "connected /C:2" << "connected " << "#007F0E";
        QTest::newRow("tag needs digits") << "half /C:x" << "half /C:x" << "#C0C0C0";
    }

    void colourTag()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QFETCH(QString, colour);

        const Logging::TaggedMessage tagged = Logging::splitColourTag(message);
        QCOMPARE(tagged.text, text);
        QCOMPARE(Logging::consoleColour(tagged.colourTag), colour);
    }

    void messageReachesFileAndConsole()
    {
        newFileLines();
        // qDebug puts a space between the two parts, so the handler gets "Close event received
        // /C:16". With the tag cut, the file line ends in that space.
        qDebug() << "Close event received" << "/C:16";

        const QStringList lines = newFileLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(kLinePattern.match(lines.first()).hasMatch(), qPrintable(lines.first()));
        QVERIFY(lines.first().startsWith("LogDebug["));
        QVERIFY(lines.first().endsWith("]: Close event received "));

        QCOMPARE(lastConsoleBlock().trimmed(), QStringLiteral("Close event received"));
        QCOMPARE(lastConsoleColour(), QColor("#FF6A00"));
    }

    void kindsHaveTheirPrefix_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("debug") << int(QtDebugMsg) << "LogDebug[";
        QTest::newRow("info") << int(QtInfoMsg) << "LogInfo[";
        QTest::newRow("warning") << int(QtWarningMsg) << "LogWarning[";
        QTest::newRow("critical") << int(QtCriticalMsg) << "LogCritical[";
    }

    // Calls the handler directly, so the kind can come from the row. QtFatalMsg has no row here;
    // fatalLineIsOnDiskBeforeAbort checks its prefix in a separate process.
    void kindsHaveTheirPrefix()
    {
        QFETCH(int, kind);
        QFETCH(QString, prefix);
        newFileLines();
        const QMessageLogContext context;
        Logging::logMessageHandler(QtMsgType(kind), context, QStringLiteral("kind check /C:13"));
        const QStringList lines = newFileLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().startsWith(prefix));
        QVERIFY(lines.first().endsWith("]: kind check "));
    }

    void markupShowsLiterally()
    {
        newFileLines();
        qDebug().noquote() << "answer <b>bold</b> & <i>more</i>";

        // The block is read back as plain text, so tags taken as HTML would be missing from it:
        // "answer bold & more".
        QCOMPARE(lastConsoleBlock(), QStringLiteral("answer <b>bold</b> & <i>more</i>"));
        const QStringList lines = newFileLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().endsWith("]: answer <b>bold</b> & <i>more</i>"));
    }

    void outsideTextStaysOneLine_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("logged");

        // A line break passed through as it is would let the rest of the message pass for an entry
        // of its own; written as backslash and letter it stays inside the real one.
        QTest::newRow("forged entry") << "Answer: a\r\nLogDebug[01.01.2026 00:00:00.000]: forged"
                                      << "Answer: a\\r\\nLogDebug[01.01.2026 00:00:00.000]: forged";
        QTest::newRow("lone LF") << "a\nb" << "a\\nb";
        QTest::newRow("ESC sequence") << "\x1b[2Jred" << "\\e[2Jred";
        // The length 8 is given because fromLatin1 without it would stop at the NUL and keep only
        // "cut".
        QTest::newRow("NUL does not cut") << QString::fromLatin1("cut\0here", 8) << "cut\\0here";
        QTest::newRow("tab") << "a\tb" << "a\\tb";
        // Control characters with no short escape come out as \x and two hex digits.
        QTest::newRow("bell and DEL") << "\x07x\x7f" << "\\x07x\\x7f";
        QTest::newRow("plain text unchanged") << "Answer: NAME=Грузовик 7" << "Answer: NAME=Грузовик 7";
    }

    void outsideTextStaysOneLine()
    {
        QFETCH(QString, message);
        QFETCH(QString, logged);

        newFileLines();
        // Without noquote, qDebug would quote a QString and escape its control characters itself,
        // and the case would no longer show what the handler does. The tag follows with no space,
        // so that cutting it leaves exactly the expected text.
        qDebug().noquote() << message + QStringLiteral("/C:10");
        const QStringList lines = newFileLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(kLinePattern.match(lines.first()).hasMatch(), qPrintable(lines.first()));
        QVERIFY2(lines.first().endsWith(QStringLiteral("]: ") + logged), qPrintable(lines.first()));
        QCOMPARE(lastConsoleBlock(), logged);
    }

    void consoleKeepsABoundedNumberOfLines()
    {
        // Counts from 0 up to and including the limit plus 10, which is 11 lines more than the
        // console may hold. They go straight into the widget and so stay out of the log file.
        for (int i = 0; i <= debugConsoleMaxBlocks + 10; ++i)
            m_console->appendHtml(QStringLiteral("line %1").arg(i));
        qDebug() << "newest";
        QCOMPARE(m_console->document()->blockCount(), debugConsoleMaxBlocks);
        QCOMPARE(lastConsoleBlock().trimmed(), QStringLiteral("newest"));
    }

    void logFileThatCannotBeOpenedSaysWhy()
    {
        QTemporaryDir dir;
        // A plain file takes the name Logs, so the folder needed for Logs/day.log cannot exist.
        QFile blocker(dir.filePath(QStringLiteral("Logs")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A second file is not opened while one is open: close ours meanwhile.
        Logging::closeLogFile();
        QString reason;
        const bool opened = Logging::openLogFile(dir.filePath(QStringLiteral("Logs/day.log")), &reason);
        // Reopened before the checks, because a failed check leaves the case at once and the later
        // cases need the log open.
        QVERIFY(Logging::openLogFile(m_logPath));
        // Starts the next case at the present end of the file, whatever closing and reopening did
        // to its length.
        m_fileMark = QFileInfo(m_logPath).size();
        QVERIFY(!opened);
        QVERIFY2(reason.contains(QStringLiteral("Logs")), qPrintable(reason));
    }

    void noTagSurvives()
    {
        newFileLines();
        // The third message is nothing but a tag: its text is empty, yet it must still give a line
        // with its prefix, hence four lines.
        for (const char *message : {"one /C:9", "two /C:10 /C:12", "/C:18", "three /C:99"})
            qDebug() << message;
        const QStringList lines = newFileLines();
        QCOMPARE(lines.size(), 4);
        for (const QString &line : lines) {
            QVERIFY2(kLinePattern.match(line).hasMatch(), qPrintable(line));
            QVERIFY2(!line.contains("/C:"), qPrintable(line));
        }
        // Looks through all the console still holds, including lines from earlier cases.
        QVERIFY(!m_console->toPlainText().contains("/C:"));
    }

    void otherThreadReachesConsoleThroughGuiThread()
    {
        newFileLines();
        QThread *worker = QThread::create([] { qDebug() << "from worker /C:9"; });
        worker->start();
        // wait() blocks this thread without running its event loop, so a console line handed over
        // by the worker cannot have been shown by the time of the next checks.
        QVERIFY(worker->wait(5000));
        delete worker;

        // On disk at once; on the console only once the GUI thread runs.
        QCOMPARE(newFileLines().size(), 1);
        QVERIFY(!lastConsoleBlock().contains("from worker"));
        // QTRY_VERIFY runs the event loop between its tries, which lets the waiting line through.
        QTRY_VERIFY(lastConsoleBlock().contains("from worker"));
        QCOMPARE(lastConsoleColour(), QColor("#0000FF"));
    }

    void linesFromManyThreadsStayWhole()
    {
        newFileLines();
        constexpr int threads = 4;
        constexpr int perThread = 200;
        QList<QThread *> workers;
        for (int t = 0; t < threads; ++t) {
            // t is captured by value because the loop goes on changing it while the workers run.
            workers << QThread::create([t] {
                for (int i = 0; i < perThread; ++i)
                    qDebug().noquote() << QStringLiteral("thread %1 line %2 /C:8").arg(t).arg(i);
            });
            workers.last()->start();
        }
        for (QThread *worker : workers) {
            QVERIFY(worker->wait(10000));
            delete worker;
        }
        const QStringList lines = newFileLines();
        QCOMPARE(lines.size(), threads * perThread);
        // Prefix, one message and the end of the line, with the space left by the cut tag. Two
        // entries mixed together would not match, and a lost one would show in the count of 4 *
        // 200 = 800.
        const QRegularExpression whole(kLinePattern.pattern()
                                       + QStringLiteral("thread \\d line \\d+ $"));
        for (const QString &line : lines)
            QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
        // Delivers console lines still queued by the workers, so that they do not turn up during a
        // later case.
        QCoreApplication::processEvents();
    }

    void fatalLineIsOnDiskBeforeAbort()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fatal.log"));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kFatalChildVariable), path);
        child.setProcessEnvironment(environment);
        // Runs this same executable; main sees the variable and takes its fatal branch, so no test
        // runs in the child.
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForFinished(20000));
        // An abort is reported as a crash. A normal exit would mean the fatal message did not end
        // the process.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        // Cuts the newline and also the space that stood before the tag.
        const QString line = QString::fromUtf8(file.readAll()).trimmed();
        QVERIFY2(line.startsWith("LogFatal["), qPrintable(line));
        QVERIFY2(line.endsWith("]: catalogue damaged"), qPrintable(line));
    }

    void deleteKeyClearsConsole()
    {
        qDebug() << "something to clear";
        QVERIFY(!m_console->toPlainText().isEmpty());
        const QString before = m_console->toPlainText();

        // Another key must leave the text alone; only Delete clears it.
        QTest::keyClick(m_console.get(), Qt::Key_A);
        QCOMPARE(m_console->toPlainText(), before);
        QTest::keyClick(m_console.get(), Qt::Key_Delete);
        QVERIFY(m_console->toPlainText().isEmpty());
    }

    // A folder that takes no more (here a file size limit, as a full disk):
    // the line that does not fit leaves nothing cut in the file, the
    // failure is told once with its reason, and lines go on once it fits.
    void failedWriteLeavesNoCutLineAndIsToldOnce()
    {
        QStringList told;
        // The handler refers to a local list, so it is replaced by an empty one before the case
        // ends.
        Logging::setWriteFailureHandler([&told](const QString &path, const QString &reason) {
            told << path + QLatin1Char('|') + reason;
        });
        newFileLines();
        const qint64 before = QFileInfo(m_logPath).size();
        {
            // The prefix of a debug line takes 35 bytes, so 40 leave room for it and five
            // characters more: a write could start but not finish. Both lines are longer than
            // that.
            const FileSizeLimit limit(before + 40);
            qDebug().noquote() << QStringLiteral("a line longer than the room left: ") + QString(200, QLatin1Char('x'));
            qDebug().noquote() << QStringLiteral("a second line that does not fit either, nor its tail");
        }
        // The same size as before means that no part of either line stayed behind.
        QCOMPARE(QFileInfo(m_logPath).size(), before);
        QCOMPARE(told, QStringList{m_logPath + QStringLiteral("|файл больше, чем позволяет система")});
        qDebug() << "room again";
        Logging::setWriteFailureHandler({});
        const QStringList lines = newFileLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(kLinePattern.match(lines.first()).hasMatch(), qPrintable(lines.first()));
        QVERIFY(lines.first().endsWith("]: room again"));
        QCOMPARE(told.size(), 1);
    }

    // A tracker that logs without end cannot fill the disk: the day's file
    // is moved aside at its limit and the newest lines go on in a fresh one.
    // (Last: the file it leaves behind is a new one.)
    void dayFileMovedAsideAtItsLimit()
    {
        const QString older = RotatingLogFile::rotatedPath(m_logPath);
        // A part left by an earlier run would otherwise be measured as if this case had made it.
        QFile::remove(older);
        constexpr qint64 limit = 4096;
        Logging::setMaxLogFileBytes(limit);
        // An entry here is about 50 bytes, so 300 of them come to some 15,000, several times the
        // limit, and the file is moved aside more than once.
        for (int i = 0; i < 300; ++i)
            qDebug().noquote() << QStringLiteral("chatty line %1").arg(i);
        // The limit belongs to the logging of the whole process, so it is put back before the
        // checks can leave the case.
        Logging::setMaxLogFileBytes(RotatingLogFile::defaultMaxBytes);

        QVERIFY(QFileInfo(m_logPath).size() <= limit);
        QVERIFY(QFileInfo(older).size() <= limit);
        QFile file(m_logPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        // A complete prefix at the top shows that the file was changed between two entries and not
        // within one.
        QVERIFY2(kLinePattern.match(lines.first()).hasMatch(), qPrintable(lines.first()));
        QVERIFY(lines.last().endsWith("]: chatty line 299"));
        QFile::remove(older);
    }
};

int main(int argc, char *argv[])
{
    // Tested before QApplication is built, so the child needs no display. In a normal run the
    // variable is unset and reads as empty.
    const QString fatalLog = qEnvironmentVariable(kFatalChildVariable);
    if (!fatalLog.isEmpty()) {
        Logging::openLogFile(fatalLog);
        qInstallMessageHandler(Logging::logMessageHandler);
        // qFatal aborts once the handler returns, so the child never gets to the tests below.
        qFatal("catalogue damaged /C:12");
    }
    QApplication app(argc, argv);
    TestLogging test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_logging.moc"
