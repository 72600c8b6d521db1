/*
 * Validates JSON without building it. Scanner walks a byte range and checks single tokens
 * (strings, numbers and literals). isStrictJson drives it with a three-state loop and a string of
 * open brackets, so nesting costs no recursion. Any failure returns false at once, and true needs
 * exactly one value followed only by white space.
 */
#include "api/strict_json.h"

#include <string>

namespace zawadio {

namespace {

class Scanner {
public:
    explicit Scanner(QByteArrayView text) : m_p(text.data()), m_end(text.data() + text.size()) {}

    bool atEnd() const { return m_p == m_end; }
    // The next byte, or 0 at the end (0 never starts or continues anything valid).
    char peek() const { return m_p == m_end ? '\0' : *m_p; }
    void advance() { ++m_p; }

    void skipWhiteSpace() {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    // At the opening quote.
    bool string() {
        ++m_p;
        while (m_p != m_end) {
            const auto c = static_cast<unsigned char>(*m_p++);
            if (c == '"')
                return true;
            // Raw bytes below 0x20, such as a tab or line feed, make the string invalid; bytes
            // from 0x80 up pass.
            if (c < 0x20)
                return false;
            if (c == '\\' && !escape())
                return false;
        }
        return false;
    }

    // At "-" or a digit.
    bool number() {
        if (peek() == '-')
            ++m_p;
        // A leading 0 is taken alone: in 012 the 1 is left over and fails where a comma or closer
        // is expected.
        if (peek() == '0')
            ++m_p;
        else if (!digits())
            return false;
        if (peek() == '.') {
            ++m_p;
            // 1. and 1.e5 fail here; 1e with nothing after fails at the exponent.
            if (!digits())
                return false;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_p;
            if (peek() == '+' || peek() == '-')
                ++m_p;
            if (!digits())
                return false;
        }
        return true;
    }

    bool literal(const char* word) {
        // Advances as it compares, so tru at the end of the text stops at m_end and fails.
        for (; *word; ++word, ++m_p) {
            if (m_p == m_end || *m_p != *word)
                return false;
        }
        return true;
    }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isHex(char c) {
        return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    }

    // One or more digits.
    bool digits() {
        const char* start = m_p;
        while (m_p != m_end && isDigit(*m_p))
            ++m_p;
        return m_p != start;
    }

    // After a backslash.
    bool escape() {
        if (m_p == m_end)
            return false;
        switch (*m_p++) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            return true;
        case 'u':
            for (int i = 0; i < 4; ++i, ++m_p) {
                if (m_p == m_end || !isHex(*m_p))
                    return false;
            }
            return true;
        default:
            return false;
        }
    }

    const char* m_p;
    const char* m_end;
};

} // namespace

bool isStrictJson(QByteArrayView text, int maxDepth) {
    Scanner scanner(text);
    // The open arrays ('[') and objects ('{'), innermost last.
    std::string open;
    enum class Next { Value, Member, AfterValue } next = Next::Value;
    scanner.skipWhiteSpace();
    for (;;) {
        switch (next) {
        case Next::Value: {
            const char c = scanner.peek();
            if (c == '{' || c == '[') {
                // With maxDepth 2, [[[ fails at the third bracket before it is pushed.
                if (int(open.size()) >= maxDepth)
                    return false;
                open.push_back(c);
                scanner.advance();
                scanner.skipWhiteSpace();
                const char closing = c == '{' ? '}' : ']';
                // An empty {} or [] closes at once and never enters the Member or Value state.
                if (scanner.peek() == closing) {
                    scanner.advance();
                    open.pop_back();
                    next = Next::AfterValue;
                } else {
                    next = c == '{' ? Next::Member : Next::Value;
                }
                continue;
            }
            bool ok = false;
            // Anything else, such as a stray ] or the 0 that peek gives at the end, leaves ok
            // false, so empty input fails.
            if (c == '"')
                ok = scanner.string();
            else if (c == '-' || (c >= '0' && c <= '9'))
                ok = scanner.number();
            else if (c == 't')
                ok = scanner.literal("true");
            else if (c == 'f')
                ok = scanner.literal("false");
            else if (c == 'n')
                ok = scanner.literal("null");
            if (!ok)
                return false;
            next = Next::AfterValue;
            continue;
        }
        case Next::Member:
            // A member name, its colon, then its value.
            if (scanner.peek() != '"' || !scanner.string())
                return false;
            scanner.skipWhiteSpace();
            if (scanner.peek() != ':')
                return false;
            scanner.advance();
            scanner.skipWhiteSpace();
            next = Next::Value;
            continue;
        case Next::AfterValue:
            scanner.skipWhiteSpace();
            // Once the outermost value is done, any non-space byte after it, as in {} x, fails.
            if (open.empty())
                return scanner.atEnd();
            if (scanner.peek() == ',') {
                scanner.advance();
                scanner.skipWhiteSpace();
                // A value or member must follow a comma, so [1,] fails when Value meets ].
                next = open.back() == '{' ? Next::Member : Next::Value;
                continue;
            }
            // The closer must match the innermost opener: [1} fails.
            if (scanner.peek() != (open.back() == '{' ? '}' : ']'))
                return false;
            scanner.advance();
            open.pop_back();
            continue;
        }
    }
}

} // namespace zawadio
