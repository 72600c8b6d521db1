import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// A row of the account tab: icon in brand navy, label, an optional count badge and a chevron.
ItemDelegate {
    id: row

    property string symbol
    property int badge: 0

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    topPadding: 12
    bottomPadding: 12
    leftPadding: 12
    rightPadding: 8

    Accessible.role: Accessible.Button
    Accessible.name: badge > 0 ? text + " (" + badge + ")" : text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    // The tint fades in on hover; the focus ring is its sibling, so the tint's opacity never
    // hides it.
    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.text
            opacity: row.down ? 0.10 : row.hovered ? 0.05 : 0
        }
        FocusRing {
            control: row
            radiusOfShape: 12
            anchors.margins: 0
        }
    }

    contentItem: RowLayout {
        spacing: 16

        Icon {
            symbol: row.symbol
            size: 22
            // Brand navy; on dark surfaces the theme's primary colour, so the icon stays visible.
            color: Theme.dark ? Theme.primary : Colors.brandNavy
        }
        Label {
            Layout.fillWidth: true
            text: row.text
            wrapMode: Text.Wrap
            font.pixelSize: 15
        }
        Rectangle {
            objectName: "rowBadge"
            visible: row.badge > 0
            implicitHeight: 20
            implicitWidth: Math.max(20, badgeLabel.implicitWidth + 12)
            radius: 10
            color: Colors.errorRed

            Label {
                id: badgeLabel
                anchors.centerIn: parent
                text: row.badge
                color: "white"
                font.pixelSize: 11
                font.weight: Font.Bold
            }
        }
        Icon {
            symbol: "chevron_right"
            size: 20
            color: Theme.hint
        }
    }
}
