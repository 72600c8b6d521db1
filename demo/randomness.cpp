/*
 * Makes tokens, numeric codes, payment references and bounded numbers. All of them draw from one
 * source: the generator built from the seed when one was given, otherwise Qt's system generator.
 */
#include "randomness.h"

Randomness::Randomness(std::optional<quint32> seed)
    : m_seeded(seed.value_or(0)), m_isSeeded(seed.has_value()) {}

// The seeded generator is only used when a seed was passed; m_seeded is built from 0 otherwise but
// never read.
QRandomGenerator& Randomness::source() {
    return m_isSeeded ? m_seeded : *QRandomGenerator::system();
}

QString Randomness::token() {
    QString out;
    for (int i = 0; i < 5; ++i)
        out += QStringLiteral("%1").arg(source().generate(), 8, 16, QLatin1Char('0'));
    return out;
}

QString Randomness::code() {
    return QStringLiteral("%1").arg(source().bounded(1000000), 6, 10, QLatin1Char('0'));
}

QString Randomness::reference() {
    // No 0/O or 1/I, so a reference read aloud on the phone is not misheard.
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString out = QStringLiteral("ZWP");
    for (int i = 0; i < 8; ++i)
        out += QLatin1Char(alphabet[source().bounded(int(sizeof(alphabet) - 1))]);
    return out;
}

int Randomness::below(int bound) {
    return source().bounded(bound);
}
