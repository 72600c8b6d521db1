#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <stdexcept>

namespace zawadio {

// A local store could not be reached or refused an operation.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The operating system's protected credential store, reduced to what the app needs.
// Every operation throws StoreError when the store cannot do it.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    // Nothing when no secret is stored under the key.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    // Removing a key that holds nothing is not an error.
    virtual QCoro::Task<> remove(QString key) = 0;
};

} // namespace zawadio
