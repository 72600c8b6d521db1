import QtQuick
import QtQuick.Controls.Material
import Zawadio

// The root of the interface: the theme, the screen the session is at (start, forced update or
// the tab shell), the navigation stack above it (drawn by NavPresenter) and the message bar above
// everything.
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
    readonly property alias layers: presenter.layers
    readonly property alias topLayer: presenter.topLayer
    readonly property alias topContent: presenter.topContent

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
    NavPresenter {
        id: presenter
        anchors.fill: parent
        screenLayer: screenLayer
        screen: root.screen
        // A sheet on top keeps the message bar's place free under its content.
        sheetRoom: messageBar.opened ? messageBar.height + messageBar.lift : 0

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
