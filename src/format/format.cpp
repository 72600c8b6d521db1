#include "format/format.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace zawadio {

namespace {

constexpr std::array<const char*, 12> englishMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char*, 12> swahiliMonths = {"Jan", "Feb", "Mac", "Apr", "Mei", "Jun",
                                                       "Jul", "Ago", "Sep", "Okt", "Nov", "Des"};

QString monthName(int month, const QString& lang) {
    const auto& names = lang == QLatin1String("sw") ? swahiliMonths : englishMonths;
    return QString::fromLatin1(names[size_t(month - 1)]);
}

// The calendar date in the first ten characters, written YYYY-MM-DD with exactly these digits.
std::optional<QDate> leadingDate(const QString& text) {
    if (text.size() < 10)
        return std::nullopt;
    const QStringView head = QStringView(text).left(10);
    for (qsizetype i = 0; i < 10; ++i) {
        const bool dash = i == 4 || i == 7;
        const QChar c = head[i];
        if (dash ? c != u'-' : c < u'0' || c > u'9')
            return std::nullopt;
    }
    const QDate date(head.left(4).toInt(), head.mid(5, 2).toInt(), head.mid(8, 2).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The digits grouped in threes from the right: "1234567" gives "1,234,567".
QString groupedDigits(QStringView digits) {
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u',';
        grouped += digits[i];
    }
    return grouped;
}

// "TZS ", the sign when negative, and the digits grouped in threes from the right.
QString shillingsText(bool negative, const QString& digits) {
    return QStringLiteral("TZS ") + (negative ? QStringLiteral("-") : QString()) +
           groupedDigits(digits);
}

// The nine digits after the country code of a Tanzanian number, or an empty text.
QString tanzanianNational(const QString& phone) {
    QString digits;
    const QString trimmed = phone.trimmed();
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (isDigit(c))
            digits += c;
        else if (c == u'+' && i == 0)
            continue;
        else if (c != u' ' && c != noBreakSpace && c != u'-' && c != u'.')
            return QString();
    }
    // Written with the country code only when it began with "+" or "255"; a leading zero
    // stands for it in the national form.
    if (digits.size() == 12 && digits.startsWith(QLatin1String("255")))
        digits = digits.mid(3);
    else if (digits.size() == 10 && digits.startsWith(u'0'))
        digits = digits.mid(1);
    else if (digits.size() != 9 || trimmed.startsWith(u'+'))
        return QString();
    if (digits.startsWith(u'0'))
        return QString();
    return digits;
}

} // namespace

QString money(double value) {
    if (!std::isfinite(value))
        value = 0;
    const double rounded = std::round(value);
    // A value that rounds to zero has no sign: "TZS 0", never "TZS -0".
    return shillingsText(rounded < 0, QString::number(std::fabs(rounded), 'f', 0));
}

QString wholeMoney(qint64 shillings) {
    // The magnitude in unsigned arithmetic: the lowest qint64 has no positive counterpart.
    const quint64 magnitude = shillings < 0 ? 0 - quint64(shillings) : quint64(shillings);
    return shillingsText(shillings < 0, QString::number(magnitude));
}

QString dateText(const QString& text, const QString& lang) {
    if (text.isNull())
        return QStringLiteral("");
    const std::optional<QDate> date = leadingDate(text);
    if (!date)
        return text;
    return QString::number(date->day()) + u' ' + monthName(date->month(), lang) + u' ' +
           text.left(4);
}

DayMonth dayMonth(const QString& text, const QString& lang) {
    const std::optional<QDate> date = leadingDate(text);
    if (!date)
        return {QStringLiteral(""), QStringLiteral("")};
    return {QString::number(date->day()), monthName(date->month(), lang).toUpper()};
}

bool isPastDay(const QString& text, const QDate& today) {
    const std::optional<QDate> date = leadingDate(text);
    return date && *date < today;
}

QString badgeLabel(int count) {
    if (count <= 0)
        return QStringLiteral("");
    if (count > 99)
        return QStringLiteral("99+");
    return QString::number(count);
}

QString unbroken(QString text) {
    return text.replace(u' ', noBreakSpace);
}

QString countText(const QString& shown) {
    const bool negative = shown.startsWith(u'-');
    const QStringView digits = QStringView(shown).mid(negative ? 1 : 0);
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isDigit))
        return shown;
    return (negative ? QStringLiteral("-") : QString()) + groupedDigits(digits);
}

QString phoneText(const QString& phone) {
    const QString national = tanzanianNational(phone);
    if (national.isEmpty())
        return phone;
    // Mobile numbers in threes ("+255 712 345 678"), landlines after their area code
    // ("+255 22 211 0000").
    const bool landline = national.startsWith(u'2');
    const QList<int> groups = landline ? QList<int>{2, 3, 4} : QList<int>{3, 3, 3};
    QString shown = QStringLiteral("+255");
    qsizetype at = 0;
    for (const int size : groups) {
        shown += noBreakSpace + national.mid(at, size);
        at += size;
    }
    return shown;
}

GroupedAmount groupedAmount(const QString& typed, int cursor) {
    cursor = std::clamp(cursor, 0, int(typed.size()));
    QString digits;
    int digitsBeforeCursor = 0;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (!isDigit(typed[i]))
            continue;
        digits += typed[i];
        if (i < cursor)
            ++digitsBeforeCursor;
    }
    const QString text = groupedDigits(digits);
    // After the same digit as before; a separator right after it stays after the cursor.
    int position = 0;
    for (int seen = 0; seen < digitsBeforeCursor; ++position) {
        if (isDigit(text[position]))
            ++seen;
    }
    return {text, position};
}

} // namespace zawadio
