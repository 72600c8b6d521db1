import QtQuick
import QtTest
import Zawadio

// A new message takes the place of the one on screen visibly: the old one goes out first.
Item {
    id: container
    width: 1200
    height: 800

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    // The text on screen each time the bar has faded out completely.
    property var fadedOut: []
    Connections {
        id: watch
        target: null
        function onFadeChanged() {
            if (target.fade === 0)
                fadedOut.push(findText().text)
        }
        function findText() { return target.contentItem }
    }

    TestCase {
        name: "MessageBar"
        when: windowShown

        function test_newMessageReplacesTheShownOneVisibly() {
            const bar = findChild(root, "messageBar")
            const text = findChild(bar, "messageText")
            Messages.show("Link copied.")
            tryVerify(function () { return bar.opened && bar.fade === 1 })
            compare(text.text, "Link copied.")
            // Popups draw in the app's font like everything else.
            compare(text.font.family, "Inter")

            watch.target = bar
            Messages.show("No connection.", true)
            // Out with the old text, then in with the new one.
            tryVerify(function () { return bar.fade === 1 && text.text === "No connection." })
            compare(fadedOut, ["Link copied."])
            verify(bar.shownError)

            // The same text again goes out and comes in again too.
            Messages.show("No connection.", true)
            tryVerify(function () { return fadedOut.length === 2 })
            tryCompare(bar, "fade", 1)
            compare(text.text, "No connection.")

            Messages.hide()
            tryVerify(function () { return !bar.visible })
        }

        // The last control that takes the keyboard in `item`, in the order of the item tree.
        function lastControl(item) {
            let last = null
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (!child.visible)
                    continue
                const inner = lastControl(child)
                if (inner)
                    last = inner
                else if (child.activeFocusOnTab)
                    last = child
            }
            return last
        }

        function test_barNeverCoversTheLastControlOfASheet_data() {
            return [
                { tag: "narrow", width: 420, height: 700 },
                { tag: "wide", width: 1280, height: 800 },
                // Too short for the whole sheet: it scrolls, and its end stays above the bar.
                { tag: "short", width: 420, height: 300 },
            ]
        }

        function test_barNeverCoversTheLastControlOfASheet(data) {
            container.width = data.width
            container.height = data.height
            Navigator.openSheet("ChoiceSheet", { "setting": "appearance" })
            tryVerify(function () { return root.topContent !== null && root.topLayer.shown === 1 })
            const scroller = findChild(root.topLayer, "sheetScroller")
            const heightAlone = scroller.parent.height
            const bar = findChild(root, "messageBar")
            Messages.show("Could not save the picture.", true)
            tryVerify(function () { return bar.opened && bar.opacity === 1 })

            scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
            const last = lastControl(root.topContent)
            verify(last !== null)
            const lastBottom = last.mapToItem(root, 0, last.height).y
            const barTop = bar.mapToItem(root, 0, 0).y
            verify(lastBottom <= barTop, "last control ends at " + lastBottom
                                         + ", the bar starts at " + barTop)
            // Nor does the bar cover the part of the sheet that shows its content.
            verify(scroller.mapToItem(root, 0, scroller.height).y <= barTop)
            // Measured while the bar was on screen.
            verify(bar.opened)
            // The bar lies over the sheet, within its width.
            const sheetLeft = scroller.parent.mapToItem(root, 0, 0).x
            verify(bar.x >= sheetLeft && bar.x + bar.width <= sheetLeft + scroller.parent.width)

            // Once the bar has gone the sheet gives the room back.
            Messages.hide()
            tryVerify(function () { return !bar.visible })
            tryCompare(scroller.parent, "height", heightAlone)
        }

        function cleanup() {
            while (Navigator.depth > 0)
                Navigator.back()
            tryVerify(function () { return root.layers.length === 0 })
            Messages.hide()
        }
    }
}
