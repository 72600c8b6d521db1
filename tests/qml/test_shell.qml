import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// The shell is rebuilt with a new language and keeps the tab; a narrow window has the bottom
// bar instead of the rail, with the same tab selected.
Item {
    id: window
    width: 1200
    height: 800

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    TestCase {
        name: "Shell"
        when: windowShown

        function initTestCase() {
            verify(!root.shellLoaded)
            verify(Service.start([]))
            App.runStart()
            tryVerify(function () { return root.screen.objectName === "shell" }, 30000)
        }

        function init() {
            window.width = 1200
        }

        function test_languageChangeRebuildsShellAndKeepsTab() {
            Tabs.current = 3
            const oldShell = root.screen
            const oldAccount = findChild(oldShell, "accountScreen")
            compare(App.lang, "sw")
            compare(findChild(oldShell, "tab-3").text, "Akaunti")

            App.chooseLang("en")
            tryVerify(function () { return root.screen !== oldShell && root.screen !== null },
                      10000)
            compare(root.screen.objectName, "shell")
            compare(Tabs.current, 3)
            const account = findChild(root.screen, "accountScreen")
            verify(account !== oldAccount)
            verify(account.visible)
            verify(findChild(root.screen, "tab-3").selected)
            compare(findChild(root.screen, "tab-3").text, "Account")
            compare(findChild(root.screen, "tab-0").text, "Home")

            // The same language again keeps the shell as it is.
            const shell = root.screen
            App.chooseLang("en")
            wait(200)
            verify(root.screen === shell)
        }

        function test_keyboardAloneReachesAndOpensEveryDestination_data() {
            return [ { tag: "rail", width: 1200, bar: "navRail" },
                     { tag: "bottom bar", width: 899, bar: "bottomBar" } ]
        }

        function test_keyboardAloneReachesAndOpensEveryDestination(data) {
            window.width = data.width
            Tabs.current = 0
            const bar = findChild(root.screen, data.bar)
            for (let i = 3; i >= 0; --i) {
                const destination = findChild(bar, "tab-" + i)
                let presses = 0
                while (!destination.activeFocus && presses < 80) {
                    keyClick(Qt.Key_Tab)
                    ++presses
                }
                verify(destination.activeFocus, "Tab never reached destination " + i)
                verify(destination.visualFocus)
                verify(findChild(destination, "focusRing").visible)
                keyClick(Qt.Key_Return)
                compare(Tabs.current, i)
                verify(destination.selected)
            }
        }

        function test_narrowWindowSwapsRailForBottomBar() {
            Tabs.current = 2
            const shell = root.screen
            verify(findChild(shell, "navRail").visible)

            window.width = 899
            const bar = findChild(shell, "bottomBar")
            verify(bar.visible)
            // The navigation not in use goes.
            tryVerify(function () { return findChild(shell, "navRail") === null })
            verify(findChild(bar, "tab-2").selected)
            verify(findChild(shell, "eventsScreen").visible)
            verify(root.screen === shell)

            mouseClick(findChild(bar, "tab-1"))
            compare(Tabs.current, 1)
            verify(findChild(shell, "orgsScreen").visible)

            window.width = 900
            verify(findChild(shell, "navRail").visible)
            tryVerify(function () { return findChild(shell, "bottomBar") === null })
            verify(findChild(findChild(shell, "navRail"), "tab-1").selected)
        }

        // The start-up measurement's "shell loaded": home, the directory and the events all
        // have their first answers.
        function test_shellLoadedOnceHomeDirectoryAndEventsAnswered() {
            tryVerify(function () { return root.shellLoaded }, 10000)
            const shell = root.screen
            compare(findChild(shell, "homeScreen").controller.loader.status, ApiLoader.Content)
            compare(findChild(shell, "orgsScreen").directory.view, ListState.Records)
            compare(findChild(shell, "eventsScreen").controller.view, ListState.Records)
        }
    }
}
