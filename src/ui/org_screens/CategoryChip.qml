import QtQuick
import QtQuick.Controls.Material
import Zawadio

// A choice chip of the category row: outlined, filled with the indicator colour when selected.
AbstractButton {
    id: chip

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    leftPadding: checked ? 10 : 14
    rightPadding: 14
    implicitHeight: 34
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding

    // Heard as a radio button with its state, not as a push button.
    readonly property int choiceRole: Accessible.RadioButton
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: clicked()
    // Qt's buttons hand their own states to screen readers when one starts listening
    // and when they are made while one listens; these put the chip's back.
    Accessible.onCheckableChanged: if (!Accessible.checkable) Accessible.checkable = true
    Accessible.onCheckedChanged: if (Accessible.checked !== chip.checked)
                                     Accessible.checked = Qt.binding(() => chip.checked)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Surface {
        radius: 10
        color: chip.checked ? Theme.navIndicator
             : chip.hovered ? Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.05)
             : "transparent"
        borderWidth: chip.checked ? 0 : 1
        borderColor: Theme.fieldBorder

        FocusRing {
            control: chip
            radiusOfShape: 10
        }
    }

    contentItem: Row {
        spacing: 6

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.checked
            symbol: "check"
            size: 16
            color: Theme.text
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            // A category is a word or two; a longer one is cut short.
            width: Math.min(implicitWidth, 240)
            elide: Text.ElideRight
            text: chip.text
            font.pixelSize: 14
            font.weight: Font.Medium
        }
    }
}
