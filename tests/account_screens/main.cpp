/*
 * Runs all three account-screen suites in one program against the test service's base address. A
 * recording URL launcher stays registered for the whole run, so tests can read back which links
 * were opened.
 */
#include "account_screens/account_tests.h"

#include "support/service_fixture.h"
#include "support/test_program.h"

#include <QGuiApplication>

using namespace zawadio;
using namespace zawadio::testing;

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    PlatformServices::registerUrlLauncher(std::make_unique<RecordingLauncher>());
    const int result =
        runTestClasses(argc, argv, service().baseUrl(), {},
                       {testClass<RegisterTest>, testClass<SignInTest>, testClass<AccountTest>});
    // The launcher is unregistered while `application` is still alive, before main returns.
    PlatformServices::registerUrlLauncher(nullptr);
    return result;
}
