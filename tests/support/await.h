#pragma once

#include <QTest>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace zawadio::test {

// Runs the event loop until the task completes and hands back its result, or rethrows what it
// threw. A task that does not complete within the limit is a test failure, never a hang.
template <typename T>
T await(QCoro::Task<T>&& task, int limitMs = 20000) {
    bool done = false;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> result{};
    auto run = [&]() -> QCoro::Task<> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await std::move(task);
            else
                result = co_await std::move(task);
        } catch (...) {
            error = std::current_exception();
        }
        done = true;
    };
    QCoro::Task<> running = run();
    if (!QTest::qWaitFor([&] { return done; }, limitMs))
        throw std::runtime_error("task did not complete in time");
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

} // namespace zawadio::test
