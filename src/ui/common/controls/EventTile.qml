import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// An event as a row in a list: a date badge, the name, the place and the organiser. Where a list
// mixes past and coming events (`marksPast`), a past one has a grey badge and says "Past".
CardButton {
    id: tile

    property eventSummary event
    property bool marksPast: false
    readonly property bool shownPast: marksPast && Format.isPastDay(event.date)

    readonly property var date: Format.dayMonth(event.date)
    readonly property string name: event.name
    readonly property string location: event.location
    readonly property bool hasOrg: event.hasOrg
    readonly property string orgName: event.orgName

    text: name
    Accessible.description: [tile.shownPast ? App.t("past") : "",
                             Format.dateText(event.date), location, orgName]
                            .filter(function (part) { return part !== "" }).join(", ")

    contentItem: RowLayout {
        spacing: 14

        Rectangle {
            objectName: "dateBadge"
            Layout.preferredWidth: 56
            Layout.preferredHeight: 60
            Layout.alignment: Qt.AlignTop
            radius: 12
            color: tile.shownPast ? Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.08)
                                  : Qt.rgba(Colors.accentOrange.r, Colors.accentOrange.g,
                                            Colors.accentOrange.b, 0.12)

            Column {
                anchors.centerIn: parent
                spacing: 0

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: tile.date.day
                    color: tile.shownPast ? Theme.hint : Theme.accentText
                    font.pixelSize: 20
                    font.weight: 800
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: tile.date.month
                    color: tile.shownPast ? Theme.hint : Theme.accentText
                    font.pixelSize: 11
                    font.weight: Font.Bold
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            // The texts take the room the badge and the chevron leave, however long they are.
            Layout.preferredWidth: 1
            spacing: 4

            Label {
                objectName: "pastMark"
                visible: tile.shownPast
                text: App.t("past")
                font.pixelSize: 12
                font.weight: Font.Bold
                color: Theme.hint
            }
            Label {
                Layout.fillWidth: true
                text: tile.name
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                font.pixelSize: 15
                font.weight: Font.Bold
            }
            RowLayout {
                Layout.fillWidth: true
                visible: tile.location !== ""
                spacing: 4

                Icon {
                    symbol: "place"
                    size: 15
                    color: Theme.hint
                }
                Label {
                    Layout.fillWidth: true
                    text: tile.location
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 13 // 12.5 rounded: pixel sizes are whole
                    color: Theme.hint
                }
            }
            Label {
                Layout.fillWidth: true
                visible: tile.hasOrg
                text: tile.orgName
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 13 // 12.5 rounded: pixel sizes are whole
                font.weight: Font.DemiBold
                color: Theme.link
            }
        }

        Icon {
            symbol: "chevron_right"
            size: 22
            color: Theme.hint
        }
    }
}
