import QtQuick
import QtQuick.Controls.Material

// A progress indicator in the middle of the space it is given.
Item {
    implicitHeight: 120

    BusyIndicator {
        anchors.centerIn: parent
        running: parent.visible
    }
}
