import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// The signed-in user's own pages against the demo service: notifications from the bell (the
// badge goes, marking read is sent once), a donation that then shows in My donations, the
// profile and password forms with their failures, the other lists, and an empty donations list
// that leads to the directory.
Item {
    id: window
    width: 1200
    height: 800

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    ApiLoader {
        id: orgLoader
    }

    TestCase {
        name: "Activity"
        when: windowShown

        function initTestCase() {
            verify(Service.start(["--payment-seconds", "1"]))
            App.chooseLang("en")
            App.runStart()
            tryVerify(function () { return root.screen && root.screen.objectName === "shell" },
                      30000)
            signIn("amina.juma@example.co.tz")
        }

        function cleanup() {
            while (Navigator.depth > 0)
                Navigator.back()
            tryVerify(function () { return root.topLayer === null })
            wait(100)
        }

        function signIn(identifier) {
            Navigator.open("SignInScreen")
            const page = topPage("signInScreen")
            mouseClick(findChild(page, "identifierInput"))
            typeText(identifier)
            mouseClick(findChild(page, "passwordInput"))
            typeText("demo1234")
            keyClick(Qt.Key_Return)
            tryVerify(function () { return App.signedIn && Navigator.depth === 0 }, 10000)
        }

        function typeText(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i] === " " ? Qt.Key_Space : text[i])
        }

        function topPage(objectName) {
            let page = null
            tryVerify(function () {
                page = root.topContent
                return page !== null && page.objectName === objectName
                       && root.topLayer.shown === 1
            }, 5000)
            return page
        }

        // The first visible item of this name under `item`.
        function visibleChild(item, name) {
            if (!item || !item.visible)
                return null
            if (item.objectName === name)
                return item
            const children = item.children
            for (let i = 0; i < children.length; ++i) {
                const found = visibleChild(children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function account() {
            return findChild(root.screen, "accountScreen")
        }

        // Opens a row of the account tab from the keyboard.
        function openRow(key, objectName) {
            Tabs.current = 3
            const row = findChild(account(), "row-" + key)
            verify(row, key)
            row.forceActiveFocus()
            keyClick(Qt.Key_Return)
            return topPage(objectName)
        }

        function listOf(page) {
            const list = findChild(page, "activityList")
            tryVerify(function () { return list.visible && list.count > 0 }, 10000)
            return list
        }

        function test_1_notificationsFromTheBell() {
            Tabs.current = 0
            compare(App.notificationCount, 2)
            const bell = visibleChild(root.screen, "bell")
            verify(bell)
            verify(visibleChild(bell, "bellBadge"))
            mouseClick(bell)
            const page = topPage("notificationsScreen")
            const list = listOf(page)
            // Marked read once; the badge goes and the rows keep the look they arrived with.
            tryCompare(App, "notificationCount", 0, 10000)
            verify(!visibleChild(bell, "bellBadge"))
            compare(Service.requestsOf("notifications_read"), 1)
            let unread = 0
            for (let i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                const row = list.itemAtIndex(i)
                if (!row.read) {
                    ++unread
                    compare(findChild(row, "notificationTitle").font.weight, 800)
                }
            }
            compare(unread, 2)

            // F5 loads again without marking again; now everything is read.
            const before = Service.requestsOf("notifications")
            keyClick(Qt.Key_F5)
            tryVerify(function () { return Service.requestsOf("notifications") === before + 1 },
                      10000)
            tryVerify(function () { return list.itemAtIndex(0) && list.itemAtIndex(0).read }, 10000)
            compare(Service.requestsOf("notifications_read"), 1)

            // A row with a link opens it in the browser.
            for (let j = 0; j < list.count; ++j) {
                list.positionViewAtIndex(j, ListView.Contain)
                const row = list.itemAtIndex(j)
                if (row.opens) {
                    const opened = Launcher.opened.length
                    row.forceActiveFocus()
                    keyClick(Qt.Key_Return)
                    compare(Launcher.opened.length, opened + 1)
                    verify(Launcher.opened[opened].indexOf("http") === 0)
                    break
                }
            }

            // Esc closes; nothing is sent after the page has gone.
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return root.topLayer === null })
            const sent = Service.actions().length
            wait(500)
            compare(Service.actions().length, sent)

            // With nothing unread, the Notifications row opens the list and marks nothing.
            openRow("notifications", "notificationsScreen")
            tryVerify(function () { return Service.requestsOf("notifications") === before + 2 },
                      10000)
            wait(300)
            compare(Service.requestsOf("notifications_read"), 1)
        }

        function test_2_donationShowsInMyDonations() {
            let page = openRow("my_donations", "myDonationsScreen")
            listOf(page)
            const totalBefore = page.controller.total
            const rowsBefore = page.controller.records.recordCount
            verify(findChild(page, "totalCard").visible)
            verify(findChild(page, "exportButton").visible)
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return root.topLayer === null })

            orgLoader.query = { "type": "charity", "id": "101" }
            orgLoader.action = "org"
            tryCompare(orgLoader, "status", ApiLoader.Content, 10000)
            Navigator.openSheet("DonateSheet", { "orgLoader": orgLoader })
            tryVerify(function () { return root.topLayer !== null && root.topLayer.shown === 1 })
            const sheet = root.topContent
            const controller = findChild(sheet, "donateController")
            controller.payment.pollInterval = 150
            mouseClick(findChild(sheet, "payButton"))
            tryCompare(controller, "step", DonateController.Done, 15000)
            // The done step's controls are placed in the frame after the change.
            waitForItemPolished(findChild(sheet, "doneView").parent)
            mouseClick(findChild(sheet, "closeDone"))
            tryVerify(function () { return root.topLayer === null })

            page = openRow("my_donations", "myDonationsScreen")
            const list = listOf(page)
            compare(page.controller.records.recordCount, rowsBefore + 1)
            compare(page.controller.total, totalBefore + 10000)
            compare(findChild(page, "totalAmount").text, Format.money(totalBefore + 10000))
            let found = false
            for (let i = 0; i < list.count && !found; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                const tile = list.itemAtIndex(i)
                found = tile.amountText === Format.money(10000)
                        && tile.orgName === orgLoader.answer.org.name
                        && tile.statusText === "Completed"
            }
            verify(found, "the new donation is listed")
        }

        function test_3_profileForm() {
            const page = openRow("edit_profile", "profileScreen")
            const name = findChild(page, "nameInput")
            tryVerify(function () { return name.activeFocus })
            compare(name.text, App.user.name)
            compare(findChild(page, "phoneInput").text, App.user.phone)

            // A bad e-mail address: the service's message under the form, the fields kept.
            const email = findChild(page, "emailInput")
            mouseClick(email)
            email.selectAll()
            typeText("not-an-address")
            mouseClick(findChild(page, "saveButton"))
            tryVerify(function () { return findChild(page, "errorText").visible }, 10000)
            verify(findChild(page, "errorText").text !== "")
            compare(email.text, "not-an-address")
            verify(findChild(page, "saveButton").enabled)

            mouseClick(email)
            email.selectAll()
            typeText("amina.juma@example.co.tz")
            const location = findChild(page, "locationInput")
            mouseClick(location)
            location.selectAll()
            typeText("  Moshi ")
            // Enter in the last field saves; the page closes and the account shows the change.
            keyClick(Qt.Key_Return)
            tryVerify(function () { return root.topLayer === null }, 10000)
            compare(App.user.location, "Moshi")
            verify(Messages.shown)
        }

        function test_4_passwordForm() {
            const page = openRow("change_password", "passwordScreen")
            const current = findChild(page, "currentInput")
            tryVerify(function () { return current.activeFocus })
            typeText("wrong one")
            keyClick(Qt.Key_Return)
            verify(findChild(page, "newInput").activeFocus)
            typeText("newpass123")
            keyClick(Qt.Key_Return)
            typeText("newpass123")
            keyClick(Qt.Key_Return)
            tryVerify(function () { return findChild(page, "errorText").visible }, 10000)
            compare(current.text, "wrong one")
            compare(findChild(page, "newInput").text, "newpass123")
            compare(findChild(page, "confirmInput").text, "newpass123")
            compare(root.topContent, page)

            mouseClick(current)
            current.selectAll()
            typeText("demo1234")
            mouseClick(findChild(page, "saveButton"))
            tryVerify(function () { return root.topLayer === null }, 10000)
            verify(Messages.shown)
        }

        function test_5_organisationsAndEvents() {
            let page = openRow("my_organisations", "myOrgsScreen")
            let list = listOf(page)
            const before = Service.requestsOf("my_orgs")
            list.itemAtIndex(0).forceActiveFocus()
            keyClick(Qt.Key_Return)
            topPage("orgScreen")
            keyClick(Qt.Key_Escape)
            // Back from the organisation, the list loads again.
            tryVerify(function () { return Service.requestsOf("my_orgs") === before + 1 }, 10000)
            verify(root.topContent === page)
            keyClick(Qt.Key_Escape)

            page = openRow("my_events", "myEventsScreen")
            list = listOf(page)
            list.itemAtIndex(0).forceActiveFocus()
            keyClick(Qt.Key_Return)
            topPage("eventScreen")
        }

        function test_6_noDonationsLeadsToTheDirectory() {
            App.runLogout()
            tryVerify(function () { return !App.signedIn }, 10000)
            signIn("neema.mollel@example.co.tz")
            const page = openRow("my_donations", "myDonationsScreen")
            const empty = findChild(page, "emptyView")
            tryVerify(function () { return empty.visible }, 10000)
            verify(!findChild(page, "activityList").visible)
            verify(!findChild(page, "exportButton").visible)
            // F5 does not load an empty list again.
            const before = Service.requestsOf("my_donations")
            keyClick(Qt.Key_F5)
            wait(300)
            compare(Service.requestsOf("my_donations"), before)

            mouseClick(findChild(page, "findCharityButton"))
            tryVerify(function () { return root.topLayer === null })
            compare(Tabs.current, 1)
        }
    }
}
