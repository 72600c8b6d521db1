import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The panel of a bottom sheet: rounded at the top, as wide as the window up to 640 pixels, as
// high as its content up to nearly the height of the window (then it scrolls).
FocusScope {
    id: sheet

    // Where the content goes; the content takes the panel's width.
    readonly property Item contentHolder: holder
    property Item content: null
    readonly property real maxHeight: parent ? parent.height - 24 : 0
    // Room kept free under the content, for the message bar: a message never covers the
    // sheet's last control, it sits below it (the content scrolls when the window is short).
    property real room: 0

    width: parent ? Math.min(parent.width, 640) : 0
    height: Math.min(scroller.contentHeight + 28 + 16 + room, maxHeight)
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined

    Rectangle {
        anchors.fill: parent
        color: Theme.card
        radius: 28

        // Square at the bottom edge of the window.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        // The grab handle.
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

    // Taps on the sheet stay on the sheet.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Flickable {
        id: scroller
        objectName: "sheetScroller"
        anchors.fill: parent
        anchors.topMargin: 28
        anchors.bottomMargin: 16 + sheet.room
        contentHeight: holder.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        FocusInSight {
            flickable: scroller
        }

        FocusScope {
            id: holder
            focus: true
            width: scroller.width
            implicitHeight: sheet.content ? sheet.content.implicitHeight : 0
        }
    }

    function place(item) {
        content = item
        item.width = Qt.binding(function () { return holder.width })
    }
}
