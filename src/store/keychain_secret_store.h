#pragma once

#include "store/secret_store.h"

namespace zawadio {

// The OS credential store through QtKeychain: Secret Service on Linux, Credential Manager on
// Windows, Keychain on macOS. Never falls back to a plain file.
class KeychainSecretStore final : public SecretStore {
public:
    explicit KeychainSecretStore(QString service = QStringLiteral("Zawadio"));

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    QString m_service;
};

} // namespace zawadio
