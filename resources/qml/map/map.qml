import QtQuick 2.15
import QtLocation 5.15
import QtPositioning 5.15

// The geofence map: tiles from the tile host of the settings only, the
// tracker's position and the geofences of the three models. "MainWindowUi"
// is the map's controller in the program.
Item {
    id: page
    focus: true

    // The plugin's own map type for the host it was given: chosen as soon
    // as the types are known, so no tile is asked of any other server.
    function chooseCustomMap() {
        var chosen = null
        for (var i = 0; i < map.supportedMapTypes.length; ++i) {
            if (map.supportedMapTypes[i].style === MapType.CustomMap)
                chosen = map.supportedMapTypes[i]
        }
        if (chosen !== null && map.activeMapType !== chosen)
            map.activeMapType = chosen
    }

    function showMarker(latitude, longitude, valid) {
        markers.clear()
        markers.append({"lat": latitude, "lon": longitude,
                        "picture": valid ? "qrc:/pict/geomarker.png" : "qrc:/pict/geomarker_red.png"})
    }

    function showTip(text, item, x, y) {
        var at = item.mapToItem(page, x, y)
        tip.text = text
        tip.x = Math.min(at.x + 12, page.width - tip.width)
        tip.y = Math.min(at.y + 12, page.height - tip.height)
        tip.visible = true
        tipTimer.restart()
    }

    function hideTip() {
        tip.visible = false
    }

    Plugin {
        id: osmPlugin
        name: "osm"
        preferred: ["osm"]
        PluginParameter { name: "osm.mapping.host"; value: MainWindowUi.tileHost }
        PluginParameter { name: "osm.mapping.providersrepository.disabled"; value: true }
        PluginParameter { name: "osm.mapping.cache.disk.size"; value: 5000 }
        PluginParameter { name: "osm.mapping.highdpi_tiles"; value: true }
    }

    Map {
        id: map
        objectName: "geofenceMap"
        anchors.fill: parent
        plugin: osmPlugin
        zoomLevel: 12
        antialiasing: true
        onSupportedMapTypesChanged: page.chooseCustomMap()

        MapItemView {
            model: ListModel { id: markers }
            delegate: MapQuickItem {
                coordinate: QtPositioning.coordinate(lat, lon)
                anchorPoint.x: 28 / 4
                anchorPoint.y: 43
                opacity: 0.8
                sourceItem: Image {
                    objectName: "positionMarker"
                    width: 28
                    height: 43
                    source: picture
                }
            }
        }

        MapItemView {
            model: polymodel
            delegate: AreaPolygon {
                path: coordinates
                color: polyColor
                border.color: polyColor
                tipText: name
            }
        }

        MapItemView {
            model: linemodel
            delegate: AreaLine {
                path: coordinates
                line.color: polyColor
                widthFlag: polyWidth
                line.width: {
                    var w = map.zoomLevel > 15 ? 13 : map.zoomLevel - 7
                    return polyWidth > 100 ? 3 * w : w
                }
                tipText: name
            }
        }

        MapItemView {
            model: pointmodel
            delegate: AreaPoint {
                center: coordinates.length > 0 ? coordinates[0] : QtPositioning.coordinate(0, 0)
                radius: polyWidth
                color: polyColor
                border.color: polyColor
                tipText: name
            }
        }
    }

    // Names come from files: shown as plain text only.
    Rectangle {
        id: tip
        property alias text: tipLabel.text
        visible: false
        z: 10
        color: "#ffffe1"
        border.color: "#767676"
        width: tipLabel.implicitWidth + 8
        height: tipLabel.implicitHeight + 6
        Text {
            id: tipLabel
            objectName: "geofenceTip"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.family: "PT Sans"
            font.pixelSize: 12
        }
    }

    Timer {
        id: tipTimer
        interval: 2000
        onTriggered: page.hideTip()
    }

    Keys.onPressed: {
        if (event.text === "+") {
            map.zoomLevel += 0.5
        } else if (event.text === "-") {
            map.zoomLevel -= 0.5
        } else if (event.key === Qt.Key_Left) {
            map.pan(-5, 0)
        } else if (event.key === Qt.Key_Right) {
            map.pan(5, 0)
        } else if (event.key === Qt.Key_Up) {
            map.pan(0, -5)
        } else if (event.key === Qt.Key_Down) {
            map.pan(0, 5)
        } else {
            return
        }
        event.accepted = true
    }

    Connections {
        target: MainWindowUi
        function onQmlSetMapCenter(centre) {
            map.center = centre
            map.zoomLevel = 12
        }
        function onQmlUpdateMap() {
            map.zoomLevel += 0.01
            map.zoomLevel -= 0.01
        }
        function onQmlUpdateCoords(latitude, longitude, valid) {
            page.showMarker(latitude, longitude, valid)
        }
    }

    Component.onCompleted: {
        chooseCustomMap()
        var position = MainWindowUi.getCurCoordinates()
        showMarker(position.latitude, position.longitude, MainWindowUi.isValidCoordinate())
        map.center = position
    }
}
