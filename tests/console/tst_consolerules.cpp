// The console's and the help button's rules without widgets: the command-list
// line, the proposed file names, the debug choices, the help file patterns,
// the newest manual and the QR-code service page.
#include "shell/consolefiles.h"
#include "shell/debugchoice.h"
#include "shell/helpfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

// Checks the text and file rules behind the console and the help button by calling the
// ConsoleFiles, DebugChoice and HelpFiles functions directly and comparing their results. Where a
// slot has a twin ending in _data, QtTest runs the twin first and then the slot once per row, so
// the column names and types in the twin must match the QFETCH lines. The slots share no state:
// those that need a folder make their own QTemporaryDir, which is deleted when the slot ends.
class TestConsoleRules : public QObject
{
    Q_OBJECT

private slots:
    // Each line feed becomes one bar and each carriage return vanishes wherever it stands, so
    // "A\r\nB\r\n" gives "A|B|". A closing bar therefore appears only when the file ends with a
    // line break.
    void commandListIsOneBatchLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("line");
        QTest::newRow("windows line ends") << QByteArray("A\r\nB\r\n") << QString("A|B|");
        QTest::newRow("unix, no final break") << QByteArray("WHO\nSTATUS") << QString("WHO|STATUS");
        QTest::newRow("stray carriage return") << QByteArray("NA\rME\n") << QString("NAME|");
        QTest::newRow("blank line kept as a part") << QByteArray("A\n\nB") << QString("A||B");
        QTest::newRow("utf-8 text") << QByteArray("NAME Трактор\r\n") << QString("NAME Трактор|");
        QTest::newRow("empty file") << QByteArray() << QString();
    }
    void commandListIsOneBatchLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, line);
        QCOMPARE(ConsoleFiles::commandListLine(file), line);
    }

    void namesAndStartFolder()
    {
        // A single-digit day, month, hour and minute make missing zero padding show up in the
        // names.
        const QDateTime at(QDate(2026, 3, 7), QTime(9, 5));
        QCOMPARE(ConsoleFiles::consoleLogName(at), QString("console_log_07.03.2026_09-05.log"));
        QCOMPARE(ConsoleFiles::rawLogName(at), QString("console_bin_log_07.03.2026_09-05.log"));

        QTemporaryDir dir;
        QCOMPARE(ConsoleFiles::startFolder(dir.path()), dir.path());
        // The path is never created, so this covers a remembered folder that has since
        // disappeared.
        QCOMPARE(ConsoleFiles::startFolder(dir.filePath("gone")), QString());
        // QString counts null and empty as equal, so these checks accept either as "no folder".
        QCOMPARE(ConsoleFiles::startFolder(QString()), QString());
    }

    void debugElementsSplit_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::newRow("text and code") << "Все:ALL" << "Все" << "ALL";
        // Only the part between the first and second colon is the code; the trailing "x" is
        // dropped.
        QTest::newRow("second colon ends the code") << "Текст:CODE:x" << "Текст" << "CODE";
        QTest::newRow("no colon") << "Отладка" << "Отладка" << "";
        QTest::newRow("empty code") << "Система:" << "Система" << "";
    }
    void debugElementsSplit()
    {
        QFETCH(QString, element);
        QFETCH(QString, text);
        QFETCH(QString, code);
        const DebugChoice::Element parts = DebugChoice::split(element);
        QCOMPARE(parts.text, text);
        QCOMPARE(parts.code, code);
    }

    void onlyAllWithFatalSwitchesOff_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("on");
        QTest::newRow("ALL,F") << "ALL" << "F" << false;
        QTest::newRow("ALL,D") << "ALL" << "D" << true;
        QTest::newRow("GSM,F") << "GSM" << "F" << true;
        // The comparison is case-sensitive: "all,f" is not the off choice.
        QTest::newRow("all,f in lower case") << "all" << "f" << true;
        QTest::newRow("empty codes") << "" << "" << true;
    }
    void onlyAllWithFatalSwitchesOff()
    {
        QFETCH(QString, source);
        QFETCH(QString, level);
        QFETCH(bool, on);
        QCOMPARE(DebugChoice::switchesOn(source, level), on);
        // The codes go into the command unchanged, even in the off case: "ALL" and "F" give
        // "SYSLOG LEVEL=ALL,F".
        QCOMPARE(DebugChoice::command(source, level), "SYSLOG LEVEL=" + source + "," + level);
    }

    // An empty pattern means that no manual fits. Families are not plain number ranges: 710, 712
    // and 715 share 71X, while 714 has its own manual and 713 has none.
    void helpPatterns_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("700") << "700" << "ru" << "Orvik70X_*ru.pdf";
        QTest::newRow("702") << "702" << "en" << "Orvik70X_*en.pdf";
        QTest::newRow("703") << "703" << "en" << "Orvik703_*en.pdf";
        QTest::newRow("704") << "704" << "es" << "Orvik704_*es.pdf";
        QTest::newRow("710") << "710" << "en" << "Orvik71X_*en.pdf";
        QTest::newRow("712") << "712" << "en" << "Orvik71X_*en.pdf";
        QTest::newRow("713 belongs to no family") << "713" << "en" << "";
        QTest::newRow("714") << "714" << "en" << "Orvik714_*en.pdf";
        QTest::newRow("715") << "715" << "ru" << "Orvik71X_*ru.pdf";
        QTest::newRow("705") << "705" << "en" << "";
        // The leading three digits pick the family, so a variant letter behind them does no harm.
        QTest::newRow("three digits then more") << "710B" << "en" << "Orvik71X_*en.pdf";
        QTest::newRow("Brant704 and a variant") << "Brant704B" << "en" << "Brant704_*en.pdf";
        QTest::newRow("no tracker") << "" << "en" << "";
        QTest::newRow("wildcard in the code") << "7*3" << "en" << "";
        // Unlike the letter in "710B", a wildcard behind a known family empties the whole pattern,
        // since the result is later matched against file names.
        QTest::newRow("wildcard behind a family") << "703*" << "en" << "";
        QTest::newRow("question mark in the language") << "703" << "e?" << "";
        QTest::newRow("a path in the code") << "703/../x" << "en" << "";
    }
    void helpPatterns()
    {
        QFETCH(QString, code);
        QFETCH(QString, language);
        QFETCH(QString, pattern);
        QCOMPARE(HelpFiles::filePattern(code, language), pattern);
    }

    void newestManualWins()
    {
        QTemporaryDir dir;
        // The lambda must return void, because a failing QVERIFY leaves it with a bare return.
        // setFileTime needs the file still open.
        auto make = [&dir](const QString &name, int ageSeconds) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("%PDF");
            file.flush(); // the write would set the time again
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
        };
        // The English manuals are 3600 and 60 seconds old, so v2 must win by time; the files aged
        // 0 would win if language or family were ignored.
        make("Orvik703_v1_en.pdf", 3600);
        make("Orvik703_v2_en.pdf", 60);
        make("Orvik703_v3_ru.pdf", 0);   // other language
        make("Orvik704_v9_en.pdf", 0);   // other family
        make(".Orvik703_hidden_en.pdf", 7200);
        QVERIFY(QDir(dir.path()).mkdir("Orvik703_folder_en.pdf")); // a folder is no manual
        // The link is created last but points to the older v1, so its own fresh time must not let
        // it beat v2.
        QVERIFY(QFile::link(dir.filePath("Orvik703_v1_en.pdf"), dir.filePath("Orvik703_link_en.pdf")));

        QCOMPARE(HelpFiles::newestFile(dir.path(), "Orvik703_*en.pdf"), dir.filePath("Orvik703_v2_en.pdf"));
        QCOMPARE(HelpFiles::newestFile(dir.path(), "Orvik71X_*en.pdf"), QString());
        // filePattern returns an empty pattern for an unknown tracker, and that must find nothing
        // rather than match every file.
        QCOMPARE(HelpFiles::newestFile(dir.path(), QString()), QString());
        QCOMPARE(HelpFiles::newestFile(dir.filePath("none"), "Orvik703_*en.pdf"), QString());
    }

    // Whatever the tracker reports, each value stays one query item.
    void servicePageEncodesEachValue()
    {
        // The serial carries "&", "=" and "#", the last value a space, "+", "=" and "%", all of
        // which can change meaning inside a URL.
        const QUrl page = HelpFiles::servicePage("https://qr.test/device", "703", "AVL12&dev_type=1#x",
                                                 "3569 38+035=643809%");
        QCOMPARE(page.host(), QString("qr.test"));
        QCOMPARE(page.path(), QString("/device"));
        const QUrlQuery query(page);
        // With only the ampersand left raw, the serial would split off a second dev_type item and
        // make four.
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 3);
        QCOMPARE(query.queryItemValue("dev_type", QUrl::FullyDecoded), QString("703"));
        QCOMPARE(query.queryItemValue("sn", QUrl::FullyDecoded), QString("AVL12&dev_type=1#x"));
        QCOMPARE(query.queryItemValue("indef", QUrl::FullyDecoded), QString("3569 38+035=643809%"));
        // A raw "#" would end the query and move the rest into the fragment.
        QVERIFY(page.fragment().isEmpty());
        QVERIFY(page.toString(QUrl::FullyEncoded).startsWith("https://qr.test/device?dev_type=703&sn=AVL12%26"));
    }
};

// The guiless main creates only a QCoreApplication, so tests added here cannot use widgets.
QTEST_GUILESS_MAIN(TestConsoleRules)
#include "tst_consolerules.moc"
