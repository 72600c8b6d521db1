import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// Says that a newer version of the app exists, with "Update now" and a close button; takes no
// room otherwise, and none after it was closed (for the rest of the run).
Rectangle {
    id: banner
    objectName: "updateBanner"

    visible: App.updateAvailable
    // Its own condition, not whether it is on the screen: the shell is laid out before it shows.
    implicitHeight: App.updateAvailable ? row.implicitHeight + 16 : 0
    radius: 16
    color: Qt.rgba(Colors.accentOrange.r, Colors.accentOrange.g, Colors.accentOrange.b, 0.12)
    border.width: 1
    border.color: Qt.rgba(Colors.accentOrange.r, Colors.accentOrange.g, Colors.accentOrange.b,
                          0.45)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 6
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 10

        Icon {
            symbol: "update"
            size: 22
            color: Colors.accentOrange
        }
        Label {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: App.t("update_available").replace("{version}", App.latestVersion)
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.weight: Font.DemiBold
        }
        TextButton {
            objectName: "updateNow"
            text: App.t("update_now")
            onClicked: Links.openUrl(App.downloadUrl)
        }
        IconButton {
            objectName: "closeUpdate"
            text: App.t("close")
            symbol: "close"
            icon.width: 20
            icon.height: 20
            onClicked: App.closeUpdate()
        }
    }
}
