import QtQuick
import QtQuick.Controls

// A vertically scrolling page body that stops at its ends, with a scroll bar, and that can keep
// a control reached with the keyboard in sight: `onActiveFocusChanged: if (activeFocus)
// scroller.reveal(this)`.
Flickable {
    id: scroller

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}

    // Scrolls just enough to show `item` whole, with a margin of 16.
    function reveal(item) {
        const top = item.mapToItem(scroller.contentItem, 0, 0).y
        if (top < contentY)
            contentY = Math.max(0, top - 16)
        else if (top + item.height > contentY + height)
            contentY = Math.min(contentHeight - height, top + item.height - height + 16)
    }
}
