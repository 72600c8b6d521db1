/*
 * Checks and reformats Tanzanian mobile numbers and e-mail addresses. normalTanzanianMobile
 * reduces typed text to the twelve-digit 255 form that localMobileText and mobileNetwork expect as
 * input.
 */
#include "contact_checks.h"

#include <QRegularExpression>

QString normalTanzanianMobile(const QString& typed) {
    QString digits;
    const QString t = typed.trimmed();
    // '+' is allowed only as the first character; blanks, dashes and dots are dropped and any
    // other character rejects the input.
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isDigit())
            digits += c;
        else if (c == QLatin1Char('+') && i == 0)
            continue;
        else if (c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('.'))
            return {};
    }
    QString national;
    // Example: "0712 345-678" gives digits 0712345678, national 712345678 and result 255712345678.
    if (digits.size() == 10 && digits.startsWith(QLatin1Char('0')))
        national = digits.mid(1);
    else if (digits.size() == 12 && digits.startsWith(QLatin1String("255")))
        national = digits.mid(3);
    else
        return {};
    // A leading '+' needs the 255 country code, so "+0712345678" is refused.
    if (t.startsWith(QLatin1Char('+')) && !digits.startsWith(QLatin1String("255")))
        return {};
    if (national.front() != QLatin1Char('6') && national.front() != QLatin1Char('7'))
        return {};
    return QStringLiteral("255") + national;
}

QString localMobileText(const QString& normal) {
    // Expects a normal twelve-digit number: "255712345678" becomes "0712 345 678".
    const QString n = normal.mid(3);
    return QStringLiteral("0%1 %2 %3").arg(n.left(3), n.mid(3, 3), n.mid(6));
}

QString mobileNetwork(const QString& normal) {
    // The two digits after 255 choose the network name; prefixes not listed fall back to a generic
    // text.
    const QString prefix = normal.mid(3, 2);
    if (prefix == QLatin1String("74") || prefix == QLatin1String("75") ||
        prefix == QLatin1String("76"))
        return QStringLiteral("M-Pesa");
    if (prefix == QLatin1String("65") || prefix == QLatin1String("67") ||
        prefix == QLatin1String("71") || prefix == QLatin1String("77"))
        return QStringLiteral("Mixx by Yas");
    if (prefix == QLatin1String("68") || prefix == QLatin1String("69") ||
        prefix == QLatin1String("78"))
        return QStringLiteral("Airtel Money");
    if (prefix == QLatin1String("61") || prefix == QLatin1String("62"))
        return QStringLiteral("HaloPesa");
    return QStringLiteral("mobile money");
}

bool plausibleEmail(const QString& typed) {
    // Only the rough shape is checked: one '@', no blanks, and a dot before a final letter suffix
    // of two or more.
    static const QRegularExpression shape(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[A-Za-z]{2,}$"));
    return shape.match(typed.trimmed()).hasMatch();
}
