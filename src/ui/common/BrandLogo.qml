import QtQuick
import Zawadio

// The Zawadio logo (mark and name) as a picture, named for screen readers. Decoded at twice its
// largest drawn height, once for every screen showing it; the screen sets its drawn size.
Image {
    source: "qrc:/assets/img/logo.png"
    sourceSize.height: 160
    fillMode: Image.PreserveAspectFit
    mipmap: true
    Accessible.role: Accessible.Graphic
    Accessible.name: "Zawadio"
}
