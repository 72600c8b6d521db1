import QtQuick

// Cannot be made: a required property nobody gives.
Item {
    required property string neverGiven
}
