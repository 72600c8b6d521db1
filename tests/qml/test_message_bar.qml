import QtQuick
import QtTest
import Zawadio

// A new message takes the place of the one on screen visibly: the old one goes out first.
Item {
    width: 1200
    height: 800

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    // The text on screen each time the bar has faded out completely.
    property var fadedOut: []
    Connections {
        id: watch
        target: null
        function onFadeChanged() {
            if (target.fade === 0)
                fadedOut.push(findText().text)
        }
        function findText() { return target.contentItem }
    }

    TestCase {
        name: "MessageBar"
        when: windowShown

        function test_newMessageReplacesTheShownOneVisibly() {
            const bar = findChild(root, "messageBar")
            const text = findChild(bar, "messageText")
            Messages.show("Link copied.")
            tryVerify(function () { return bar.opened && bar.fade === 1 })
            compare(text.text, "Link copied.")
            // Popups draw in the app's font like everything else.
            compare(text.font.family, "Inter")

            watch.target = bar
            Messages.show("No connection.", true)
            // Out with the old text, then in with the new one.
            tryVerify(function () { return bar.fade === 1 && text.text === "No connection." })
            compare(fadedOut, ["Link copied."])
            verify(bar.shownError)

            // The same text again goes out and comes in again too.
            Messages.show("No connection.", true)
            tryVerify(function () { return fadedOut.length === 2 })
            tryCompare(bar, "fade", 1)
            compare(text.text, "No connection.")

            Messages.hide()
            tryVerify(function () { return !bar.visible })
        }
    }
}
