import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// Without the service the start screen says so, in English on an English device and in Swahili
// on any other, and offers a retry that succeeds once the service is back.
Item {
    width: 1200
    height: 800

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    TestCase {
        name: "Offline"
        when: windowShown

        // The device's language decides the texts: English for an English device, else Swahili.
        readonly property bool english: Qt.locale().name.indexOf("en") === 0

        function test_noConnectionThenRetry() {
            App.runStart()
            tryVerify(function () { return App.hasError }, 30000)
            compare(root.screen.objectName, "startScreen")
            const error = findChild(root.screen, "startError")
            verify(error.visible)
            compare(error.text, english ? "No connection. Check your internet."
                                        : "Hakuna mtandao. Angalia intaneti yako.")
            verify(!findChild(root.screen, "startProgress").visible)
            const retry = findChild(root.screen, "retryButton")
            verify(retry.visible)
            compare(retry.text, english ? "Try again" : "Jaribu tena")

            verify(Service.start([]))
            mouseClick(retry)
            // Retry clears the message at once and shows the progress again.
            verify(!App.hasError)
            tryVerify(function () { return root.screen.objectName === "shell" }, 30000)
        }
    }
}
