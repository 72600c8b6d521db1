#include "account_fixture.h"
#include "account_tests.h"

#include "app_state/app_state.h"
#include "common/messages.h"
#include "platform/platform_services.h"
#include "store/memory_secret_store.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace zawadio;

namespace {

class RecordingLauncher : public UrlLauncher {
public:
    void open(const QUrl& url) override { account_testing::launched().append(url); }
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QTemporaryDir home;
    AppState::install(std::make_unique<AppState>(std::make_unique<MemorySecretStore>(),
                                                 home.filePath(QStringLiteral("prefs.ini")),
                                                 account_testing::service().baseUrl()));
    PlatformServices::registerUrlLauncher(std::make_unique<RecordingLauncher>());
    int failures = 0;
    {
        RegisterTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        SignInTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        AccountTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    PlatformServices::registerUrlLauncher(nullptr);
    AppState::install(nullptr);
    return failures == 0 ? 0 : 1;
}
