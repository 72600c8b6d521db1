import QtQuick
import Zawadio

// An organisation's logo in a white circle with a soft shadow. Lists hold many of these, so the
// shadow is a small shared picture of two faint circles rather than a blurred copy, and the
// picture is drawn round in the same pass as the rest of the list, with nothing offscreen.
Item {
    id: logo

    property string source
    property real diameter: 56

    implicitWidth: diameter
    implicitHeight: diameter

    // The shadow: one picture shared by every logo of a size, so a list draws them all in one
    // batch.
    Image {
        readonly property real unit: logo.diameter / 56
        x: -unit
        y: unit
        width: 58 * unit
        height: 57 * unit
        source: "qrc:/assets/img/logo_shadow.svg"
        sourceSize.width: Math.ceil(width)
        sourceSize.height: Math.ceil(height)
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
