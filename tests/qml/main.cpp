#include "qml/access_tree.h"
#include "qml/navigator_probe.h"
#include "qml/record_maker.h"
#include "qml/relay.h"

#include "app_state/app_state.h"
#include "platform/platform_services.h"
#include "shell/engine_setup.h"
#include "store/memory_secret_store.h"
#include "support/flow_fixture.h"
#include "support/service_fixture.h"

#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

using namespace zawadio;
using namespace zawadio::testing;

// Gives every flow a fresh application state on a memory credential store and a private
// preferences file, pointed at the demo service, which the flow starts when it wants it. With
// ZAWADIO_QML_RELAY set the app talks to the service through a relay that can keep an answer
// back (`Relay` in the flow).
class Setup : public QObject {
    Q_OBJECT

public slots:
    void applicationAvailable() {
        m_service = new DemoService(QStringLiteral(ZAWADIO_DEMO_SERVICE), this);
        m_relay = new Relay(m_service->port(), this);
        const QString address = qEnvironmentVariableIsSet("ZAWADIO_QML_RELAY")
                                    ? m_relay->baseUrl()
                                    : m_service->baseUrl();
        auto secrets = std::make_unique<MemorySecretStore>();
        m_store = new CredentialStore(secrets.get(), this);
        AppState::install(std::make_unique<AppState>(
            std::move(secrets), m_home.filePath(QStringLiteral("prefs.ini")), QUrl(address)));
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
        qmlRegisterSingletonInstance("ZawadioTest", 1, 0, "Relay", m_relay);
        qmlRegisterSingletonInstance("ZawadioTest", 1, 0, "Records", new RecordMaker(this));
    }

    void cleanupTestCase() { m_service->stop(); }

private:
    QTemporaryDir m_home;
    DemoService* m_service = nullptr;
    Relay* m_relay = nullptr;
    CredentialStore* m_store = nullptr;
    RecordingLauncher* m_launcher = nullptr;
};

QUICK_TEST_MAIN_WITH_SETUP(app_flows, Setup)

#include "main.moc"
