import QtQuick
import QtQuick.Layouts
import Zawadio

// A page's contact rows, one `InfoRow` each, from the rows its controller hands over
// ({symbol, text, tappable, action, target}); a tap calls, writes to or opens the address.
// Its rows go into the layout it stands in: `ContactRows { model: controller.contactRows }`.
Repeater {
    InfoRow {
        required property var modelData
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        symbol: modelData.symbol
        text: modelData.text
        tappable: modelData.tappable
        onTapped: Links.openContact(modelData)
    }
}
