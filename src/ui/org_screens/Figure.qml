import QtQuick
import QtQuick.Controls.Material
import Zawadio

// One figure of an organisation: the value, shrunk to fit when needed, over its label.
Item {
    id: figure

    property string value
    property string label

    implicitHeight: card.implicitHeight + 8
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    Card {
        id: card
        anchors.fill: parent
        anchors.margins: 4
        implicitHeight: column.implicitHeight + 24

        Column {
            id: column
            anchors.centerIn: parent
            width: parent.width - 16
            spacing: 2

            Label {
                width: parent.width
                height: 22
                text: figure.value
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 16
                font.weight: Font.ExtraBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
            }
            Label {
                width: parent.width
                text: figure.label
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: 12
                color: Theme.hint
            }
        }
    }
}
