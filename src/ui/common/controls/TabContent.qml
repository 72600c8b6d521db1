import QtQuick

// A tab's content, made once the tab has first been shown: a hidden tab spends nothing on what
// nobody sees yet, and once made the content stays, with its state, while other tabs are shown.
// The tab's controller lives beside it and loads from the start either way.
//     TabContent { anchors.fill: parent; sourceComponent: Component { ... } }
Loader {
    // The loader is visible when its tab is (an item's visibility includes its parents').
    property bool shownOnce: visible
    onVisibleChanged: if (visible) shownOnce = true

    active: shownOnce
}
