import QtQuick 2.15
import QtLocation 5.15

// A geofence line; its name shows while the mouse is over it.
MapPolyline {
    id: area
    property string tipText: " "
    // The file's width: above 100 the line is drawn three times as wide.
    property int widthFlag: 1
    backend: MapPolyline.OpenGLExtruded
    antialiasing: true
    opacity: 0.6

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: page.showTip(area.tipText, area, mouseX, mouseY)
        onExited: page.hideTip()
    }
}
