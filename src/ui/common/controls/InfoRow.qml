import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// A dense row of an icon in accent orange and a text; the text is a link when the row can be
// tapped (`tappable: true` and `onTapped`).
ItemDelegate {
    id: row

    property string symbol
    property bool tappable: false
    signal tapped()

    hoverEnabled: tappable
    focusPolicy: tappable ? Qt.StrongFocus : Qt.NoFocus
    topPadding: 8
    bottomPadding: 8
    leftPadding: 4
    rightPadding: 4

    Accessible.role: tappable ? Accessible.Link : Accessible.StaticText
    Accessible.name: text
    Accessible.onPressAction: if (tappable) tapped()

    onClicked: if (tappable) tapped()
    Keys.onReturnPressed: if (tappable) tapped()
    Keys.onEnterPressed: if (tappable) tapped()

    background: Rectangle {
        radius: 8
        color: Theme.text
        opacity: !row.tappable ? 0 : row.down ? 0.10 : row.hovered ? 0.05 : 0
    }

    FocusRing {
        control: row
        radiusOfShape: 8
    }

    contentItem: RowLayout {
        spacing: 14

        Icon {
            symbol: row.symbol
            size: 20
            color: Colors.accentOrange
        }
        Label {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: row.text
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
            font.pixelSize: 15 // 14.5 rounded: pixel sizes are whole
            color: row.tappable ? Theme.link : Theme.text
        }
    }
}
