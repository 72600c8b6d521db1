import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// A choice in a picker sheet: an optional icon, the label and, on the current choice, an
// accent orange check mark.
ItemDelegate {
    id: row

    property string symbol
    property bool current: false

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    leftPadding: 24
    rightPadding: 24
    topPadding: 14
    bottomPadding: 14

    // Heard as a radio button with its state, not as a push button.
    readonly property int choiceRole: Accessible.RadioButton
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: current
    Accessible.onPressAction: clicked()
    // Qt's buttons hand their own states to screen readers when one starts listening
    // and when they are made while one listens; these put the row's back.
    Accessible.onCheckableChanged: if (!Accessible.checkable) Accessible.checkable = true
    Accessible.onCheckedChanged: if (Accessible.checked !== row.current)
                                     Accessible.checked = Qt.binding(() => row.current)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: Theme.text
            opacity: row.down ? 0.10 : row.hovered || row.visualFocus ? 0.06 : 0
        }
        FocusRing {
            control: row
            radiusOfShape: 4
            anchors.margins: 2
        }
    }

    contentItem: RowLayout {
        spacing: 16

        Icon {
            visible: row.symbol !== ""
            symbol: row.symbol
            size: 22
            color: Theme.dark ? Theme.primary : Colors.brandNavy
        }
        Label {
            Layout.fillWidth: true
            text: row.text
            font.pixelSize: 16
            font.weight: row.current ? Font.DemiBold : Font.Normal
        }
        Icon {
            objectName: "checkMark"
            visible: row.current
            symbol: "check"
            size: 22
            color: Colors.accentOrange
        }
    }
}
