#include "ui_common_tests.h"

#include "app_state/app_state.h"
#include "store/memory_secret_store.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace zawadio;

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QTemporaryDir home;
    // No service is reached in these tests; the address only has to be acceptable.
    AppState::install(std::make_unique<AppState>(std::make_unique<MemorySecretStore>(),
                                                 home.filePath(QStringLiteral("prefs.ini")),
                                                 QUrl(QStringLiteral("http://127.0.0.1:9/"))));
    int failures = 0;
    {
        FormatTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        LinksTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        LogLimitTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        MessagesTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        ApiLoaderTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        ThemeTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    {
        RecordListTest test;
        failures += QTest::qExec(&test, argc, argv);
    }
    AppState::install(nullptr);
    return failures == 0 ? 0 : 1;
}
