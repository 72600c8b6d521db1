import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The floating message bar, drawn from `Messages`: above everything, never taking the focus or
// the clicks.
// A new message replaces the one on screen visibly: the old one goes out, the new one comes in
// and is read out to screen readers, even when it repeats the same text.
Item {
    id: bar
    objectName: "messageBar"

    // Distance from the bottom edge of the window.
    property real lift: 16
    // The message on screen, taken from `Messages` as it comes in.
    property string shownText
    property bool shownError: false
    property real fade: 1
    // Whether the bar is on screen (it fades in and out).
    property bool opened: false
    readonly property Item contentItem: message

    // Read out as a notification: the bar, since a text item cannot carry that role.
    Accessible.role: Accessible.Notification
    Accessible.name: shownText

    // A plain item, not a popup: clicks go through it to what lies under it, so a message never
    // blocks the buttons at the bottom of a sheet.
    z: 1000
    visible: opacity > 0
    opacity: opened ? 1 : 0
    width: parent ? Math.min(parent.width - 32, 560) : 0
    height: message.implicitHeight + 28
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - lift : 0

    Behavior on opacity {
        NumberAnimation { duration: 150 }
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: bar.shownError ? Colors.errorRed : Colors.brandNavy
        opacity: bar.fade
    }

    Label {
        id: message
        objectName: "messageText"
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        text: bar.shownText
        color: "white"
        wrapMode: Text.Wrap
        maximumLineCount: 5
        elide: Text.ElideRight
        font.pixelSize: 14
        opacity: bar.fade
        Accessible.ignored: true
    }

    function open() { opened = true }
    function close() { opened = false }

    function take() {
        shownText = Messages.text
        shownError = Messages.error
    }

    SequentialAnimation {
        id: swap
        NumberAnimation { target: bar; property: "fade"; to: 0; duration: 120 }
        ScriptAction { script: bar.take() }
        NumberAnimation { target: bar; property: "fade"; to: 1; duration: 150 }
        ScriptAction { script: ScreenReader.announce(bar) }
    }

    Connections {
        target: Messages

        function onPosted() {
            if (bar.opened && bar.shownText !== "") {
                swap.restart()
                return
            }
            swap.stop()
            bar.fade = 1
            bar.take()
            bar.open()
            ScreenReader.announce(bar)
        }

        function onChanged() {
            if (!Messages.shown) {
                swap.stop()
                bar.close()
            }
        }
    }
}
