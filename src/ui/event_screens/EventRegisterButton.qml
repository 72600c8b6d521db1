import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The registration button of the event page: a muted "You are registered" with a green check,
// or an accent-orange button ("Register for this event" / "This event is over") whose icon turns
// into a spinner while a registration runs.
AbstractButton {
    id: control

    property int registration: EventPage.Open
    property bool busy: false
    readonly property bool registered: registration === EventPage.Registered

    implicitHeight: 50
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    padding: 12

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (enabled) clicked()
    Keys.onReturnPressed: if (enabled) clicked()
    Keys.onEnterPressed: if (enabled) clicked()

    background: Rectangle {
        radius: 14
        color: control.registered
               ? Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, Theme.dark ? 0.12 : 0.07)
               : Colors.accentOrange
        opacity: control.registered || control.enabled || control.busy ? 1 : 0.55

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "white"
            opacity: !control.enabled ? 0 : control.down ? 0.16 : control.hovered ? 0.08 : 0
        }
        FocusRing {
            control: control
            radiusOfShape: 14
            gap: 3
            controlColor: control.registered ? "transparent" : Colors.accentOrange
        }
    }

    contentItem: RowLayout {
        spacing: 10

        Item { Layout.fillWidth: true }
        BusyIndicator {
            objectName: "registerSpinner"
            visible: control.busy && !control.registered
            running: visible
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            Material.accent: Theme.onAccent
        }
        Icon {
            visible: !control.busy || control.registered
            symbol: control.registered ? "check_circle" : "person_check"
            size: 22
            color: control.registered ? Colors.successGreen : Theme.onAccent
        }
        Label {
            text: control.text
            font.weight: Font.Bold
            font.pixelSize: 15
            color: control.registered ? Theme.text : Theme.onAccent
            elide: Text.ElideRight
        }
        Item { Layout.fillWidth: true }
    }
}
