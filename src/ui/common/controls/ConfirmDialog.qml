import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// A question with a cancelling text button and an accepting filled button; answers through the
// navigator (`Navigator.confirm(...)`).
ColumnLayout {
    id: dialog

    property string text
    property string cancelLabel
    property string acceptLabel
    readonly property string title: text

    spacing: 20

    Label {
        Layout.fillWidth: true
        text: dialog.text
        wrapMode: Text.Wrap
        maximumLineCount: 6
        elide: Text.ElideRight
        font.pixelSize: 16
    }

    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: 16 // apart enough that focus rings never touch

        TextButton {
            objectName: "cancelButton"
            text: dialog.cancelLabel
            onClicked: Navigator.close(dialog, false)
        }
        FilledButton {
            objectName: "acceptButton"
            text: dialog.acceptLabel
            onClicked: Navigator.close(dialog, true)
        }
    }
}
