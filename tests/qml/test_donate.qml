import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// Giving as a guest through the donation sheet against the demo service: a payment that
// completes, one that fails and is tried again, one that never gets an answer (with the time
// limit shortened), and Esc while waiting.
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

    // Puts a text on the clipboard, as copying it from another program does.
    TextInput {
        id: clipboardSource
        visible: false
    }

    TestCase {
        name: "Donate"
        when: windowShown

        function initTestCase() {
            verify(Service.start(["--payment-seconds", "1"]))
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

        function openSheet() {
            Navigator.openSheet("DonateSheet", { "orgLoader": orgLoader })
            tryVerify(function () { return root.topLayer !== null && root.topLayer.shown === 1 })
            const sheet = root.topContent
            const controller = findChild(sheet, "donateController")
            verify(controller)
            controller.payment.pollInterval = 150
            return sheet
        }

        function type(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        // Types `text` over the field's contents; the field then shows `shown` (the same text
        // unless given).
        function fill(sheet, name, text, shown) {
            const field = findChild(sheet, name)
            mouseClick(field)
            field.selectAll()
            type(text)
            compare(field.text, shown === undefined ? text : shown)
            return field
        }

        // Waits for the sheet to reach `step` and for its layout to place that step's controls:
        // the step's controls are laid out in the frame after the change, and a click before
        // that lands where they were.
        function reachStep(sheet, step, timeout) {
            tryCompare(findChild(sheet, "donateController"), "step", step, timeout)
            waitForItemPolished(findChild(sheet, "doneView").parent)
        }

        function test_completedPayment() {
            const sheet = openSheet()
            compare(sheet.title, App.t("donate_to").replace("{name}", orgLoader.answer.org.name))
            // On opening: 10,000, its chip chosen, the pay button naming it; a guest's fields.
            compare(findChild(sheet, "amountField").text, "10,000")
            verify(findChild(sheet, "chip_10000").selected)
            verify(!findChild(sheet, "chip_5000").selected)
            compare(findChild(sheet, "payButton").text,
                    App.t("send_prompt").replace("{amount}", Format.money(10000)))
            verify(findChild(sheet, "nameField").visible)
            verify(findChild(sheet, "manualAccounts").visible)

            // A chip puts its amount in the field.
            mouseClick(findChild(sheet, "chip_20000"))
            compare(findChild(sheet, "amountField").text, "20,000")
            // Typed amounts are grouped as they are typed; a digit typed inside the number
            // leaves the cursor after it, and the sheet reads the plain number.
            const amount = fill(sheet, "amountField", "10000", "10,000")
            compare(amount.cursorPosition, 6)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Left)
            type("5")
            compare(amount.text, "100,500")
            compare(amount.cursorPosition, 5)
            compare(findChild(sheet, "donateController").amountValue, 100500)
            fill(sheet, "amountField", "10000", "10,000")
            verify(findChild(sheet, "chip_10000").selected)

            fill(sheet, "phoneField", "0712345678")
            fill(sheet, "nameField", "Asha Said")
            // Enter in the amount field pays.
            mouseClick(findChild(sheet, "amountField"))
            keyClick(Qt.Key_Return)
            reachStep(sheet, DonateController.Waiting, 10000)
            verify(findChild(sheet, "waitingView").visible)
            // The paying phone in the app's one format, never broken across lines.
            verify(findChild(sheet, "waitingText").text.indexOf("+255\u00a0712\u00a0345\u00a0678") >= 0)
            verify(/^\d+:\d\d$/.test(findChild(sheet, "timeLeft").text))

            reachStep(sheet, DonateController.Done, 15000)
            verify(findChild(sheet, "doneView").visible)
            verify(findChild(sheet, "doneText").text !== "")
            // A guest is offered membership.
            verify(findChild(sheet, "membershipOffer").visible)
            mouseClick(findChild(sheet, "closeDone"))
            compare(Navigator.depth, 0)
        }

        function test_failedPaymentThenTryAgain() {
            const sheet = openSheet()
            const controller = findChild(sheet, "donateController")
            fill(sheet, "amountField", "13000", "13,000")
            fill(sheet, "phoneField", "0754111222")
            fill(sheet, "nameField", "Juma")
            fill(sheet, "emailField", "juma@example.com")
            mouseClick(findChild(sheet, "payButton"))
            reachStep(sheet, DonateController.Failed, 15000)
            verify(findChild(sheet, "failedView").visible)
            verify(findChild(sheet, "failedText").text !== "")

            mouseClick(findChild(sheet, "tryAgainButton"))
            compare(controller.step, DonateController.Form)
            compare(findChild(sheet, "amountField").text, "13,000")
            compare(findChild(sheet, "phoneField").text, "0754111222")
            compare(findChild(sheet, "nameField").text, "Juma")
            compare(findChild(sheet, "emailField").text, "juma@example.com")
            compare(findChild(sheet, "errorText").visible, false)
        }

        function test_pastedAmountKeepsItsDigits_data() {
            return [
                { tag: "grouped", pasted: "12,500" },
                { tag: "with the currency", pasted: "TZS 12,500" },
            ]
        }

        function test_pastedAmountKeepsItsDigits(data) {
            const sheet = openSheet()
            clipboardSource.text = data.pasted
            clipboardSource.selectAll()
            clipboardSource.copy()
            const field = findChild(sheet, "amountField")
            mouseClick(field)
            field.selectAll()
            keySequence(StandardKey.Paste)
            // The digits kept, grouped the field's own way; the sheet reads the plain number.
            compare(field.text, "12,500")
            compare(findChild(sheet, "donateController").amountValue, 12500)
            compare(findChild(sheet, "payButton").text,
                    App.t("send_prompt").replace("{amount}", "TZS 12,500"))
        }

        function test_refusedPromptShowsTheServiceMessage() {
            const sheet = openSheet()
            const controller = findChild(sheet, "donateController")
            fill(sheet, "phoneField", "0222")
            fill(sheet, "nameField", "Juma")
            compare(findChild(sheet, "errorText").visible, false)
            mouseClick(findChild(sheet, "phoneField"))
            keyClick(Qt.Key_Enter)
            tryVerify(function () { return findChild(sheet, "errorText").visible }, 10000)
            compare(controller.step, DonateController.Form)
            verify(findChild(sheet, "payButton").enabled)
        }

        function test_noAnswerEndsAfterTheTimeLimit() {
            const sheet = openSheet()
            const controller = findChild(sheet, "donateController")
            controller.payment.timeLimit = 1500
            fill(sheet, "phoneField", "0700000000")
            fill(sheet, "nameField", "Asha")
            mouseClick(findChild(sheet, "payButton"))
            reachStep(sheet, DonateController.Waiting, 10000)
            // "I have paid" asks at once; still pending.
            mouseClick(findChild(sheet, "paidButton"))
            wait(300)
            compare(controller.step, DonateController.Waiting)
            reachStep(sheet, DonateController.Failed, 10000)
            compare(findChild(sheet, "failedText").text, App.t("pay_timeout"))
        }

        function test_escWhileWaitingStopsPolling() {
            const sheet = openSheet()
            const controller = findChild(sheet, "donateController")
            fill(sheet, "phoneField", "0700000000")
            fill(sheet, "nameField", "Asha")
            mouseClick(findChild(sheet, "payButton"))
            reachStep(sheet, DonateController.Waiting, 10000)
            keyClick(Qt.Key_Escape)
            compare(Navigator.depth, 0)
            compare(controller.open, false)
        }

        function test_orgWithoutMobileMoneyShowsOnlyItsAccounts() {
            const other = Qt.createQmlObject(
                'import Zawadio; ApiLoader { action: "org"; query: { "type": "charity", "id": "103" } }',
                window)
            tryCompare(other, "status", ApiLoader.Content, 10000)
            Navigator.openSheet("DonateSheet", { "orgLoader": other })
            tryVerify(function () { return root.topLayer !== null && root.topLayer.shown === 1 })
            const sheet = root.topContent
            verify(findChild(sheet, "sheetTitle").visible)
            verify(!findChild(sheet, "payButton").visible)
            verify(!findChild(sheet, "amountField").visible)
            verify(findChild(sheet, "introHeading").visible)
            verify(findChild(sheet, "receiptButton").visible)
            other.destroy()
        }
    }
}
