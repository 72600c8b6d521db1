import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// The home tab: what one answer shows, and the update banner against the demo service.
Item {
    id: window
    width: 1200
    height: 800

    Component {
        id: bodyComponent
        HomeBody {
            width: 1000
            height: 700
        }
    }

    TestCase {
        name: "HomeBody"
        when: windowShown

        function events(n) {
            const list = []
            for (let i = 1; i <= n; ++i)
                list.push({ id: "e" + i, name: "Event " + i, date: "2030-01-0" + i })
            return list
        }

        function visibleChildren(item, name) {
            const found = []
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === name && child.visible)
                    found.push(child)
                found.push.apply(found, visibleChildren(child, name))
            }
            return found
        }

        function test_emptyAnswerHidesTheOrganisationSections() {
            const body = createTemporaryObject(bodyComponent, window, { answer: {} })
            // The cards below the first screenful come a frame later.
            tryVerify(function () { return body.restMade })
            verify(!findChild(body, "featuredCharities").visible)
            verify(!findChild(body, "charitiesRow").visible)
            verify(!findChild(body, "charityGroups").visible)
            verify(!findChild(body, "groupsRow").visible)
            verify(findChild(body, "upcomingEvents").visible)
            compare(findChild(body, "upcomingEvents").actionLabel, "")
            verify(findChild(body, "noUpcomingEvents").visible)
            compare(visibleChildren(body, "homeEvent").length, 0)
            const values = visibleChildren(body, "statValue").map(function (l) { return l.text })
            compare(values, ["0", "0", "0", "0"])
        }

        // A page made out of sight (the shell before it is shown) leaves the cards below the first
        // screenful until it has been shown, however many frames the window draws meanwhile.
        function test_restWaitsUntilThePageIsShown() {
            const body = createTemporaryObject(bodyComponent, window, {
                visible: false,
                answer: { events: events(3) }
            })
            for (let i = 0; i < 3; ++i) {
                window.Window.window.update()
                waitForRendering(window)
            }
            verify(!body.restMade)
            body.visible = true
            tryVerify(function () { return body.restMade })
            compare(visibleChildren(body, "homeEvent").length, 3)
        }

        function test_sevenEventsShowFiveWithSeeAll() {
            const body = createTemporaryObject(bodyComponent, window, {
                answer: { charities: [{ type: "charity", id: "c1", name: "Tumaini" }],
                          events: events(7) }
            })
            compare(visibleChildren(body, "homeEvent").length, 0)
            tryVerify(function () { return body.restMade })
            verify(findChild(body, "featuredCharities").visible)
            verify(findChild(body, "charitiesRow").visible)
            verify(!findChild(body, "charityGroups").visible)
            compare(findChild(body, "upcomingEvents").actionLabel, App.t("see_all"))
            verify(!findChild(body, "noUpcomingEvents").visible)
            const tiles = visibleChildren(body, "homeEvent")
            compare(tiles.length, 5)
            compare(tiles.map(function (t) { return t.name }),
                    ["Event 1", "Event 2", "Event 3", "Event 4", "Event 5"])
        }
    }

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    TestCase {
        name: "Home"
        when: windowShown

        function initTestCase() {
            verify(Service.start(["--latest-build", "5", "--latest-version", "1.1.0"]))
            App.runStart()
            tryVerify(function () { return root.screen && root.screen.objectName === "shell" },
                      30000)
        }

        function homeBody() {
            return findChild(findChild(root.screen, "homeScreen"), "homeBody")
        }

        function test_bannerFirstThenClosedForTheRun() {
            tryVerify(function () { return homeBody() !== null }, 10000)
            const body = homeBody()
            const banner = findChild(body, "updateBanner")
            verify(banner.visible)
            verify(banner.height > 0)
            const card = findChild(body, "welcomeCard")
            verify(banner.mapToItem(body, 0, 0).y < card.mapToItem(body, 0, 0).y)
            compare(findChild(body, "greeting").text, App.t("welcome"))
            // The demo service has featured organisations and upcoming events.
            verify(findChild(body, "charitiesRow").visible)
            verify(findChild(body, "groupsRow").visible)

            const cardTop = card.mapToItem(body, 0, 0).y
            mouseClick(findChild(banner, "closeUpdate"))
            verify(!banner.visible)
            compare(banner.implicitHeight, 0)
            verify(!App.updateAvailable)
            // The welcome card moves up into the banner's place at once.
            tryVerify(function () { return card.mapToItem(body, 0, 0).y < cardTop })
        }

        function test_findCharityAndSeeAllSwitchTabs() {
            tryVerify(function () { return homeBody() !== null }, 10000)
            const body = homeBody()
            mouseClick(findChild(body, "findCharity"))
            compare(Tabs.current, 1)
            Tabs.current = 0
            findChild(body, "upcomingEvents").action()
            compare(Tabs.current, 2)
            Tabs.current = 0
            // Charity groups' "See all" points the directory at groups first.
            compare(Pages.startType, "charity")
            findChild(body, "charityGroups").action()
            compare(Pages.startType, "group")
            compare(Tabs.current, 1)
            Tabs.current = 0
        }
    }
}
