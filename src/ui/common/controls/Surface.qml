import QtQuick
import Zawadio

// A rounded rectangle of one colour with an optional border, drawn cheaply (see RoundedSurface):
// `Surface { radius: 14; color: ...; borderWidth: 1; borderColor: ... }`.
RoundedSurface {
    // The software renderer draws no custom shapes; there a plain rectangle stands in.
    Rectangle {
        visible: GraphicsInfo.api === GraphicsInfo.Software
        anchors.fill: parent
        radius: parent.radius
        color: parent.color
        border.width: parent.borderWidth
        border.color: parent.borderColor
    }
}
