/*
 * Runs the three organisation test classes in one process against one fake service and one
 * installed application state, whose preferences file sits in a temporary directory. Each test
 * object lives in its own block, so it is destroyed before the next class starts. The result is 0
 * when no class reported a failure and 1 otherwise.
 */
#include "org_screens_tests.h"
#include "service_fixture.h"

#include "app_state/app_state.h"
#include "store/memory_secret_store.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace zawadio;

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QTemporaryDir home;
    // The service must be listening before the state is built with its base URL.
    if (!fixture::service().listen())
        qFatal("the fake service cannot listen");
    AppState::install(std::make_unique<AppState>(std::make_unique<MemorySecretStore>(),
                                                 home.filePath(QStringLiteral("prefs.ini")),
                                                 fixture::service().baseUrl()));
    app().api().setLang(QStringLiteral("en"));
    int failures = 0;
    {
        DirectoryTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        OrgPageTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        QrCodeTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    // The state is uninstalled before the service is deleted; service() allocates the service once
    // and does not free it itself.
    AppState::install(nullptr);
    delete &fixture::service();
    return failures == 0 ? 0 : 1;
}
