import QtQuick
import QtQuick.Controls.Material
import Zawadio

// A vertically scrolling page body that stops at its ends, with a scroll bar, that keeps the
// control with the keyboard focus in sight (and can be asked to show one: `reveal(item)`).
Flickable {
    id: scroller

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.vertical: ScrollBar {}

    FocusInSight {
        id: sight
        flickable: scroller
    }

    // Scrolls just enough to show `item` whole, with a margin of 16.
    function reveal(item) {
        sight.reveal(item)
    }
}
