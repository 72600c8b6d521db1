import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// A service that needs a newer build leaves the app on the update screen, with no way to the
// tabs; its button opens the download page.
Item {
    width: 1200
    height: 800

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    TestCase {
        name: "ForcedUpdate"
        when: windowShown

        function initTestCase() {
            verify(Service.start(["--min-build", "4"]))
        }

        function test_updateScreenOnly() {
            App.runStart()
            tryVerify(function () { return App.started }, 30000)
            compare(root.screen.objectName, "updateScreen")
            compare(findChild(root, "shell"), null)
            compare(findChild(root, "navRail"), null)
            compare(findChild(root, "bottomBar"), null)

            Tabs.current = 2
            compare(root.screen.objectName, "updateScreen")

            mouseClick(findChild(root.screen, "updateButton"))
            compare(Launcher.opened.length, 1)
            compare(Launcher.opened[0], App.downloadUrl)
            verify(Launcher.opened[0].indexOf(Service.baseUrl) === 0)
        }
    }
}
