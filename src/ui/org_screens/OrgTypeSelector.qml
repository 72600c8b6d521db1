import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The two-segment choice between charities and groups; exactly one segment is selected.
Surface {
    id: selector

    property string current: "charity"
    signal chosen(string type)

    implicitHeight: 44
    radius: 22
    color: "transparent"
    borderWidth: 1
    borderColor: Theme.fieldBorder

    Accessible.role: Accessible.PageTabList

    RowLayout {
        anchors.fill: parent
        anchors.margins: 1
        spacing: 0

        Segment {
            objectName: "charitySegment"
            value: "charity"
            symbol: selector.current === value ? "volunteer_filled" : "volunteer_outline"
            text: App.t("charities")
        }
        Rectangle {
            Layout.fillHeight: true
            implicitWidth: 1
            color: Theme.fieldBorder
        }
        Segment {
            objectName: "groupSegment"
            value: "group"
            symbol: "groups"
            text: App.t("groups")
        }
    }

    component Segment: AbstractButton {
        id: segment

        property string value
        property string symbol
        readonly property bool selected: selector.current === value

        Layout.fillWidth: true
        Layout.fillHeight: true
        checkable: false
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
        // Qt's buttons hand their own states to screen readers when one starts
        // listening and when they are made while one listens; these put the segment's back.
        Accessible.onCheckableChanged: if (!Accessible.checkable) Accessible.checkable = true
        Accessible.onCheckedChanged: if (Accessible.checked !== segment.selected)
                                         Accessible.checked = Qt.binding(() => segment.selected)
        Accessible.onSelectedChanged: if (Accessible.selected !== segment.selected)
                                          Accessible.selected = Qt.binding(() => segment.selected)
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: selector.chosen(value)

        background: Surface {
            radius: 21
            color: segment.selected ? Theme.navIndicator
                 : segment.hovered ? Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.05)
                 : "transparent"

            FocusRing {
                control: segment
                radiusOfShape: 21
            }
        }

        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: 8

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: segment.selected ? "check" : segment.symbol
                    size: 18
                    color: Theme.text
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: segment.text
                    font.pixelSize: 14
                    font.weight: segment.selected ? Font.Bold : Font.Medium
                }
            }
        }
    }
}
