/*
 * Runs the four desktop test classes in one program, inside a GUI application, against the shared
 * fake service's base URL, in English.
 */
#include "desktop/desktop_tests.h"

#include "support/service_fixture.h"
#include "support/test_program.h"

#include <QGuiApplication>

using namespace zawadio::testing;

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    return runTestClasses(argc, argv, service().baseUrl(), QStringLiteral("en"),
                          {newAppLinksTest, newDesktopAlertsTest, newWindowPlacementTest,
                           newHeapHabitsTest});
}
