import QtQuick
import QtQuick.Controls.impl
import QtQuick.Controls.Material
import Zawadio

// The main button of a form: full width, 50 pixels high, disabled while `busy`, so a held key or
// another click sends nothing more. Without a `symbol` the busy button shows a small spinner in
// place of its label. With one (an icon in front of the label) the spinner, in the label's
// colour, takes the icon's place, and the button keeps its fill and its label.
FilledButton {
    id: button

    property string label
    property bool busy: false
    property string symbol

    implicitHeight: 50
    topInset: 0
    bottomInset: 0
    enabled: !busy
    keepsFill: busy && symbol !== ""
    text: busy && symbol === "" ? "" : label
    contentItem: symbol === "" ? labelAlone : symbolAndLabel

    Accessible.name: label

    // The label as the style draws a button's label.
    readonly property Item labelAlone: IconLabel {
        spacing: button.spacing
        mirrored: button.mirrored
        display: button.display
        icon: button.icon
        text: button.text
        font: button.font
        color: button.enabled ? button.Material.foreground : button.Material.hintTextColor
    }

    // The symbol, or the spinner in its place, then the label.
    readonly property Item symbolAndLabel: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 10

            Item {
                width: 22
                height: 22
                anchors.verticalCenter: parent.verticalCenter

                Icon {
                    anchors.centerIn: parent
                    visible: !button.busy
                    symbol: button.symbol
                    size: 22
                    color: button.labelColor
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    width: 30
                    height: 30
                    visible: button.busy
                    running: visible
                    Material.accent: button.labelColor
                }
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                font: button.font
                color: button.labelColor
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        width: 26
        height: 26
        visible: button.busy && button.symbol === ""
        running: visible
        Material.accent: Theme.primary
    }
}
