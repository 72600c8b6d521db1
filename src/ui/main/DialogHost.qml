import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Zawadio

// A modal dialog in the middle of the window around content opened through the navigator.
Popup {
    id: dialog

    property int entry
    property var content
    // Where the content goes.
    readonly property Item contentHolder: holder

    anchors.centerIn: parent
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
    width: parent ? Math.min(parent.width - 48, 420) : 0
    padding: 24

    // The title of the content names the sheet or dialog for screen readers.
    readonly property string title: content && content.title !== undefined ? content.title : ""

    contentItem: Item {
        id: holder
        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.title
        implicitHeight: dialog.content ? dialog.content.implicitHeight : 0
    }

    Overlay.modal: Rectangle {
        color: "#80000000"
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
