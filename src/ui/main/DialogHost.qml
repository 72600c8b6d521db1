import QtQuick
import QtQuick.Controls
import Zawadio

// A modal dialog in the middle of the window around content opened through the navigator.
Popup {
    id: dialog

    property int entry
    property Item content
    // Where the content goes.
    readonly property Item contentHolder: holder

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: parent ? Math.min(parent.width - 48, 420) : 0
    padding: 24

    Accessible.role: Accessible.Dialog
    Accessible.name: content && content.title !== undefined ? content.title : ""

    contentItem: Item {
        id: holder
        implicitHeight: dialog.content ? dialog.content.implicitHeight : 0
    }

    background: Rectangle {
        color: Theme.card
        radius: 28
    }

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 }
        NumberAnimation { property: "scale"; from: 0.92; to: 1; duration: 150; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 120 }
    }

    // Takes the content made inside `contentHolder`.
    function place(item) {
        content = item
        item.width = Qt.binding(function () { return holder.width })
    }
}
