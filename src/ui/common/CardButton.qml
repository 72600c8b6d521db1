import QtQuick
import QtQuick.Controls
import Zawadio

// A card the user can tap as a whole (tiles). Its `text` is what a screen reader announces.
// Space, Enter and Return press it.
AbstractButton {
    id: control

    padding: 12
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Card {
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.text
            opacity: control.down ? 0.10 : control.hovered ? 0.04 : 0
        }
        FocusRing {
            control: control
            radiusOfShape: 16
        }
    }
}
