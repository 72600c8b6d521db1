import QtQuick
import QtQuick.Controls
import Zawadio

// A round button with an icon only: its `text` is the tooltip and what a screen reader says.
// Space, Enter and Return press it.
ToolButton {
    id: control

    property string symbol
    property color symbolColor: Theme.title

    display: AbstractButton.IconOnly
    focusPolicy: Qt.StrongFocus
    icon.source: symbol !== "" ? "qrc:/Zawadio/icons/" + symbol + ".svg" : ""
    icon.color: symbolColor
    ToolTip.visible: hovered || visualFocus
    ToolTip.text: text
    ToolTip.delay: 600

    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    FocusRing {
        control: control
        anchors.fill: undefined
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) - 4
        height: width
        radius: width / 2
    }
}
