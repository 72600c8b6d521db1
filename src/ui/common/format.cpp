/*
 * Formats money as grouped Tanzanian shillings, dates as day, month name and year, and badge
 * counts, with month names in Swahili or English. Dates are read only from a leading YYYY-MM-DD;
 * other text is shown as given. The `Format` methods pass QML values through `absentAsNull` and
 * add the app's current language.
 */
#include "common/format.h"

#include "app_state/app_state.h"

#include <QDate>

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
    // Any language other than "sw" gets the English names.
    const auto& names = lang == QLatin1String("sw") ? swahiliMonths : englishMonths;
    // The month here always comes from a valid `QDate`, so it lies in 1 to 12.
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
        // Dashes must sit at positions 4 and 7, with digits everywhere else, so "2024-1-05" is
        // refused.
        if (dash ? c != u'-' : c < u'0' || c > u'9')
            return std::nullopt;
    }
    // `QDate` rejects dates that do not exist, such as "2023-02-30".
    const QDate date(head.left(4).toInt(), head.mid(5, 2).toInt(), head.mid(8, 2).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString absentAsNull(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QString();
    return value.toString();
}

// "TZS ", the sign when negative, and the digits grouped in threes from the right.
QString shillingsText(bool negative, const QString& digits) {
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit whose count of remaining digits is a multiple of three.
        // For "1234567" that is before positions 1 and 4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u',';
        grouped += digits[i];
    }
    return QStringLiteral("TZS ") + (negative ? QStringLiteral("-") : QString()) + grouped;
}

} // namespace

QString money(double value) {
    // NaN and infinities are shown as "TZS 0".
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
    // Null text gives an empty string, while text that is not a date is returned unchanged ("soon"
    // stays "soon"). For example, "2024-03-05T10:00" in "sw" gives "5 Mac 2024".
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
    // Both parts are empty when no date leads the text. The month is uppercased, as in "MAC".
    return {QString::number(date->day()), monthName(date->month(), lang).toUpper()};
}

QString badgeLabel(int count) {
    // For example, 0 gives "", 7 gives "7" and 150 gives "99+".
    if (count <= 0)
        return QStringLiteral("");
    if (count > 99)
        return QStringLiteral("99+");
    return QString::number(count);
}

QString Format::money(double value) {
    return zawadio::money(value);
}

QString Format::dateText(const QVariant& text) {
    // Undefined or null from QML becomes a null string, so the result is "" rather than the text
    // "null".
    return zawadio::dateText(absentAsNull(text), app().lang());
}

QVariantMap Format::dayMonth(const QVariant& text) {
    const DayMonth parts = zawadio::dayMonth(absentAsNull(text), app().lang());
    return {{QStringLiteral("day"), parts.day}, {QStringLiteral("month"), parts.month}};
}

bool Format::isWide(double windowWidth) {
    return zawadio::isWide(windowWidth);
}

QString Format::badgeLabel(int count) {
    return zawadio::badgeLabel(count);
}

} // namespace zawadio
