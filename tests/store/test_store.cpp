#include "store/memory_secret_store.h"
#include "store/store.h"
#include "support/await.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zawadio;
using zawadio::testing::await;

namespace {

// Lets several Store objects share one credential store, as restarts of the app do.
class SharedSecrets final : public SecretStore {
public:
    explicit SharedSecrets(MemorySecretStore& backing) : m_backing(backing) {}
    QCoro::Task<std::optional<QString>> read(QString key) override {
        co_return co_await m_backing.read(key);
    }
    QCoro::Task<> write(QString key, QString value) override {
        co_await m_backing.write(key, value);
    }
    QCoro::Task<> remove(QString key) override { co_await m_backing.remove(key); }

private:
    MemorySecretStore& m_backing;
};

} // namespace

class TestStore : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    MemorySecretStore m_secrets;

    QString preferencesFile() const { return m_dir.filePath("config/Zawadio/zawadio.ini"); }
    std::unique_ptr<Store> newStore() {
        return std::make_unique<Store>(std::make_unique<SharedSecrets>(m_secrets),
                                       preferencesFile());
    }

private slots:
    void init() {
        QFile::remove(preferencesFile());
        m_secrets.secrets.clear();
        m_secrets.unavailable = false;
        m_secrets.removeFails = false;
        m_secrets.writeFails = false;
    }

    void firstStartFindsNothing() {
        auto store = newStore();
        for (const QString& key : {Store::langKey, Store::themeKey, Store::tokenKey})
            QCOMPARE(await(store->read(key)), std::nullopt);
    }

    void valuesSurviveARestart() {
        {
            auto store = newStore();
            await(store->write(Store::langKey, "en"));
            await(store->write(Store::themeKey, "dark"));
            await(store->write(Store::tokenKey, "tok-1"));
            await(store->write(Store::langKey, "sw")); // a later write replaces the value
        }
        auto restarted = newStore();
        QCOMPARE(await(restarted->read(Store::langKey)), std::optional<QString>("sw"));
        QCOMPARE(await(restarted->read(Store::themeKey)), std::optional<QString>("dark"));
        QCOMPARE(await(restarted->read(Store::tokenKey)), std::optional<QString>("tok-1"));
        // The token goes to the credential store and never into the preferences file.
        QFile file(preferencesFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("tok-1"));
        QCOMPARE(m_secrets.secrets.value("zawadio/session-token"), "tok-1");
    }

    void deleteRemovesOnlyTheToken() {
        auto store = newStore();
        await(store->write(Store::langKey, "en"));
        await(store->write(Store::themeKey, "light"));
        await(store->write(Store::tokenKey, "tok-2"));
        await(store->deleteToken());
        await(store->deleteToken()); // nothing left to remove is not an error

        auto restarted = newStore();
        QCOMPARE(await(restarted->read(Store::tokenKey)), std::nullopt);
        QCOMPARE(await(restarted->read(Store::langKey)), std::optional<QString>("en"));
        QCOMPARE(await(restarted->read(Store::themeKey)), std::optional<QString>("light"));
    }

    // Some credential stores file an entry under its name alone, whatever the service, so an
    // entry named just "token" may belong to another program: it is never read, replaced or
    // removed.
    void entryNamedTokenIsNotTouched() {
        m_secrets.secrets.insert("token", "not-ours");
        auto store = newStore();
        QCOMPARE(await(store->read(Store::tokenKey)), std::nullopt);
        await(store->write(Store::tokenKey, "tok-3"));
        QCOMPARE(await(store->read(Store::tokenKey)), std::optional<QString>("tok-3"));
        await(store->deleteToken());
        QCOMPARE(await(store->read(Store::tokenKey)), std::nullopt);
        QCOMPARE(m_secrets.secrets, (QHash<QString, QString>{{"token", "not-ours"}}));
    }

    void signOutHoldsWhenTheTokenCannotBeRemoved_data() {
        QTest::addColumn<QString>("failure"); // "remove": only removing fails; "down": everything
        QTest::addColumn<bool>("failsAtRestart");
        QTest::newRow("removal refused, works at the next start") << "remove" << false;
        QTest::newRow("store down, back at the next start") << "down" << false;
        QTest::newRow("removal still refused at the next start") << "remove" << true;
        QTest::newRow("store still down at the next start") << "down" << true;
    }
    // A token that could not be removed is void from then on: no later start reads it, whether
    // or not the credential store works again, until the store removes it or a new token
    // replaces it.
    void signOutHoldsWhenTheTokenCannotBeRemoved() {
        QFETCH(QString, failure);
        QFETCH(bool, failsAtRestart);
        const auto fail = [&](bool on) {
            m_secrets.removeFails = on && failure == "remove";
            m_secrets.unavailable = on && failure == "down";
        };
        auto store = newStore();
        await(store->write(Store::tokenKey, "tok-old"));
        fail(true);
        QVERIFY_THROWS_EXCEPTION(StoreError, await(store->deleteToken()));
        QVERIFY(store->tokenVoid());
        QCOMPARE(m_secrets.secrets.value(Store::tokenEntry), "tok-old");
        QFile file(preferencesFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("tok-old")); // a flag, never the token

        fail(failsAtRestart);
        auto restarted = newStore();
        QCOMPARE(await(restarted->read(Store::tokenKey)), std::nullopt);
        // Once the store can remove the void token, it is gone with its mark.
        QCOMPARE(m_secrets.secrets.contains(Store::tokenEntry), failsAtRestart);
        QCOMPARE(restarted->tokenVoid(), failsAtRestart);

        // A new session's token replaces it and reads normally after the next start.
        fail(false);
        await(restarted->write(Store::tokenKey, "tok-new"));
        QVERIFY(!restarted->tokenVoid());
        QCOMPARE(await(newStore()->read(Store::tokenKey)), std::optional<QString>("tok-new"));
    }

    // Without a preferences file to hold the mark the token stays valid, and the store says so.
    void markThatCannotBeWrittenIsNotClaimed() {
        QFile blocker(m_dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Store store(std::make_unique<SharedSecrets>(m_secrets), m_dir.filePath("blocker/z.ini"));
        await(store.write(Store::tokenKey, "tok-old"));
        m_secrets.removeFails = true;
        QVERIFY_THROWS_EXCEPTION(StoreError, await(store.deleteToken()));
        QVERIFY(!store.tokenVoid());
        m_secrets.removeFails = false;
        QCOMPARE(await(store.read(Store::tokenKey)), std::optional<QString>("tok-old"));
    }

    void unknownThemeIsHandedBackUnchanged() {
        auto store = newStore();
        await(store->write(Store::themeKey, "sepia"));
        QCOMPARE(await(newStore()->read(Store::themeKey)), std::optional<QString>("sepia"));
    }

    void failuresReachTheCaller() {
        // A preferences file whose folder cannot exist: a plain file stands in the way.
        QFile blocker(m_dir.filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Store store(std::make_unique<SharedSecrets>(m_secrets), m_dir.filePath("blocker/z.ini"));
        QVERIFY_THROWS_EXCEPTION(StoreError, await(store.write(Store::langKey, "en")));

        m_secrets.unavailable = true;
        auto secretsDown = newStore();
        QVERIFY_THROWS_EXCEPTION(StoreError, await(secretsDown->read(Store::tokenKey)));
        QVERIFY_THROWS_EXCEPTION(StoreError, await(secretsDown->write(Store::tokenKey, "t")));
        QVERIFY_THROWS_EXCEPTION(StoreError, await(secretsDown->deleteToken()));
        // The preferences still work while the credential store is down.
        await(secretsDown->write(Store::langKey, "en"));
        QCOMPARE(await(secretsDown->read(Store::langKey)), std::optional<QString>("en"));
    }
};

QTEST_GUILESS_MAIN(TestStore)
#include "test_store.moc"
