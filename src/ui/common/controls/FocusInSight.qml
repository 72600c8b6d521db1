import QtQuick

// Keeps the item with the keyboard focus inside a scrolling view: whenever the focus moves to
// something inside `flickable` that lies (partly) outside its viewport, the view scrolls just
// enough to show it whole, with a margin. Put one inside every scrolling page, list and grid:
//     FocusInSight { flickable: list }
// `topInset` and `bottomInset` are the parts of the viewport that something else covers (a
// header drawn over the top of the content, a bar over its foot).
QtObject {
    id: keeper

    required property Flickable flickable
    property real margin: 16
    property real topInset: 0
    property real bottomInset: 0

    // Scrolls `item` into sight when it lies inside the view; anything else is left alone.
    function reveal(item) {
        const view = keeper.flickable
        if (!item || !view || !view.visible)
            return
        let inside = false
        for (let up = item.parent; up; up = up.parent) {
            if (up === view.contentItem) {
                inside = true
                break
            }
            if (up === view)
                break
        }
        if (!inside)
            return
        const at = item.mapToItem(view.contentItem, 0, 0)
        const y = keeper.scrollTarget(at.y, item.height, view.contentY, view.height,
                                      keeper.topInset, keeper.bottomInset,
                                      view.originY - view.topMargin,
                                      view.originY + view.contentHeight + view.bottomMargin)
        // Rows that scroll sideways (chips, cards) show the item across too.
        const x = view.contentWidth > view.width + 1
                ? keeper.scrollTarget(at.x, item.width, view.contentX, view.width, 0, 0,
                                      view.originX - view.leftMargin,
                                      view.originX + view.contentWidth + view.rightMargin)
                : view.contentX
        if (y !== view.contentY || x !== view.contentX) {
            view.cancelFlick()
            view.contentY = y
            view.contentX = x
        }
    }

    // Where the view should start so that [start, start + size) shows inside its viewport of
    // `length` (less the covered insets), within the content's bounds [lowest, highest].
    function scrollTarget(start, size, current, length, startInset, endInset, lowest, highest) {
        const end = start + size
        const shownStart = current + startInset
        const shownEnd = current + length - endInset
        let target = current
        if (start - keeper.margin < shownStart || size > shownEnd - shownStart)
            target = start - keeper.margin - startInset
        else if (end + keeper.margin > shownEnd)
            target = end + keeper.margin - length + endInset
        return Math.max(lowest, Math.min(Math.max(lowest, highest - length), target))
    }

    readonly property Connections watcher: Connections {
        target: keeper.flickable ? keeper.flickable.Window.window : null
        function onActiveFocusItemChanged() {
            keeper.reveal(keeper.flickable.Window.window.activeFocusItem)
        }
    }
}
