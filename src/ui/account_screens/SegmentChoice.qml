import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// One segment of a two-way choice: icon and label, filled while selected.
AbstractButton {
    id: segment

    property string symbol

    checkable: true
    autoExclusive: true
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    implicitHeight: 44
    padding: 10

    // Heard as a radio button with its state, not as a push button.
    readonly property int choiceRole: Accessible.RadioButton
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: clicked()
    // Qt's buttons hand their own states to screen readers when one starts listening
    // and when they are made while one listens; these put the segment's back.
    Accessible.onCheckableChanged: if (!Accessible.checkable) Accessible.checkable = true
    Accessible.onCheckedChanged: if (Accessible.checked !== segment.checked)
                                     Accessible.checked = Qt.binding(() => segment.checked)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Keys.onSpacePressed: clicked()

    background: Rectangle {
        radius: 12
        color: segment.checked ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b, 0.14)
             : segment.hovered ? Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.05)
             : Theme.fieldFill
        border.width: segment.checked ? 2 : 1
        border.color: segment.checked ? Theme.primary : Theme.fieldBorder

        FocusRing {
            control: segment
            radiusOfShape: 12
        }
    }

    contentItem: RowLayout {
        spacing: 8

        Item { Layout.fillWidth: true }
        Icon {
            symbol: segment.checked ? "check" : segment.symbol
            size: 18
            color: segment.checked ? Theme.primary : Theme.hint
        }
        Label {
            text: segment.text
            font.pixelSize: 14
            font.weight: segment.checked ? Font.Bold : Font.Medium
            color: segment.checked ? Theme.primary : Theme.text
        }
        Item { Layout.fillWidth: true }
    }
}
