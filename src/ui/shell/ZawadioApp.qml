import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The root of the interface: the theme, the screen the session is at (start, forced update or
// the tab shell), the navigation stack above it and the message bar above everything.
Page {
    id: root
    objectName: "zawadioApp"

    // The screen the application state asks for. The shell is tied to the language, so a new
    // language makes a new shell with four new tab screens.
    readonly property string screenKey: App.started && App.mustUpdate ? "update"
                                      : !App.started ? "start"
                                      : "shell-" + App.lang
    readonly property var screen: shellShown && shellItem ? shellItem : screenLoader.item
    // Once the session has started, the shell is made out of sight under the start screen and
    // shown when its tabs have their first answers, or after `revealLimit` milliseconds, so the
    // window goes from the start screen straight to filled tabs. Once shown, it stays shown: a
    // new language replaces it in place.
    property bool shellShown: false
    property int revealLimit: 1500
    // The shell, shown or not yet; untyped, as the shell's type is read in the background.
    readonly property var shellItem: shellLoader.item
    // The tab shell is up and its tabs have their first answers (for start-up measurements).
    readonly property bool shellLoaded: screen !== null && screen.loaded === true
    // The layers of the navigation stack on screen, bottom first, and the content of the top one.
    property var layers: []
    readonly property Item topLayer: layers.length > 0 ? layers[layers.length - 1] : null
    readonly property Item topContent: topLayer ? topLayer.content : null

    width: 1280
    height: 820
    padding: 0
    title: "Zawadio"
    // The toolkit's own texts; the app's texts come from its translation table.
    locale: Qt.locale("en_US")

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.accent
    Material.background: Theme.page
    Material.foreground: Theme.text

    // The window is cleared in the page colour and every screen lies on it, so the root and the
    // tabs draw no window-sized background of their own: with software rendering each such
    // layer costs the whole window's pixels in every frame. Pages opened over the tabs keep
    // theirs, as they cover what lies under them.
    background: null
    Binding {
        target: root.Window.window
        property: "color"
        value: Theme.page
    }

    // The screen and the layers of the navigation stack, in stack order.
    Item {
        id: stage
        anchors.fill: parent

        // The screen the session is at, under every layer; drawn and enabled like a layer.
        FocusScope {
            id: screenLayer
            objectName: "screenLayer"
            property Item above: null
            readonly property bool seeThrough: false
            anchors.fill: parent
            focus: true
            visible: above === null || (above.visible && above.seeThrough)
            enabled: above === null

            Loader {
                id: shellLoader
                anchors.fill: parent
                visible: root.shellShown
                focus: root.shellShown
            }
            Loader {
                id: screenLoader
                property string key
                anchors.fill: parent
                focus: !root.shellShown
            }
        }
    }

    Component {
        id: startScreen
        StartScreen {}
    }
    Component {
        id: updateScreen
        UpdateScreen {}
    }
    // The shell and everything in its tabs, read in the background from the start so the window
    // shows its first frame without waiting for them.
    readonly property Component shell: Qt.createComponent("Shell.qml", Component.Asynchronous)

    function chooseScreen() {
        const key = screenKey
        if (key === screenLoader.key)
            return
        if (key.startsWith("shell-") && shell.status === Component.Loading)
            return // chosen again once the shell is read
        screenLoader.key = key
        if (key.startsWith("shell-")) {
            shellLoader.sourceComponent = null
            shellLoader.sourceComponent = shell
            if (shellShown) {
                screenLoader.sourceComponent = null
            } else {
                revealTimer.restart()
                revealWhenLoaded()
            }
            return
        }
        shellLoader.sourceComponent = null
        shellShown = false
        screenLoader.sourceComponent = key === "start" ? startScreen : updateScreen
    }

    function revealShell() {
        if (shellShown || !shellItem)
            return
        revealTimer.stop()
        shellShown = true
        screenLoader.sourceComponent = null
    }
    function revealWhenLoaded() {
        if (shellItem && shellItem.loaded)
            revealShell()
    }
    Connections {
        target: root.shellItem
        ignoreUnknownSignals: true
        function onLoadedChanged() { root.revealWhenLoaded() }
    }
    Timer {
        id: revealTimer
        interval: root.revealLimit
        onTriggered: root.revealShell()
    }
    Connections {
        target: root.shell
        function onStatusChanged() { root.chooseScreen() }
    }

    onScreenKeyChanged: chooseScreen()

    // --- navigation: every entry of the navigator is a layer over the screen

    Component {
        id: navLayer
        NavLayer {
            id: layer
            // A sheet on top keeps the message bar's place free under its content.
            bottomRoom: layer === root.topLayer && layer.isSheet && messageBar.opened
                        ? messageBar.height + messageBar.lift : 0
        }
    }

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
            const component = root.component(source)
            if (component.status !== Component.Ready) {
                Navigator.failed(entry, component.errorString())
                return
            }
            const under = root.topLayer ? root.topLayer : screenLayer
            const layer = navLayer.createObject(stage, {
                entry: entry,
                kind: kind,
                under: under,
                opener: root.Window.activeFocusItem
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
            layer.place(content)
            layer.outsideTapped.connect(function () {
                if (layer === root.topLayer)
                    Navigator.back()
            })
            root.layers = root.layers.concat([layer])
            root.relink()
            Navigator.attach(entry, content)
            layer.forceActiveFocus(Qt.OtherFocusReason)
            layer.open()
            layer.takePicture()
        }

        function onCloseRequested(entry) {
            const layer = root.layers.find(function (l) { return l.entry === entry })
            if (layer === undefined)
                return
            root.layers = root.layers.filter(function (l) { return l !== layer })
            layer.above = null
            root.relink()
            layer.close()
            root.handFocusBack(layer)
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
        onActivated: root.backByKey()
    }

    MouseArea {
        anchors.fill: parent
        z: 2000
        acceptedButtons: Qt.BackButton
        enabled: Navigator.depth > 0
        onClicked: Navigator.back()
    }

    // --- messages

    MessageBar {
        id: messageBar
        lift: 16 + (Navigator.depth === 0 && root.screen && root.screen.bottomInset !== undefined
                            ? root.screen.bottomInset : 0)
    }

    // The credential store could not be used: say so once.
    function showStoreWarning() {
        const warning = App.takeStoreWarning()
        if (warning !== "")
            Messages.show(warning, false)
    }

    Connections {
        target: App
        function onStoreWarningChanged() { root.showStoreWarning() }
    }

    Component.onCompleted: {
        chooseScreen()
        showStoreWarning()
    }
}
