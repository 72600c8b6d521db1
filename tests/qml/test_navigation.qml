import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// The navigator's entries as layers over the screen: drawn in stack order, only the top one
// live, the keyboard going back and the focus handed back.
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
        name: "Navigation"
        when: windowShown

        readonly property url page: Qt.resolvedUrl("data/TestPage.qml")
        readonly property url sheet: Qt.resolvedUrl("data/TestSheet.qml")

        function cleanup() {
            while (Navigator.depth > 0)
                Navigator.back()
            tryVerify(function () { return stageLayers().length === 0 })
        }

        // Every layer item still on the screen, closing ones included.
        function stageLayers() {
            const stage = findChild(root, "screenLayer").parent
            const found = []
            for (let i = 0; i < stage.children.length; ++i) {
                if (stage.children[i].objectName === "navLayer")
                    found.push(stage.children[i])
            }
            return found
        }

        function contains(container, item) {
            for (let it = item; it; it = it.parent) {
                if (it === container)
                    return true
            }
            return false
        }

        function settle() {
            // The opening animation.
            tryVerify(function () { return root.topLayer === null || root.topLayer.shown === 1 })
            wait(50)
        }

        function test_pageOpenedFromSheetIsOnTopAndSheetComesBack() {
            Probe.showSheet(sheet)
            settle()
            const sheetLayer = root.topLayer
            const amount = findChild(root.topContent, "sheetField")
            tryVerify(function () { return amount.activeFocus })
            keyClick(Qt.Key_5)
            keyClick(Qt.Key_0)
            compare(amount.text, "50")

            Probe.push(page, { "heading": "Register" })
            settle()
            const pageLayer = root.topLayer
            verify(pageLayer !== sheetLayer)
            // Drawn over the sheet; the sheet is covered: not drawn, not enabled.
            verify(stageLayers().indexOf(pageLayer) > stageLayers().indexOf(sheetLayer))
            verify(!sheetLayer.visible)
            verify(!sheetLayer.enabled)

            // The page takes clicks and keys.
            const content = root.topContent
            mouseClick(findChild(content, "pressMe"))
            compare(content.presses, 1)
            const field = findChild(content, "field")
            mouseClick(field)
            keyClick(Qt.Key_A)
            compare(field.text, "a")
            compare(amount.text, "50")

            // Esc closes the page, not the sheet.
            keyClick(Qt.Key_Escape)
            tryCompare(Probe, "answer", false)
            compare(Navigator.depth, 1)
            verify(root.topLayer === sheetLayer)
            verify(sheetLayer.visible)
            verify(sheetLayer.enabled)
            compare(amount.text, "50")
            // The field that had the focus when the page opened has it again.
            verify(amount.activeFocus)
        }

        function test_pageAnswersTrueToTheWaitingCaller() {
            Probe.showSheet(sheet)
            settle()
            Probe.push(page)
            settle()
            mouseClick(findChild(root.topContent, "done"))
            tryCompare(Probe, "answer", true)
            compare(Navigator.depth, 1)
        }

        function test_onlyTheTopLayerIsLive() {
            App.runStart()
            Probe.showSheet(sheet)
            settle()
            const screen = findChild(root, "screenLayer")
            verify(!screen.enabled)
            // Once the picture of the screen is taken, the screen is not drawn at all, so
            // screen readers do not find it either.
            tryVerify(function () { return !screen.visible })
            const top = root.topLayer
            for (let i = 0; i < 12; ++i) {
                keyClick(Qt.Key_Tab)
                verify(contains(top, window.Window.activeFocusItem),
                       "Tab left the sheet at step " + i)
            }
            for (let i = 0; i < 5; ++i) {
                keyClick(Qt.Key_Backtab)
                verify(contains(top, window.Window.activeFocusItem))
            }
        }

        // A sheet that opens while its page is still coming in (a donation link at start-up
        // opens the sheet as soon as the page has its answer) pictures the page once it is in,
        // as when the sheet is opened by hand; never the page half drawn.
        function test_sheetOverAPageComingInPicturesThePageOnceIn() {
            Probe.push(page, { "heading": "Tumaini" })
            const pageLayer = root.topLayer
            Probe.showSheet(sheet)
            const backdrop = findChild(root.topLayer, "backdrop")
            verify(pageLayer.shown < 1)
            let shownWhenPictured = -1
            backdrop.sourceItemChanged.connect(function () { shownWhenPictured = pageLayer.shown })
            settle()
            tryVerify(function () { return backdrop.taken })
            compare(shownWhenPictured, 1)
            verify(!pageLayer.visible)
        }

        function test_resizedWindowShowsTheScreenUnderTheSheetAgain() {
            Probe.showSheet(sheet)
            settle()
            const screen = findChild(root, "screenLayer")
            tryVerify(function () { return !screen.visible })
            window.width = 1000
            verify(screen.visible)
            verify(!screen.enabled)
            window.width = 1200
        }

        function test_keysGoBack_data() {
            return [
                { tag: "Escape", key: Qt.Key_Escape, modifiers: Qt.NoModifier, back: true },
                { tag: "Alt+Left", key: Qt.Key_Left, modifiers: Qt.AltModifier, back: true },
                { tag: "Backspace", key: Qt.Key_Backspace, modifiers: Qt.NoModifier, back: false }
            ]
        }

        function test_keysGoBack(data) {
            Navigator.open(page)
            Navigator.open(page)
            settle()
            compare(Navigator.depth, 2)
            // Not in a text field.
            findChild(root.topContent, "pressMe").forceActiveFocus()
            keyClick(data.key, data.modifiers)
            compare(Navigator.depth, data.back ? 1 : 2)
        }

        function test_mouseBackButtonGoesBack() {
            Navigator.open(page)
            settle()
            mouseClick(root, 600, 400, Qt.BackButton)
            compare(Navigator.depth, 0)
        }

        function test_backspaceInTextFieldEdits() {
            Navigator.open(page)
            settle()
            const field = findChild(root.topContent, "field")
            field.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_Backspace)
            compare(field.text, "a")
            compare(Navigator.depth, 1)
        }

        function test_escapeAndOutsideTapCloseSheetAndDialog_data() {
            return [
                { tag: "sheet by Esc", dialog: false, tap: false },
                { tag: "dialog by Esc", dialog: true, tap: false },
                { tag: "sheet by a tap outside", dialog: false, tap: true },
                { tag: "dialog by a tap outside", dialog: true, tap: true }
            ]
        }

        function test_escapeAndOutsideTapCloseSheetAndDialog(data) {
            Navigator.open(page)
            if (data.dialog)
                Navigator.openDialog("ConfirmDialog", { "text": "Sign out on this device?",
                                                        "cancelLabel": "Cancel",
                                                        "acceptLabel": "Sign out" })
            else
                Navigator.openSheet(sheet)
            settle()
            compare(Navigator.depth, 2)
            verify(Navigator.overlayOnTop)
            if (data.tap)
                mouseClick(root, 20, 20)
            else
                keyClick(Qt.Key_Escape)
            compare(Navigator.depth, 1)
            verify(!Navigator.overlayOnTop)
            // The page below stays, and is live again.
            verify(root.topLayer.isPage)
            verify(root.topLayer.enabled)
        }

        function test_enterPressesTheFocusedButton() {
            Navigator.openDialog("ConfirmDialog", { "text": "Sign out on this device?",
                                                    "cancelLabel": "Cancel",
                                                    "acceptLabel": "Sign out" })
            settle()
            const accept = findChild(root.topContent, "acceptButton")
            accept.forceActiveFocus(Qt.TabFocusReason)
            verify(accept.visualFocus)
            verify(findChild(accept, "focusRing").visible)
            keyClick(Qt.Key_Return)
            compare(Navigator.depth, 0)
        }

        function test_contentThatCannotBeMadeLeavesNothing() {
            failures.clear()
            ignoreWarning(new RegExp(".*neverGiven.*"))
            ignoreWarning(new RegExp(".*could not make .*BrokenSheet.qml"))
            Probe.showSheet(Qt.resolvedUrl("data/BrokenSheet.qml"))
            compare(Navigator.depth, 0)
            tryCompare(Probe, "answer", false)
            tryVerify(function () { return stageLayers().length === 0 })
            verify(findChild(root, "screenLayer").enabled)
            compare(failures.count, 1)
        }

        // A page opened with a property it does not have would wait for ever for what that
        // property was to bring: it is not shown, and the navigator reports it.
        function test_pageWithoutAnOpeningPropertyIsReported() {
            failures.clear()
            ignoreWarning(new RegExp(".*TestPage.qml has no property eventIdentifier"))
            Probe.push(Qt.resolvedUrl("data/TestPage.qml"), { "heading": "Tukio",
                                                              "eventIdentifier": "301" })
            compare(Navigator.depth, 0)
            tryCompare(Probe, "answer", false)
            tryVerify(function () { return stageLayers().length === 0 })
            verify(findChild(root, "screenLayer").enabled)
            compare(failures.count, 1)
            verify(failures.signalArguments[0][0].indexOf("eventIdentifier") >= 0)
        }
    }
}
