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

    // The file a name means (see FileChoice.chosen), ending in the suffix of the format picked
    // when the name ends in none of the formats'; empty when the name means no file.
    function fileFor(name, formatIndex) {
        return FileChoice.chosen(name, chooser.suggestedFile, chooser.suffixes, formatIndex)
    }

    FileDialog {
        id: platformDialog
        title: chooser.title
        fileMode: FileDialog.SaveFile
        acceptLabel: App.t("save")
        // Without its ending: the format picked in the dialog's list gives it.
        selectedFile: FileChoice.withoutEnding(chooser.suggestedFile, chooser.suffixes)
        currentFolder: FileChoice.folderOf(chooser.suggestedFile)
        nameFilters: chooser.formats.map(format => format.label + " (*." + format.suffix + ")")
        onAccepted: {
            const file = chooser.fileFor(FileChoice.shownName(selectedFile),
                                         selectedNameFilter.index)
            if (file.toString() !== "")
                chooser.chosen(file)
        }
    }
}
