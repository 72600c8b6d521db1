import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// One half of the events tab's Upcoming / Past control.
AbstractButton {
    id: control

    property string symbol
    // The first of the two halves: rounded on the leading side, else on the trailing side.
    property bool leading: false

    checkable: false
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitHeight: 44
    padding: 8

    // Heard as a radio button with its state, not as a push button.
    readonly property int choiceRole: Accessible.RadioButton
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: clicked()
    // Qt's buttons hand their own states to screen readers when one starts listening
    // and when they are made while one listens; these put the half's back.
    Accessible.onCheckableChanged: if (!Accessible.checkable) Accessible.checkable = true
    Accessible.onCheckedChanged: if (Accessible.checked !== control.checked)
                                     Accessible.checked = Qt.binding(() => control.checked)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Item {
        // One rounded shape, cut square where the two halves meet.
        Item {
            anchors.fill: parent
            clip: true

            Surface {
                x: control.leading ? 0 : -radius
                width: parent.width + radius
                height: parent.height
                radius: 22
                color: control.checked ? Qt.rgba(Theme.primary.r, Theme.primary.g, Theme.primary.b,
                                                 Theme.dark ? 0.28 : 0.12)
                                       : "transparent"
                borderWidth: 1
                borderColor: Theme.fieldBorder
            }
            Rectangle {
                anchors.fill: parent
                color: Theme.text
                opacity: control.down ? 0.08 : control.hovered ? 0.04 : 0
            }
        }
        // The line between the two halves.
        Rectangle {
            visible: control.leading
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Theme.fieldBorder
        }
        FocusRing {
            control: control
            radiusOfShape: 22
        }
    }

    contentItem: RowLayout {
        spacing: 8

        Item { Layout.fillWidth: true }
        Icon {
            symbol: control.checked ? "check" : control.symbol
            size: 18
            color: Theme.title
        }
        Label {
            text: control.text
            font.weight: Font.Bold
            color: Theme.title
        }
        Item { Layout.fillWidth: true }
    }
}
