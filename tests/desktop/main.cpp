#include "desktop_tests.h"

#include "app_state/app_state.h"
#include "store/memory_secret_store.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace zawadio;

namespace desktopTests {

testing::FakeService& service() {
    static testing::FakeService* fake = new testing::FakeService;
    return *fake;
}

} // namespace desktopTests

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QTemporaryDir home;
    if (!desktopTests::service().listen())
        qFatal("the fake service cannot listen");
    AppState::install(std::make_unique<AppState>(std::make_unique<MemorySecretStore>(),
                                                 home.filePath(QStringLiteral("prefs.ini")),
                                                 desktopTests::service().baseUrl()));
    app().api().setLang(QStringLiteral("en"));
    int failures = 0;
    for (auto make : {&newAppLinksTest, &newDesktopAlertsTest, &newWindowPlacementTest}) {
        std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    AppState::install(nullptr);
    delete &desktopTests::service();
    return failures == 0 ? 0 : 1;
}
