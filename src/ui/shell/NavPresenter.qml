import QtQuick
import Zawadio

// The navigator's entries on screen: every page, sheet and dialog it opens becomes a layer over
// the screen the session is at, in stack order. The presenter makes the screens the navigator
// names, attaches them to their entries, closes their layers, hands the keyboard focus back to
// whatever opened a layer, and closes the top layer on Esc, Alt+Left and the mouse's Back button.
// The screen itself is laid out inside it by the root, under every layer.
Item {
    id: presenter
    objectName: "navPresenter"

    // The screen the session is at, under every layer; drawn and enabled like a layer.
    required property Item screenLayer
    // The item on that screen (the tab shell, or the start or update screen).
    property var screen: null
    // Room a sheet on top keeps free under its content, for the message bar.
    property real sheetRoom: 0

    // The layers on screen, bottom first, and the content of the top one.
    property var layers: []
    readonly property Item topLayer: layers.length > 0 ? layers[layers.length - 1] : null
    readonly property Item topContent: topLayer ? topLayer.content : null

    // Set while the keyboard closes a layer, so the focus it hands back shows its ring.
    property bool closingByKey: false

    // The components of the screens opened so far, read once each.
    property var components: ({})
    function component(source) {
        const key = source.toString()
        if (components[key] === undefined)
            components[key] = Qt.createComponent(source)
        return components[key]
    }

    Component {
        id: navLayer
        NavLayer {}
    }

    function relink() {
        screenLayer.above = layers.length > 0 ? layers[0] : null
        for (let i = 0; i < layers.length; ++i) {
            layers[i].under = i > 0 ? layers[i - 1] : screenLayer
            layers[i].above = i + 1 < layers.length ? layers[i + 1] : null
        }
    }

    function contains(container, item) {
        for (let it = item; it; it = it.parent) {
            if (it === container)
                return true
        }
        return false
    }

    // Gives the keyboard focus back to what opened `closed`; when that is gone, to the current
    // tab's destination if the shell is on top (a signed-in account replaces the button that
    // opened the sign-in page), else to the first control of the layer now on top.
    function handFocusBack(closed) {
        const top = topLayer ? topLayer : screenLayer
        const reason = closingByKey ? Qt.ShortcutFocusReason : Qt.OtherFocusReason
        const opener = closed.opener
        if (opener && contains(top, opener) && opener.visible && opener.enabled) {
            opener.forceActiveFocus(reason)
            return
        }
        top.forceActiveFocus(reason)
        if (top === screenLayer && screen && screen.focusCurrentTab
                && screen.focusCurrentTab(reason))
            return
        const first = top.nextItemInFocusChain(true)
        if (first && contains(top, first))
            first.forceActiveFocus(reason)
    }

    Connections {
        target: Navigator

        function onOpenRequested(entry, kind, source, properties) {
            const component = presenter.component(source)
            if (component.status !== Component.Ready) {
                Navigator.failed(entry, component.errorString())
                return
            }
            const under = presenter.topLayer ? presenter.topLayer : presenter.screenLayer
            const layer = navLayer.createObject(presenter, {
                entry: entry,
                kind: kind,
                under: under,
                opener: presenter.Window.activeFocusItem
            })
            const content = component.createObject(layer.contentParent, properties)
            // A property the screen does not have would leave it waiting for what never comes.
            const unknown = content ? Object.keys(properties).filter(function (name) {
                return !(name in content)
            }) : []
            if (!content || unknown.length > 0) {
                if (content)
                    content.destroy()
                layer.destroy()
                Navigator.failed(entry, content ? source + " has no property " + unknown.join(", ")
                                                : "could not make " + source)
                return
            }
            layer.bottomRoom = Qt.binding(function () {
                return layer === presenter.topLayer && layer.isSheet ? presenter.sheetRoom : 0
            })
            layer.place(content)
            layer.outsideTapped.connect(function () {
                if (layer === presenter.topLayer)
                    Navigator.back()
            })
            presenter.layers = presenter.layers.concat([layer])
            presenter.relink()
            Navigator.attach(entry, content)
            layer.forceActiveFocus(Qt.OtherFocusReason)
            layer.open()
            layer.takePicture()
        }

        function onCloseRequested(entry) {
            const layer = presenter.layers.find(function (l) { return l.entry === entry })
            if (layer === undefined)
                return
            presenter.layers = presenter.layers.filter(function (l) { return l !== layer })
            layer.above = null
            presenter.relink()
            layer.close()
            presenter.handFocusBack(layer)
        }
    }

    // Esc, Alt+Left and the mouse's Back button close the top layer. Backspace does not: one
    // stray press after leaving a field would throw a half-filled form away.
    function backByKey() {
        closingByKey = true
        Navigator.back()
        closingByKey = false
    }

    Shortcut {
        sequences: [StandardKey.Cancel, "Alt+Left"]
        enabled: Navigator.depth > 0
        onActivated: presenter.backByKey()
    }

    MouseArea {
        anchors.fill: parent
        z: 2000
        acceptedButtons: Qt.BackButton
        enabled: Navigator.depth > 0
        onClicked: Navigator.back()
    }
}
