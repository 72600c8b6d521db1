/*
 * Runs the activity-screen test classes in one process over shared app state: a fresh AppState
 * with an in-memory secret store, preferences in a temporary folder and the fixture service
 * address, plus a launcher that records each address instead of opening it. Each class then runs
 * through QTest::qExec in turn, and the exit code is 1 if any test failed.
 */
#include "account_fixture.h"
#include "activity_tests.h"

#include "app_state/app_state.h"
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

template <typename Test>
int run(int argc, char** argv) {
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QTemporaryDir home;
    AppState::install(std::make_unique<AppState>(std::make_unique<MemorySecretStore>(),
                                                 home.filePath(QStringLiteral("prefs.ini")),
                                                 account_testing::service().baseUrl()));
    PlatformServices::registerUrlLauncher(std::make_unique<RecordingLauncher>());
    int failures = 0;
    failures += run<EditorTest>(argc, argv);
    failures += run<ListTest>(argc, argv);
    failures += run<DonationsFileTest>(argc, argv);
    // Registrations are undone before the temporary folder holding prefs.ini goes away at the end
    // of main.
    PlatformServices::registerUrlLauncher(nullptr);
    AppState::install(nullptr);
    return failures == 0 ? 0 : 1;
}
