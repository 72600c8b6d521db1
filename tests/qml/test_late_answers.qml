import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// Answers that arrive late, through a relay that keeps one answer back while the user goes on:
// the late answer never undoes what the user did since.
Item {
    id: window
    width: 1200
    height: 800

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    TestCase {
        name: "LateAnswers"
        when: windowShown

        function initTestCase() {
            verify(Service.start([]))
            App.runStart()
            tryVerify(function () { return root.screen && root.screen.objectName === "shell" },
                      30000)
        }

        function cleanup() {
            Relay.release()
        }

        function type(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function signIn() {
            Navigator.open("SignInScreen")
            tryVerify(function () { return root.topContent
                                           && root.topContent.objectName === "signInScreen" })
            const page = root.topContent
            findChild(page, "identifierInput").forceActiveFocus()
            type("amina.juma@example.co.tz")
            findChild(page, "passwordInput").forceActiveFocus()
            type("demo1234")
            mouseClick(findChild(page, "signInButton"))
            tryVerify(function () { return App.signedIn }, 10000)
            tryVerify(function () { return root.topLayer === null })
        }

        // The ids of the first events listed, in order, with their number.
        function listedIds(events) {
            const list = findChild(events, "eventList")
            const ids = [events.controller.records.recordCount]
            for (let i = 0; i < 5 && i < events.controller.records.recordCount; ++i) {
                const tile = list.itemAtIndex(i)
                ids.push(tile ? tile.event.id : "?")
            }
            return ids
        }

        function test_upcomingPageOvertakenByPast() {
            Tabs.current = 2
            const events = findChild(root.screen, "eventsScreen")
            tryVerify(function () { return !events.controller.loading
                                           && events.controller.records.recordCount > 0 }, 10000)
            Relay.holdNext("action=events&when=upcoming")
            events.controller.refresh()
            tryCompare(Relay, "held", 1, 10000)

            mouseClick(findChild(events, "segmentPast"))
            tryVerify(function () { return !events.controller.loading }, 10000)
            const past = listedIds(events)
            verify(past[0] > 0)
            verify(past.indexOf("?") < 0)

            Relay.release()
            // The refresh is over once its late answer has been handled.
            tryVerify(function () { return !events.controller.refreshing }, 10000)
            compare(events.controller.when, "past")
            compare(listedIds(events), past)
        }

        function test_userFromBeforeTheSignOutStaysOut() {
            signIn()
            Tabs.current = 0
            const home = findChild(root.screen, "homeScreen")
            Relay.holdNext("action=me")
            home.controller.refresh()
            tryCompare(Relay, "held", 1, 10000)

            const hellos = Service.requestsOf("hello")
            App.runLogout()
            // Signed out, with the new session's token.
            tryVerify(function () { return Service.requestsOf("hello") > hellos }, 10000)
            tryVerify(function () { return !App.signedIn })

            Relay.release()
            tryVerify(function () { return !home.controller.refreshing }, 10000)
            verify(!App.signedIn)
            compare(Object.keys(App.user).length, 0)
            compare(App.notificationCount, 0)
            Tabs.current = 3
            const account = findChild(root.screen, "accountScreen")
            tryVerify(function () { return findChild(account, "signedOutHeader") !== null
                                           && findChild(account, "signedOutHeader").visible })
        }
    }
}
