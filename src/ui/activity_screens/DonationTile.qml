import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// One donation: the way it was paid in the status colour, the amount, the organisation and the
// day, and the status. It opens the organisation's page when the donation names one.
CardButton {
    id: tile

    property donation donation

    readonly property color statusColor: DonationRecord.statusColor(donation)
    readonly property string statusText: DonationRecord.statusText(donation)
    readonly property string orgName: donation.orgName
    readonly property string dateLine: Format.dateText(donation.date)
    readonly property string amountText: Format.money(donation.amount)
    readonly property bool opensOrg: donation.hasOrg

    // Without an organisation to open it is a card to read, not a button.
    interactive: opensOrg
    text: amountText
    Accessible.description: [orgName, dateLine, statusText]
                            .filter(function (part) { return part !== "" }).join(", ")
    onClicked: DonationRecord.openOrg(donation)

    contentItem: RowLayout {
        spacing: 14

        Rectangle {
            objectName: "methodBadge"
            Layout.preferredWidth: 46
            Layout.preferredHeight: 46
            Layout.alignment: Qt.AlignVCenter
            radius: 23
            color: Qt.rgba(tile.statusColor.r, tile.statusColor.g, tile.statusColor.b, 0.12)

            Icon {
                objectName: "methodIcon"
                anchors.centerIn: parent
                symbol: DonationRecord.methodIcon(tile.donation)
                size: 22
                color: tile.statusColor
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            // The texts take the room the badge and the status leave, however long they are.
            Layout.preferredWidth: 1
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: tile.amountText
                color: Theme.title
                font.pixelSize: 16
                font.weight: 800
                elide: Text.ElideRight
            }
            Label {
                objectName: "orgName"
                Layout.fillWidth: true
                text: tile.orgName
                color: Theme.text
                font.pixelSize: 13
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                text: tile.dateLine
                color: Theme.hint
                font.pixelSize: 13
                elide: Text.ElideRight
            }
        }

        Label {
            objectName: "statusText"
            Layout.alignment: Qt.AlignVCenter
            text: tile.statusText
            color: Qt.colorEqual(tile.statusColor, Colors.successGreen) ? Theme.successText
                 : Qt.colorEqual(tile.statusColor, Colors.errorRed) ? Theme.error : Theme.accentText
            font.pixelSize: 13
            font.weight: Font.Bold
        }
    }
}
