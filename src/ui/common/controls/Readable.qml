import QtQuick

// A content column no wider than `maxWidth`, centred at the top of the space it is given. Its
// children lay themselves out in `column` (e.g. `anchors.fill: parent` or `width: parent.width`).
// The four tabs keep the default, so their columns share one width and one left edge.
Item {
    id: readable

    property real maxWidth: 1100
    default property alias content: column.data
    readonly property alias column: column

    implicitHeight: column.childrenRect.height

    Item {
        id: column
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(readable.width, readable.maxWidth)
        height: readable.height
    }
}
