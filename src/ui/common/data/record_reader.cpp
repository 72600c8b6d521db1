/*
 * Hands QML's record lookups to the core `records` readers, so QML gets the same fallbacks as C++.
 */
#include "common/data/record_reader.h"

#include "records/records.h"

namespace zawadio {

QString RecordReader::text(const QJsonObject& record, const QString& key, const QString& fallback) {
    return records::text(record, key, fallback);
}

bool RecordReader::hasText(const QJsonObject& record, const QString& key) {
    return records::nonEmptyText(record, key).has_value();
}

QJsonArray RecordReader::objects(const QJsonObject& record, const QString& key) {
    QJsonArray result;
    // Each object `records::objects` yields is copied into a `QJsonArray`, which QML reads as a
    // list.
    for (const QJsonObject& element : records::objects(record, key))
        result.append(element);
    return result;
}

} // namespace zawadio
