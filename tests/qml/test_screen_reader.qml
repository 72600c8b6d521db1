import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// What a screen reader is told, read the way it reads it: through the accessibility
// interfaces, against the demo service. A password field gives its name and never a clear
// character of what was typed; each outcome is read out once without moving the keyboard; a
// step of the donation sheet starts on its heading. (The test platform has no accessibility
// bus, so what the events become on one is heard with scripts/screen-reader.)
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

    SignalSpy {
        id: announced
        target: ScreenReader
        signalName: "announced"
    }

    TestCase {
        name: "ScreenReader"
        when: windowShown

        readonly property string secret: "Secret-42x"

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

        function cleanup() {
            Messages.hide()
            while (Navigator.depth > 0)
                Navigator.back()
            tryVerify(function () { return root.topLayer === null }, 5000)
            if (App.signedIn) {
                App.runLogout()
                tryVerify(function () { return !App.signedIn }, 10000)
            }
            wait(100)
        }

        function focused() {
            return window.Window.window.activeFocusItem
        }

        function type(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function topPage(objectName) {
            tryVerify(function () {
                return root.topContent !== null && root.topContent.objectName === objectName
                       && root.topLayer.shown === 1
            }, 5000)
            return root.topContent
        }

        function signIn() {
            Navigator.open("SignInScreen")
            const page = topPage("signInScreen")
            findChild(page, "identifierInput").forceActiveFocus()
            type("baraka.mushi@example.co.tz")
            findChild(page, "passwordInput").forceActiveFocus()
            type("demo1234")
            keyClick(Qt.Key_Return)
            tryVerify(function () { return App.signedIn && Navigator.depth === 0 }, 10000)
        }

        // Opens the screen with the password field `fieldName` and puts the keyboard in it.
        function openPasswordField(screen, objectName, fieldName) {
            if (screen === "PasswordScreen")
                signIn()
            Navigator.open(screen)
            const page = topPage(objectName)
            const field = findChild(page, fieldName)
            field.forceActiveFocus()
            tryVerify(function () { return field.activeFocus })
            return field
        }

        // Every password field, after typing, selecting, moving the cursor and showing and
        // hiding it again: named, reported as a password field, and nothing it hands out holds
        // a clear character.
        function test_passwordNeverReadable_data() {
            return [
                { tag: "sign-in, typed", screen: "SignInScreen", page: "signInScreen",
                  field: "passwordInput", then: "" },
                { tag: "sign-in, all selected", screen: "SignInScreen", page: "signInScreen",
                  field: "passwordInput", then: "select" },
                { tag: "sign-in, cursor moved", screen: "SignInScreen", page: "signInScreen",
                  field: "passwordInput", then: "move" },
                { tag: "sign-in, shown and hidden again", screen: "SignInScreen",
                  page: "signInScreen", field: "passwordInput", then: "eye" },
                { tag: "password editor, new password", screen: "PasswordScreen",
                  page: "passwordScreen", field: "newInput", then: "select" },
            ]
        }

        function test_passwordNeverReadable(data) {
            const field = openPasswordField(data.screen, data.page, data.field)
            type(secret)
            compare(field.text, secret)
            if (data.then === "select") {
                keyClick(Qt.Key_Home, Qt.ShiftModifier)
                compare(field.selectedText, secret)
            } else if (data.then === "move") {
                keyClick(Qt.Key_Left)
                keyClick(Qt.Key_Left)
                keyClick(Qt.Key_Left, Qt.ShiftModifier)
                compare(field.cursorPosition, secret.length - 3)
            } else if (data.then === "eye") {
                const eye = findChild(root.topContent, "eyeButton")
                mouseClick(eye)
                compare(field.echoMode, TextInput.Normal)
                mouseClick(eye)
                compare(field.echoMode, TextInput.Password)
                field.forceActiveFocus()
            }
            const faults = AccessTree.passwordFaults(root)
            verify(AccessTree.passwordFieldsSeen() > 0, "no password field was read")
            compare(faults, [])
        }

        // A shown password (the eye button) reads as what it shows, and is still named.
        function test_shownPasswordReadsAsShown() {
            const field = openPasswordField("SignInScreen", "signInScreen", "passwordInput")
            type(secret)
            mouseClick(findChild(root.topContent, "eyeButton"))
            compare(field.echoMode, TextInput.Normal)
            let read = AccessTree.read(field)
            compare(read.value, secret)
            compare(read.name, App.t("password"))
            verify(!read.passwordEdit)
            mouseClick(findChild(root.topContent, "eyeButton"))
            read = AccessTree.read(field)
            compare(read.value, "•".repeat(secret.length))
            compare(read.name, App.t("password"))
            verify(read.passwordEdit)
        }

        // Each outcome is read out once with its text, and the keyboard stays where the user is
        // (back in the field a refused form took it from).
        function test_outcomeIsAnnounced_data() {
            return [
                { tag: "refused sign-in", outcome: "signIn" },
                { tag: "refused payment prompt", outcome: "donationForm" },
                { tag: "message bar", outcome: "message" },
                { tag: "same message again", outcome: "messageAgain" },
            ]
        }

        function test_outcomeIsAnnounced(data) {
            let keyboardOn = null
            let expected = ""
            if (data.outcome === "signIn") {
                Navigator.open("SignInScreen")
                const page = topPage("signInScreen")
                findChild(page, "identifierInput").forceActiveFocus()
                type("baraka.mushi@example.co.tz")
                keyboardOn = findChild(page, "passwordInput")
                keyboardOn.forceActiveFocus()
                type("wrong-pass")
                announced.clear()
                keyClick(Qt.Key_Return)
                const error = findChild(page, "errorText")
                tryVerify(function () { return error.visible && error.text !== "" }, 10000)
                expected = error.text
            } else if (data.outcome === "donationForm") {
                Navigator.openSheet("DonateSheet", { "orgLoader": orgLoader })
                tryVerify(function () { return root.topLayer !== null
                                               && root.topLayer.shown === 1 })
                const sheet = root.topContent
                findChild(sheet, "nameField").forceActiveFocus()
                type("Juma")
                keyboardOn = findChild(sheet, "phoneField")
                keyboardOn.forceActiveFocus()
                keyboardOn.selectAll()
                type("0222")
                announced.clear()
                keyClick(Qt.Key_Return)
                const error = findChild(sheet, "errorText")
                tryVerify(function () { return error.visible && error.text !== "" }, 10000)
                expected = error.text
            } else {
                Navigator.open("SignInScreen")
                keyboardOn = findChild(topPage("signInScreen"), "identifierInput")
                keyboardOn.forceActiveFocus()
                expected = App.t("qr_saved")
                if (data.outcome === "messageAgain") {
                    Messages.show(expected)
                    wait(300)
                }
                announced.clear()
                Messages.show(expected)
            }
            tryVerify(function () { return announced.count > 0 }, 5000)
            wait(400) // anything read out twice has come by now
            compare(announced.count, 1)
            const item = announced.signalArguments[0][0]
            const read = AccessTree.read(item)
            compare(read.name, expected)
            compare(read.role, Accessible.Notification)
            tryVerify(function () { return focused() === keyboardOn }, 2000)
        }

        // A choice control is heard as what it is (tab, radio button, check box, whose state
        // a screen reader speaks, not a push button) with its state, and Space on it reports
        // the new state as a change.
        function test_choiceSpeaksItsNewState_data() {
            return [
                { tag: "account tab", control: "tab-3", role: Accessible.PageTab,
                  before: false, after: true },
                { tag: "groups switch", control: "groupSegment", role: Accessible.PageTab,
                  before: false, after: true },
                { tag: "amount chip", control: "chip_20000", role: Accessible.RadioButton,
                  before: false, after: true },
                { tag: "eye, showing", control: "eyeButton", role: Accessible.CheckBox,
                  before: false, after: true },
                { tag: "eye, hiding again", control: "eyeButton", role: Accessible.CheckBox,
                  before: true, after: false },
            ]
        }

        function test_choiceSpeaksItsNewState(data) {
            let control = null
            if (data.control === "groupSegment") {
                Tabs.current = 1
                tryVerify(function () {
                    control = findChild(root.screen, data.control)
                    return control !== null && control.visible
                }, 10000)
            } else if (data.control.startsWith("chip_")) {
                Navigator.openSheet("DonateSheet", { "orgLoader": orgLoader })
                tryVerify(function () { return root.topLayer !== null
                                               && root.topLayer.shown === 1 })
                control = findChild(root.topContent, data.control)
            } else if (data.control === "eyeButton") {
                const field = openPasswordField("SignInScreen", "signInScreen", "passwordInput")
                type(secret)
                control = findChild(root.topContent, data.control)
                if (data.before)
                    mouseClick(control)
                field.forceActiveFocus()
            } else {
                control = findChild(root.screen, data.control)
            }
            verify(control !== null, data.control)
            if (data.control === "eyeButton") {
                // The eye comes after its field in the Tab order.
                keyClick(Qt.Key_Tab)
                compare(focused(), control)
            } else {
                control.forceActiveFocus(Qt.TabFocusReason)
            }
            verify(AccessTree.inTree(control), "not met walking down from the window")
            let read = AccessTree.read(control)
            compare(read.role, data.role)
            verify(read.checkable, "not checkable")
            compare(read.checked, data.before)
            AccessTree.recordStateChanges(control)
            keyClick(Qt.Key_Space)
            tryVerify(function () { return AccessTree.read(control).checked === data.after },
                      2000)
            read = AccessTree.read(control)
            compare(read.role, data.role)
            const name = read.name
            verify(name !== "", "no name")
            verify(AccessTree.stateChanges().indexOf("checked") >= 0,
                   "no checked change reported: " + AccessTree.stateChanges())
            if (data.control === "eyeButton")
                compare(name, App.t("show_password"))
            if (data.control === "groupSegment")
                findChild(root.screen, "charitySegment").clicked()
            Tabs.current = 0
        }

        // The organisation's own account numbers are stops of the keyboard, each read with
        // what it belongs to and followed by its copy button.
        function test_manualAccountNumbersTakeTheKeyboard() {
            Navigator.openSheet("DonateSheet", { "orgLoader": orgLoader })
            tryVerify(function () { return root.topLayer !== null && root.topLayer.shown === 1 })
            const sheet = root.topContent
            const copy = findChild(sheet, "copyButton")
            verify(copy !== null, "no manual account")
            copy.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            const number = focused()
            compare(number.objectName, "accountText")
            const shown = findChild(number, "accountNumber").text
            verify(shown !== "")
            const read = AccessTree.read(number)
            verify(read.name.startsWith(shown), "reads \"" + read.name + "\"")
            compare(read.name, shown + ", " + findChild(number, "accountSubtitle").text)
            verify(number.visualFocus, "no focus ring")
            keyClick(Qt.Key_Tab)
            compare(focused(), copy)
        }

        // The organisation's page starts with the keyboard on the organisation's name whenever
        // the page has it as a whole: opened, or handed back after a sheet from a donation
        // link closes. Nothing on the way up from the name reads the page's long texts.
        function test_organisationPageStartsOnItsName_data() {
            return [
                { tag: "opened", how: "open" },
                { tag: "donation sheet from a link closed", how: "sheet" },
            ]
        }

        function test_organisationPageStartsOnItsName(data) {
            Navigator.open("OrgScreen", { "orgType": "charity", "orgId": "101",
                                          "openDonateSheet": data.how === "sheet" })
            if (data.how === "sheet") {
                tryVerify(function () {
                    return root.topContent !== null
                           && findChild(root.topContent, "donateController") !== null
                           && root.topLayer.shown === 1
                }, 10000)
                Navigator.back()
                tryVerify(function () { return root.topContent !== null
                                               && root.topContent.objectName === "orgScreen"
                                               && root.topLayer.shown === 1 }, 5000)
            }
            const org = data.how === "sheet" ? root.topContent : topPage("orgScreen")
            tryVerify(function () { return org.controller.hasAnswer }, 10000)
            const heading = findChild(org, "orgName")
            tryVerify(function () { return focused() === heading }, 3000, String(focused()))
            const read = AccessTree.read(heading)
            compare(read.name, org.controller.name)
            const about = org.controller.aboutText
            verify(about.length > 40, "the organisation has no long text to keep out")
            for (let up = heading; up; up = up.parent) {
                const upRead = AccessTree.read(up)
                if (upRead.name === undefined)
                    continue
                verify(upRead.name.indexOf(about.substring(0, 40)) < 0,
                       String(up) + " is named by the long text")
                verify(upRead.description.indexOf(about.substring(0, 40)) < 0,
                       String(up) + " is described by the long text")
            }
        }

        // Signing in from the account tab replaces the button that opened the sign-in page:
        // the keyboard lands on the account tab, where the user is, not on the first tab.
        function test_signInLeavesTheKeyboardOnTheAccountTab() {
            Tabs.current = 3
            const button = findChild(root.screen, "signInButton")
            tryVerify(function () { return button !== null && button.visible }, 10000)
            button.forceActiveFocus()
            keyClick(Qt.Key_Return)
            const page = topPage("signInScreen")
            findChild(page, "identifierInput").forceActiveFocus()
            type("baraka.mushi@example.co.tz")
            findChild(page, "passwordInput").forceActiveFocus()
            type("demo1234")
            keyClick(Qt.Key_Return)
            tryVerify(function () { return App.signedIn && Navigator.depth === 0 }, 10000)
            const tab = findChild(root.screen, "tab-3")
            tryVerify(function () { return focused() === tab }, 3000, String(focused()))
            Tabs.current = 0
        }

        // Each step of a donation after the form starts with the keyboard on the step's
        // heading, which reads the step and its detail.
        function test_stepStartsOnItsHeading_data() {
            return [
                { tag: "waiting", phone: "0700000000", amount: "10000",
                  step: DonateController.Waiting, heading: "waitingHeading",
                  title: "check_phone" },
                { tag: "completed", phone: "0712345678", amount: "10000",
                  step: DonateController.Done, heading: "doneHeading", title: "thank_you" },
                { tag: "failed", phone: "0754111222", amount: "13000",
                  step: DonateController.Failed, heading: "failedHeading", title: "not_paid" },
                { tag: "timed out", phone: "0700000000", amount: "10000", timeLimit: 600,
                  step: DonateController.Failed, heading: "failedHeading", title: "not_paid",
                  detail: "pay_timeout" },
            ]
        }

        function test_stepStartsOnItsHeading(data) {
            Navigator.openSheet("DonateSheet", { "orgLoader": orgLoader })
            tryVerify(function () { return root.topLayer !== null && root.topLayer.shown === 1 })
            const sheet = root.topContent
            const controller = findChild(sheet, "donateController")
            controller.payment.pollInterval = 100
            if (data.timeLimit)
                controller.payment.timeLimit = data.timeLimit
            const amount = findChild(sheet, "amountField")
            amount.forceActiveFocus()
            amount.selectAll()
            type(data.amount)
            findChild(sheet, "nameField").forceActiveFocus()
            type("Asha")
            const phone = findChild(sheet, "phoneField")
            phone.forceActiveFocus()
            phone.selectAll()
            type(data.phone)
            keyClick(Qt.Key_Return)
            tryCompare(controller, "step", data.step, 10000)
            const heading = findChild(sheet, data.heading)
            tryVerify(function () { return focused() === heading }, 2000)
            const name = AccessTree.read(heading).name
            const title = App.t(data.title)
            verify(name.startsWith(title + " ") && name.length > title.length + 1,
                   "the heading reads \"" + name + "\"")
            if (data.detail)
                compare(name, title + " " + App.t(data.detail))
            // Tab goes on to the step's buttons.
            keyClick(Qt.Key_Tab)
            verify(focused() !== heading, "Tab stays on the heading")
            compare(AccessTree.read(focused()).role, Accessible.Button)
        }
    }
}
