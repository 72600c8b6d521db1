import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// One headline figure of the home tab: an icon, the number and what it counts.
Item {
    id: stat

    property string symbol
    property string value
    property string label

    implicitHeight: card.implicitHeight + 8
    implicitWidth: 80

    Accessible.role: Accessible.StaticText
    Accessible.name: value + " " + label

    Card {
        id: card
        anchors.fill: parent
        anchors.margins: 4
        implicitHeight: column.implicitHeight + 24

        ColumnLayout {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.margins: 12
            spacing: 2

            Icon {
                symbol: stat.symbol
                size: 22
                color: Colors.accentOrange
            }
            Label {
                objectName: "statValue"
                Layout.fillWidth: true
                text: stat.value
                font.pixelSize: 17
                font.weight: 800
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                text: stat.label
                font.pixelSize: 12 // 11.5 rounded: pixel sizes are whole
                color: Theme.hint
                // A long word in a narrow window shrinks a little before it is cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
