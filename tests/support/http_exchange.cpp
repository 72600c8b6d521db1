/*
 * Implements the request and answer types that the fake servers exchange. RecordedRequest's
 * accessors split the raw target at the first "?" and look up query parameters and headers on each
 * call. Answer's factories fill in fields that wireBytes() later turns into the exact bytes a
 * server writes.
 */
#include "support/http_exchange.h"

#include <QJsonDocument>

namespace zawadio::testing {

namespace {

// Only the listed codes get their usual phrase; any other status is written with "Status", e.g.
// "HTTP/1.1 201 Status".
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 422:
        return "Unprocessable Entity";
    case 500:
        return "Internal Server Error";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

// Form-style decoding: "+" is a space, then percent escapes, then UTF-8.
QString formDecode(QByteArray text) {
    // "+" is replaced before percent decoding, so an encoded "%2B" still becomes a literal plus:
    // "a+b%2Bc" decodes to "a b+c".
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

} // namespace

QByteArray RecordedRequest::path() const {
    // Only the first "?" splits the target; any later one stays in the query, e.g.
    // "/api?action=x?y" has the query "action=x?y".
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? target : target.left(mark);
}

QByteArray RecordedRequest::query() const {
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? QByteArray() : target.mid(mark + 1);
}

QString RecordedRequest::action() const {
    // Pairs without "=" are skipped, and names are decoded before the comparison, so
    // "act%69on=login" matches. The first match wins, and a request without one gives a null
    // string.
    for (const QByteArray& pair : query().split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals >= 0 && formDecode(pair.left(equals)) == QLatin1String("action"))
            return formDecode(pair.mid(equals + 1));
    }
    return {};
}

QByteArray RecordedRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value.isNull() ? QByteArray("") : value;
    }
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray& name) const {
    return !header(name).isNull();
}

QList<QByteArray> RecordedRequest::headerNames() const {
    QList<QByteArray> names;
    for (const auto& header : headers)
        names.append(header.first);
    return names;
}

QJsonObject RecordedRequest::json() const {
    // Invalid JSON, or JSON that is not an object, gives an empty object.
    return QJsonDocument::fromJson(body).object();
}

Answer Answer::json(int status, const QJsonObject& object) {
    return text(status, "application/json; charset=utf-8",
                QJsonDocument(object).toJson(QJsonDocument::Compact));
}

Answer Answer::text(int status, const QByteArray& contentType, const QByteArray& body) {
    Answer answer;
    answer.status = status;
    // text() sets Content-Type as the only header; wireBytes() adds the Content-Length later.
    answer.headers = {{"Content-Type", contentType}};
    answer.body = body;
    return answer;
}

Answer Answer::rawBytes(const QByteArray& bytes, bool closeAfter) {
    Answer answer;
    answer.raw = bytes;
    answer.closeAfter = closeAfter;
    return answer;
}

Answer Answer::closeWithoutAnswer() {
    // An empty raw answer makes the server write nothing and then close.
    return rawBytes(QByteArray(), true);
}

Answer Answer::hangForever() {
    Answer answer;
    answer.hang = true;
    return answer;
}

QByteArray Answer::wireBytes() const {
    // raw overrides every other field, including status, headers and the Connection header that
    // closeAfter would add.
    if (raw)
        return *raw;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    bool hasLength = false;
    for (const auto& [name, value] : headers) {
        out += name + ": " + value + "\r\n";
        // Either header counts as framing, so a chunked answer gets no added length. A body "{}"
        // with only a Content-Type header gets "Content-Length: 2".
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0 ||
            name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0)
            hasLength = true;
    }
    if (!hasLength)
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (closeAfter)
        out += "Connection: close\r\n";
    out += "\r\n";
    out += body;
    return out;
}

} // namespace zawadio::testing
