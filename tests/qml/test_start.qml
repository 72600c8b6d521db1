import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// A first start with the service up ends in the tab shell; the tabs switch the screens.
Item {
    id: top
    width: 1200
    height: 800

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    // What the window showed when the session had just started.
    property string shownAtStart
    Connections {
        target: App
        function onStartedChanged() {
            if (App.started && top.shownAtStart === "")
                top.shownAtStart = root.screen.objectName
        }
    }

    TestCase {
        name: "Start"
        when: windowShown

        function initTestCase() {
            verify(Service.start([]))
        }

        function test_startEndsInShell() {
            compare(root.screen.objectName, "startScreen")
            // The progress waits a moment (shortened here) before it shows, in its place.
            const progress = findChild(root.screen, "startProgress")
            root.screen.progressDue = false
            root.screen.progressDelay = 50
            verify(progress.visible)
            compare(progress.opacity, 0)
            verify(!progress.running)
            const y = progress.y
            tryVerify(function () { return progress.running && progress.opacity === 1 })
            compare(progress.y, y)
            App.runStart()
            tryVerify(function () { return root.screen.objectName === "shell" }, 30000)
            // The start screen stayed while the tabs fetched their first answers, and the shell
            // came with them: no empty tabs in between.
            compare(shownAtStart, "startScreen")
            verify(root.screen.loaded)
            const home = findChild(root.screen, "homeScreen")
            verify(findChild(home, "welcomeCard") !== null)
            compare(Tabs.current, 0)
            verify(findChild(root.screen, "navRail").visible)
            // Only the navigation in use is made.
            compare(findChild(root.screen, "bottomBar"), null)
            verify(findChild(root.screen, "homeScreen").visible)
            verify(!findChild(root.screen, "eventsScreen").visible)
            // Nobody is signed in: the bell takes no room.
            verify(!App.signedIn)
            const bell = findChild(findChild(root.screen, "homeScreen"), "bell")
            verify(bell !== null)
            compare(bell.width, 0)
            compare(bell.height, 0)
        }

        function test_tabsFollowTheRail() {
            const rail = findChild(root.screen, "navRail")
            const events = findChild(rail, "tab-2")
            mouseClick(events)
            compare(Tabs.current, 2)
            verify(events.selected)
            verify(findChild(root.screen, "eventsScreen").visible)
            verify(!findChild(root.screen, "homeScreen").visible)

            // Other screens set the tab too; the shell follows.
            Tabs.current = 3
            verify(findChild(root.screen, "accountScreen").visible)
            verify(findChild(rail, "tab-3").selected)
            verify(!events.selected)
        }
    }
}
