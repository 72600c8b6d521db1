import QtQuick
import Qt5Compat.GraphicalEffects
import Zawadio

// An organisation's logo in a white circle with a soft shadow.
Item {
    id: logo

    property string source
    property real diameter: 56

    implicitWidth: diameter
    implicitHeight: diameter

    DropShadow {
        anchors.fill: disc
        source: disc
        radius: 6
        samples: 13
        verticalOffset: 1
        color: "#33000000"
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
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: Rectangle {
                width: logo.diameter - 4
                height: logo.diameter - 4
                radius: width / 2
            }
        }
    }
}
