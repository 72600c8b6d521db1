import QtQuick
import QtQuick.Controls.Material
import Zawadio

// A round button with an icon only: its `text` is the tooltip and what a screen reader says.
// Space, Enter and Return press it.
ToolButton {
    id: control

    property string symbol
    property color symbolColor: Theme.title
    // What lies around the button, for its focus ring: the page unless it sits on a fill.
    property color surroundColor: "transparent"
    // A disc behind the icon, for a button over a picture; none by default.
    property color discColor: "transparent"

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

    Rectangle {
        z: -0.5
        anchors.centerIn: parent
        width: 40
        height: 40
        radius: 20
        visible: control.discColor.a > 0
        color: control.discColor
    }

    FocusRing {
        control: control
        anchors.fill: undefined
        anchors.margins: 0
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) - 2
        height: width
        radiusOfShape: width / 2 - gap - 2
        surroundColor: control.surroundColor
    }
}
