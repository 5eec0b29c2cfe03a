// The shared enumerations and answer records: fixed numbers, defaults, and
// registration with the meta-type system (records travel through signals).

#include "commands/records.h"
#include "commands/deviceinterface.h"
#include "link/devstates.h"
#include "catalogue/pageenums.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QtTest>

// Pins down the numbers, defaults and registrations that the rest of the program takes for
// granted. The two enumerations are walked through their meta-objects, so a state or page added,
// removed or renumbered fails here. The record tests build default objects and compare the values
// a reader sees before a tracker has reported anything. The last test needs a DeviceInterface to
// exist first, since queued delivery and the lookup of types by name both depend on registration
// done by then.
class TestLinkTypes : public QObject
{
    Q_OBJECT

private slots:
    void devStates();
    void pageEnums();
    void recordDefaults();
    void recordsTravelThroughQueuedSignals();
};

void TestLinkTypes::devStates()
{
    const QMetaEnum states = QMetaEnum::fromType<DevStates>();
    QCOMPARE(states.keyCount(), 85);
    // A set drops repeats, so its size matches the key count further down only if no two states
    // share a number.
    QSet<int> values;
    for (int i = 0; i < states.keyCount(); ++i)
        values.insert(states.value(i));
    // The 85 states and these six gaps make 91 numbers, the size of the range 0 to 90. A new state
    // must not take one of the gaps.
    for (int reserved : {23, 38, 83, 84, 85, 86})
        QVERIFY(!values.contains(reserved));
    QCOMPARE(values.size(), 85);
    QCOMPARE(int(DEV_DISCONNECTED), 0);
    QCOMPARE(int(DEV_RELOAD), 10);
    QCOMPARE(int(DEV_APP_UPDATE), 24);
    QCOMPARE(int(DEV_BLE_RECORD_READ), 61);
    QCOMPARE(int(DEV_CAN_LOG_STARTED), 87);
    QCOMPARE(int(DEV_REMOTE_UPDATE_SENT), 90);
    QCOMPARE(QByteArray(states.valueToKey(DEV_NOT_RESPOND)), QByteArray("DEV_NOT_RESPOND"));
}

void TestLinkTypes::pageEnums()
{
    const QMetaEnum pages = QMetaEnum::fromType<PageEnums>();
    QCOMPARE(pages.keyCount(), 51);
    // Value equals position, so a page inserted in the middle shifts each later one and fails
    // here; with 51 keys the last is 50.
    for (int i = 0; i < pages.keyCount(); ++i)
        QCOMPARE(pages.value(i), i);
    QCOMPARE(int(STATUS_PAGE), 0);
    QCOMPARE(int(EXT_CAN_BASE_PAGE), 22);
    QCOMPARE(int(CAN_BASE_PAGE), 23);
    QCOMPARE(int(TERMINAL_PAGE), 40);
    QCOMPARE(int(FS_PAGE), 50);
}

void TestLinkTypes::recordDefaults()
{
    QCOMPARE(ONEWIRE_STATUS().ow1, QStringLiteral("?"));
    QCOMPARE(ONEWIRE_STATUS().ib, QStringLiteral("?"));
    const LBS_PARAMS lbs;
    QVERIFY(!lbs.valid);
    // Five strings are joined into one comparison: "0" in each gives "00000".
    QCOMPARE(lbs.Mcc + lbs.Mnc + lbs.Lac + lbs.Cid + lbs.RSSI, QStringLiteral("00000"));
    QVERIFY(lbs.Net.isEmpty());
    QCOMPARE(MODEM_STATUS().statusCode, -1);
    QCOMPARE(WIFI_STATUS().statusCode, -1);
    const DEVICE_STATUS status;
    QVERIFY(status.id.isEmpty() && status.lat.isEmpty());
    QCOMPARE(status.height, QStringLiteral("?"));
    QCOMPARE(SAT_PARAMS().snr, 0);
    QCOMPARE(ECO_CONFIG().mode, int(ECO_MODE_OFF));
    QCOMPARE(BBOX_REC_COUNTS().thirdCount, 0);

    const QString six[6] = {"2.6.3", "CAN,BLE", "710_B", "Orvik710.B", "869999000011122", "AVL0054321"};
    // The array is read by position. All six entries are strings, so a swapped pair would still
    // compile and only the comparisons below would show it.
    const DEVICE_PARAMS identity(six);
    QCOMPARE(identity.fwVer, QStringLiteral("2.6.3"));
    QCOMPARE(identity.opt, QStringLiteral("CAN,BLE"));
    QCOMPARE(identity.devIdByName, QStringLiteral("710_B"));
    QCOMPARE(identity.device, QStringLiteral("Orvik710.B"));
    QCOMPARE(identity.imei, QStringLiteral("869999000011122"));
    QCOMPARE(identity.serialNumber, QStringLiteral("AVL0054321"));
}

void TestLinkTypes::recordsTravelThroughQueuedSignals()
{
    DeviceInterface link; // registers the records and the states
    QSignalSpy states(&link, &DeviceInterface::changeDeviceStatus);
    QSignalSpy modem(&link, &DeviceInterface::updateModemStatus);
    QVERIFY(states.isValid() && modem.isValid());

    MODEM_STATUS sent;
    sent.statusCode = 3;
    sent.State = QStringLiteral("REGISTERED");
    // A queued call copies its argument into an event, which Qt can do only for a type registered
    // under this name. Nothing is delivered until the event loop runs in QTRY_COMPARE.
    QMetaObject::invokeMethod(&link, "updateModemStatus", Qt::QueuedConnection, Q_ARG(MODEM_STATUS, sent));
    QMetaObject::invokeMethod(&link, "changeDeviceStatus", Qt::QueuedConnection, Q_ARG(DevStates, DEV_READY));
    QTRY_COMPARE(modem.count(), 1);
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(modem.at(0).at(0).value<MODEM_STATUS>().State, QStringLiteral("REGISTERED"));
    QCOMPARE(states.at(0).at(0).value<DevStates>(), DEV_READY);

    // The lookup goes by exact spelling, and a pointer or container is a type of its own:
    // registering SAT_PARAMS would not cover the pointer to a list of them.
    for (const char *name : {"DEVICE_PARAMS", "DEVICE_STATUS*", "QList<SAT_PARAMS>*", "QList<LLS_REPORT>*",
                             "CAN_BASE_FUEL_PARAMS", "QList<FUEL_PARAMS>", "BLE_DEV_PARAMS", "can_params_t",
                             "QMap<quint32,can_flt_t>", "QMap<quint32,can_push_t>", "CommandId"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

QTEST_MAIN(TestLinkTypes)
#include "tst_linktypes.moc"
