import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// This build is too old for the service: the only way on is to update.
Item {
    id: screen
    objectName: "updateScreen"

    // The download address as it was when the screen appeared.
    property string downloadUrl

    Component.onCompleted: downloadUrl = App.downloadUrl

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 0

        BrandLogo {
            Layout.alignment: Qt.AlignHCenter
            logoHeight: 57 // 200 wide
        }

        Item { implicitHeight: 24 }

        Label {
            Layout.fillWidth: true
            text: App.t("update_needed")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 16
        }

        Item { implicitHeight: 16 }

        FilledButton {
            objectName: "updateButton"
            Layout.alignment: Qt.AlignHCenter
            text: App.t("update_now")
            onClicked: Links.openUrl(screen.downloadUrl)
        }
    }
}
