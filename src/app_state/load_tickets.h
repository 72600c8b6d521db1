#pragma once

#include <QtGlobal>

#include <functional>

namespace zawadio {

class AppState;

// Decides whether the answer of a load is still wanted when it arrives. A place that loads one
// kind of answer (a list's pages, an organisation, the signed-in user) keeps one LoadTickets,
// takes a ticket as each load starts and asks `wanted` before applying the answer.
//
// An answer is wanted only when
// - no newer load of the same kind started after it was asked (the user switched to "Past",
//   typed a search, pulled to refresh: only the last load counts);
// - the user changed nothing it shows after it was asked (a join, a leave, a profile edit): the
//   place calls `userChanged` when it applies such a change itself;
// - it belongs to the session that is still running: a sign-in or a sign-out starts a new
//   session, and answers asked in the old one are dropped.
// Requests are never cancelled for this; only their late answers are left unused.
class LoadTickets {
public:
    struct Ticket {
        quint64 load = 0;
        quint64 session = 0;
    };

    // Follows the session of the application state `app()`.
    LoadTickets() = default;
    // Follows the session of this state (the state's own loads).
    explicit LoadTickets(const AppState& state) : m_state(&state) {}

    // A load starts: every ticket taken before this one is no longer wanted.
    Ticket take();
    // The user changed what the answers of this kind show: tickets taken so far are dropped.
    void userChanged() { ++m_latest; }

    bool wanted(const Ticket& ticket) const;
    // `wanted`, for a place that must not be left waiting: when the ticket is the newest but its
    // session has ended, `askAgain` runs (the same load for the new session) before it answers
    // false.
    bool wantedOrAskAgain(const Ticket& ticket, const std::function<void()>& askAgain) const;
    // No newer load started and nothing changed since the ticket was taken.
    bool newest(const Ticket& ticket) const;
    // The session that took the ticket is still running.
    bool sameSession(const Ticket& ticket) const;

private:
    quint64 session() const;

    const AppState* m_state = nullptr;
    quint64 m_latest = 0;
};

} // namespace zawadio
