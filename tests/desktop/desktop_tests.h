#pragma once

class QObject;

// The app's side of the desktop: links handed to it, desktop notifications and the remembered
// window, against the recording fake service that the one application state talks to.
QObject* newAppLinksTest();
QObject* newDesktopAlertsTest();
QObject* newWindowPlacementTest();
QObject* newHeapHabitsTest();
