/*
 * Keeps secrets in a public QHash that tests can fill and inspect directly. The three flags let a
 * test make every operation throw StoreError, or only writes, or only removals. Each coroutine
 * checks the flags before touching the hash, so a failed call leaves it unchanged. Removing an
 * absent key does nothing, as the interface requires.
 */
#pragma once

#include "store/secret_store.h"

#include <QHash>

namespace zawadio {

// A credential store that lives in memory; for tests, and able to play an unavailable store.
class MemorySecretStore final : public SecretStore {
public:
    QCoro::Task<std::optional<QString>> read(QString key) override {
        failIfUnavailable();
        const auto it = secrets.constFind(key);
        co_return it == secrets.cend() ? std::nullopt : std::optional<QString>(*it);
    }
    QCoro::Task<> write(QString key, QString value) override {
        failIfUnavailable();
        if (writeFails)
            throw StoreError("credential store refused the write");
        secrets.insert(key, value);
        co_return;
    }
    QCoro::Task<> remove(QString key) override {
        failIfUnavailable();
        if (removeFails)
            throw StoreError("credential store refused the removal");
        secrets.remove(key);
        co_return;
    }

    QHash<QString, QString> secrets;
    bool unavailable = false; // every operation fails
    bool writeFails = false;
    bool removeFails = false;

private:
    void failIfUnavailable() const {
        if (unavailable)
            throw StoreError("credential store unavailable");
    }
};

} // namespace zawadio
