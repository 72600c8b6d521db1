import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// Every way into an event's page and an organisation's page, against the demo service: each
// click opens the page, which sends one load request and shows what it loaded.
Item {
    id: window
    width: 1200
    height: 800

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    SignalSpy {
        id: failures
        target: Navigator
        signalName: "openFailed"
    }

    TestCase {
        name: "WaysIn"
        when: windowShown

        function initTestCase() {
            verify(Service.start([]))
            App.runStart()
            tryVerify(function () { return root.screen && root.screen.objectName === "shell" },
                      30000)
        }

        function init() {
            failures.clear()
        }

        function cleanup() {
            while (Navigator.depth > 0)
                Navigator.back()
            tryVerify(function () { return root.topLayer === null })
            wait(200)
            compare(failures.count, 0)
        }

        function topContent(objectName) {
            tryVerify(function () {
                return root.topContent !== null && root.topContent.objectName === objectName
                       && root.topLayer.shown === 1
            }, 5000)
            return root.topContent
        }

        function signIn() {
            if (App.signedIn)
                return
            Navigator.open("SignInScreen")
            const page = topContent("signInScreen")
            findChild(page, "identifierInput").forceActiveFocus()
            type("amina.juma@example.co.tz")
            findChild(page, "passwordInput").forceActiveFocus()
            type("demo1234")
            mouseClick(findChild(page, "signInButton"))
            tryVerify(function () { return App.signedIn }, 10000)
            tryVerify(function () { return root.topLayer === null })
        }

        function type(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        // Waits for something named `name` under `parent`, scrolled into the view of the
        // flickable named `flickName` when one is given.
        function found(parent, name, flickName) {
            let item = null
            tryVerify(function () {
                item = findChild(parent, name)
                return item !== null && item.visible && item.width > 0
            }, 10000)
            // The page has settled (its pictures and rows in place) before it is scrolled.
            wait(300)
            const flick = flickName ? findChild(parent, flickName) : null
            if (flickName) {
                verify(flick, flickName)
                tryVerify(function () {
                    const top = item.mapToItem(flick.contentItem, 0, 0).y
                    flick.contentY = Math.max(0, Math.min(top - 80,
                                                          flick.contentHeight - flick.height))
                    const shown = item.mapToItem(window, 0, 0).y
                    return shown >= 0 && shown + item.height <= window.height
                }, 5000)
            }
            return item
        }

        // The requests for `action` the service logged since `before`, once its log is read.
        function sentSince(action, before) {
            tryVerify(function () { return Service.requestsOf(action) > before }, 5000)
            wait(300)
            return Service.requestsOf(action) - before
        }

        function test_eventPage_data() {
            return [
                { tag: "home" },
                { tag: "events list" },
                { tag: "organisation page" },
                { tag: "my events" },
            ]
        }

        function test_eventPage(data) {
            let tile = null
            if (data.tag === "home") {
                Tabs.current = 0
                const home = findChild(root.screen, "homeScreen")
                tile = found(home, "homeEvent", "homeBody")
            } else if (data.tag === "events list") {
                Tabs.current = 2
                tile = found(findChild(root.screen, "eventsScreen"), "listedEvent")
            } else if (data.tag === "organisation page") {
                Pages.openOrg("charity", "101")
                const org = topContent("orgScreen")
                tryVerify(function () { return org.controller.hasAnswer }, 10000)
                tile = found(org, "orgEvent", "orgFlick")
            } else {
                signIn()
                Navigator.open("MyEventsScreen")
                tile = found(topContent("myEventsScreen"), "listedEvent")
            }
            const before = Service.requestsOf("event")
            mouseClick(tile)
            const page = topContent("eventScreen")
            tryVerify(function () { return page.controller.hasEvent }, 10000)
            verify(findChild(page, "eventName").text !== "")
            compare(sentSince("event", before), 1)
        }

        function test_organisationPage_data() {
            return [
                { tag: "home" },
                { tag: "directory" },
                { tag: "event page" },
                { tag: "my organisations" },
                { tag: "my donations" },
            ]
        }

        function test_organisationPage(data) {
            let tile = null
            if (data.tag === "home") {
                Tabs.current = 0
                const home = findChild(root.screen, "homeScreen")
                tile = found(home, "homeOrg", "homeBody")
            } else if (data.tag === "directory") {
                Tabs.current = 1
                tile = found(findChild(root.screen, "orgsScreen"), "directoryOrg")
            } else if (data.tag === "event page") {
                Pages.openEvent("301")
                const event = topContent("eventScreen")
                tryVerify(function () { return event.controller.hasEvent }, 10000)
                tile = found(event, "orgRow")
            } else if (data.tag === "my organisations") {
                signIn()
                Navigator.open("MyOrgsScreen")
                tile = found(topContent("myOrgsScreen"), "listedOrg")
            } else {
                signIn()
                Navigator.open("MyDonationsScreen")
                tile = found(topContent("myDonationsScreen"), "listedDonation")
            }
            const before = Service.requestsOf("org")
            mouseClick(tile)
            const page = topContent("orgScreen")
            tryVerify(function () { return page.controller.hasAnswer }, 10000)
            verify(findChild(page, "orgName").text !== "")
            compare(sentSince("org", before), 1)
        }
    }
}
