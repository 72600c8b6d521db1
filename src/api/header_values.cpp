/*
 * Checks header bytes and session tokens against printable-ASCII ranges; header values may contain
 * a space (0x20), while tokens may not and must also fit maxTokenLength.
 */
#include "api/header_values.h"

#include <algorithm>

namespace zawadio {

bool isSafeHeaderValue(const QByteArray& value) {
    return std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

bool isUsableToken(const QString& token) {
    return !token.isEmpty() && token.size() <= maxTokenLength &&
           std::all_of(token.begin(), token.end(),
                       [](QChar c) { return c.unicode() >= 0x21 && c.unicode() <= 0x7E; });
}

} // namespace zawadio
