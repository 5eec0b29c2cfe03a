#include "parserfuzz.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QtTest>

// The fuzz bodies of the file parsers over their seeds: the test fixtures
// that name them and everything in tests/fixtures/fuzz/<target>/, where the
// inputs of every crash a fuzz run found are kept as regression cases.

class TestParserCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Hostile files are refused with a warning each, and the update
        // installer logs every entry: the run would only be noisy.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    }

    void seedsHold_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("path");
        const QDir fixtures(QStringLiteral(TEST_FIXTURES_DIR));
        for (const ParserFuzz::Target &target : ParserFuzz::targets()) {
            QStringList paths;
            for (const QString &pattern : target.seedPatterns) {
                const QDir folder(fixtures.filePath(pattern.section(QLatin1Char('/'), 0, -2)));
                for (const QString &name : folder.entryList({pattern.section(QLatin1Char('/'), -1)}, QDir::Files))
                    paths << folder.filePath(name);
            }
            const QDir own(fixtures.filePath(QStringLiteral("fuzz/") + QLatin1String(target.name)));
            for (const QString &name : own.entryList(QDir::Files))
                paths << own.filePath(name);
            QVERIFY2(!paths.isEmpty(), target.name);
            for (const QString &path : qAsConst(paths))
                QTest::addRow("%s %s", target.name, qPrintable(fixtures.relativeFilePath(path))) << target.name << path;
        }
    }

    void seedsHold()
    {
        QFETCH(QString, target);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString problem = ParserFuzz::target(target)->run(file.readAll());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

int main(int argc, char **argv)
{
    ParserFuzz::prepareProcess(&argc, &argv);
    TestParserCorpus test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_parsercorpus.moc"
