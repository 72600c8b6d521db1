/*
 * Keeps one shared Session per token. open creates the session on first use and returns the same
 * one afterwards, while find never creates one. acceptableToken admits 1 to 200 printable ASCII
 * characters with no spaces.
 */
#include "sessions.h"

Session* Sessions::find(const QString& token) {
    const auto it = m_byToken.constFind(token);
    return it == m_byToken.constEnd() ? nullptr : it->get();
}

Session& Sessions::open(const QString& token) {
    auto& slot = m_byToken[token];
    if (!slot) {
        slot = std::make_shared<Session>();
        slot->token = token;
    }
    return *slot;
}

bool Sessions::acceptableToken(const QString& token) {
    if (token.isEmpty() || token.size() > 200)
        return false;
    for (const QChar c : token) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return false;
    }
    return true;
}
