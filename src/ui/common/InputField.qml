import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Zawadio

// The app's text field: filled, outlined with corners of 14, inner spacing of 14. `label` is
// shown while the field is empty and names the field for screen readers.
TextField {
    id: control

    property string label

    placeholderText: label
    padding: 14
    leftPadding: 14
    rightPadding: 14
    topPadding: 14
    bottomPadding: 14
    selectByMouse: true

    Accessible.name: label

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 50
        radius: 14
        color: Theme.fieldFill
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Theme.primary : Theme.fieldBorder
        opacity: control.enabled ? 1 : 0.6
    }
}
