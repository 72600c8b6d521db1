import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Zawadio

// A modal bottom sheet around content opened through the navigator. It grows with its content
// up to nearly the height of the window; Esc or a tap outside dismisses it.
Popup {
    id: sheet

    property int entry
    property var content
    // Where the content goes.
    readonly property Item contentHolder: holder
    readonly property real maxHeight: parent ? parent.height - 24 : 0

    // A popup takes its style from the window, not from the root item: give it the app's.
    font.family: "Inter"
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.accent
    Material.background: Theme.card
    Material.foreground: Theme.text

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: parent ? Math.min(parent.width, 640) : 0
    height: Math.min(implicitHeight, maxHeight)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    padding: 0
    topPadding: 28
    bottomPadding: 16

    // The title of the content names the sheet for screen readers.
    readonly property string title: content && content.title !== undefined ? content.title : ""

    contentItem: Flickable {
        id: scroller
        implicitHeight: holder.implicitHeight
        contentHeight: holder.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.title
        ScrollBar.vertical: ScrollBar {}

        Item {
            id: holder
            width: scroller.width
            implicitHeight: sheet.content ? sheet.content.implicitHeight : 0
        }
    }

    Overlay.modal: Rectangle {
        color: "#80000000"
    }

    background: Rectangle {
        color: Theme.card
        radius: 28
        // Square at the bottom edge of the window.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: 32
            height: 4
            radius: 2
            color: Theme.text
            opacity: 0.3
        }
    }

    enter: Transition {
        NumberAnimation {
            property: "y"
            from: sheet.parent ? sheet.parent.height : 0
            to: sheet.parent ? sheet.parent.height - sheet.height : 0
            duration: 220
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "y"
            to: sheet.parent ? sheet.parent.height : 0
            duration: 180
            easing.type: Easing.InCubic
        }
    }

    // Puts the content into the sheet.
    // Takes the content made inside `contentHolder`.
    function place(item) {
        content = item
        item.width = Qt.binding(function () { return holder.width })
    }
}
