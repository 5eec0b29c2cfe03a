/*
 * Follows configuration values through the three sets a document keeps: what was read from the
 * tracker, the working copy, and the changed groups still to be written. A helper fills the read
 * copy and takes it over, the tests then edit, confirm or clear, and compare the sets. The rule
 * behind most cases is that a group is in the changed set, as a whole, exactly while one of its
 * fields differs from the read copy.
 */
#include "config/configdocument.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

// A document whose read copy is `read`, as after a configuration read.
ConfigDocument readFrom(const char *read)
{
    // The read copy is filled directly through its pointer, as the link does. takeOverRead() must
    // follow: it makes the working copy equal to the read copy and empties the changed set, so a
    // test starts with no edits.
    ConfigDocument document;
    *document.readCopyObject() = json(read);
    document.takeOverRead();
    return document;
}

} // namespace

class TestConfigDocument : public QObject
{
    Q_OBJECT

private slots:
    void groupFromList_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("group");

        // The list alternates keys and values. The expected text has "max" first because
        // QJsonObject sorts its keys.
        QTest::newRow("pairs") << QStringList{"min", "10", "max", "60"} << R"({"max":"60","min":"10"})";
        // An odd length leaves the last key without a partner; it is kept with an empty value
        // rather than dropped.
        QTest::newRow("key without a value") << QStringList{"a", "1", "b"} << R"({"a":"1","b":""})";
        QTest::newRow("repeated key keeps the last") << QStringList{"a", "1", "a", "2"} << R"({"a":"2"})";
        QTest::newRow("empty") << QStringList{} << "{}";
    }

    void groupFromList()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, group);
        // Compact output with sorted keys gives one fixed text per group, so comparing strings is
        // enough.
        const QByteArray text = QJsonDocument(ConfigDocument::groupFromList(list)).toJson(QJsonDocument::Compact);
        QCOMPARE(QString::fromUtf8(text), group);
    }

    // The changed set holds a whole group while one field differs, and loses
    // it as soon as the group equals the read copy again.
    void storeGroupFollowsTheFlag()
    {
        ConfigDocument document = readFrom(R"({"period":{"min":"10","max":"60"}})");

        document.storeGroup("period", {"min", "20", "max", "60"}, true);
        // "max" did not change, but it is stored too, since the group is held whole.
        QCOMPARE(document.changed(), json(R"({"period":{"min":"20","max":"60"}})"));
        QCOMPARE(document.workingValue("period", "min"), QStringLiteral("20"));
        QCOMPARE(document.readValue("period", "min"), QStringLiteral("10"));

        // The caller's flag decides about the changed set: false takes the group out of it, while
        // the working copy still receives the values.
        document.storeGroup("period", {"min", "10", "max", "60"}, false);
        QVERIFY(!document.hasChanges());
        QCOMPARE(document.working(), json(R"({"period":{"min":"10","max":"60"}})"));
    }

    void readingMissingValues()
    {
        const ConfigDocument document = readFrom(R"({"traffic":{"keepalive":"30"}})");
        QCOMPARE(document.readValue("traffic", "record_count"), QString());
        QCOMPARE(document.readValue("server_params", "ip"), QString());
        QCOMPARE(document.readFieldCount("traffic"), 1);
        QCOMPARE(document.readFieldCount("server_params"), 0);
        // A missing value counts as empty text, so "gps.x" differs from it and "" does not, even
        // though the whole group is absent.
        QVERIFY(document.differsFromRead("server_params", "ip", "gps.x"));
        QVERIFY(!document.differsFromRead("server_params", "ip", ""));
    }

    // Fields set one by one from outside the form (QML pages).
    void applyConfigParam_data()
    {
        QTest::addColumn<QStringList>("steps");      // field=value, in order, on group "g"
        QTest::addColumn<QList<bool>>("results");
        QTest::addColumn<QString>("changed");       // the changed set's "g" afterwards, or "-"

        QTest::newRow("edit") << QStringList{"a=5"} << QList<bool>{true} << R"({"a":"5","b":"2"})";
        QTest::newRow("edit then revert twice") << QStringList{"a=5", "a=1", "a=1"}
                                                << QList<bool>{true, false, false} << "-";
        // The last step returns false because "a" is back at its read value, but the group stays
        // in the changed set on account of "b", now with the original "1" for "a".
        QTest::newRow("revert one of two edits") << QStringList{"a=5", "b=7", "a=1"}
                                                 << QList<bool>{true, true, false} << R"({"a":"1","b":"7"})";
        QTest::newRow("read value without an edit") << QStringList{"a=1"} << QList<bool>{false} << "-";
        QTest::newRow("new field") << QStringList{"c=x"} << QList<bool>{true} << R"({"a":"1","b":"2","c":"x"})";
        // Setting a field the tracker did not send to an empty value is no change, as missing and
        // empty are equal.
        QTest::newRow("new field, empty") << QStringList{"c="} << QList<bool>{false} << "-";
    }

    void applyConfigParam()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<bool>, results);
        QFETCH(QString, changed);

        ConfigDocument document = readFrom(R"({"g":{"a":"1","b":"2"}})");
        for (int i = 0; i < steps.size(); ++i) {
            const QString field = steps.at(i).section(QLatin1Char('='), 0, 0);
            // Takes everything after the first '=', so "c=" gives an empty value and a value may
            // itself contain the sign.
            const QString value = steps.at(i).section(QLatin1Char('='), 1);
            QCOMPARE(document.applyConfigParam("g", field, value), results.at(i));
            // The working copy follows each step, including those that return false.
            QCOMPARE(document.workingValue("g", field), value);
        }
        const QJsonObject expected = changed == QLatin1String("-") ? QJsonObject() : json(qPrintable(changed));
        QCOMPARE(document.changed().value("g").toObject(), expected);
        // Checked separately, because the comparison above sees an empty object both for an absent
        // group and for one that is present but empty.
        QCOMPARE(document.changed().contains("g"), changed != QLatin1String("-"));
    }

    void applyConfigParamOnAGroupTheTrackerLacks()
    {
        // With nothing read, "0" differs from the missing value and creates the group; the empty
        // value equals it again and must remove the whole group, not leave an empty one.
        ConfigDocument document = readFrom("{}");
        QVERIFY(document.applyConfigParam("wifi_open", "enable", "0"));
        QVERIFY(!document.applyConfigParam("wifi_open", "enable", ""));
        QVERIFY(!document.hasChanges());
    }

    // A value the tracker confirmed outside a write (a switch it answered).
    void confirmedValue_data()
    {
        QTest::addColumn<QStringList>("edits");   // field=value on group "g" before the confirmation
        QTest::addColumn<QString>("changed");     // the changed set's "g" afterwards, or "-"

        QTest::newRow("not edited") << QStringList{} << "-";
        QTest::newRow("edited to the confirmed value") << QStringList{"a=9"} << "-";
        // Confirming "a" settles only that field. "b" still differs from its read value, so the
        // group stays whole and carries the confirmed "9" along.
        QTest::newRow("another field still edited") << QStringList{"a=9", "b=7"} << R"({"a":"9","b":"7"})";
    }

    void confirmedValue()
    {
        QFETCH(QStringList, edits);
        QFETCH(QString, changed);
        ConfigDocument document = readFrom(R"({"g":{"a":"1","b":"2"}})");
        for (const QString &edit : edits)
            document.applyConfigParam("g", edit.section(QLatin1Char('='), 0, 0), edit.section(QLatin1Char('='), 1));
        // The value goes into the read copy and the working copy together; an edit equal to it
        // then no longer counts as a change. The read value of "b" must stay "2".
        document.confirm("g", "a", "9");
        QCOMPARE(document.readValue("g", "a"), QStringLiteral("9"));
        QCOMPARE(document.workingValue("g", "a"), QStringLiteral("9"));
        QCOMPARE(document.readValue("g", "b"), QStringLiteral("2"));
        const QJsonObject expected = changed == QLatin1String("-") ? QJsonObject() : json(qPrintable(changed));
        QCOMPARE(document.changed().value("g").toObject(), expected);
        QCOMPARE(document.changed().contains("g"), changed != QLatin1String("-"));
    }

    void lifetimes()
    {
        ConfigDocument document = readFrom(R"({"period":{"min":"10"}})");
        // Leaves a pending change, so that clear() below has a changed set to empty.
        document.storeGroup("period", {"min", "20"}, true);

        // A file shown with no tracker: only the working copy takes it.
        document.setWorking(json(R"({"device_name":{"name":"truck"}})"));
        QCOMPARE(document.workingValue("device_name", "name"), QStringLiteral("truck"));
        QCOMPARE(document.readValue("device_name", "name"), QString());

        document.clear();
        QVERIFY(document.readCopy().isEmpty() && document.working().isEmpty() && !document.hasChanges());

        // The link fills the read copy; the end of the read takes it over.
        document.readCopyObject()->insert("period", json(R"({"min":"10"})"));
        // A leftover entry is planted to show that the end of a read drops older changes instead
        // of keeping them beside the new copy.
        document.changedSetObject()->insert("stale", QJsonObject());
        document.takeOverRead();
        QCOMPARE(document.working(), document.readCopy());
        QVERIFY(!document.hasChanges());
    }
};

QTEST_GUILESS_MAIN(TestConfigDocument)
#include "tst_configdocument.moc"
