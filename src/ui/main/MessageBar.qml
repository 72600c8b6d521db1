import QtQuick
import QtQuick.Controls
import Zawadio

// The floating message bar, drawn from `Messages`: above everything, never taking the focus.
Popup {
    id: bar
    objectName: "messageBar"

    property real bottomMargin: 16

    parent: Overlay.overlay
    z: 1000
    visible: Messages.shown
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    width: parent ? Math.min(parent.width - 32, 560) : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - bottomMargin : 0
    padding: 14
    leftPadding: 18
    rightPadding: 18

    Accessible.role: Accessible.AlertMessage
    Accessible.name: Messages.text

    contentItem: Label {
        objectName: "messageText"
        text: Messages.text
        color: "white"
        wrapMode: Text.Wrap
        font.pixelSize: 14
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    background: Rectangle {
        radius: 10
        color: Messages.error ? Colors.errorRed : Colors.brandNavy
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 150 }
    }
}
