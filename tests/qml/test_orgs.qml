import QtQuick
import QtTest
import Zawadio
import ZawadioTest

// The directory against the demo service: search, groups, paging; then an organisation's page:
// join (signing in on the sign-in page), member, leave with its question, join again; the
// share sheet.
Item {
    id: window
    width: 1200
    height: 800

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    TestCase {
        name: "Organisations"
        when: windowShown

        property var screen: null

        function initTestCase() {
            verify(Service.start([]))
            App.runStart()
            tryVerify(function () { return root.screen.objectName === "shell" }, 30000)
            Tabs.current = 1
            screen = findChild(root.screen, "orgsScreen")
            verify(screen.visible)
            tryVerify(function () { return screen.directory.records.recordCount > 0 }, 10000)
        }

        function typeText(text) {
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        function settle() {
            tryVerify(function () { return root.topLayer === null || root.topLayer.shown === 1 })
            wait(50)
        }

        function test_1_directoryPagesAndSearches() {
            const directory = screen.directory
            compare(directory.type, "charity")
            compare(directory.records.recordCount, 20)
            verify(directory.more)
            verify(findChild(screen, "orgGrid") !== null)
            verify(findChild(screen, "categoryChips").visible)

            // "Show more" appends the second page below the first.
            const grid = findChild(screen, "orgGrid")
            let more = null
            tryVerify(function () {
                grid.positionViewAtEnd()
                const last = grid.itemAtIndex(grid.count - 1)
                more = last ? findChild(last, "showMore") : null
                return more !== null && more.visible
            })
            const made = screen.cellsCreated
            mouseClick(more)
            tryVerify(function () { return directory.records.recordCount > 20 && !directory.loading })
            compare(directory.page, 2)

            // The mouse wheel scrolls; the directory keeps its place while another tab shows.
            grid.positionViewAtBeginning()
            const top = grid.contentY
            mouseWheel(grid, grid.width / 2, grid.height / 2, 0, -240)
            tryVerify(function () { return grid.contentY > top })
            // Let the wheel's scrolling come to rest before taking the place.
            let last = -1
            tryVerify(function () {
                const still = grid.contentY === last && !grid.moving
                last = grid.contentY
                return still
            }, 5000, "the directory stops scrolling")
            const place = grid.contentY
            Tabs.current = 0
            wait(100)
            Tabs.current = 1
            compare(grid.contentY, place)

            // Ctrl+F reaches the search field; typing searches once the field is still.
            keySequence(StandardKey.Find)
            const field = findChild(screen, "searchField")
            verify(field.activeFocus)
            keyClick(Qt.Key_M)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_J)
            keyClick(Qt.Key_I)
            tryCompare(directory, "searchText", "maji", 3000)
            tryVerify(function () { return !directory.loading })
            verify(directory.records.recordCount > 0)

            // Groups keep the text; the clear button empties it.
            mouseClick(findChild(screen, "groupSegment"))
            compare(directory.type, "group")
            compare(field.text, "maji")
            mouseClick(findChild(screen, "clearSearch"))
            compare(field.text, "")
            tryCompare(directory, "searchText", "", 3000)
            tryVerify(function () { return !directory.loading && directory.records.recordCount > 0 })
            mouseClick(findChild(screen, "charitySegment"))
            tryVerify(function () { return directory.type === "charity" && !directory.loading })
        }

        function test_2_joinLeaveJoin() {
            const grid = findChild(screen, "orgGrid")
            grid.positionViewAtBeginning()
            wait(50)
            const org = screen.directory.records.recordCount > 0 ? grid.itemAtIndex(0) : null
            verify(org !== null)
            mouseClick(org)
            settle()
            const page = root.topContent
            compare(page.objectName, "orgScreen")
            tryVerify(function () { return page.controller.hasAnswer }, 10000)
            const button = findChild(page, "membershipButton")
            compare(button.kind, OrgPage.Join)
            compare(button.text, "Jiunge")

            // Signed out, "Join" signs in first; backing out of the sign-in page sends nothing.
            mouseClick(button)
            settle()
            compare(root.topContent.objectName, "signInScreen")
            keyClick(Qt.Key_Escape)
            settle()
            verify(root.topContent === page)
            wait(300)
            compare(button.kind, OrgPage.Join)
            verify(!page.controller.joining)

            // Signing in there joins at once.
            mouseClick(button)
            settle()
            const signIn = root.topContent
            compare(signIn.objectName, "signInScreen")
            mouseClick(findChild(signIn, "identifierField"))
            typeText("amina.juma@example.co.tz")
            mouseClick(findChild(signIn, "passwordField"))
            typeText("demo1234")
            mouseClick(findChild(signIn, "signInButton"))
            tryVerify(function () { return App.signedIn }, 10000)
            tryCompare(button, "kind", OrgPage.Member, 10000)
            verify(root.topContent === page)
            compare(button.text, "Umejiunga")

            // Leave asks first; "Cancel" keeps the membership.
            mouseClick(button)
            settle()
            compare(root.topContent.text, "Ujitoe kwenye " + page.controller.name + "?")
            mouseClick(findChild(root.topContent, "cancelButton"))
            settle()
            wait(300)
            compare(button.kind, OrgPage.Member)

            mouseClick(button)
            settle()
            mouseClick(findChild(root.topContent, "acceptButton"))
            tryCompare(button, "kind", OrgPage.Join, 10000)
            mouseClick(button)
            tryCompare(button, "kind", OrgPage.Member, 10000)

            // The share sheet draws the link's code; copying closes it.
            mouseClick(findChild(page, "shareButton"))
            settle()
            const sheet = root.topContent
            compare(sheet.objectName, "shareQrSheet")
            compare(sheet.link, Pages.shareLink(page.controller.org))
            verify(sheet.link.indexOf(page.orgId) >= 0)
            verify(sheet.code.version >= 1)
            mouseClick(findChild(sheet, "copyLink"))
            tryCompare(Navigator, "depth", 1)
            tryCompare(Messages, "text", "Kiungo kimenakiliwa.")

            Navigator.back()
            tryCompare(Navigator, "depth", 0)
        }
    }
}
