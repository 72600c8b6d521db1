import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The navigation of a wide window: the app icon, then the four destinations.
Rectangle {
    id: rail
    objectName: "navRail"

    property var tabs: []
    property int currentIndex: 0
    signal chosen(int index)

    // The destination of tab `index`, or null.
    function destination(index) {
        return destinations.itemAt(index)
    }

    implicitWidth: 92
    color: Theme.page

    Column {
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 16
        spacing: 0

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 44
            height: 44
            source: "qrc:/assets/img/icon.png"
            sourceSize.width: 44
            sourceSize.height: 44
            Accessible.role: Accessible.Graphic
            Accessible.name: "Zawadio"
        }

        Item { width: 1; height: 16 }

        Repeater {
            id: destinations
            model: rail.tabs

            NavDestination {
                required property var modelData
                required property int index

                objectName: "tab-" + index
                anchors.horizontalCenter: parent.horizontalCenter
                width: rail.width
                implicitHeight: 72
                text: modelData.label
                iconName: modelData.icon
                selected: rail.currentIndex === index
                onClicked: rail.chosen(index)
            }
        }
    }
}
