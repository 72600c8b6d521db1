import QtQuick
import QtQuick.Controls
import Zawadio

// The floating message bar, drawn from `Messages`: above everything, never taking the focus.
// A new message replaces the one on screen visibly: the old one goes out, the new one comes in
// and is read out to screen readers, even when it repeats the same text.
ThemedPopup {
    id: bar
    objectName: "messageBar"

    // Distance from the bottom edge of the window.
    property real lift: 16
    // The message on screen, taken from `Messages` as it comes in.
    property string shownText
    property bool shownError: false
    property real fade: 1

    z: 1000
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
        id: message
        objectName: "messageText"
        text: bar.shownText
        color: "white"
        wrapMode: Text.Wrap
        font.pixelSize: 14
        opacity: bar.fade
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    background: Rectangle {
        radius: 10
        color: bar.shownError ? Colors.errorRed : Colors.brandNavy
        opacity: bar.fade
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 150 }
    }

    function take() {
        shownText = Messages.text
        shownError = Messages.error
    }

    SequentialAnimation {
        id: swap
        NumberAnimation { target: bar; property: "fade"; to: 0; duration: 120 }
        ScriptAction { script: bar.take() }
        NumberAnimation { target: bar; property: "fade"; to: 1; duration: 150 }
        ScriptAction { script: ScreenReader.announce(message) }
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
            ScreenReader.announce(message)
        }

        function onChanged() {
            if (!Messages.shown) {
                swap.stop()
                bar.close()
            }
        }
    }
}
