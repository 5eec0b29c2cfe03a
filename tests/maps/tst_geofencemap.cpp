// The geofence map under Xvfb with tools/tileserver as the only tile host,
// also set as the program's proxy so that it sees every request the map
// makes: tiles come from 127.0.0.1 and nowhere else, the marker stands at
// the fallback place without a position, a loaded polygon shows in its
// colour, the big window keeps the geofences, and "-no3d" has no map.
#include "eventprocess.h"
#include "fileopen.h"
#include "promptscript.h"
#include "testenvironment.h"

#include "app/programwindow.h"
#include "core/settings.h"
#include "form/mainwindowform.h"
#include "monitor/geofencecontroller.h"
#include "monitor/geofencemapcontroller.h"
#include "shell/usbdiscoverycontroller.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QNetworkProxy>
#include <QPushButton>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const char kFallbackTile[] = "/12/2491/1472";

std::unique_ptr<MainWindow> makeWindow()
{
    auto window = std::make_unique<ProgramWindow>();
    window->controller<UsbDiscoveryController>()->searchTimer()->stop();
    return window;
}

QString fixture(const QString &name)
{
    return QStringLiteral(TEST_FIXTURES_DIR "/maps/") + name;
}

bool ready(QQuickWidget *map)
{
    return map && map->status() == QQuickWidget::Ready && map->rootObject();
}

// An expression in the map page's own scope (its ids).
QVariant evaluate(QQuickWidget *map, const QString &expression)
{
    QQmlExpression evaluated(qmlContext(map->rootObject()), map->rootObject(), expression);
    return evaluated.evaluate();
}

QString markerPicture(QQuickWidget *map)
{
    return evaluate(map, QStringLiteral("markers.count === 1 ? markers.get(0).picture : ''")).toString();
}

// A shade where green clearly leads.
bool greenish(QRgb pixel)
{
    return qGreen(pixel) > qRed(pixel) + 80 && qGreen(pixel) > qBlue(pixel) + 80;
}

} // namespace

class TestGeofenceMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tilesComeOnlyFromTheTileHost();
    void polygonInItsColour();
    void bigWindowKeepsTheGeofences();
    void withoutTheMapGeofencesStillLoad();

private:
    QStringList requests() const;

    QTemporaryDir cache;
    EventProcess tileServer;
    QString logPath;
};

void TestGeofenceMap::initTestCase()
{
    REQUIRE_SHIPPED_FILES();
    QVERIFY(cache.isValid());
    // No tile cached by an earlier run: every tile is asked for.
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    writeSetting(QStringLiteral("Language"), QStringLiteral("lang"), QStringLiteral("ru"));
    logPath = cache.filePath(QStringLiteral("requests.log"));
    QVERIFY(tileServer.start(QStringLiteral("/usr/bin/python3"),
                             {QStringLiteral(TEST_SOURCE_DIR "/../../tools/tileserver/tileserver.py"),
                              QStringLiteral("--log"), logPath}));
    const QString address = tileServer.waitFor(QStringLiteral("TILESERVER"));
    QVERIFY(!address.isEmpty());
    const quint16 port = quint16(address.section(QLatin1Char(':'), 1).toUInt());
    writeSetting(QStringLiteral("Map"), QStringLiteral("TileHost"), QStringLiteral("http://%1/").arg(address));
    // Every request of the program goes to the tile server, which answers
    // only its own tiles.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port));
}

QStringList TestGeofenceMap::requests() const
{
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TestGeofenceMap::tilesComeOnlyFromTheTileHost()
{
    auto window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *map = window->controller<GeofenceMapController>();
    QVERIFY(!map->mapWidget());

    // Empty position labels: the marker at the fallback place, red.
    window->changePage(GEOFENCE_PAGE);
    QQuickWidget *widget = map->mapWidget();
    QVERIFY(widget);
    QTRY_VERIFY_WITH_TIMEOUT(ready(widget), 10000);
    QCOMPARE(widget->parentWidget(), window->form()->gridLayoutWidget_14);
    QTRY_VERIFY_WITH_TIMEOUT(requests().join(QLatin1Char('\n')).contains(QLatin1String(kFallbackTile)), 20000);
    QTRY_COMPARE(markerPicture(widget), QStringLiteral("qrc:/pict/geomarker_red.png"));
    QCOMPARE(evaluate(widget, QStringLiteral("markers.get(0).lat")).toDouble(), 45.03547);
    QCOMPARE(evaluate(widget, QStringLiteral("markers.get(0).lon")).toDouble(), 38.975313);

    // The plugin's type for that host, and no request for anything else.
    QVERIFY(evaluate(widget, QStringLiteral("map.activeMapType.style === MapType.CustomMap")).toBool());
    QTest::qWait(500);
    for (const QString &request : requests())
        QVERIFY2(request.section(QLatin1Char(' '), 1, 1) == QLatin1String("127.0.0.1"), qPrintable(request));

    // A valid position turns the marker green, the map stays where it is.
    emit map->qmlUpdateCoords(45.0, 39.0, true);
    QCOMPARE(markerPicture(widget), QStringLiteral("qrc:/pict/geomarker.png"));
}

void TestGeofenceMap::polygonInItsColour()
{
    auto window = makeWindow();
    PromptScript prompts;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->changePage(GEOFENCE_PAGE);
    auto *map = window->controller<GeofenceMapController>();
    QQuickWidget *widget = map->mapWidget();
    QTRY_VERIFY_WITH_TIMEOUT(ready(widget), 10000);

    // The map centres on the polygon's first vertex; the polygon lies north-east of it.
    QTRY_VERIFY(widget->width() > 100 && widget->height() > 100);
    const QPoint inside(widget->width() / 2 + 40, widget->height() / 2 - 40);
    QTest::qWait(300);
    QVERIFY(!greenish(widget->grabFramebuffer().pixel(inside)));
    openKmlFile(window->controller<GeofenceController>(), fixture(QStringLiteral("square.kml")));
    QVERIFY(prompts.asked.isEmpty());
    QCOMPARE(map->polygons().rowCount(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(greenish(widget->grabFramebuffer().pixel(inside)), 5000);

    // Names are plain text in the tip.
    QCOMPARE(evaluate(widget, QStringLiteral("tipLabel.textFormat === Text.PlainText")).toBool(), true);
}

void TestGeofenceMap::bigWindowKeepsTheGeofences()
{
    auto window = makeWindow();
    PromptScript prompts;
    window->show();
    window->changePage(GEOFENCE_PAGE);
    auto *map = window->controller<GeofenceMapController>();
    openKmlFile(window->controller<GeofenceController>(), fixture(QStringLiteral("polygon_point.kml")));
    QTRY_VERIFY_WITH_TIMEOUT(ready(map->mapWidget()), 10000);

    QTest::mouseClick(window->form()->openGeoMapPushButton, Qt::LeftButton);
    QVERIFY(map->bigMapWindow());
    QVERIFY(map->bigMapWindow()->isVisible());
    QCOMPARE(map->bigMapWindow()->windowTitle(), QStringLiteral("Большая карта"));
    QCOMPARE(map->mapWidget()->window(), map->bigMapWindow());
    QTRY_VERIFY_WITH_TIMEOUT(ready(map->mapWidget()), 10000);
    QCOMPARE(map->polygons().rowCount(), 1);
    QCOMPARE(map->points().rowCount(), 1);

    // Closed with its frame: the map is back on the page, the geofences with it.
    map->bigMapWindow()->close();
    QVERIFY(!map->bigMapWindow());
    QVERIFY(map->mapWidget());
    QCOMPARE(map->mapWidget()->parentWidget(), window->form()->gridLayoutWidget_14);
    QTRY_VERIFY_WITH_TIMEOUT(ready(map->mapWidget()), 10000);
    QCOMPARE(map->polygons().rowCount(), 1);

    // And by the button, there and back.
    QTest::mouseClick(window->form()->openGeoMapPushButton, Qt::LeftButton);
    QTest::mouseClick(window->form()->openGeoMapPushButton, Qt::LeftButton);
    QVERIFY(!map->bigMapWindow());
    QCOMPARE(map->mapWidget()->parentWidget(), window->form()->gridLayoutWidget_14);
}

void TestGeofenceMap::withoutTheMapGeofencesStillLoad()
{
    auto window = makeWindow();
    PromptScript prompts;
    auto *map = window->controller<GeofenceMapController>();
    map->setMapEnabled(false); // as with "-no3d"
    window->changePage(GEOFENCE_PAGE);
    QVERIFY(!map->mapWidget());
    QTest::mouseClick(window->form()->openGeoMapPushButton, Qt::LeftButton);
    QVERIFY(!map->bigMapWindow());
    openKmlFile(window->controller<GeofenceController>(), fixture(QStringLiteral("polygon_point.kml")));
    QCOMPARE(map->polygons().rowCount(), 1);
    QCOMPARE(map->points().rowCount(), 1);
    QVERIFY(prompts.asked.isEmpty());
}

int main(int argc, char *argv[])
{
    // Under Xvfb: the map needs OpenGL, which the offscreen platform lacks.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestGeofenceMap test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_geofencemap.moc"
