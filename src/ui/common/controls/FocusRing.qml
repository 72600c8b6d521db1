import QtQuick
import Zawadio

// The ring around the control that has the keyboard focus, drawn outside its shape in two
// bands: the inner one stands out against the control's fill, the outer one against what lies
// around the control (each in the theme's focus colour, or its light or dark alternative where
// the focus colour would not show). So the ring shows on navy cards, orange buttons and plain
// pages alike, in both themes.
Item {
    id: ring
    objectName: "focusRing"

    // The control whose keyboard focus the ring shows.
    required property Item control
    property real radiusOfShape: 8
    property real gap: 2
    // The control's own fill; transparent when it has none (then the surroundings count).
    property color controlColor: "transparent"
    // What lies around the control: the page unless a screen says otherwise.
    property color surroundColor: "transparent"

    readonly property color innerColor: {
        Theme.focus // follows theme changes
        return Theme.ringOn(controlColor.a > 0 ? controlColor : surroundColor)
    }
    readonly property color outerColor: {
        Theme.focus
        return Theme.ringOn(surroundColor)
    }

    anchors.fill: parent
    anchors.margins: -(gap + 2)
    visible: control.visualFocus === true

    Rectangle {
        anchors.fill: parent
        radius: ring.radiusOfShape + ring.gap + 2
        color: "transparent"
        border.width: 2
        border.color: ring.outerColor
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        radius: ring.radiusOfShape + ring.gap
        color: "transparent"
        border.width: 2
        border.color: ring.innerColor
    }
}
