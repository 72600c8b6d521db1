import QtQuick
import QtQuick.Controls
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

    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    FocusRing {
        control: control
        anchors.topMargin: control.topInset - gap
        anchors.bottomMargin: control.bottomInset - gap
        radiusOfShape: 4
    }
}
