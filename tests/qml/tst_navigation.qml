import QtQuick
import QtTest
import Zawadio

// Pages, sheets and dialogs through the navigator, carried out by the root; the keyboard goes
// back.
Item {
    width: 1200
    height: 800

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    TestCase {
        name: "Navigation"
        when: windowShown

        readonly property url page: Qt.resolvedUrl("data/TestPage.qml")
        readonly property url sheet: Qt.resolvedUrl("data/TestSheet.qml")

        function cleanup() {
            while (Navigator.depth > 0)
                Navigator.back()
            tryCompare(root.pages, "depth", 0)
        }

        function test_pageGoesOnTheStack() {
            Navigator.open(page, { "heading": "First" })
            compare(Navigator.depth, 1)
            compare(root.pages.depth, 1)
            compare(root.pages.currentItem.heading, "First")
            Navigator.close(root.pages.currentItem, true)
            compare(Navigator.depth, 0)
            tryCompare(root.pages, "depth", 0)
        }

        function test_keysGoBack_data() {
            return [
                { tag: "Backspace", key: Qt.Key_Backspace, modifiers: Qt.NoModifier },
                { tag: "Alt+Left", key: Qt.Key_Left, modifiers: Qt.AltModifier }
            ]
        }

        function test_keysGoBack(data) {
            Navigator.open(page)
            Navigator.open(page)
            tryCompare(root.pages, "busy", false)
            compare(root.pages.depth, 2)
            keyClick(data.key, data.modifiers)
            compare(Navigator.depth, 1)
            tryCompare(root.pages, "depth", 1)
        }

        function test_backspaceInTextFieldEdits() {
            Navigator.open(page)
            tryCompare(root.pages, "busy", false)
            const field = findChild(root.pages.currentItem, "field")
            field.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_Backspace)
            compare(field.text, "a")
            compare(Navigator.depth, 1)
        }

        function test_escapeClosesSheetAndDialog_data() {
            return [ { tag: "sheet" }, { tag: "dialog" } ]
        }

        function test_escapeClosesSheetAndDialog(data) {
            Navigator.open(page)
            if (data.tag === "sheet")
                Navigator.openSheet(sheet)
            else
                Navigator.openDialog("ConfirmDialog", { "text": "Sign out on this device?",
                                                        "cancelLabel": "Cancel",
                                                        "acceptLabel": "Sign out" })
            compare(Navigator.depth, 2)
            verify(Navigator.overlayOnTop)
            wait(300) // the popup has opened
            keyClick(Qt.Key_Escape)
            tryCompare(Navigator, "depth", 1)
            verify(!Navigator.overlayOnTop)
            // The page below stays.
            compare(root.pages.depth, 1)
        }
    }
}
