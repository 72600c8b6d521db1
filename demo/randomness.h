// Where tokens, codes and references come from: unpredictable by default, repeatable with a seed.
#pragma once

#include <QRandomGenerator>
#include <QString>

#include <optional>

class Randomness {
public:
    explicit Randomness(std::optional<quint32> seed);

    QString token();     // 40 hexadecimal characters
    QString code();      // 6 digits
    QString reference(); // payment reference, e.g. "ZWP7K3M9QX2"
    int below(int bound);

private:
    QRandomGenerator m_seeded;
    bool m_isSeeded;
    QRandomGenerator& source();
};
