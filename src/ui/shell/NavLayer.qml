import QtQuick
import QtQuick.Controls.Material
import Zawadio

// One entry of the navigation stack on screen: a page that covers the window, or a bottom sheet
// or dialog over a dimmed picture of what lies under it. Layers are drawn in stack order, and
// only the top one is drawn live, enabled and exposed to screen readers: a layer is drawn only
// while nothing covers it, and a sheet or dialog shows a picture of the layers under it (taken
// as it opened) so they need not be drawn. When the picture no longer fits (the window was
// resized, the theme changed), the layers under it are drawn again, dimmed and disabled.
FocusScope {
    id: entryLayer
    objectName: "navLayer"

    property int entry: 0
    property int kind: Navigator.Page
    // The layer (or the screen) right under this one, and the layer above it; null on top.
    property Item under: null
    property Item above: null
    // Whatever had the keyboard focus when this layer opened.
    property Item opener: null
    property Item content: null
    property bool closing: false
    // Room a sheet keeps free at its bottom, for the message bar.
    property real bottomRoom: 0

    readonly property bool isPage: kind === Navigator.Page
    readonly property bool isSheet: kind === Navigator.Sheet
    readonly property string title: content && content.title !== undefined ? String(content.title)
                                                                           : ""
    // Where the content is made.
    readonly property Item contentParent: isPage ? pageHolder : panel.item.contentHolder

    // The picture of what lies under a sheet or dialog, and the theme it was taken in.
    property bool pictureDark: false
    readonly property bool pictureFits: picture.taken && picture.takenSize.width === width
                                        && picture.takenSize.height === height
                                        && pictureDark === Theme.dark
    // Whether the layers under this one have to be drawn.
    readonly property bool seeThrough: !isPage && (closing || !pictureFits)

    // 0 while out of sight, 1 when fully in.
    property real shown: 0

    signal outsideTapped()

    anchors.fill: parent
    visible: above === null || (above.visible && above.seeThrough)
    enabled: above === null && !closing

    Accessible.role: isPage ? Accessible.Pane : Accessible.Dialog
    Accessible.name: title

    Rectangle {
        anchors.fill: parent
        visible: entryLayer.isPage
        color: Theme.page
        opacity: entryLayer.shown
    }

    // The picture, rendered once from the layers under it as the sheet or dialog opens and kept
    // in the scene graph (never read back into main memory). It is drawn from the start: until
    // it has been rendered it is empty, and then it shows exactly what it covers.
    ShaderEffectSource {
        id: picture
        objectName: "backdrop"

        // Whether the picture has been rendered, and the size of the item it shows.
        property bool taken: false
        property size takenSize

        anchors.fill: parent
        visible: !entryLayer.isPage && !entryLayer.closing && (!taken || entryLayer.pictureFits)
        live: false
        hideSource: false

        onScheduledUpdateCompleted: {
            if (!sourceItem)
                return
            takenSize = Qt.size(sourceItem.width, sourceItem.height)
            taken = true
        }

        function take(item) {
            sourceItem = item
            scheduleUpdate()
        }
    }

    Connections {
        id: pictureWhenIn
        target: null
        ignoreUnknownSignals: true
        // takePicture waits again while the page is not in yet.
        function onShownChanged() { entryLayer.takePicture() }
    }

    // The dimmed area around a sheet or dialog; a tap on it closes the sheet or dialog.
    Rectangle {
        objectName: "scrim"
        anchors.fill: parent
        visible: !entryLayer.isPage
        color: "#80000000"
        opacity: entryLayer.shown

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onClicked: entryLayer.outsideTapped()
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    FocusScope {
        id: pageHolder
        focus: entryLayer.isPage
        anchors.fill: parent
        visible: entryLayer.isPage
        opacity: entryLayer.shown
        transform: Translate { x: (1 - entryLayer.shown) * 32 }
    }

    Loader {
        id: panel
        focus: !entryLayer.isPage
        active: !entryLayer.isPage
        sourceComponent: entryLayer.isSheet ? sheetPanel : dialogPanel
        anchors.fill: parent
    }

    Component {
        id: sheetPanel
        FocusScope {
            focus: true
            readonly property Item contentHolder: host.contentHolder
            function place(item) { host.place(item) }

            SheetHost {
                id: host
                focus: true
                room: entryLayer.bottomRoom
                y: parent.height - height * (entryLayer.shown || 0)
            }
        }
    }

    Component {
        id: dialogPanel
        FocusScope {
            focus: true
            readonly property Item contentHolder: host.contentHolder
            function place(item) { host.place(item) }

            DialogHost {
                id: host
                focus: true
                opacity: entryLayer.shown || 0
                scale: 0.92 + 0.08 * (entryLayer.shown || 0)
            }
        }
    }

    NumberAnimation {
        id: enter
        target: entryLayer
        property: "shown"
        to: 1
        duration: entryLayer.isPage ? 180 : 220
        easing.type: Easing.OutCubic
    }

    NumberAnimation {
        id: exit
        target: entryLayer
        property: "shown"
        to: 0
        duration: 150
        easing.type: Easing.InCubic
        onFinished: entryLayer.destroy()
    }

    // Takes the content made in `contentParent`.
    function place(item) {
        content = item
        if (isPage)
            item.anchors.fill = pageHolder
        else
            panel.item.place(item)
    }

    function open() {
        enter.start()
    }

    // Leaves the screen and destroys itself.
    function close() {
        closing = true
        enter.stop()
        exit.start()
    }

    // Takes the picture of what lies under a sheet or dialog, so the layers under it can stop
    // being drawn. Nothing is taken when the layer under is itself seen through.
    // A page still coming in is pictured once it is in: a sheet that opens as soon as its page
    // has an answer (a donation link at start-up) would otherwise keep a picture of a page that
    // is barely drawn yet. Until then the page is drawn live under the sheet.
    function takePicture() {
        if (isPage || !under || under.seeThrough)
            return
        if (under.shown !== undefined && under.shown < 1) {
            pictureWhenIn.target = under
            return
        }
        pictureWhenIn.target = null
        pictureDark = Theme.dark
        picture.take(under)
    }
}
