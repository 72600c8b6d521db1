#include "support/await.h"
#include "store/keychain_secret_store.h"

#include <QTest>
#include <QUuid>

using namespace zawadio;
using zawadio::testing::await;

// Round trips through the operating system's real credential store.
class TestKeychain : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("ZAWADIO_KEYRING_TEST"))
            QSKIP("needs the private keyring session that scripts/test starts");
    }

    void roundTrip() {
        // A service name of this run only, so nothing of the user's is touched.
        const QString service = "Zawadio test " + QUuid::createUuid().toString();
        const QString key = "zawadio/session-token";
        {
            KeychainSecretStore store(service);
            QCOMPARE(await(store.read(key)), std::nullopt);
            await(store.write(key, "first"));
            await(store.write(key, "tok-\u00e9-123")); // replaces, and keeps non-ASCII intact
        }
        KeychainSecretStore reopened(service);
        QCOMPARE(await(reopened.read(key)), std::optional<QString>("tok-\u00e9-123"));
        await(reopened.remove(key));
        QCOMPARE(await(reopened.read(key)), std::nullopt);
        await(reopened.remove(key)); // removing nothing is not an error
    }
};

QTEST_GUILESS_MAIN(TestKeychain)
#include "test_keychain.moc"
