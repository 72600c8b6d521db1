import QtQuick
import Zawadio

// The Zawadio logo (mark and name) as a picture, named for screen readers, `logoHeight` pixels
// high and as wide as its proportions ask (its implicit size). It is decoded at that size, scaled
// down smoothly once, so it is drawn pixel for pixel and needs no mipmaps. On dark pages it is
// the variant without the white badge, the word in white.
Image {
    property real logoHeight: 80

    source: Theme.dark ? "qrc:/assets/img/logo_dark.svg" : "qrc:/assets/img/logo.png"
    sourceSize.height: logoHeight
    fillMode: Image.PreserveAspectFit
    Accessible.role: Accessible.Graphic
    Accessible.name: "Zawadio"
}
