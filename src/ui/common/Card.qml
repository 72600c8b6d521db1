import QtQuick
import Zawadio

// The flat card surface: no shadow, corners of 16, a 1-pixel border. Drawn as an opaque fill and
// a thin smoothed edge, which long lists scroll over cheaply.
CardSurface {
    radius: 16
    color: Theme.card
    borderWidth: 1
    borderColor: Theme.cardBorder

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
