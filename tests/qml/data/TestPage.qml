import QtQuick
import QtQuick.Controls
import Zawadio

Page {
    id: page
    property string heading
    property int presses: 0
    title: heading
    header: TopBar {
        title: page.heading
        backButton: true
    }
    Column {
        anchors.centerIn: parent
        spacing: 8

        InputField {
            objectName: "field"
            label: "Name"
        }
        FilledButton {
            objectName: "pressMe"
            text: "Press me"
            onClicked: page.presses += 1
        }
        FilledButton {
            objectName: "done"
            text: "Done"
            onClicked: Navigator.close(page, true)
        }
    }
}
