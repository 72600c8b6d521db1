import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// A labelled text field of the sign-in and registration forms: the label above, the field with
// an icon in front, an optional hint inside and an optional line under it. The label stays in
// sight when the field is filled (locked fields show their value) and names it for screen
// readers. `field` is the text field itself.
ColumnLayout {
    id: box

    property string label
    property string hint
    property string symbol
    property string note
    readonly property alias field: input
    property alias text: input.text
    property alias fieldName: input.objectName
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    // Room at the end of the field for a trailing button.
    property real trailingRoom: 0
    default property alias trailing: input.data

    signal textEdited()
    signal accepted()

    function focusField() {
        input.forceActiveFocus()
    }

    spacing: 6

    Label {
        Layout.fillWidth: true
        text: box.label
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.hint
        Accessible.ignored: true
    }

    InputField {
        id: input
        Layout.fillWidth: true
        label: box.label
        placeholderText: box.hint
        leftPadding: box.symbol !== "" ? 46 : 14
        rightPadding: 14 + box.trailingRoom
        font.pixelSize: 15
        passwordCharacter: "•"
        onTextEdited: box.textEdited()
        onAccepted: box.accepted()

        Icon {
            visible: box.symbol !== ""
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            symbol: box.symbol
            size: 20
            color: Theme.hint
        }
    }

    Label {
        Layout.fillWidth: true
        visible: box.note !== ""
        text: box.note
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Theme.hint
    }
}
