#pragma once

#include "support/fake_service.h"

class QObject;

// The app's side of the desktop: links handed to it and desktop notifications, against the
// recording fake service that the one application state talks to.
namespace desktopTests {

zawadio::testing::FakeService& service();

} // namespace desktopTests

QObject* newAppLinksTest();
QObject* newDesktopAlertsTest();
QObject* newWindowPlacementTest();
