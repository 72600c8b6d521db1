#include "event_screens/event_screens_tests.h"

#include "support/service_fixture.h"
#include "support/test_program.h"

#include <QGuiApplication>

using namespace zawadio::testing;

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    // The texts of these tests are the English ones.
    return runTestClasses(argc, argv, service().baseUrl(), QStringLiteral("en"),
                          {testClass<EventDirectoryTest>, testClass<EventPageTest>});
}
