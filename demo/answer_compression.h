// Compression of the service's larger answers for clients that ask for it.
#pragma once

#include <QByteArray>

#include <optional>

// Answers shorter than this go as they are: the gzip wrapper alone is about twenty bytes.
inline constexpr qsizetype smallestCompressedAnswer = 1024;

// Whether an Accept-Encoding header value takes gzip: "gzip" (or "x-gzip", or "*") in its list
// with a quality above zero.
bool acceptsGzip(const QByteArray& acceptEncoding);

// The body as a gzip stream, or nothing when it stays as it is: the client did not ask for gzip,
// or the body is shorter than smallestCompressedAnswer.
std::optional<QByteArray> compressedAnswer(const QByteArray& acceptEncoding,
                                           const QByteArray& body);
