#include "event_screens_tests.h"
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
    if (!ServiceFixture::service().listen())
        qFatal("the fake service could not listen");
    AppState::install(std::make_unique<AppState>(std::make_unique<MemorySecretStore>(),
                                                 home.filePath(QStringLiteral("prefs.ini")),
                                                 ServiceFixture::service().baseUrl()));
    // The texts of these tests are the English ones.
    app().api().setLang(QStringLiteral("en"));
    int failures = 0;
    {
        EventsControllerTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        EventControllerTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    AppState::install(nullptr);
    return failures == 0 ? 0 : 1;
}
