import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The search field of the lists: the app's text field with a magnifier in front and, while it
// holds text, a clear (×) button at its end. `label` is the hint and the field's name. Clearing
// counts as an edit: `textEdited` follows, and the keyboard stays in the field.
InputField {
    id: field

    leftPadding: 46
    rightPadding: text !== "" ? 46 : 14

    Icon {
        anchors.left: parent.left
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        symbol: "search"
        size: 22
        color: Theme.hint
    }
    IconButton {
        objectName: "clearSearch"
        anchors.right: parent.right
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        visible: field.text !== ""
        text: App.t("clear_search")
        symbol: "close"
        symbolColor: Theme.hint
        onClicked: {
            field.clear()
            field.textEdited()
            field.forceActiveFocus(Qt.OtherFocusReason)
        }
    }
}
