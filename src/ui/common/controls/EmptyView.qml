import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// Nothing to show: an icon, the text and, when given, an action control below:
// `EmptyView { text: App.t("no_donations"); symbol: "volunteer_outline"; FilledButton {...} }`.
Item {
    id: view

    property string text
    property string symbol
    default property alias action: actionSlot.data

    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(view.width - 48, 420)
        spacing: 12

        Icon {
            Layout.alignment: Qt.AlignHCenter
            symbol: view.symbol
            size: 52
            // Navy does not show on the dark page.
            color: Theme.dark ? Theme.primary : Colors.brandNavy
            opacity: Theme.dark ? 0.5 : 0.3
        }
        Label {
            Layout.fillWidth: true
            text: view.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: Theme.hint
        }
        Item {
            id: actionSlot
            Layout.alignment: Qt.AlignHCenter
            // An empty loader in the slot takes no room.
            visible: children.length > 0 && childrenRect.height > 0
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }
}
