import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The panel of a dialog in the middle of the window, up to 420 pixels wide, or as wide as its
// content's `preferredWidth` asks.
FocusScope {
    id: dialog

    // Where the content goes; the content takes the panel's inner width.
    readonly property Item contentHolder: holder
    property Item content: null
    readonly property real padding: 24

    anchors.centerIn: parent
    // The panel's width where the window has room: 420, or what the content asks for.
    property real wantedWidth: 420

    width: parent ? Math.min(parent.width - 48, wantedWidth) : 0
    height: holder.implicitHeight + 2 * padding

    Rectangle {
        anchors.fill: parent
        color: Theme.card
        radius: 28
    }

    // Taps on the dialog stay on the dialog.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    FocusScope {
        id: holder
        focus: true
        anchors.fill: parent
        anchors.margins: dialog.padding
        implicitHeight: dialog.content ? dialog.content.implicitHeight : 0
    }

    function place(item) {
        content = item
        if (item.preferredWidth !== undefined)
            wantedWidth = item.preferredWidth + 2 * padding
        item.width = Qt.binding(function () { return holder.width })
    }
}
