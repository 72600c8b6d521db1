/*
 * Reads single members of a JSON record defensively: each reader looks the key up, checks its JSON
 * type and either converts the value or returns the caller's fallback. nonEmptyText builds on
 * optionalText. shown and shownCount route every scalar through shownValue. objects filters the
 * array that list returns. No reader keeps state, so they can be called in any order.
 */
#include "records/records.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace zawadio::records {

QString text(const QJsonObject& record, const QString& key, const QString& fallback) {
    const QJsonValue value = record.value(key);
    return value.isString() ? value.toString() : fallback;
}

std::optional<QString> optionalText(const QJsonObject& record, const QString& key) {
    const QJsonValue value = record.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<QString> nonEmptyText(const QJsonObject& record, const QString& key) {
    auto value = optionalText(record, key);
    // An empty string becomes nullopt as well, so callers cannot tell an empty member from an
    // absent one.
    if (value && value->isEmpty())
        return std::nullopt;
    return value;
}

qint64 integer(const QJsonObject& record, const QString& key, qint64 fallback) {
    const QJsonValue value = record.value(key);
    if (!value.isDouble())
        return fallback;
    // Truncation comes before the range checks: 3.9 becomes 3 and -3.9 becomes -3.
    const double truncated = std::trunc(value.toDouble());
    // 9.2e18 lies just below 2^63 (about 9.223e18), so any value between the bounds converts
    // without overflow; beyond them the result saturates, e.g. 1e19 gives max().
    constexpr double limit = 9.2e18; // inside qint64's range
    if (truncated >= limit)
        return std::numeric_limits<qint64>::max();
    if (truncated <= -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(truncated);
}

double number(const QJsonObject& record, const QString& key, double fallback) {
    const QJsonValue value = record.value(key);
    return value.isDouble() ? value.toDouble() : fallback;
}

bool flag(const QJsonObject& record, const QString& key) {
    const QJsonValue value = record.value(key);
    return value.isBool() && value.toBool();
}

QString shownValue(const QJsonValue& value, const QString& fallback) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Whole numbers under 9e15 in magnitude are exact in a double and print without a point,
        // so 12.0 gives "12". The number -0 also passes this test, and the cast turns it into "0".
        if (std::trunc(number) == number && std::fabs(number) < 9.0e15)
            return QString::number(static_cast<qint64>(number));
        // The 'f' format with shortest precision gives the fewest digits that read back to the
        // same double, with no exponent.
        return QString::number(number, 'f', QLocale::FloatingPointShortest);
    }
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
    case QJsonValue::Object:
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        // Containers, null and undefined have no one-line text form, so they fall through to the
        // fallback.
        break;
    }
    return fallback;
}

QString shown(const QJsonObject& record, const QString& key, const QString& fallback) {
    return shownValue(record.value(key), fallback);
}

QString shownCount(const QJsonObject& record, const QString& key, const QString& fallback) {
    const QString text = shown(record, key, fallback);
    // Only a text member can still read as a negative zero here. The anchored pattern needs a
    // minus, one or more zeros and an optional all-zero fraction, so "-00" and "-0.000" give "0"
    // while "-0.5" and "-01" stay as they are.
    static const QRegularExpression negativeZero(QStringLiteral("^-0+(\\.0+)?$"));
    return negativeZero.match(text).hasMatch() ? QStringLiteral("0") : text;
}

QJsonObject object(const QJsonObject& record, const QString& key) {
    // toObject on an absent or non-object value gives an empty object.
    return record.value(key).toObject();
}

std::optional<QJsonObject> optionalObject(const QJsonObject& record, const QString& key) {
    const QJsonValue value = record.value(key);
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

QJsonArray list(const QJsonObject& record, const QString& key) {
    return record.value(key).toArray();
}

QList<QJsonObject> objects(const QJsonObject& record, const QString& key) {
    QList<QJsonObject> out;
    // An absent or non-array member reads as an empty array, so the loop runs zero times.
    for (const QJsonValue& element : list(record, key)) {
        if (element.isObject())
            out.append(element.toObject());
    }
    return out;
}

} // namespace zawadio::records
