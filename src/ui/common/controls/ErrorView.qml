import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// A failed load: the no-connection icon, the message and "Try again".
Item {
    id: view

    property string message
    signal retry()

    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(view.width - 48, 420)
        spacing: 0

        Icon {
            Layout.alignment: Qt.AlignHCenter
            symbol: "wifi_off"
            size: 48
            color: "grey"
        }
        Item { implicitHeight: 12 }
        Label {
            Layout.fillWidth: true
            text: view.message
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 6
            elide: Text.ElideRight
            font.pixelSize: 15
        }
        Item { implicitHeight: 16 }
        FilledButton {
            objectName: "retryButton"
            Layout.alignment: Qt.AlignHCenter
            text: App.t("retry")
            icon.source: "qrc:/Zawadio/icons/refresh.svg"
            onClicked: view.retry()
        }
    }
}
