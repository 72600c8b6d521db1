import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Zawadio

// The navigation of a narrow window: the four destinations along the bottom edge.
Rectangle {
    id: bar
    objectName: "bottomBar"

    property var tabs: []
    property int currentIndex: 0
    signal chosen(int index)

    // The destination of tab `index`, or null.
    function destination(index) {
        return destinations.itemAt(index)
    }

    implicitHeight: 80
    color: Theme.navBar

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Theme.cardBorder
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 1
        spacing: 0

        Repeater {
            id: destinations
            model: bar.tabs

            NavDestination {
                required property var modelData
                required property int index

                objectName: "tab-" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                indicatorWidth: 64
                text: modelData.label
                iconName: modelData.icon
                selected: bar.currentIndex === index
                onClicked: bar.chosen(index)
            }
        }
    }
}
