import QtQuick
import Zawadio

// An organisation's logo in a white circle with a soft shadow. Lists hold many of these, so the
// shadow is two faint circles rather than a blurred copy, and the picture is drawn round in the
// same pass as the rest of the list, with nothing offscreen.
Item {
    id: logo

    property string source
    property real diameter: 56

    implicitWidth: diameter
    implicitHeight: diameter

    Rectangle {
        anchors.fill: disc
        anchors.topMargin: 1
        anchors.bottomMargin: -2
        anchors.leftMargin: -1
        anchors.rightMargin: -1
        radius: width / 2
        color: "#0f000000"
    }
    Rectangle {
        anchors.fill: disc
        anchors.topMargin: 1
        anchors.bottomMargin: -1
        radius: width / 2
        color: "#1a000000"
    }

    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        color: "white"
    }

    NetImage {
        anchors.fill: parent
        anchors.margins: 2
        source: logo.source
        fillMode: Image.PreserveAspectCrop
        fallbackIcon: "groups"
        topRadius: width / 2
        bottomRadius: width / 2
        edgeColor: disc.color
    }
}
