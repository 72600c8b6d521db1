import QtQuick
import QtQuick.Controls.Material
import Zawadio

// One destination of the navigation rail or the bottom bar: the icon (filled when selected) in
// its indicator, the label always below it. Space, Enter and Return choose it.
AbstractButton {
    id: destination

    property string iconName
    property bool selected: false
    property real indicatorWidth: 56

    implicitWidth: Math.max(indicatorWidth + 16, label.implicitWidth + 8)
    implicitHeight: 64
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    // Heard as a tab with its state, not as a push button.
    readonly property int choiceRole: Accessible.PageTab
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.selected: selected
    Accessible.onPressAction: clicked()
    // Qt's buttons hand their own states to screen readers when one starts listening
    // and when they are made while one listens; these put the destination's back.
    Accessible.onCheckableChanged: if (!Accessible.checkable) Accessible.checkable = true
    Accessible.onCheckedChanged: if (Accessible.checked !== destination.selected)
                                     Accessible.checked = Qt.binding(() => destination.selected)
    Accessible.onSelectedChanged: if (Accessible.selected !== destination.selected)
                                      Accessible.selected = Qt.binding(() => destination.selected)
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {
        Rectangle {
            id: indicator
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: label.top
            anchors.bottomMargin: 4
            width: destination.indicatorWidth
            height: 32
            radius: 16
            color: destination.selected ? Theme.navIndicator : Theme.text
            opacity: destination.selected ? 1
                   : destination.down ? 0.12
                   : destination.hovered ? 0.06
                   : 0
        }
        // Outside the indicator, whose fill fades away on unselected destinations.
        Item {
            anchors.fill: indicator

            FocusRing {
                control: destination
                radiusOfShape: 16
            }
        }
        Icon {
            anchors.centerIn: indicator
            symbol: destination.iconName + (destination.selected ? "_filled" : "_outline")
            size: 24
            color: destination.selected ? Theme.primary : Theme.text
            opacity: destination.selected ? 1 : 0.75
        }
        Label {
            id: label
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 6
            text: destination.text
            font.pixelSize: 12
            font.weight: destination.selected ? Font.Bold : Font.Medium
            color: destination.selected ? Theme.title : Theme.text
            opacity: destination.selected ? 1 : 0.8
        }
    }
}
