import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The notifications bell with the unread badge; takes no room while nobody is signed in.
IconButton {
    id: bell
    objectName: "bell"

    readonly property int unread: App.notificationCount
    readonly property string badge: Format.badgeLabel(unread)

    visible: App.signedIn
    // Its own condition, not whether it is on the screen: the shell is laid out before it shows.
    implicitWidth: App.signedIn ? 48 : 0
    implicitHeight: App.signedIn ? 48 : 0
    text: App.t("notifications")
    symbol: "bell"

    Accessible.name: badge ? text + " (" + badge + ")" : text

    onClicked: Navigator.showNotifications()

    Rectangle {
        objectName: "bellBadge"
        visible: bell.badge !== ""
        x: bell.width / 2 + 2
        y: bell.height / 2 - 14
        height: 16
        width: Math.max(16, badgeText.implicitWidth + 8)
        radius: 8
        color: Colors.errorRed

        Label {
            id: badgeText
            anchors.centerIn: parent
            text: bell.badge
            color: "white"
            font.pixelSize: 10
            font.weight: Font.Bold
        }
    }
}
