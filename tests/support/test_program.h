#pragma once

#include "api/zawa_api.h"
#include "app_state/app_state.h"
#include "store/memory_secret_store.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <initializer_list>
#include <memory>

namespace zawadio::testing {

// Makes one test class of a program; `testClass<T>` serves for any class with a plain
// constructor, a test file may also offer its own function.
using TestClassFactory = QObject* (*)();
template <typename Test> QObject* testClass() {
    return new Test;
}

// The body of the main of a test program made of several test classes: installs one application
// state (a memory credential store, a private preferences file, the service at `service`), runs
// each class in turn and removes the state again. `language` ("en", "sw") is the language of the
// service requests and the texts; empty keeps the device's. The program's QGuiApplication is made
// by the caller. Returns the program's exit code: 0 when every class passed.
inline int runTestClasses(int argc, char** argv, const QUrl& service, const QString& language,
                          std::initializer_list<TestClassFactory> classes) {
    QTemporaryDir home;
    AppState::install(std::make_unique<AppState>(std::make_unique<MemorySecretStore>(),
                                                 home.filePath(QStringLiteral("prefs.ini")),
                                                 service));
    if (!language.isEmpty())
        app().api().setLang(language);
    int failures = 0;
    for (TestClassFactory make : classes) {
        std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    AppState::install(nullptr);
    return failures == 0 ? 0 : 1;
}

} // namespace zawadio::testing
