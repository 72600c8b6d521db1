import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// A section heading with an optional text button at its end ("See all").
RowLayout {
    id: row

    property string title
    property string actionLabel
    signal action()

    spacing: 8

    Label {
        Layout.fillWidth: true
        text: row.title
        elide: Text.ElideRight
        font.pixelSize: 17
        font.weight: Font.Bold
        Accessible.role: Accessible.Heading
    }
    Button {
        visible: row.actionLabel !== ""
        flat: true
        text: row.actionLabel
        Material.foreground: Theme.primary
        font.capitalization: Font.MixedCase
        font.weight: Font.Bold
        Accessible.onPressAction: clicked()
        onClicked: row.action()
    }
}
