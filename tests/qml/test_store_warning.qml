import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// Without a working credential store the app runs on and says once that the sign-in will not
// be remembered.
Item {
    width: 1200
    height: 800

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    SignalSpy {
        id: posted
        target: Messages
        signalName: "posted"
    }

    TestCase {
        name: "StoreWarning"
        when: windowShown

        function test_warningShownOnce() {
            verify(Service.start([]))
            CredentialStore.available = false
            App.runStart()
            tryVerify(function () { return root.screen.objectName === "shell" }, 30000)
            tryVerify(function () { return Messages.shown })
            verify(Messages.text.indexOf("Hifadhi salama") === 0)
            verify(!Messages.error)
            // Taken: nothing is left to show again.
            compare(App.storeWarning, "")
            posted.clear()
            App.runStart()
            tryVerify(function () { return !App.hasError && App.started }, 30000)
            wait(100)
            compare(posted.count, 0)
        }
    }
}
