import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// What a screen reader finds, in Swahili and in English, against the demo service: every screen,
// page, sheet and dialog a guest and a signed-in administrator reach, read through the
// accessibility interfaces from the window down. Every object that takes the keyboard focus has
// a role and a name, a checkable control reports its checked state, and a password field is
// named, reported as one and hands out no clear character of what was typed into it (the walk
// types into every password field it meets). The accessibility layer is switched on after the window is open, as when a
// screen reader starts with the app already running. Then the keyboard alone: Tab through the
// scrolling screens keeps the focused control inside the window.
Item {
    id: window
    width: 1000
    height: 760

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    ApiLoader {
        id: orgLoader
    }

    TestCase {
        name: "Accessibility"
        when: windowShown

        property var faults: []
        property var checked: []

        function initTestCase() {
            verify(Service.start(["--payment-seconds", "1"]))
            App.runStart()
            tryVerify(function () { return root.screen && root.screen.objectName === "shell" },
                      30000)
            AccessTree.activate()
            orgLoader.query = { "type": "charity", "id": "101" }
            orgLoader.action = "org"
            tryCompare(orgLoader, "status", ApiLoader.Content, 10000)
        }

        function settle() {
            tryVerify(function () { return root.topLayer === null || root.topLayer.shown === 1 },
                      5000)
            wait(30)
        }

        function closeAll() {
            while (Navigator.depth > 0)
                Navigator.back()
            tryVerify(function () { return root.topLayer === null }, 5000)
        }

        // Reads the whole window as it is now; `what` names the place in the failure report.
        function check(what) {
            settle()
            let found = AccessTree.unnamedFocusable(root)
            // Items of a screen being torn down (the shell of the other language, a list whose
            // model was just replaced) can still be met for a moment with their data gone; a
            // control that really has no name keeps having none, so read again before judging.
            for (let tries = 0; found.length > 0 && tries < 10; ++tries) {
                wait(200)
                found = AccessTree.unnamedFocusable(root)
            }
            verify(AccessTree.focusableSeen() > 0, what + ": nothing focusable was read")
            found = found.concat(AccessTree.passwordFaults(root), AccessTree.stateFaults(root))
            for (let i = 0; i < found.length; ++i)
                faults.push(App.lang + " / " + what + ": " + found[i])
            checked.push(App.lang + " / " + what)
        }

        function topPage(objectName) {
            tryVerify(function () {
                return root.topContent !== null && root.topContent.objectName === objectName
                       && root.topLayer.shown === 1
            }, 5000)
            return root.topContent
        }

        function type(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i] === " " ? Qt.Key_Space : text[i])
        }

        // Whether the tab's content has come: a home event, a directory tile, a listed event,
        // the account rows.
        function tabLoaded(tab) {
            if (tab === 1) {
                const grid = findChild(root.screen, "orgGrid")
                const list = findChild(root.screen, "orgList")
                return (grid !== null && grid.count > 0) || (list !== null && list.count > 0)
            }
            return findChild(root.screen, ["homeEvent", "", "listedEvent", "accountRows"][tab])
                   !== null
        }

        function tabs(state) {
            const names = ["home", "directory", "events", "account"]
            for (let tab = 0; tab < 4; ++tab) {
                Tabs.current = tab
                tryVerify(function () { return tabLoaded(tab) }, 10000, names[tab])
                wait(50)
                check(state + " " + names[tab] + " tab")
            }
            Tabs.current = 0
            // A narrow window has the bottom bar in place of the rail, made when it narrows.
            window.width = 899
            tryVerify(function () {
                const bar = findChild(root.screen, "bottomBar")
                return bar !== null && bar.visible
            })
            check(state + " narrow window")
            window.width = 1000
        }

        function pages(state) {
            Navigator.open("OrgScreen", { "orgType": "charity", "orgId": "101" })
            const org = topPage("orgScreen")
            tryVerify(function () { return org.controller.hasAnswer }, 10000)
            check(state + " organisation page")
            closeAll()

            Navigator.open("EventScreen", { "eventId": "301" })
            const event = topPage("eventScreen")
            tryVerify(function () { return event.controller.hasEvent }, 10000)
            check(state + " event page")
            closeAll()

            Pages.showShareQr(Records.org(orgLoader.answer.org))
            settle()
            check(state + " share sheet")
            closeAll()
        }

        function donationSheet(state) {
            Navigator.openSheet("DonateSheet", { "orgLoader": orgLoader })
            settle()
            const sheet = root.topContent
            const controller = findChild(sheet, "donateController")
            controller.payment.pollInterval = 100
            check(state + " donation form")
            const name = findChild(sheet, "nameField")
            if (name.visible) {
                name.forceActiveFocus()
                type("Asha")
            }
            const phone = findChild(sheet, "phoneField")
            phone.forceActiveFocus()
            phone.selectAll()
            type("0712345678")
            keyClick(Qt.Key_Return)
            tryCompare(controller, "step", DonateController.Waiting, 10000)
            check(state + " donation waiting")
            tryCompare(controller, "step", DonateController.Done, 10000)
            check(state + " donation done")
            closeAll()
        }

        function accountSheets(state) {
            Navigator.openSheet("ChoiceSheet", { "setting": "language" })
            check(state + " language sheet")
            closeAll()
            Navigator.openSheet("ChoiceSheet", { "setting": "appearance" })
            check(state + " theme sheet")
            closeAll()
            Navigator.openDialog("ConfirmDialog", { "text": App.t("sign_out_confirm"),
                                                    "cancelLabel": App.t("cancel"),
                                                    "acceptLabel": App.t("sign_out") })
            check(state + " dialog")
            closeAll()
        }

        function registration(contact) {
            Navigator.open("RegisterScreen")
            const wizard = topPage("registerScreen")
            check("registration, contact step")
            findChild(wizard, "nameInput").forceActiveFocus()
            type("Neema Test")
            findChild(wizard, "contactInput").forceActiveFocus()
            type(contact)
            keyClick(Qt.Key_Return)
            tryCompare(wizard, "step", 1, 10000)
            check("registration, code step")
            findChild(wizard, "codeInput").forceActiveFocus()
            type(Service.lastCode())
            tryCompare(wizard, "step", 2, 10000)
            findChild(wizard, "newPasswordInput").forceActiveFocus()
            type("Secret-42x")
            check("registration, password step")
            verify(AccessTree.passwordFieldsSeen() > 0, "registration: no password field read")
            closeAll()
        }

        function signIn(identifier) {
            Navigator.open("SignInScreen")
            const page = topPage("signInScreen")
            check("sign-in page")
            findChild(page, "identifierInput").forceActiveFocus()
            type(identifier)
            findChild(page, "passwordInput").forceActiveFocus()
            type("demo1234")
            check("sign-in page, password typed")
            verify(AccessTree.passwordFieldsSeen() > 0, "sign-in: no password field read")
            keyClick(Qt.Key_Return)
            tryVerify(function () { return App.signedIn && Navigator.depth === 0 }, 10000)
        }

        function ownPages() {
            const screens = ["ProfileScreen", "PasswordScreen", "MyDonationsScreen",
                             "MyOrgsScreen", "MyEventsScreen", "NotificationsScreen"]
            for (let i = 0; i < screens.length; ++i) {
                Navigator.open(screens[i])
                settle()
                wait(300) // the list has loaded
                if (screens[i] === "PasswordScreen") {
                    for (const name of ["currentInput", "newInput", "confirmInput"]) {
                        findChild(root.topContent, name).forceActiveFocus()
                        type("Secret-42x")
                    }
                }
                check(screens[i])
                closeAll()
            }
        }

        function focused() {
            return window.Window.window.activeFocusItem
        }

        // Tab through a scrolling screen: every control reached lies inside the window, and on
        // the events list "Show more" comes after the rows.
        function test_tabKeepsFocusInSight_data() {
            return [
                { tag: "home", tab: 0, page: "" },
                { tag: "directory", tab: 1, page: "" },
                { tag: "events", tab: 2, page: "" },
                { tag: "organisation page", tab: 0, page: "OrgScreen" },
            ]
        }

        function test_tabKeepsFocusInSight(data) {
            window.height = 480
            closeAll()
            Tabs.current = data.tab
            tryVerify(function () { return tabLoaded(data.tab) }, 10000)
            let top = 0
            if (data.page !== "") {
                Navigator.open(data.page, { "orgType": "charity", "orgId": "101" })
                const page = topPage("orgScreen")
                tryVerify(function () { return page.controller.hasAnswer }, 10000)
                top = page.barHeight // the collapsed header covers the top of the page
            }
            wait(100)
            const seen = []
            let rowsAfterMore = false
            let moreReached = false
            for (let i = 0; i < 60; ++i) {
                keyClick(Qt.Key_Tab)
                wait(20)
                const item = focused()
                verify(item !== null)
                if (seen.indexOf(item) >= 0)
                    break // round the whole chain
                seen.push(item)
                const at = item.mapToItem(root, 0, 0)
                const header = item.objectName === "backButton" || item.objectName === "shareButton"
                verify(at.y >= (header ? 0 : top) - 1 && at.y + item.height <= root.height + 1
                       && at.x >= -1 && at.x + item.width <= root.width + 1,
                       (item.objectName || String(item)) + " lies at " + at.x + "," + at.y
                       + " size " + item.width + "x" + item.height + " in " + root.width + "x"
                       + root.height)
                if (item.objectName === "loadMore")
                    moreReached = true
                else if (moreReached && item.objectName === "listedEvent")
                    rowsAfterMore = true
            }
            verify(seen.length > 5, "Tab reached " + seen.length + " controls")
            verify(!rowsAfterMore, "a row of the events list comes after Show more")
            closeAll()
            window.height = 760
            wait(100)
        }

        function test_everyScreenHasNames_data() {
            return [
                { tag: "Swahili", lang: "sw", contact: "0765 432 101" },
                { tag: "English", lang: "en", contact: "0765 432 102" },
            ]
        }

        function test_everyScreenHasNames(data) {
            faults = []
            checked = []
            if (App.lang !== data.lang) {
                const before = root.screen
                App.chooseLang(data.lang)
                tryVerify(function () { return root.screen !== before && root.screen !== null
                                               && root.screen.objectName === "shell" }, 10000)
                wait(500) // the screen of the other language is gone
            }

            tabs("guest")
            pages("guest")
            donationSheet("guest")
            accountSheets("guest")
            registration(data.contact)
            signIn("baraka.mushi@example.co.tz")

            tabs("administrator")
            pages("member")
            donationSheet("member")
            ownPages()

            App.runLogout()
            tryVerify(function () { return !App.signedIn }, 10000)
            closeAll()

            verify(checked.length > 20)
            if (faults.length > 0)
                fail("focusable without a role or a name:\n" + faults.join("\n"))
        }
    }
}
