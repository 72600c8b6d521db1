import QtQuick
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
        Layout.preferredWidth: 1
        text: row.title
        elide: Text.ElideRight
        font.pixelSize: 17
        font.weight: Font.Bold
        Accessible.role: Accessible.Heading
    }
    TextButton {
        visible: row.actionLabel !== ""
        text: row.actionLabel
        onClicked: row.action()
    }
}
