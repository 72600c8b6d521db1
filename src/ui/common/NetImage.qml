import QtQuick
import Zawadio

// A picture from the network. Until it has arrived, and for good when it cannot be loaded or
// there is no address, a tinted box with the fallback icon stands in its place.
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

    clip: true

    Rectangle {
        objectName: "placeholder"
        anchors.fill: parent
        visible: !netImage.loaded
        color: Qt.rgba(netImage.tint.r, netImage.tint.g, netImage.tint.b, 0.07)

        Icon {
            anchors.centerIn: parent
            symbol: netImage.fallbackIcon
            size: 32
            color: netImage.tint
            opacity: 0.35
        }
    }

    Image {
        id: image
        objectName: "image"
        anchors.fill: parent
        // Only web addresses are fetched; anything else keeps the placeholder.
        source: netImage.source.length <= netImage.longestAddress
                && /^https?:\/\//i.test(netImage.source) ? netImage.source : ""
        visible: netImage.loaded
        asynchronous: true
        cache: true
        fillMode: netImage.fillMode
        sourceSize.width: Math.ceil(netImage.width * Screen.devicePixelRatio)
        sourceSize.height: Math.ceil(netImage.height * Screen.devicePixelRatio)
        smooth: true
    }
}
