import QtQuick
import QtQuick.Dialogs
import Zawadio

// Asks where to save a file: in the platform's own dialog where it has one (the desktop portal,
// a desktop theme, Windows), else in the app's own small dialog (SaveFileDialog), which saves on
// Enter and fits a narrow window. `formats` are the kinds of file offered, first the default:
// [{ label: "PNG", suffix: "png" }, ...]. `chosen` gives a local file whose name ends in the
// suffix of one of them.
Item {
    id: chooser

    // Nothing to draw, and no room taken in a layout.
    visible: false

    property string title
    property url suggestedFile
    property var formats: []

    signal chosen(url file)

    readonly property var suffixes: formats.map(format => format.suffix)

    function open() {
        if (FileChoice.native)
            platformDialog.open()
        else
            Navigator.openDialog("SaveFileDialog", { chooser: chooser })
    }

    // Hands on the file, with the suffix of the format picked when the name has none of them.
    function choose(file, formatIndex) {
        const picked = chooser.formats[Math.max(0, formatIndex)]
        const resolved = FileChoice.resolve(FileChoice.shownName(file), file,
                                            picked ? [picked.suffix, ...chooser.suffixes]
                                                   : chooser.suffixes)
        if (resolved.toString() !== "")
            chooser.chosen(resolved)
    }

    FileDialog {
        id: platformDialog
        title: chooser.title
        fileMode: FileDialog.SaveFile
        acceptLabel: App.t("save")
        selectedFile: chooser.suggestedFile
        currentFolder: FileChoice.folderOf(chooser.suggestedFile)
        nameFilters: chooser.formats.map(format => format.label + " (*." + format.suffix + ")")
        onAccepted: chooser.choose(selectedFile, selectedNameFilter.index)
    }
}
