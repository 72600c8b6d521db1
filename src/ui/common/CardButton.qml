import QtQuick
import QtQuick.Controls
import Zawadio

// A card the user can tap as a whole (tiles). Its `text` is what a screen reader announces.
AbstractButton {
    id: control

    padding: 12
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    background: Card {
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.text
            opacity: control.down ? 0.10 : control.hovered ? 0.04 : 0
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "transparent"
            border.width: 2
            border.color: Theme.primary
            visible: control.visualFocus
        }
    }
}
