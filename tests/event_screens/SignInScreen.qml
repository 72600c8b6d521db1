import QtQuick

// Stands in for the sign-in page in the controller tests; the tests never draw it.
Item {}
