import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Zawadio

// The floating message bar, drawn from `Messages`: above everything, never taking the focus.
Popup {
    id: bar
    objectName: "messageBar"

    // Distance from the bottom edge of the window.
    property real lift: 16

    z: 1000
    visible: Messages.shown
    // A popup takes its style from the window, not from the root item: give it the app's.
    font.family: "Inter"
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.accent
    Material.background: Theme.card
    Material.foreground: Theme.text

    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    width: parent ? Math.min(parent.width - 32, 560) : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - lift : 0
    padding: 14
    leftPadding: 18
    rightPadding: 18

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
