import QtQuick
import QtQuick.Layouts
import Zawadio

// The scrolling body of a form page: a column at most `maxWidth` wide, centred, 16 below the
// top and 20 in from its sides, its children 16 apart and laid out by a ColumnLayout. The
// control with the keyboard focus stays in sight.
FormScroller {
    id: body

    property alias maxWidth: readable.maxWidth
    default property alias content: column.data

    contentHeight: readable.implicitHeight + 48

    Readable {
        id: readable
        width: body.width
        maxWidth: 760
        y: 16

        ColumnLayout {
            id: column
            x: 20
            width: readable.column.width - 40
            spacing: 16
        }
    }
}
