import QtQuick
import Zawadio

// An organisation's logo in a white circle with a soft shadow. Lists hold many of these, so the
// disc with its shadow and the rim that smooths the picture's round edge are two small shared
// pictures: with the logo itself, three pictures that a list draws together with every other
// logo's, with nothing offscreen.
Item {
    id: logo

    property string source
    property real diameter: 56

    implicitWidth: diameter
    implicitHeight: diameter

    // The white disc and its shadow, reaching a pixel beyond the disc to the left, right and
    // below.
    Image {
        readonly property real unit: logo.diameter / 56
        x: -unit
        width: 58 * unit
        height: 58 * unit
        source: "qrc:/assets/img/logo_disc.svg"
        sourceSize.width: Math.ceil(width)
        sourceSize.height: Math.ceil(height)
    }

    NetImage {
        anchors.fill: parent
        anchors.margins: 2
        source: logo.source
        fillMode: Image.PreserveAspectCrop
        fallbackIcon: "groups"
        topRadius: width / 2
        bottomRadius: width / 2
    }

    Image {
        anchors.fill: parent
        source: "qrc:/assets/img/logo_rim.svg"
        sourceSize.width: Math.ceil(width)
        sourceSize.height: Math.ceil(height)
    }
}
