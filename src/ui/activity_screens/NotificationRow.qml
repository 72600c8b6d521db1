import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// One notification: a bell in a circle (navy once read, orange while unread), the title (bold
// while unread), the message and the date. It opens its link when it has one.
AbstractButton {
    id: row
    objectName: "notificationRow"

    property notification notification
    // A thin line above the row, between it and the one before.
    property bool divider: false

    readonly property bool read: notification.isRead
    readonly property bool opens: NotificationRecord.opens(notification)
    // Navy does not show on the dark page: read notifications take the dark theme's primary.
    readonly property color markColor: !read ? Colors.accentOrange
                                             : Theme.dark ? Theme.primary : Colors.brandNavy
    readonly property string message: notification.message
    readonly property string dateLine: Format.dateText(notification.date)

    // Without a link it is text to read, not a button.
    focusPolicy: opens ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: opens
    topPadding: 14
    bottomPadding: 14
    leftPadding: 8
    rightPadding: 8
    text: notification.title

    Accessible.role: opens ? Accessible.Link : Accessible.StaticText
    Accessible.name: text
    Accessible.description: [message, dateLine].filter(function (part) { return part !== "" })
                                               .join(", ")
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Item {
        Rectangle {
            visible: row.divider
            width: parent.width
            height: 1
            color: Theme.cardBorder
        }
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 1
            radius: 12
            color: Theme.text
            opacity: !row.opens ? 0 : row.down ? 0.10 : row.hovered ? 0.04 : 0
        }
        FocusRing {
            control: row
            radiusOfShape: 12
        }
    }

    contentItem: RowLayout {
        spacing: 14

        Rectangle {
            objectName: "bellMark"
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignTop
            radius: 20
            color: Qt.rgba(row.markColor.r, row.markColor.g, row.markColor.b, 0.12)

            Icon {
                anchors.centerIn: parent
                symbol: "bell"
                size: 20
                color: row.markColor
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            // The texts take the room the bell leaves, however long they are.
            Layout.preferredWidth: 1
            spacing: 3

            Label {
                objectName: "notificationTitle"
                Layout.fillWidth: true
                text: row.text
                color: Theme.title
                font.pixelSize: 15
                font.weight: row.read ? 500 : 800
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.message
                color: Theme.text
                font.pixelSize: 14
                wrapMode: Text.Wrap
                maximumLineCount: 8
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.dateLine
                color: Theme.hint
                font.pixelSize: 13
            }
        }
    }
}
