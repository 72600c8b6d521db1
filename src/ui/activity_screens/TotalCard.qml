import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// What the user has given in all: a brand-navy card with the orange heart and the total.
Rectangle {
    id: card
    objectName: "totalCard"

    property real total

    implicitHeight: row.implicitHeight + 40
    radius: 20
    color: Colors.brandNavy

    Accessible.role: Accessible.StaticText
    Accessible.name: App.t("total_given") + ": " + Format.money(card.total)

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16

        Icon {
            symbol: "heart"
            size: 44
            color: Colors.accentOrange
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Label {
                Layout.fillWidth: true
                text: App.t("total_given")
                color: "white"
                opacity: 0.7
                font.pixelSize: 14
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            Label {
                objectName: "totalAmount"
                Layout.fillWidth: true
                text: Format.money(card.total)
                color: "white"
                font.pixelSize: 24
                font.weight: 800
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
}
