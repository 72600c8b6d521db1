import QtQuick

// A bare list of plain cells, each a rectangle with one line of text: the yardstick for how
// smoothly the app's lists scroll (scripts/bench).
ListView {
    id: list

    property real cellHeight: 100

    model: 0
    clip: true

    delegate: Rectangle {
        required property int index
        width: list.width
        height: list.cellHeight
        color: index % 2 ? "#f4f4f4" : "white"

        Text {
            anchors.centerIn: parent
            text: "Cell " + parent.index
        }
    }
}
