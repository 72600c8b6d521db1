#pragma once

#include "api/api_exception.h"

#include <QEventLoop>
#include <QTimer>
#include <QtGlobal>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <optional>
#include <type_traits>

namespace zawadio::testing {

// How long await() lets a task run before it ends the test run: a hung call must fail the test,
// not stall it until the test driver's own time-out.
inline constexpr std::chrono::milliseconds awaitLimit{20'000};

namespace detail {

template <class T> struct Outcome {
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;
    bool done = false;
};

template <class T>
QCoro::Task<> capture(QCoro::Task<T> task, Outcome<T>* outcome, QEventLoop* loop) {
    try {
        if constexpr (std::is_void_v<T>)
            co_await std::move(task);
        else
            outcome->value = co_await std::move(task);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
    loop->quit();
}

} // namespace detail

// Runs a coroutine to its end in a nested event loop and returns its result, or rethrows what it
// threw. (QCoro::waitFor never returns when the task throws.)
template <class T> T await(QCoro::Task<T> task, std::chrono::milliseconds limit = awaitLimit) {
    detail::Outcome<T> outcome;
    QEventLoop loop;
    QCoro::Task<> running = detail::capture(std::move(task), &outcome, &loop);
    if (!outcome.done) {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [limit] {
            qFatal("await: the task did not finish within %lld ms",
                   static_cast<long long>(limit.count()));
        });
        guard.start(limit);
        loop.exec();
    }
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome.value);
}

// Runs a service call to its end and returns the ApiException it failed with; empty when the
// call succeeded. Other exceptions pass through.
template <class T>
std::optional<ApiException> apiFailure(QCoro::Task<T> task,
                                       std::chrono::milliseconds limit = awaitLimit) {
    try {
        await(std::move(task), limit);
    } catch (const ApiException& failure) {
        return failure;
    }
    return std::nullopt;
}

} // namespace zawadio::testing
