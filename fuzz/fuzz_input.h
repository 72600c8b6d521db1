#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace zawadio::fuzzing {

// Takes values off the front of a fuzzer's input. Every take succeeds: past the end it yields
// zeros and empty texts, so each input, however short, is one complete case.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint8_t byte() { return m_position < m_size ? m_data[m_position++] : 0; }
    bool flag() { return byte() & 1; }

    template <class T> T integral() {
        static_assert(std::is_integral_v<T>);
        std::make_unsigned_t<T> value = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            value = static_cast<std::make_unsigned_t<T>>((value << 8) | byte());
        return static_cast<T>(value);
    }

    // Any bit pattern, so NaNs, infinities, negative zero and subnormals all come up.
    double number() {
        const uint64_t bits = integral<uint64_t>();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // Bytes of a length given by the next byte (at most 255).
    QByteArray bytes() {
        const size_t wanted = byte();
        const size_t taken = std::min(wanted, m_size - std::min(m_position, m_size));
        QByteArray out(reinterpret_cast<const char*>(m_data + m_position), qsizetype(taken));
        m_position += taken;
        return out;
    }
    // The same bytes read as UTF-8, with replacement characters where they are not.
    QString text() { return QString::fromUtf8(bytes()); }

    // Everything that is left.
    QByteArray rest() {
        const size_t left = m_size - std::min(m_position, m_size);
        QByteArray out(reinterpret_cast<const char*>(m_data + m_position), qsizetype(left));
        m_position = m_size;
        return out;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_position = 0;
};

// Stops the run with a message when an oracle finds a fault; libFuzzer and the replay driver
// both report the input that caused it.
[[noreturn]] void fail(const char* what);
#define ZAWADIO_FUZZ_CHECK(condition)                                                              \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::zawadio::fuzzing::fail(#condition);                                                  \
    } while (false)

// A Qt application for the targets that need an event loop; made once per process.
void ensureApplication();

} // namespace zawadio::fuzzing
