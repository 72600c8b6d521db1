import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The app's outlined button: corners of 14, label weight 700. Space, Enter and Return press it.
Button {
    id: control

    font.weight: Font.Bold
    font.capitalization: Font.MixedCase
    leftPadding: String(icon.source) !== "" ? 16 : 24
    rightPadding: 24
    Material.foreground: Theme.primary
    icon.color: enabled ? Theme.primary : Theme.hint

    // Qt 6.4 gives a button no name when a screen reader starts after the button was made.
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 48
        y: control.topInset
        height: control.height - control.topInset - control.bottomInset
        radius: 14
        color: control.down ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.12)
             : control.hovered ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.06)
             : "transparent"
        border.width: 1
        border.color: Theme.fieldBorder

        FocusRing {
            control: control
            radiusOfShape: 14
            gap: 3
        }
    }
}
