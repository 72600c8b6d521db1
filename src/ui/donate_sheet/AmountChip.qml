import QtQuick
import QtQuick.Controls.Material
import Zawadio

// A choice chip for a quick amount: outlined, filled with a tint and ticked when chosen.
AbstractButton {
    id: chip

    property bool selected: false

    focusPolicy: Qt.StrongFocus
    leftPadding: selected ? 10 : 14
    rightPadding: 14
    topPadding: 8
    bottomPadding: 8
    font.weight: Font.DemiBold
    font.pixelSize: 14

    // Heard as a radio button with its state, not as a push button.
    readonly property int choiceRole: Accessible.RadioButton
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.onPressAction: clicked()
    // Qt's buttons hand their own states to screen readers when one starts listening
    // and when they are made while one listens; these put the chip's back.
    Accessible.onCheckableChanged: if (!Accessible.checkable) Accessible.checkable = true
    Accessible.onCheckedChanged: if (Accessible.checked !== chip.selected)
                                     Accessible.checked = Qt.binding(() => chip.selected)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Row {
        spacing: 6
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.selected
            symbol: "check"
            size: 18
            color: Theme.primary
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            font: chip.font
            color: chip.selected ? Theme.primary : Theme.text
        }
    }

    background: Rectangle {
        implicitHeight: 36
        radius: 10
        color: chip.selected ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.14)
             : chip.hovered ? Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.05)
             : "transparent"
        border.width: 1
        border.color: chip.selected ? Theme.primary : Theme.fieldBorder

        FocusRing {
            control: chip
            radiusOfShape: 10
        }
    }
}
