#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <chrono>
#include <optional>

namespace zawadio::testing {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// One HTTP request exactly as it arrived on the wire.
struct RecordedRequest {
    int connection = 0; // which connection carried it (1, 2, ... in order of acceptance)
    QByteArray method;  // "GET", "POST"
    QByteArray target;  // the raw request target: path and query, as sent
    QByteArray version; // "HTTP/1.1"
    HeaderList headers; // every header line in the order received, value without surrounding blanks
    QByteArray body;    // the raw body bytes

    QByteArray path() const;  // the target up to "?"
    QByteArray query() const; // the raw text after "?" (empty when there is none)
    // The decoded value of the first `action` query parameter.
    QString action() const;
    // The value of the first header with this name (case-insensitive); null when absent.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    // Header names in the order received.
    QList<QByteArray> headerNames() const;
    // The body parsed as a JSON object (empty when it is not one).
    QJsonObject json() const;
};

// What the service sends back for one request. By default a well-formed HTTP/1.1 answer with a
// Content-Length; the other members script slow or broken answers.
struct Answer {
    int status = 200;
    HeaderList headers;
    QByteArray body;
    // Written verbatim in place of the status line, headers and body.
    std::optional<QByteArray> raw;
    // Wait this long before the first byte goes out (the server keeps serving other connections).
    std::chrono::milliseconds delay{0};
    // When set, the answer goes out one byte per interval.
    std::chrono::milliseconds trickle{0};
    // Close the connection once the answer is written.
    bool closeAfter = false;
    // Never answer; the connection stays open until the client closes it.
    bool hang = false;
    // Kept back until the test releases it (FakeService::releaseHeld): an answer that arrives
    // late, after answers to requests sent later.
    bool held = false;

    static Answer json(int status, const QJsonObject& object);
    static Answer text(int status, const QByteArray& contentType, const QByteArray& body);
    static Answer rawBytes(const QByteArray& bytes, bool closeAfter = true);
    static Answer closeWithoutAnswer();
    static Answer hangForever();

    // The bytes on the wire: `raw`, or the status line, headers (a Content-Length is added when
    // neither Content-Length nor Transfer-Encoding is given) and body.
    QByteArray wireBytes() const;
};

} // namespace zawadio::testing
