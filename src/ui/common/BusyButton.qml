import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Zawadio

// The main button of a form: full width, 50 pixels high; while `busy` it is disabled and shows a
// small spinner in place of its label.
FilledButton {
    id: button

    property string label
    property bool busy: false

    implicitHeight: 50
    topInset: 0
    bottomInset: 0
    enabled: !busy
    text: busy ? "" : label

    Accessible.name: label

    BusyIndicator {
        anchors.centerIn: parent
        width: 26
        height: 26
        visible: button.busy
        running: visible
        Material.accent: Theme.primary
    }
}
