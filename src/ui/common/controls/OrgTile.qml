import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// An organisation as a row in a list: logo, name, what and where it is, and its members.
CardButton {
    id: tile

    property orgSummary org

    readonly property string name: org.name
    readonly property string subtitle: TileText.orgSubtitle(org)
    readonly property string membersLine: TileText.membersLine(org)

    text: name
    Accessible.description: subtitle + ", " + membersLine

    contentItem: RowLayout {
        spacing: 14

        OrgLogo {
            source: tile.org.logo
            diameter: 56
        }

        ColumnLayout {
            Layout.fillWidth: true
            // The texts take the room the logo and the chevron leave, however long they are.
            Layout.preferredWidth: 1
            spacing: 3

            Label {
                Layout.fillWidth: true
                text: tile.name
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 15
                font.weight: Font.Bold
            }
            Label {
                Layout.fillWidth: true
                text: tile.subtitle
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 13
                color: Theme.hint
            }
            RowLayout {
                spacing: 6

                Icon {
                    symbol: "groups"
                    size: 16
                    color: Colors.accentOrange
                }
                Label {
                    text: tile.membersLine
                    font.pixelSize: 13
                }
            }
        }

        Icon {
            symbol: "chevron_right"
            size: 22
            color: Theme.hint
        }
    }
}
