import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// An organisation as a card 240 pixels wide: cover picture with the logo, name and place.
CardButton {
    id: card

    property orgSummary org

    readonly property string name: org.name
    readonly property string place: TileText.orgCardLine(org)

    implicitWidth: 240
    padding: 0
    text: name
    Accessible.description: place

    contentItem: ColumnLayout {
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 110 + 14

            NetImage {
                id: cover
                width: parent.width
                height: 110
                source: card.org.cover
                fallbackIcon: "volunteer_filled"
                // Rounded like the card at the top, square where the text begins.
                topRadius: 16
                edgeColor: Theme.card
            }

            OrgLogo {
                x: 12
                y: 110 - 26
                diameter: 40
                source: card.org.logo
            }
        }

        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 4
            text: card.name
            elide: Text.ElideRight
            maximumLineCount: 1
            font.weight: Font.Bold
        }
        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 2
            Layout.bottomMargin: 12
            text: card.place
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 13 // 12.5 rounded: pixel sizes are whole
            color: Theme.hint
        }
    }
}
