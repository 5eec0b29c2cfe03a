/*
 * Keeps a QML map in step with the tracker and with the geofences last loaded. The map widget is
 * built on demand, and moving it between the page and the big window means destroying it and
 * building another, while the three shape models stay with the controller and feed whichever map
 * exists. Loaded shapes go through the models, and position, centring and clearing go to the map
 * page as signals. A new map can be built only after destroyMap() has emptied the pointer.
 */
#include "monitor/geofencemapcontroller.h"

#include "core/settings.h"
#include "commands/deviceinterface.h"
#include "monitor/livestatuscontroller.h"
#include "monitor/viewmapform.h"
#include "shell/mainwindow.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QTextDocument>
#include <QLabel>
#include <QPushButton>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickWidget>

namespace {

// Where the marker stands while the tracker has reported no position.
const QGeoCoordinate kFallbackPosition(45.03547, 38.975313);

// Appends without clearing, so the caller empties the model first.
void fill(PolygonModel &model, const QList<KmlLoader::Shape> &shapes)
{
    for (const KmlLoader::Shape &shape : shapes)
        model.addPolygonProperties(shape.coordinates, shape.colour, shape.label, shape.width);
}

} // namespace

GeofenceMapController::GeofenceMapController(const WindowContext &context, LiveStatusController &liveStatus)
    : FeatureController(context, QStringLiteral("geofenceMap")),
      ui(context.ui),
      liveStatus(liveStatus),
      mapEnabled(!QCoreApplication::arguments().contains(QStringLiteral("-no3d")))
{
    // Names come from the tracker and from files: never rich text.
    ui->curGeoNumLabel->setTextFormat(Qt::PlainText);
    ui->curGeoNameLabel->setTextFormat(Qt::PlainText);
    // Without the 3D subsystem there is no map to open.
    ui->openGeoMapPushButton->setEnabled(mapEnabled);
}

GeofenceMapController::~GeofenceMapController()
{
    // The map reads the models: it goes first.
    delete map;
    // A map shown in this window was deleted above and has already left its parent, so it is not
    // freed twice.
    delete bigWindow;
}

void GeofenceMapController::wire()
{
    connect(window, &MainWindow::pageShown, this, &GeofenceMapController::pageShown);
    connect(ui->openGeoMapPushButton, &QPushButton::clicked, this, &GeofenceMapController::toggleBigMap);
    connect(link, &DeviceInterface::updateGeoValues, this, &GeofenceMapController::updateGeoValues);
    // Every status answer moves the marker (the map is not re-centred).
    connect(&liveStatus, &LiveStatusController::qmlUpdateCoords, this, &GeofenceMapController::qmlUpdateCoords);
}

QString GeofenceMapController::tileHost() const
{
    // The ending slash is added when absent, so "tiles" becomes "tiles/" and a path can be
    // appended directly.
    QString host = settingValue(QStringLiteral("Map"), QStringLiteral("TileHost")).toString().trimmed();
    if (!host.endsWith(QLatin1Char('/')))
        host.append(QLatin1Char('/'));
    return host;
}

QGeoCoordinate GeofenceMapController::getCurCoordinates() const
{
    // The position is read back from the status labels. Text that is no number converts to 0, so
    // blank labels give 0 and 0 and lead to the fallback; a single zero, such as latitude 0 with
    // longitude 38.9, is kept as a position.
    const double latitude = ui->lat_lbl->text().toDouble();
    const double longitude = ui->lon_lbl->text().toDouble();
    if (latitude == 0 && longitude == 0)
        return kFallbackPosition;
    return QGeoCoordinate(latitude, longitude);
}

bool GeofenceMapController::isValidCoordinate() const
{
    return ui->nav_lbl->text() == QLatin1String("1");
}

void GeofenceMapController::pageShown(int page)
{
    if (page == GEOFENCE_PAGE)
        initQmlMap(false);
}

void GeofenceMapController::initQmlMap(bool isBig)
{
    // A map that exists is kept, which makes repeated page shows harmless; a move has to call
    // destroyMap() first.
    if (map || !mapEnabled)
        return;
    map = new QQuickWidget(window);
    map->setObjectName(QStringLiteral("geofenceMapWidget"));
    QQmlContext *context = map->rootContext();
    // The names are set before the source is loaded, since the page's bindings look them up while
    // it is being created.
    context->setContextProperty(QStringLiteral("MainWindowUi"), this);
    context->setContextProperty(QStringLiteral("polymodel"), &polyModel);
    context->setContextProperty(QStringLiteral("linemodel"), &lineModel);
    context->setContextProperty(QStringLiteral("pointmodel"), &pointModel);
    map->setResizeMode(QQuickWidget::SizeRootObjectToView);
    map->setSource(QUrl(QStringLiteral("qrc:/qml/map/map.qml")));
    for (const QQmlError &error : map->errors())
        qWarning().noquote() << "Map page:" << error.toString();
    if (isBig && bigWindow)
        bigWindow->addWidget(map);
    else
        ui->mapGridLayout->addWidget(map);
}

// The map is never moved: it is built anew where it goes, so it starts over
// at the tracker's position; the geofences stay in the models.
void GeofenceMapController::toggleBigMap()
{
    // Nothing to move before the page has been shown once, or when the map is disabled.
    if (!map)
        return;
    if (bigWindow) {
        ui->openGeoMapPushButton->setIcon(QIcon(QStringLiteral(":/pict/svg/big_map.svg")));
        destroyMap();
        // The guarded pointer turns null with the deletion, so the next toggle opens a window
        // again.
        delete bigWindow;
        initQmlMap(false);
    } else {
        bigWindow = new ViewMapForm;
        // Closing must not free the window by itself: bigMapClosed() still uses it and schedules
        // its deletion.
        bigWindow->setAttribute(Qt::WA_DeleteOnClose, false);
        connect(bigWindow, &ViewMapForm::formClosed, this, &GeofenceMapController::bigMapClosed);
        ui->mapGridLayout->removeWidget(map);
        destroyMap();
        initQmlMap(true);
        ui->openGeoMapPushButton->setIcon(QIcon(QStringLiteral(":/pict/svg/small_map.svg")));
        bigWindow->show();
    }
    emit qmlUpdateMap();
}

void GeofenceMapController::bigMapClosed()
{
    ui->openGeoMapPushButton->setIcon(QIcon(QStringLiteral(":/pict/svg/big_map.svg")));
    if (!map || !bigWindow)
        return;
    destroyMap();
    // Its close event is still being handled.
    bigWindow->deleteLater();
    // The deferred deletion leaves the pointer set until the event loop runs; cleared now, a
    // toggle in between sees no open window.
    bigWindow = nullptr;
    initQmlMap(false);
    emit qmlUpdateMap();
}

void GeofenceMapController::destroyMap()
{
    delete map;
    map = nullptr;
}

void GeofenceMapController::showKml(const KmlLoader::Result &result)
{
    using Outcome = KmlLoader::Result::Outcome;
    // An empty or invalid file leaves the shapes already on the map untouched.
    if (result.outcome == Outcome::Nothing || result.outcome == Outcome::Invalid)
        return;

    // NoPosition also gets here: the old shapes are replaced, but without a centre the view stays
    // where it is.
    polyModel.clear();
    lineModel.clear();
    pointModel.clear();
    emit qmlMapClearAll();
    fill(polyModel, result.polygons);
    fill(lineModel, result.lines);
    fill(pointModel, result.points);
    qDebug().noquote() << "Finish load kml file, update map...";
    // The models are told to update only after the three of them are filled.
    polyModel.updateModelData();
    lineModel.updateModelData();
    pointModel.updateModelData();
    if (result.hasCentre)
        emit qmlSetMapCenter(QVariant::fromValue(result.centre));
}

void GeofenceMapController::updateGeoValues(QString geoNum, QString geoName)
{
    ui->curGeoNumLabel->setText(geoNum);
    ui->curGeoNameLabel->setText(geoName);
    // A tool tip guesses rich text: the name is handed over as plain text.
    ui->curGeoNameLabel->setToolTip(geoName.isEmpty() ? QString() : Qt::convertFromPlainText(geoName));
}
