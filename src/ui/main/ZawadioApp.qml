import QtQuick
import QtQuick.Controls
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
    readonly property var screen: screenLoader.item
    readonly property alias pages: stack

    width: 1280
    height: 820
    padding: 0
    title: "Zawadio"
    font.family: "Inter"
    // The toolkit's own texts; the app's texts come from its translation table.
    locale: Qt.locale("en_US")

    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.accent
    Material.background: Theme.page
    Material.foreground: Theme.text

    background: Rectangle {
        color: Theme.page
    }

    Loader {
        id: screenLoader
        property string key
        anchors.fill: parent
        focus: true
    }

    Component {
        id: startScreen
        StartScreen {}
    }
    Component {
        id: updateScreen
        UpdateScreen {}
    }
    Component {
        id: shell
        Shell {}
    }

    function chooseScreen() {
        const key = screenKey
        if (key === screenLoader.key)
            return
        screenLoader.key = key
        screenLoader.sourceComponent = null
        screenLoader.sourceComponent = key === "start" ? startScreen
                                     : key === "update" ? updateScreen
                                     : shell
    }

    onScreenKeyChanged: chooseScreen()

    // --- navigation: pages on the stack, sheets and dialogs in the overlay

    StackView {
        id: stack
        anchors.fill: parent
        visible: depth > 0
        focus: depth > 0
    }

    property var openPages: ({})
    property var openOverlays: ({})

    Component {
        id: sheetHost
        SheetHost {}
    }
    Component {
        id: dialogHost
        DialogHost {}
    }

    Connections {
        target: Navigator

        function onOpenRequested(entry, kind, source, properties) {
            if (kind === Navigator.Page) {
                const page = stack.push(source, properties)
                if (!page) {
                    Navigator.dismissed(entry)
                    return
                }
                root.openPages[entry] = page
                Navigator.attach(entry, page)
                return
            }
            const component = Qt.createComponent(source)
            if (component.status !== Component.Ready) {
                console.warn(component.errorString())
                Navigator.dismissed(entry)
                return
            }
            const host = (kind === Navigator.Sheet ? sheetHost : dialogHost)
                             .createObject(root, { entry: entry })
            const content = component.createObject(host.contentHolder, properties)
            host.place(content)
            root.openOverlays[entry] = host
            host.closed.connect(function () {
                if (root.openOverlays[entry] !== undefined) {
                    delete root.openOverlays[entry]
                    Navigator.dismissed(entry)
                }
                content.destroy()
                host.destroy()
            })
            Navigator.attach(entry, content)
            host.open()
        }

        function onCloseRequested(entry) {
            const host = root.openOverlays[entry]
            if (host !== undefined) {
                delete root.openOverlays[entry]
                host.close()
                return
            }
            const page = root.openPages[entry]
            if (page === undefined)
                return
            delete root.openPages[entry]
            if (stack.currentItem === page)
                stack.pop()
        }
    }

    Shortcut {
        sequence: "Alt+Left"
        enabled: Navigator.depth > 0
        onActivated: Navigator.back()
    }
    Shortcut {
        sequence: "Backspace"
        enabled: Navigator.depth > 0 && !Navigator.isTextInput(root.Window.activeFocusItem)
        onActivated: Navigator.back()
    }

    // --- messages

    MessageBar {
        lift: 16 + (stack.depth === 0 && root.screen && root.screen.bottomInset !== undefined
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
