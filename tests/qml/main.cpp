#include "qml/access_tree.h"
#include "qml/fixture.h"
#include "qml/navigator_probe.h"

#include "app_state/app_state.h"
#include "main/engine_setup.h"
#include "store/memory_secret_store.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

using namespace zawadio;

// Gives every flow a fresh application state on a memory credential store and a private
// preferences file, pointed at the demo service, which the flow starts when it wants it.
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        m_service = new DemoService(this);
        auto secrets = std::make_unique<MemorySecretStore>();
        m_store = new CredentialStore(secrets.get(), this);
        AppState::install(std::make_unique<AppState>(std::move(secrets),
                                                     m_home.filePath(QStringLiteral("prefs.ini")),
                                                     QUrl(m_service->baseUrl())));
        auto launcher = std::make_unique<RecordingLauncher>();
        m_launcher = launcher.get();
        PlatformServices::registerUrlLauncher(std::move(launcher));
        // The test platform has no file dialogs of its own: the app's own one is used.
        PlatformServices::setNativeFileDialogs(false);
    }

    void qmlEngineAvailable(QQmlEngine* engine) {
        prepareEngine(*engine);
        qmlRegisterSingletonInstance("ZawadioTest", 1, 0, "Service", m_service);
        qmlRegisterSingletonInstance("ZawadioTest", 1, 0, "Launcher", m_launcher);
        qmlRegisterSingletonInstance("ZawadioTest", 1, 0, "CredentialStore", m_store);
        qmlRegisterSingletonInstance("ZawadioTest", 1, 0, "Probe", new NavigatorProbe(this));
        qmlRegisterSingletonInstance("ZawadioTest", 1, 0, "Keyboard", new Keyboard(this));
        qmlRegisterSingletonInstance("ZawadioTest", 1, 0, "AccessTree", new AccessTree(this));
        qmlRegisterSingletonInstance("ZawadioTest", 1, 0, "Files", new Files(this));
    }

    void cleanupTestCase() { m_service->stop(); }

private:
    QTemporaryDir m_home;
    DemoService* m_service = nullptr;
    CredentialStore* m_store = nullptr;
    RecordingLauncher* m_launcher = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(app_flows, Setup)

#include "main.moc"
