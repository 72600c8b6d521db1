#pragma once

#include "api/zawa_api.h"
#include "app_state/app_state.h"
#include "platform/platform_services.h"
#include "store/memory_secret_store.h"
#include "support/service_fixture.h"

#include <QGuiApplication>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>
#include <vector>

// A test program of several test classes, one file each. Every file ends with
//
//     ZAWADIO_TEST_CLASS(DirectoryTest)
//
// and one file of the program, the one named after what the folder tests, holds its main:
//
//     ZAWADIO_TEST_MAIN(.language = "en", .recordLaunches = true)
//
// The main makes the program's QGuiApplication (the platform is the one the environment names,
// offscreen under ctest), installs one application state for the whole run and runs the
// registered classes in the order of the program's sources. The program fails when any class
// fails, and when it has no class at all.
namespace zawadio::testing {

// How the program's application state is set up. The members are given by name, in this order.
struct TestProgram {
    enum class Service {
        // The program's recording fake service (service()), listening from its first use.
        Fake,
        // An address where nothing answers, for classes that reach no service.
        Unreachable,
    };
    Service service = Service::Fake;
    // The language of the service requests and of the texts ("en", "sw"); null keeps the
    // device's.
    const char* language = nullptr;
    // The operating system's launcher is the recording one (launched()) for the whole run.
    bool recordLaunches = false;
};

using TestClassFactory = QObject* (*)();

// The classes of this program, in the order their files registered them.
inline std::vector<TestClassFactory>& testClasses() {
    static std::vector<TestClassFactory> classes;
    return classes;
}

struct TestClassEntry {
    explicit TestClassEntry(TestClassFactory make) { testClasses().push_back(make); }
};

// The body of ZAWADIO_TEST_MAIN: runs every registered class against one application state (a
// memory credential store, a private preferences file, the service `program` names) and removes
// the state again. Returns the program's exit code: 0 when every class passed.
inline int runTestClasses(int argc, char** argv, const TestProgram& program) {
    if (testClasses().empty()) {
        qWarning("this test program registers no test class (ZAWADIO_TEST_CLASS)");
        return 1;
    }
    const QUrl address = program.service == TestProgram::Service::Fake
                             ? service().baseUrl()
                             : QUrl(QStringLiteral("http://127.0.0.1:9/"));
    if (program.recordLaunches)
        PlatformServices::registerUrlLauncher(std::make_unique<RecordingLauncher>());
    QTemporaryDir home;
    AppState::install(std::make_unique<AppState>(std::make_unique<MemorySecretStore>(),
                                                 home.filePath(QStringLiteral("prefs.ini")),
                                                 address));
    if (program.language)
        app().api().setLang(QString::fromLatin1(program.language));
    int failures = 0;
    for (TestClassFactory make : testClasses()) {
        std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    AppState::install(nullptr);
    if (program.recordLaunches)
        PlatformServices::registerUrlLauncher(nullptr);
    return failures == 0 ? 0 : 1;
}

} // namespace zawadio::testing

// Adds `Class`, a QObject with a plain constructor, to the classes this program runs.
#define ZAWADIO_TEST_CLASS(Class)                                                                  \
    static const zawadio::testing::TestClassEntry zawadioTestClass##Class(                         \
        []() -> QObject* { return new Class; });

// The main of a program of classes added with ZAWADIO_TEST_CLASS; the arguments name members of
// zawadio::testing::TestProgram.
#define ZAWADIO_TEST_MAIN(...)                                                                     \
    int main(int argc, char** argv) {                                                              \
        QGuiApplication application(argc, argv);                                                   \
        return zawadio::testing::runTestClasses(argc, argv,                                        \
                                                zawadio::testing::TestProgram{__VA_ARGS__});       \
    }
