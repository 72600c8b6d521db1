import QtQuick
import QtQuick.Controls.Material
import Zawadio

// A search field with a search icon and a hint.
TextField {
    id: field

    property string hint

    placeholderText: hint
    placeholderTextColor: Theme.hint
    leftPadding: 44
    implicitHeight: 48
    selectByMouse: true
    color: Theme.text
    Material.accent: Theme.primary

    Accessible.name: hint

    background: Rectangle {
        radius: 14
        color: Theme.fieldFill
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.focus : Theme.fieldBorder
    }

    Icon {
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        symbol: "search"
        size: 20
        color: Theme.hint
    }
}
