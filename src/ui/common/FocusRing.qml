import QtQuick
import Zawadio

// The ring around the control that has the keyboard focus, drawn outside its shape so it shows
// on any fill, in both themes.
Rectangle {
    id: ring
    objectName: "focusRing"

    // The control whose keyboard focus the ring shows.
    required property Item control
    property real radiusOfShape: 8
    property real gap: 2

    anchors.fill: parent
    anchors.margins: -gap
    radius: radiusOfShape + gap
    color: "transparent"
    border.width: 2
    border.color: Theme.focus
    visible: control.visualFocus === true
}
