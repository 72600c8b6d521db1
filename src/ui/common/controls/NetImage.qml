import QtQuick
import Zawadio

// A picture from the network. Until it has arrived, and for good when it cannot be loaded or
// there is no address, a tinted box with the fallback icon stands in its place. With corner radii
// the picture is drawn in that rounded shape (a circle when both are half the width).
Item {
    id: netImage

    property string source
    property int fillMode: Image.PreserveAspectCrop
    property string fallbackIcon: "groups"
    readonly property bool loaded: image.status === Image.Ready
    // Brand navy; on dark surfaces the theme's primary colour, so the placeholder stays visible.
    readonly property color tint: Theme.dark ? Theme.primary : Colors.brandNavy
    // No picture lives at a longer address; one that long is not fetched (nor logged when it fails).
    readonly property int longestAddress: 2048
    property real topRadius: 0
    property real bottomRadius: 0
    // The software renderer draws no shaped pictures; there the picture stays square.
    readonly property bool rounded: (topRadius > 0 || bottomRadius > 0)
                                    && GraphicsInfo.api !== GraphicsInfo.Software
    // The colour the picture lies on: a thin line of it smooths the rounded edge of the picture.
    property color edgeColor: "transparent"
    // Square bottom corners under round top ones: the shapes below are drawn rounded all round and
    // this much taller, the rounded bottom lying beyond the clip.
    readonly property real overhang: bottomRadius < topRadius ? topRadius : 0

    clip: overhang > 0

    Rectangle {
        objectName: "placeholder"
        width: parent.width
        height: parent.height + netImage.overhang
        radius: netImage.topRadius
        visible: !netImage.loaded
        color: Qt.rgba(netImage.tint.r, netImage.tint.g, netImage.tint.b, 0.07)

        Icon {
            x: (netImage.width - width) / 2
            y: (netImage.height - height) / 2
            symbol: netImage.fallbackIcon
            size: 32
            color: netImage.tint
            opacity: 0.35
        }
    }

    // Pictures that can be seen are asked for first; the others once they come into sight.
    PictureTurn {
        id: turn
        anchors.fill: parent
    }

    Image {
        id: image
        objectName: "image"
        anchors.fill: parent
        // Only web addresses are fetched; anything else keeps the placeholder.
        source: turn.due && netImage.source.length <= netImage.longestAddress
                && /^https?:\/\//i.test(netImage.source) ? netImage.source : ""
        visible: netImage.loaded && !netImage.rounded
        asynchronous: true
        cache: true
        fillMode: netImage.fillMode
        sourceSize.width: Math.ceil(netImage.width * Screen.devicePixelRatio)
        sourceSize.height: Math.ceil(netImage.height * Screen.devicePixelRatio)
        smooth: true
    }

    ShapedPicture {
        anchors.fill: parent
        visible: netImage.loaded && netImage.rounded
        picture: netImage.rounded ? image : null
        topRadius: netImage.topRadius
        bottomRadius: netImage.bottomRadius
    }

    Rectangle {
        visible: netImage.loaded && netImage.rounded && netImage.edgeColor.a > 0
        x: -0.5
        y: -0.5
        width: parent.width + 1
        height: parent.height + 1 + netImage.overhang
        radius: netImage.topRadius + 0.5
        color: "transparent"
        border.width: 1.5
        border.color: netImage.edgeColor
        antialiasing: true
    }
}
