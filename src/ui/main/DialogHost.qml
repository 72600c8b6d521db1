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
    width: parent ? Math.min(parent.width - 48,
                             content && content.preferredWidth !== undefined
                             ? content.preferredWidth + 2 * padding : 420) : 0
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
        item.width = Qt.binding(function () { return holder.width })
    }
}
