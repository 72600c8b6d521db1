import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// Saving a QR code where the platform has no file dialog of its own: the app's own dialog offers
// the suggested name, saves on Enter with the kind of file picked, refuses a name that is no
// file, and Esc leaves without writing anything. Every control is named for screen readers, and
// the dialog fits a narrow window.
Item {
    id: window
    width: 420
    height: 820

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    TestCase {
        name: "SaveFile"
        when: windowShown

        property var sheet: null

        function initTestCase() {
            verify(Service.start([]))
            App.runStart()
            tryVerify(function () { return root.screen.objectName === "shell" }, 30000)
            AccessTree.activate()
            Pages.openOrg("charity", "102")
            settle()
            const page = root.topContent
            tryVerify(function () { return findChild(page, "shareButton") !== null
                                           && findChild(page, "shareButton").visible }, 10000)
            mouseClick(findChild(page, "shareButton"))
            settle()
            sheet = root.topContent
            compare(sheet.objectName, "shareQrSheet")
        }

        function settle() {
            tryVerify(function () { return root.topLayer === null || root.topLayer.shown === 1 })
            wait(50)
        }

        function openDialog() {
            mouseClick(findChild(sheet, "saveQr"))
            settle()
            const dialog = root.topContent
            compare(dialog.objectName, "saveFileDialog")
            return dialog
        }

        function typeText(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function test_1_suggestedNameSavedOnEnterAsTheKindPicked() {
            const dialog = openDialog()
            const field = findChild(dialog, "fileNameField")
            const suggested = ShareQr.suggestedQrFile(sheet.org)
            compare(field.text, "zawadio-qr-taasisi-102.png")
            // The folder on a line of its own, whole.
            compare(findChild(dialog, "fileFolder").text,
                    FileChoice.shownName(FileChoice.folderOf(suggested)))
            tryVerify(function () { return field.activeFocus })
            // The name alone is selected: typing replaces it, keeping the ending.
            compare(field.selectedText, "zawadio-qr-taasisi-102")
            compare(AccessTree.unnamedFocusable(dialog), [])
            verify(AccessTree.focusableNames().indexOf("Jina la faili") >= 0)

            // Fits the narrow window, buttons inside the panel.
            const save = findChild(dialog, "saveButton")
            const corner = save.mapToItem(window, save.width, save.height)
            verify(corner.x <= window.width - 24 && corner.y <= window.height)

            typeText("bango")
            compare(field.text, "bango.png")
            // Picking SVG changes the ending; Enter on the choice saves too, but the field's is used.
            mouseClick(findChild(dialog, "format_svg"))
            compare(field.text, "bango.svg")
            field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryCompare(Navigator, "depth", 2)
            compare(root.topContent, sheet)
            const written = FileChoice.resolve("bango.svg", suggested, ["svg"])
            tryVerify(function () { return Files.size(written) > 0 })
            compare(Files.size(FileChoice.resolve("bango.png", suggested, ["png"])), -1)
        }

        function test_2_nameThatIsNoFileIsRefused() {
            const dialog = openDialog()
            const field = findChild(dialog, "fileNameField")
            field.selectAll()
            typeText("   ")
            keyClick(Qt.Key_Return)
            wait(100)
            compare(root.topContent, dialog)
            verify(findChild(dialog, "fileNameRefused").visible)
            compare(findChild(dialog, "fileNameRefused").text, "Andika jina la faili.")
            verify(field.activeFocus)
            // Typing again takes the refusal away.
            typeText("x")
            verify(!findChild(dialog, "fileNameRefused").visible)
        }

        function test_3_escapeLeavesWithoutWriting() {
            const dialog = root.topContent.objectName === "saveFileDialog" ? root.topContent
                                                                            : openDialog()
            const field = findChild(dialog, "fileNameField")
            field.selectAll()
            typeText("haijahifadhiwa")
            keyClick(Qt.Key_Escape)
            tryCompare(Navigator, "depth", 2)
            compare(root.topContent, sheet)
            compare(Files.size(FileChoice.resolve("haijahifadhiwa",
                                                  ShareQr.suggestedQrFile(sheet.org), ["png"])),
                    -1)
        }
    }
}
