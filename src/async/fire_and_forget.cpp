/*
 * Awaits the given task and logs anything it throws through qWarning, with the exception's text
 * when it derives from std::exception.
 */
#include "async/fire_and_forget.h"

#include <QtGlobal>

#include <exception>

namespace zawadio {

QCoro::Task<> fireAndForget(QCoro::Task<> operation) {
    try {
        co_await std::move(operation);
    } catch (const std::exception& failure) {
        qWarning("background operation failed: %s", failure.what());
    } catch (...) {
        qWarning("background operation failed");
    }
}

} // namespace zawadio
