import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// From the home tab to an event, registering for it (signing in on the way), and the events
// tab's keyboard and segments.
Item {
    id: window
    width: 1200
    height: 800

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    TestCase {
        name: "EventFlow"
        when: windowShown

        function initTestCase() {
            verify(Service.start([]))
            App.runStart()
            tryVerify(function () { return root.screen && root.screen.objectName === "shell" },
                      30000)
        }

        function settle() {
            tryVerify(function () { return root.topLayer === null || root.topLayer.shown === 1 })
            wait(50)
        }

        function type(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_homeToEventToRegistered() {
            Tabs.current = 0
            const home = findChild(root.screen, "homeScreen")
            tryVerify(function () { return findChild(home, "homeEvent") !== null }, 10000)
            const body = findChild(home, "homeBody")
            const tile = findChild(home, "homeEvent")
            body.contentY = tile.mapToItem(body.contentItem, 0, 0).y - 40
            mouseClick(tile)
            settle()
            compare(root.topContent.objectName, "eventScreen")
            const event = root.topContent
            tryVerify(function () { return event.controller.hasEvent }, 10000)
            const button = findChild(event, "registerButton")
            compare(button.text, App.t("register_event"))
            verify(button.enabled)

            mouseClick(button)
            settle()
            compare(root.topContent.objectName, "signInScreen")
            const signIn = root.topContent
            findChild(signIn, "identifierInput").forceActiveFocus()
            type("amina.juma@example.co.tz")
            findChild(signIn, "passwordInput").forceActiveFocus()
            type("demo1234")
            mouseClick(findChild(signIn, "signInButton"))

            tryVerify(function () { return root.topContent === event }, 10000)
            tryCompare(button, "text", App.t("you_are_registered"), 10000)
            verify(!button.enabled)
            verify(App.signedIn)
            verify(Messages.shown)
            verify(!Messages.error)
            Navigator.back()
            settle()
        }

        function test_ctrlFFocusesSearchAndPastLoads() {
            Tabs.current = 2
            const events = findChild(root.screen, "eventsScreen")
            tryVerify(function () { return findChild(events, "listedEvent") !== null }, 10000)
            keySequence(StandardKey.Find)
            verify(findChild(events, "eventSearch").activeFocus)

            mouseClick(findChild(events, "segmentPast"))
            compare(events.controller.when, "past")
            tryVerify(function () { return !events.controller.loading }, 10000)
            verify(events.controller.records.recordCount > 0)
            Tabs.current = 0
            // Shortcuts of a hidden tab do nothing.
            keySequence(StandardKey.Find)
            verify(!findChild(events, "eventSearch").activeFocus)
        }
    }
}
