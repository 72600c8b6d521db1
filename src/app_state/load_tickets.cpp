/*
 * Implements the ticket checks: each load records a counter value and the session it started in,
 * and its answer counts only while both still match.
 */
#include "app_state/load_tickets.h"

#include "app_state/app_state.h"

namespace zawadio {

LoadTickets::Ticket LoadTickets::take() {
    // Pre-increment, so the first ticket is 1; a later take or userChanged raises m_latest and
    // makes every earlier ticket fail newest.
    return {++m_latest, session()};
}

bool LoadTickets::wanted(const Ticket& ticket) const {
    return newest(ticket) && sameSession(ticket);
}

bool LoadTickets::wantedOrAskAgain(const Ticket& ticket,
                                   const std::function<void()>& askAgain) const {
    if (wanted(ticket))
        return true;
    // Only the newest ticket of an ended session asks again; an older one is already replaced, so
    // it just answers false.
    if (newest(ticket))
        askAgain();
    return false;
}

bool LoadTickets::newest(const Ticket& ticket) const {
    return ticket.load == m_latest;
}

bool LoadTickets::sameSession(const Ticket& ticket) const {
    return ticket.session == session();
}

quint64 LoadTickets::session() const {
    return (m_state ? *m_state : app()).session();
}

} // namespace zawadio
