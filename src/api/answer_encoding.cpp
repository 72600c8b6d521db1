#include "api/answer_encoding.h"

#include <zlib.h>

#include <algorithm>

namespace zawadio {

namespace {

std::optional<QByteArray> gunzip(const QByteArray& body, qsizetype limit) {
    z_stream stream{};
    // 16 + the largest window: the gzip wrapper, and nothing else.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData()));
    stream.avail_in = static_cast<uInt>(body.size());

    QByteArray out;
    constexpr qsizetype step = 64 * 1024;
    int result = Z_OK;
    while (result == Z_OK) {
        // One byte more than the limit is room enough to tell that the limit is passed.
        const qsizetype room = std::min(step, limit + 1 - out.size());
        if (room <= 0)
            break;
        const qsizetype before = out.size();
        out.resize(before + room);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + before);
        stream.avail_out = static_cast<uInt>(room);
        result = inflate(&stream, Z_NO_FLUSH);
        out.resize(before + room - stream.avail_out);
        if (result == Z_BUF_ERROR && stream.avail_in == 0)
            break; // the stream ends before its end: cut off
    }
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole || out.size() > limit)
        return std::nullopt;
    return out;
}

} // namespace

std::optional<QByteArray> decodeAnswerBody(const QByteArray& contentEncoding,
                                           const QByteArray& body, qsizetype limit) {
    const QByteArray encoding = contentEncoding.trimmed().toLower();
    if (encoding.isEmpty() || encoding == "identity")
        return body;
    if (encoding == "gzip" || encoding == "x-gzip")
        return gunzip(body, limit);
    return std::nullopt;
}

} // namespace zawadio
