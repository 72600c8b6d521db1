import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// Enter held down on each form while the demo service refuses what it sends: the press sends
// one request, and the key's repeats, before and after the refusal, send nothing more.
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
        name: "HeldEnter"
        when: windowShown

        function initTestCase() {
            verify(Service.start([]))
            App.runStart()
            tryVerify(function () { return App.started }, 30000)
            orgLoader.query = { "type": "charity", "id": "101" }
            orgLoader.action = "org"
            tryCompare(orgLoader, "status", ApiLoader.Content, 10000)
        }

        function cleanup() {
            while (Navigator.depth > 0)
                Navigator.back()
            tryVerify(function () { return root.topLayer === null })
            wait(200)
        }

        function topContent(objectName) {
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

        function fill(page, name, text) {
            const field = findChild(page, name)
            verify(field, name)
            field.forceActiveFocus()
            field.selectAll()
            type(text)
            compare(field.text, text)
            return field
        }

        function signIn() {
            if (App.signedIn)
                return
            Navigator.open("SignInScreen")
            const page = topContent("signInScreen")
            fill(page, "identifierInput", "amina.juma@example.co.tz")
            fill(page, "passwordInput", "demo1234")
            mouseClick(findChild(page, "signInButton"))
            tryVerify(function () { return App.signedIn }, 10000)
            tryVerify(function () { return root.topLayer === null })
        }

        // Holds Enter down as a keyboard does: the press, then a repeat every 25 ms until
        // `answered()` (the refusal is on screen), a few repeats more, and the release.
        function holdEnter(answered) {
            Keyboard.send(root, Qt.Key_Return, true, false)
            for (let i = 0; i < 400 && !answered(); ++i) {
                wait(25)
                Keyboard.send(root, Qt.Key_Return, false, true)
                Keyboard.send(root, Qt.Key_Return, true, true)
            }
            verify(answered(), "the service answered")
            for (let i = 0; i < 8; ++i) {
                wait(25)
                Keyboard.send(root, Qt.Key_Return, false, true)
                Keyboard.send(root, Qt.Key_Return, true, true)
            }
            Keyboard.send(root, Qt.Key_Return, false, false)
        }

        // The requests for `action` the service logged since `before`, once its log is read.
        function sentSince(action, before) {
            tryVerify(function () { return Service.requestsOf(action) > before }, 5000)
            wait(300)
            return Service.requestsOf(action) - before
        }

        function test_heldEnterSendsOnce_data() {
            return [
                { tag: "sign-in, wrong password", action: "login" },
                { tag: "registration, refused contact", action: "register_send" },
                { tag: "registration, held into the code step", action: "register_send" },
                { tag: "registration, wrong code", action: "register_verify" },
                { tag: "donation, refused phone", action: "donate" },
                { tag: "password editor, wrong current password", action: "change_password" },
                { tag: "profile editor, refused e-mail", action: "update_profile" },
            ]
        }

        function test_heldEnterSendsOnce(data) {
            let page = null
            let field = null
            let answered = null
            if (data.tag.startsWith("sign-in")) {
                Navigator.open("SignInScreen")
                page = topContent("signInScreen")
                fill(page, "identifierInput", "amina.juma@example.co.tz")
                field = fill(page, "passwordInput", "not-the-password")
                answered = function () { return findChild(page, "errorText").visible }
            } else if (data.tag.startsWith("registration")) {
                Navigator.open("RegisterScreen")
                page = topContent("registerScreen")
                fill(page, "nameInput", "Neema Test")
                if (data.tag.endsWith("refused contact")) {
                    field = fill(page, "contactInput", "123")
                    answered = function () { return findChild(page, "errorText").visible }
                } else if (data.tag.endsWith("code step")) {
                    field = fill(page, "contactInput", "0765 111 222")
                    answered = function () { return page.step === 1 }
                } else {
                    fill(page, "contactInput", "0765 111 333")
                    mouseClick(findChild(page, "mainButton"))
                    tryCompare(page, "step", 1, 10000)
                    field = findChild(page, "codeInput")
                    tryVerify(function () { return field.activeFocus })
                    type("123")
                    answered = function () { return findChild(page, "errorText").visible }
                }
            } else if (data.tag.startsWith("donation")) {
                Navigator.openSheet("DonateSheet", { "orgLoader": orgLoader })
                page = topContent("")
                fill(page, "nameField", "Juma")
                field = fill(page, "phoneField", "0222")
                answered = function () { return findChild(page, "errorText").visible }
            } else if (data.tag.startsWith("password")) {
                signIn()
                Navigator.open("PasswordScreen")
                page = topContent("passwordScreen")
                fill(page, "currentInput", "not-the-password")
                fill(page, "newInput", "mpya12345")
                field = fill(page, "confirmInput", "mpya12345")
                answered = function () { return findChild(page, "errorText").visible }
            } else {
                signIn()
                Navigator.open("ProfileScreen")
                page = topContent("profileScreen")
                fill(page, "emailInput", "not-an-address")
                field = findChild(page, "locationInput")
                field.forceActiveFocus()
                answered = function () { return findChild(page, "errorText").visible }
            }
            verify(field.activeFocus)
            const before = Service.requestsOf(data.action)
            const verifiesBefore = Service.requestsOf("register_verify")

            holdEnter(answered)

            compare(sentSince(data.action, before), 1)
            if (data.tag.endsWith("code step")) {
                // The held key did not carry into the code step.
                compare(Service.requestsOf("register_verify"), verifiesBefore)
                verify(findChild(page, "codeInput").activeFocus)
            }
            if (data.tag.startsWith("sign-in") || data.tag.endsWith("refused contact")
                    || data.tag.startsWith("donation")) {
                // The form let go of the field when it sent and gave the keyboard back to it
                // with the refusal; the key's repeats that followed still sent nothing.
                tryVerify(function () { return field.activeFocus })
            }
        }
    }
}
