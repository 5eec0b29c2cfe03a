#pragma once

#include "shell/featurecontroller.h"

#include "form/pageview.h"
#include "form/pagewidgets/frame.h"
#include "form/pagewidgets/geofencepage.h"
#include "monitor/kmlloader.h"
#include "monitor/polygonmodel.h"
#include "monitor/viewmapform.h"

#include <QGeoCoordinate>
#include <QPointer>
#include <QQuickWidget>
#include <QVariant>


// The geofence map of the geofence page: a QML map (qrc:/qml/map/map.qml) in
// a Qt Quick widget, on the page or in the big map window; the tracker's
// position; the geofences in three list models that outlive every map; and
// the geofence the tracker reports itself in. The map page sees this object
// as "MainWindowUi". Without the 3D subsystem ("-no3d") there is no map, but
// geofences still load into the models.
class LiveStatusController;

class GeofenceMapController : public FeatureController
{
    Q_OBJECT
    Q_PROPERTY(QString tileHost READ tileHost CONSTANT)

public:
    GeofenceMapController(const WindowContext &context, LiveStatusController &liveStatus);
    ~GeofenceMapController() override;

    void wire() override;

    // Tiles come only from here (the setting Map/TileHost), ending in "/".
    QString tileHost() const;
    void setMapEnabled(bool enabled) { mapEnabled = enabled; }

    // The tracker's position from the status box; a fixed place while it shows none.
    Q_INVOKABLE QGeoCoordinate getCurCoordinates() const;
    Q_INVOKABLE bool isValidCoordinate() const;

    // A KML file's geofences, as KmlLoader read them, into the models, and
    // the map centred on them; nothing for a file that was not taken.
    void showKml(const KmlLoader::Result &result);

    QQuickWidget *mapWidget() const { return map; }
    ViewMapForm *bigMapWindow() const { return bigWindow; }
    PolygonModel &polygons() { return polyModel; }
    PolygonModel &lines() { return lineModel; }
    PolygonModel &points() { return pointModel; }

public slots:
    // Builds the map where it belongs unless it exists.
    void initQmlMap(bool isBig);
    // Moves the map into the big window, or back to the page.
    void toggleBigMap();
    void updateGeoValues(QString geoNum, QString geoName);

signals:
    // To the map page.
    void qmlSetMapCenter(QVariant centre);
    void qmlUpdateMap();
    void qmlUpdateCoords(double latitude, double longitude, bool isValid);
    void qmlMapClearAll();

private:
    const PageView<GeofencePageWidgets, FrameWidgets> ui;

    void pageShown(int page);
    void bigMapClosed();
    void destroyMap();

    LiveStatusController &liveStatus;
    PolygonModel polyModel;
    PolygonModel lineModel;
    PolygonModel pointModel;
    QPointer<QQuickWidget> map;
    QPointer<ViewMapForm> bigWindow;
    bool mapEnabled = true;
};
