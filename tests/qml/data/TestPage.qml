import QtQuick
import QtQuick.Controls
import Zawadio

Page {
    property string heading
    header: TopBar {
        title: heading
        backButton: true
    }
    InputField {
        objectName: "field"
        label: "Name"
        anchors.centerIn: parent
    }
}
