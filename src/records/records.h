#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// Readers for the members of service records. Every member may be absent or of another type;
// each reader gives its documented fallback instead, so no screen repeats these rules and a
// malformed answer never crashes anything.
namespace zawadio::records {

// A JSON string; the fallback otherwise.
QString text(const QJsonObject& record, const QString& key, const QString& fallback = {});
// A JSON string, or nothing when the member is absent or of another type.
std::optional<QString> optionalText(const QJsonObject& record, const QString& key);
// A non-empty JSON string, or nothing.
std::optional<QString> nonEmptyText(const QJsonObject& record, const QString& key);

// A JSON number truncated toward zero; the fallback otherwise.
qint64 integer(const QJsonObject& record, const QString& key, qint64 fallback = 0);
// A JSON number as it is; the fallback otherwise.
double number(const QJsonObject& record, const QString& key, double fallback = 0);
// Set only when the member is exactly JSON true.
bool flag(const QJsonObject& record, const QString& key);

// Any JSON value through its text form: a text as it is, a number as its decimal digits
// (12 gives "12", 12.5 gives "12.5"), true/false as words. Absent or null gives the fallback.
QString shown(const QJsonObject& record, const QString& key, const QString& fallback = {});
QString shownValue(const QJsonValue& value, const QString& fallback = {});
// A count (members, donations, events) in the same way, except that a text of a negative zero
// ("-0", "-0.0") shows "0", as the number -0 does.
QString shownCount(const QJsonObject& record, const QString& key, const QString& fallback = {});

// A JSON object; an empty object otherwise.
QJsonObject object(const QJsonObject& record, const QString& key);
// A JSON object, or nothing when absent or of another type.
std::optional<QJsonObject> optionalObject(const QJsonObject& record, const QString& key);

// A JSON array; an absent, null or non-array member reads as an empty list.
QJsonArray list(const QJsonObject& record, const QString& key);
// The elements of a list that are objects; other elements are skipped.
QList<QJsonObject> objects(const QJsonObject& record, const QString& key);

} // namespace zawadio::records
