import QtQuick 2.15
import QtLocation 5.15

// A geofence point: a circle of the file's radius in metres; its name shows
// while the mouse is over it.
MapCircle {
    id: area
    property string tipText: " "
    opacity: 0.6
    border.width: 2

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onEntered: page.showTip(area.tipText, area, mouseX, mouseY)
        onExited: page.hideTip()
    }
}
