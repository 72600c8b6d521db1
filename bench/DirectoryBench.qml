import QtQuick
import Zawadio

// Pages the directory to 20 pages, the way a user does: scrolled to the end, "Show more". For
// the first page (loaded again) and every further page it prints the time from the request to
// the first frame that shows the new cells, and how many cells were made for it.
Item {
    id: bench
    width: 1280
    height: 820

    property var screen: null
    property int pageAsked: 0
    property int cellsBefore: 0
    property real startedAt: 0
    property bool waitingForFrame: false

    ZawadioApp {
        id: root
        anchors.fill: parent
    }

    function grid() {
        const item = findChild(screen, "orgGrid")
        return item
    }

    function findChild(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        const children = item.children
        for (let i = 0; i < children.length; ++i) {
            const found = findChild(children[i], name)
            if (found)
                return found
        }
        if (item.contentItem && item.contentItem !== item) {
            const found = findChild(item.contentItem, name)
            if (found)
                return found
        }
        return null
    }

    function ask(page) {
        pageAsked = page
        cellsBefore = screen.cellsCreated
        const view = grid()
        if (view)
            view.positionViewAtEnd()
        startedAt = Date.now()
        if (page === 1)
            screen.directory.refresh()
        else
            screen.directory.showMore()
    }

    Timer {
        id: poll
        interval: 5
        repeat: true
        running: true
        onTriggered: {
            if (!bench.screen) {
                if (!App.started || !root.screen || root.screen.objectName !== "shell")
                    return
                Tabs.current = 1
                bench.screen = bench.findChild(root.screen, "orgsScreen")
                return
            }
            const directory = bench.screen.directory
            if (bench.pageAsked === 0) {
                if (!directory.loading && directory.records.recordCount > 0)
                    bench.ask(1)
                return
            }
            if (bench.waitingForFrame || directory.loading)
                return
            if (directory.page !== bench.pageAsked) {
                console.log("page " + bench.pageAsked + " did not arrive: " + directory.error)
                Qt.exit(1)
                return
            }
            bench.waitingForFrame = true
        }
    }

    Connections {
        target: bench.Window.window
        function onFrameSwapped() {
            if (!bench.waitingForFrame)
                return
            bench.waitingForFrame = false
            const ms = Date.now() - bench.startedAt
            const cells = bench.screen.cellsCreated - bench.cellsBefore
            console.log("page " + bench.pageAsked + ": " + ms + " ms, " + cells
                        + " cells made, " + bench.screen.directory.records.recordCount + " organisations")
            if (bench.pageAsked >= 20) {
                Qt.exit(0)
                return
            }
            bench.ask(bench.pageAsked + 1)
        }
    }
}
