/*
 * Checks the rules of the device pages on plain strings, numbers and JSON, without building a
 * form. Most tests are tables: the function ending in _data fills the rows, and the test of the
 * same name runs once per row. Optional and enum results are turned into int so that they fit a
 * table column.
 */
#include "can/canpusherrows.h"
#include "config/devicepagerules.h"
#include "services/statusmask.h"

#include <QJsonDocument>
#include <QtTest>

using namespace DevicePageRules;
using namespace StatusMask;

namespace {

// Text that does not parse gives an empty object, so a mistyped row would behave like a tracker
// that returned nothing.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// The rules of the device pages that go beyond a bound widget.
class TestDevicePageRules : public QObject
{
    Q_OBJECT

private slots:
    // The "statusMask" group as written, against what the tracker holds.
    void statusMaskGroup_data()
    {
        QTest::addColumn<uint>("event");
        QTest::addColumn<uint>("priority");
        QTest::addColumn<QString>("tracker");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<bool>("changed");

        // With a priority of 0 the key is left out, as long as the tracker holds none or holds
        // zero.
        const QStringList eventOnly{"param", "0x0000001f"};
        QTest::newRow("no priority, none held") << 0x1Fu << 0u << R"({"param": "0x0000001f"})" << eventOnly
                                                << false;
        QTest::newRow("no priority, zero held") << 0x1Fu << 0u
                                                << R"({"param": "0x0000001f", "priority": "0x00000000"})"
                                                << eventOnly << false;
        // Here the zero has to be written out: the tracker holds 0x10, and a group without the key
        // would not say that it is cleared.
        QTest::newRow("held priority cleared")
            << 0x1Fu << 0u << R"({"param": "0x0000001f", "priority": "0x00000010"})"
            << QStringList{"param", "0x0000001f", "priority", "0x00000000"} << true;
        QTest::newRow("priority set, none held")
            << 0x1Fu << 0x10u << R"({"param": "0x0000001f"})"
            << QStringList{"param", "0x0000001f", "priority", "0x00000010"} << true;
        // Letter case is ignored in the digits and in the 0x prefix, but what is written is lower
        // case.
        QTest::newRow("upper-case read is the same")
            << 0x1Fu << 0x10u << R"({"param": "0X0000001F", "priority": "0X00000010"})"
            << QStringList{"param", "0x0000001f", "priority", "0x00000010"} << false;
        // The comparison is of text, not of numbers: 0x1f equals 0x0000001f in value, yet it lacks
        // the eight digits and so counts as a change.
        QTest::newRow("short read differs") << 0x1Fu << 0u << R"({"param": "0x1f"})" << eventOnly << true;
        // A missing "param" is not the same as a mask of 0, so even an all-zero event mask counts
        // as a change.
        QTest::newRow("nothing read") << 0u << 0u << "{}" << QStringList{"param", "0x00000000"} << true;
    }

    void statusMaskGroup()
    {
        QFETCH(uint, event);
        QFETCH(uint, priority);
        QFETCH(QString, tracker);
        QFETCH(QStringList, written);
        QFETCH(bool, changed);
        // The temporary from toUtf8() lives until the end of this statement, so the pointer stays
        // valid while json() parses it.
        const StatusMaskGroup group =
            StatusMask::statusMaskGroup({event, priority}, json(tracker.toUtf8().constData()));
        // keyValues is a flat list in which each key is followed by its value, so the order
        // matters to this comparison.
        QCOMPARE(group.keyValues, written);
        QCOMPARE(group.changed, changed);
    }

    void statusMasksOfAGroup()
    {
        const StatusMasks masks = statusMasksOf(json(R"({"param": "0x0000001F", "priority": "0x00000100"})"));
        QCOMPARE(masks.event, 0x1Fu);
        QCOMPARE(masks.priority, 0x100u);
        QCOMPARE(statusMasksOf(json(R"({"param": "1f"})")).priority, 0u);
        // Text that is no number reads as a mask of 0 instead of failing.
        QCOMPARE(statusMasksOf(json(R"({"param": "Not supported."})")).event, 0u);
    }

    void newPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("remoteConfig");
        QTest::addColumn<int>("verdict");
        QTest::newRow("empty") << "" << false << int(NewPassword::Empty);
        QTest::newRow("default, remote off") << "0" << false << int(NewPassword::Accepted);
        // The default password is refused only together with remote configuration; the row above
        // accepts the same "0" with it off.
        QTest::newRow("default, remote on") << "0" << true << int(NewPassword::DefaultWithRemoteConfig);
        QTest::newRow("another, remote on") << "AB12" << true << int(NewPassword::Accepted);
    }

    void newPassword()
    {
        QFETCH(QString, password);
        QFETCH(bool, remoteConfig);
        QFETCH(int, verdict);
        QCOMPARE(int(checkNewPassword(password, QStringLiteral("0"), remoteConfig)), verdict);
    }

    void passwordMaskedOneStarPerCharacter()
    {
        // The mask keeps the length: five characters give five stars, and an empty password stays
        // empty.
        QCOMPARE(maskedPassword(QStringLiteral("AB12$")), QStringLiteral("*****"));
        QCOMPARE(maskedPassword(QString()), QString());
    }

    void tachographAccess_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("userId"); // -1: left as it is
        QTest::addColumn<int>("authKey");
        QTest::newRow("user id only") << "3" << 1 << 0;
        // Type 5 is listed twice in the entries, first with 0:0 and then with 1:1. The result is 1
        // and 1, from the second.
        QTest::newRow("later entry wins") << "5" << 1 << 1;
        // "Z:7" ends after its type. The missing flags read as 0, which differs from the -1 of a
        // type that is not listed.
        QTest::newRow("short entry") << "7" << 0 << 0;
        QTest::newRow("unknown type") << "9" << -1 << -1;
        // Types are matched as text, so "03" does not find the entry for "3".
        QTest::newRow("leading zero names no entry") << "03" << -1 << -1;
    }

    void tachographAccess()
    {
        QFETCH(QString, type);
        QFETCH(int, userId);
        QFETCH(int, authKey);
        // An entry is a name, a type, the user id flag and the key flag, parted by colons:
        // "X:3:1:0" means type 3 uses the user id and not the key.
        const QStringList entries{"X:3:1:0", "Y:5:0:0", "Y2:5:1:1", "Z:7"};
        const TachoAccess access = tachoAccess(entries, type);
        // An empty optional means the field is to be left alone, so it is mapped to -1 to keep it
        // apart from a flag of 0.
        QCOMPARE(access.userId ? int(*access.userId) : -1, userId);
        QCOMPARE(access.authKey ? int(*access.authKey) : -1, authKey);
    }

    void pusherDataBytes_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QStringList>("bytes");
        // The parts after an empty one move up: "44" becomes the third byte, not the fourth.
        QTest::newRow("empty part dropped") << "11,22,,44" << QStringList{"11", "22", "44"};
        // Parts beyond the eighth are dropped, eight being the most data bytes a classic CAN frame
        // holds.
        QTest::newRow("ten parts") << "1,2,3,4,5,6,7,8,9,10" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"};
        QTest::newRow("nothing") << "" << QStringList();
    }

    void pusherDataBytes()
    {
        QFETCH(QString, data);
        QFETCH(QStringList, bytes);
        QCOMPARE(CanPusherRows::pusherDataBytes(data), bytes);
    }

    // A clamp returns a value only when the text has to be replaced. 1101 gives "1100", while 1100
    // itself gives nullopt, so the limit is still allowed. Empty text is left alone too.
    void clamps()
    {
        QCOMPARE(clampedCapacity(QStringLiteral("1101")), std::optional<QString>(QStringLiteral("1100")));
        QCOMPARE(clampedCapacity(QStringLiteral("1100")), std::nullopt);
        QCOMPARE(clampedCapacity(QString()), std::nullopt);
        QCOMPARE(clampedModbusAddress(QStringLiteral("999")), std::optional<QString>(QStringLiteral("247")));
        QCOMPARE(clampedModbusAddress(QStringLiteral("247")), std::nullopt);
    }

    void rowOfANumberedKey()
    {
        QCOMPARE(rowOfKey(QStringLiteral("mdb_param_31"), QStringLiteral("mdb_param_")), 31);
        // A key whose ending is not a number gives 0, so a result of 0 does not prove that the key
        // named row 0.
        QCOMPARE(rowOfKey(QStringLiteral("can_pusher_x"), QStringLiteral("can_pusher_")), 0);
    }

    void scriptCarriedByADocument_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("carried");
        QTest::newRow("autorun with a body")
            << R"({"script_autorun": {"mode": "1", "path": "/eeprom/a.amx"}, "script_file": {"name": "a.amx", "body": "AAE="}})"
            << true;
        // Only the body differs from the row above: mode and path are not enough without something
        // to send.
        QTest::newRow("empty body")
            << R"({"script_autorun": {"mode": "1", "path": "/eeprom/a.amx"}, "script_file": {"name": "a.amx", "body": ""}})"
            << false;
        QTest::newRow("autorun off")
            << R"({"script_autorun": {"mode": "0", "path": "/eeprom/a.amx"}, "script_file": {"body": "AAE="}})"
            << false;
        QTest::newRow("no path") << R"({"script_autorun": {"mode": "1", "path": ""}, "script_file": {"body": "AAE="}})"
                                 << false;
        // A missing "script_file" group counts like an empty body.
        QTest::newRow("no script") << R"({"script_autorun": {"mode": "1", "path": "/eeprom/a.amx"}})" << false;
    }

    void scriptCarriedByADocument()
    {
        QFETCH(QString, document);
        QFETCH(bool, carried);
        QCOMPARE(carriesScript(json(document.toUtf8().constData())), carried);
    }

    void scriptPathAndArgument()
    {
        QCOMPARE(scriptNameOfPath(QStringLiteral("/eeprom/run.amx")), QStringLiteral("run.amx"));
        QCOMPARE(scriptNameOfPath(QStringLiteral("run.amx")), QStringLiteral("run.amx"));
        // Blanks inside the argument go as well as those at its ends, so this is more than
        // trimming, which would leave "a b".
        QCOMPARE(scriptArgument(QStringLiteral(" a b ")), QStringLiteral("ab"));
    }
};

QTEST_MAIN(TestDevicePageRules)
#include "tst_devicepagerules.moc"
