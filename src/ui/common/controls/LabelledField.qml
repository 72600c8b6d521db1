import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// A labelled text field of the app's forms: the label above, the field with an icon or a short
// text (a currency) in front, an optional hint inside and an optional line under it. The label
// stays in sight when the field is filled (locked fields show their value) and names it for
// screen readers. `field` is the text field itself.
ColumnLayout {
    id: box

    property string label
    property color labelColor: Theme.hint
    property string hint
    property string symbol
    // Shown in front of the value in place of an icon, e.g. "TZS ", in the size of
    // ordinary text.
    property string prefix
    property string note
    property int fontSize: 15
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
        color: box.labelColor
        Accessible.ignored: true
    }

    InputField {
        id: input
        Layout.fillWidth: true
        label: box.label
        placeholderText: box.hint
        leftPadding: box.symbol !== "" ? 46 : 14 + (box.prefix !== "" ? prefixText.implicitWidth : 0)
        rightPadding: 14 + box.trailingRoom
        font.pixelSize: box.fontSize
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

        Label {
            id: prefixText
            visible: box.prefix !== "" && box.symbol === ""
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            text: box.prefix
            font.pixelSize: 14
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
