// What an update check and an offer tell the user.

#include "online/updatereports.h"

#include <QTest>

using Kind = UpdateReports::Report::Kind;
// Lets Kind be a column type: addColumn and QFETCH go through Qt's meta-type system, and the macro
// has to stand outside any class or namespace.
Q_DECLARE_METATYPE(UpdateReports::Report::Kind)

class TestUpdateReports : public QObject
{
    Q_OBJECT

private slots:
    // Code 1 comes twice, so that askedByUser alone decides between a warning and silence. A
    // silent result is Kind::None with an empty text.
    void endCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("askedByUser");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("text");

        QTest::newRow("up to date") << 0 << true << Kind::Information << "Вы используете актуальную версию конфигуратора";
        QTest::newRow("unreachable") << 1 << true << Kind::Warning << "Сервер обновлений недоступен";
        QTest::newRow("no answer") << 2 << true << Kind::Critical << "Ошибка обмена данными с сервером";
        QTest::newRow("connection closed") << 3 << true << Kind::None << "";
        QTest::newRow("automatic check") << 1 << false << Kind::None << "";
    }

    void endCodes()
    {
        QFETCH(int, code);
        QFETCH(bool, askedByUser);
        QFETCH(Kind, kind);
        QFETCH(QString, text);
        const UpdateReports::Report report = UpdateReports::forEndCode(code, askedByUser);
        QCOMPARE(report.kind, kind);
        QCOMPARE(report.text, text);
        // Depends on the code alone: for code 1 it is true in the unasked row as well, although
        // nothing is shown there.
        QCOMPARE(UpdateReports::endsReport(code), code != 3);
    }

    void offerSizes_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("shown");
        // The size is divided by 1048576, not by a million: 35651584 bytes give 34.0, which a
        // decimal megabyte would show as 35.7.
        QTest::newRow("34 MiB") << qint64(34) * 1048576 << "(34.0MB)";
        QTest::newRow("1000 bytes") << qint64(1000) << "(0.0MB)";
        QTest::newRow("unknown") << qint64(0) << "(0.0MB)";
    }

    void offerSizes()
    {
        QFETCH(qint64, size);
        QFETCH(QString, shown);
        const QString text = UpdateReports::offerText("3.10.0<b>", size);
        QVERIFY(text.endsWith(shown));
        // The offer is HTML with a link of its own, so markup inside a version must arrive
        // escaped.
        QVERIFY(text.contains("v3.10.0&lt;b&gt;"));
        QVERIFY(text.contains("<A HREF='conf7xx'>"));
    }
};

QTEST_MAIN(TestUpdateReports)
#include "tst_updatereports.moc"
