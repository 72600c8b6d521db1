import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The app's filled button: corners of 14, label weight 700, the theme's primary colour unless a
// screen gives another fill. Space, Enter and Return press it.
Button {
    id: control

    property color fillColor: Theme.primary
    property color labelColor: Theme.onPrimary
    // What lies around the button, for its focus ring: the page unless it sits on a fill.
    property color surroundColor: "transparent"
    // Keeps the fill while the button is disabled: a busy button whose spinner shows on it.
    property bool keepsFill: false

    font.weight: Font.Bold
    font.capitalization: Font.MixedCase
    leftPadding: String(icon.source) !== "" ? 16 : 24
    rightPadding: 24
    Material.foreground: labelColor
    icon.color: enabled ? labelColor : Theme.hint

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
        color: control.enabled || control.keepsFill ? control.fillColor
                                                     : Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.12)

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: control.labelColor
            opacity: control.down ? 0.16 : control.hovered ? 0.08 : 0
        }
        FocusRing {
            control: control
            radiusOfShape: 14
            gap: 3
            controlColor: control.enabled ? control.fillColor : "transparent"
            surroundColor: control.surroundColor
        }
    }
}
