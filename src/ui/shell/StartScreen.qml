import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// Shown while the session starts, and with the message and "Try again" when it failed.
Item {
    id: screen
    objectName: "startScreen"

    // The progress shows only once the start takes longer than this: a quick start goes from the
    // logo straight to the tabs, without a flash of progress, and nothing is animated while the
    // tabs are being made.
    property int progressDelay: 500
    property bool progressDue: false

    Timer {
        interval: parent.progressDelay
        running: !parent.progressDue
        onTriggered: parent.progressDue = true
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 0

        BrandLogo {
            Layout.alignment: Qt.AlignHCenter
            logoHeight: 65 // 230 wide
        }

        Item { implicitHeight: 28 }

        BusyIndicator {
            objectName: "startProgress"
            Layout.alignment: Qt.AlignHCenter
            visible: !App.hasError
            // Out of sight but in its place until due, so nothing moves when it appears.
            opacity: screen.progressDue ? 1 : 0
            running: visible && screen.progressDue
            Material.accent: Colors.accentOrange
        }

        Label {
            objectName: "startError"
            Layout.fillWidth: true
            visible: App.hasError
            text: App.error
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 6
            elide: Text.ElideRight
            font.pixelSize: 15
        }

        Item {
            visible: App.hasError
            implicitHeight: 16
        }

        FilledButton {
            objectName: "retryButton"
            Layout.alignment: Qt.AlignHCenter
            visible: App.hasError
            // Reads the language too, so the label follows the language that start-up sets.
            text: App.lang ? App.t("retry") : ""
            icon.source: "qrc:/Zawadio/icons/refresh.svg"
            onClicked: App.runStart()
        }
    }
}
