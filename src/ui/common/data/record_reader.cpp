#include "common/data/record_reader.h"

#include "records/records.h"

namespace zawadio {

QString RecordReader::text(const QJsonObject& record, const QString& key, const QString& fallback) {
    return records::text(record, key, fallback);
}

bool RecordReader::hasText(const QJsonObject& record, const QString& key) {
    return records::nonEmptyText(record, key).has_value();
}

double RecordReader::integer(const QJsonObject& record, const QString& key, double fallback) {
    return double(records::integer(record, key, qint64(fallback)));
}

double RecordReader::number(const QJsonObject& record, const QString& key, double fallback) {
    return records::number(record, key, fallback);
}

bool RecordReader::flag(const QJsonObject& record, const QString& key) {
    return records::flag(record, key);
}

QString RecordReader::shown(const QJsonObject& record, const QString& key,
                            const QString& fallback) {
    return records::shown(record, key, fallback);
}

QJsonObject RecordReader::object(const QJsonObject& record, const QString& key) {
    return records::object(record, key);
}

bool RecordReader::hasObject(const QJsonObject& record, const QString& key) {
    return records::optionalObject(record, key).has_value();
}

QJsonArray RecordReader::objects(const QJsonObject& record, const QString& key) {
    QJsonArray result;
    for (const QJsonObject& element : records::objects(record, key))
        result.append(element);
    return result;
}

} // namespace zawadio
