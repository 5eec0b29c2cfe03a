/*
 * Checks three types made for the QML pages, partly through the meta-object system, which is how
 * QML reaches properties and methods.
 */
#include "config/qmlpagetypes.h"

#include <QSignalSpy>
#include <QtTest>

class TestQmlPageTypes : public QObject
{
    Q_OBJECT

private slots:
    void notificationAlwaysAnnounced()
    {
        NotificationClient client;
        QSignalSpy changed(&client, &NotificationClient::notificationChanged);
        // The property write and the setter call pass the same text and both must emit, hence the
        // count of 2. A guard against unchanged values would lose the second.
        QVERIFY(client.setProperty("notification", QStringLiteral("update")));
        client.setNotification(QStringLiteral("update"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(client.property("notification").toString(), QStringLiteral("update"));
    }

    void deviceMetricsThroughTheMetaObject()
    {
        MyDevice device;
        // The pages call dp(int) from QML: it must be invokable.
        QVERIFY(device.metaObject()->indexOfMethod("dp(int)") >= 0);
        QCOMPARE(device.dp(12), 12.0);
        QCOMPARE(device.property("dp").toDouble(), 1.0);
        QVERIFY(!device.property("isMobile").toBool());
        QVERIFY(!device.setProperty("dp", 2.0)); // read-only
        QCOMPARE(device.getStatusBarHeight(), 0);
    }

    void drawerKeepsWhatItIsGiven()
    {
        ImageDrawer drawer;
        SAT_PARAMS sat;
        sat.satNumber = 7;
        drawer.setSatParams({sat});
        drawer.setImgName(QStringLiteral("sky.png"));
        // value(0) returns a default entry for an empty list, so a lost list fails the comparison
        // instead of reading out of range.
        QCOMPARE(drawer.satellites().value(0).satNumber, 7);
        QCOMPARE(drawer.imageName(), QStringLiteral("sky.png"));
    }
};

QTEST_MAIN(TestQmlPageTypes)
#include "tst_qmlpagetypes.moc"
