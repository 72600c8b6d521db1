import QtQuick
import QtQuick.Controls.Material
import Zawadio

// A flat button of bold text in the theme's primary colour ("See all", "Cancel").
// Space, Enter and Return press it.
Button {
    id: control

    flat: true
    focusPolicy: Qt.StrongFocus
    Material.foreground: Theme.primary
    font.capitalization: Font.MixedCase
    font.weight: Font.Bold

    // Qt 6.4 gives a button no name when a screen reader starts after the button was made.
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    FocusRing {
        control: control
        anchors.topMargin: control.topInset - gap - 2
        anchors.bottomMargin: control.bottomInset - gap - 2
        radiusOfShape: 4
    }
}
