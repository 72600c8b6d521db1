#pragma once

#include <QByteArray>

#include <optional>

namespace zawadio {

// What the client tells the service it can read: gzip saves most of a JSON answer's bytes on a
// slow link, and the body is decompressed here rather than by the HTTP layer, so the framing
// checks still count the bytes that crossed the wire.
inline constexpr char acceptedAnswerEncoding[] = "gzip";

// The body of an answer as the service wrote it, from the bytes that arrived and the answer's
// Content-Encoding: a gzip body is decompressed, one without an encoding (or "identity") passes
// as it is. Empty when the body cannot be read: an encoding that was not asked for, a damaged or
// cut-off gzip stream, or more than `limit` bytes once decompressed (the decompression stops
// there, so a small body cannot grow without bound).
std::optional<QByteArray> decodeAnswerBody(const QByteArray& contentEncoding,
                                           const QByteArray& body, qsizetype limit);

} // namespace zawadio
