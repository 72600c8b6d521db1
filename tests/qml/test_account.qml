import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// A new user on the account tab, against the demo service: registers by SMS with the code the
// service prints, signs out, signs in with a ready account, switches to English and to dark.
Item {
    id: window
    width: 1200
    height: 800

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    TestCase {
        name: "Account"
        when: windowShown

        function initTestCase() {
            verify(Service.start([]))
            App.runStart()
            tryVerify(function () { return root.screen && root.screen.objectName === "shell" },
                      30000)
            Tabs.current = 3
        }

        function account() {
            return findChild(root.screen, "accountScreen")
        }

        function type(text) {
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

        // Something on the top layer (a page, sheet or dialog), else anywhere in the root.
        function findOnTop(name) {
            const found = root.topContent ? findChild(root.topContent, name) : null
            return found ? found : findChild(root, name)
        }

        // Activates a row of the account tab from the keyboard (it may lie below the fold).
        function activateRow(key) {
            const row = findChild(account(), "row-" + key)
            verify(row, key)
            row.forceActiveFocus()
            keyClick(Qt.Key_Return)
        }

        function test_1_registerBySms() {
            verify(findChild(account(), "signedOutHeader").visible)
            verify(!findChild(account(), "signOutButton").visible)
            mouseClick(findChild(account(), "createAccountButton"))
            const wizard = topPage("registerScreen")
            compare(wizard.step, 0)

            // The name field has the focus; Enter moves on to the contact field, then sends.
            tryVerify(function () { return findChild(wizard, "nameInput").activeFocus })
            type("Neema Test")
            keyClick(Qt.Key_Return)
            verify(findChild(wizard, "contactInput").activeFocus)
            type("0765 432 109")
            const codesBefore = Service.codesSent()
            keyClick(Qt.Key_Return)
            tryCompare(wizard, "step", 1, 10000)
            tryVerify(function () { return Service.codesSent() === codesBefore + 1 }, 5000)
            // The number in the app's one display form, in one piece.
            verify(findChild(wizard, "codeSentTo").text.indexOf("+255\u00a0765\u00a0432\u00a0109") >= 0)

            // The code as the SMS shows it, "123 456": the digits count, the sixth verifies.
            const code = Service.lastCode()
            const codeField = findChild(wizard, "codeInput")
            tryVerify(function () { return codeField.activeFocus })
            type(code.slice(0, 3) + " " + code.slice(3))
            tryCompare(wizard, "step", 2, 10000)
            compare(codeField.text, code)

            // By SMS: the phone is the number that got the code, locked; e-mail optional.
            const phone = findChild(wizard, "phoneInput")
            compare(phone.text, "0765 432 109")
            verify(!phone.enabled)
            verify(findChild(wizard, "emailInput").enabled)
            findChild(wizard, "newPasswordInput").forceActiveFocus()
            type("siri12345")
            keyClick(Qt.Key_Return)

            tryVerify(function () { return App.signedIn }, 10000)
            tryCompare(Navigator, "depth", 0)
            tryCompare(root, "topLayer", null)
            compare(App.user.name, "Neema Test")
            verify(Messages.shown)
            const header = findChild(account(), "profileHeader")
            verify(header.visible)
            compare(findChild(header, "initials").text, "NT")
            compare(findChild(header, "profileName").text, "Neema Test")
            verify(findChild(header, "contactLine").text.startsWith("+"))
            compare(findChild(header, "roleChip").text, App.t("role_member"))
            verify(!findChild(account(), "signedOutHeader").visible)
        }

        function test_2_signOut() {
            verify(App.signedIn)
            const button = findChild(account(), "signOutButton")
            button.forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryVerify(function () { return Navigator.overlayOnTop })
            let accept = null
            tryVerify(function () { accept = findOnTop("acceptButton"); return accept !== null })
            wait(300) // the dialog has opened
            mouseClick(accept)
            tryVerify(function () { return !App.signedIn && Tabs.current === 0 }, 10000)
            Tabs.current = 3
            // The sign-out is announced once its last step (a new session) is done.
            tryVerify(function () { return findChild(account(), "signedOutHeader").visible }, 10000)
        }

        function test_3_signIn() {
            mouseClick(findChild(findChild(account(), "signedOutHeader"), "signInButton"))
            const page = topPage("signInScreen")
            tryVerify(function () { return findChild(page, "identifierInput").activeFocus })
            type(" amina.juma@example.co.tz ")
            keyClick(Qt.Key_Return)
            verify(findChild(page, "passwordInput").activeFocus)
            type("demo1234")
            // The tab below changes while it is hidden, then shows again.
            Tabs.current = 0
            keyClick(Qt.Key_Return)
            tryVerify(function () { return App.signedIn }, 10000)
            tryCompare(Navigator, "depth", 0)
            Tabs.current = 3
            wait(100)
            compare(App.user.name, "Amina Juma")
            compare(findChild(findChild(account(), "profileHeader"), "initials").text, "AJ")
        }

        function test_4_languageThenDark() {
            compare(App.lang, "sw")
            const oldShell = root.screen
            activateRow("language")
            let english = null
            tryVerify(function () { english = findOnTop("language-en"); return english !== null })
            verify(findOnTop("language-sw").current)
            verify(!english.current)
            wait(300) // the sheet has opened
            mouseClick(english)
            tryCompare(App, "lang", "en", 5000)
            tryVerify(function () { return root.screen !== oldShell && root.screen !== null })
            compare(Tabs.current, 3)
            tryCompare(Navigator, "depth", 0)
            tryCompare(findChild(account(), "row-language"), "text", "Language: English")
            compare(findChild(account(), "signOutButton").text, "Sign out")

            // The window is cleared in the page colour of the theme: the tabs lie on it.
            const window = root.Window.window
            const lightPage = String(window.color)
            verify(Qt.colorEqual(lightPage, Theme.page))
            activateRow("appearance")
            let dark = null
            tryVerify(function () { dark = findOnTop("theme-2"); return dark !== null })
            wait(300)
            mouseClick(dark)
            tryCompare(Theme, "targetDark", true)
            tryVerify(function () { return Theme.dark && Qt.colorEqual(window.color, Theme.page) })
            verify(!Qt.colorEqual(window.color, lightPage))
            tryCompare(Navigator, "depth", 0)
            tryCompare(findChild(account(), "row-appearance"), "text", "Appearance: Dark")
            verify(App.signedIn)
        }
    }
}
