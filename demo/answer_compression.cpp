/*
 * Gzip-compresses reply bodies when the client's Accept-Encoding allows it and the body is at
 * least smallestCompressedAnswer bytes long. acceptsGzip parses the header, and gzip runs zlib in
 * a single pass. compressedAnswer ties the two together. It returns nothing whenever the body
 * should go uncompressed, and that includes the case where zlib fails.
 */
#include "answer_compression.h"

#include <QList>

#include <zlib.h>

namespace {

QByteArray gzip(const QByteArray& data) {
    z_stream stream{};
    // 16 + the largest window: a gzip wrapper around the deflate stream.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound gives the worst-case compressed size, so a single deflate call with Z_FINISH
    // can write the whole stream. The unused tail is trimmed afterwards: with a bound of 1100 and
    // 700 bytes of avail_out left over, the result is 400 bytes.
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(out.size() - qsizetype(stream.avail_out));
    deflateEnd(&stream);
    // Anything short of Z_STREAM_END gives an empty array, which compressedAnswer treats as "send
    // uncompressed".
    return result == Z_STREAM_END ? out : QByteArray();
}

} // namespace

bool acceptsGzip(const QByteArray& acceptEncoding) {
    // Each comma-separated coding is checked on its own, and the first acceptable one wins. "br,
    // gzip;q=0.5" gives true, while "gzip;q=0" and "gzip;q=abc" give false because an unreadable q
    // counts as 0. A coding with no q parameter has quality 1.
    for (const QByteArray& item : acceptEncoding.split(',')) {
        const QList<QByteArray> parts = item.split(';');
        const QByteArray coding = parts.first().trimmed().toLower();
        if (coding != "gzip" && coding != "x-gzip" && coding != "*")
            continue;
        double quality = 1;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QByteArray parameter = parts.at(i).trimmed().toLower();
            if (parameter.startsWith("q=")) {
                bool ok = false;
                quality = parameter.mid(2).toDouble(&ok);
                if (!ok)
                    quality = 0;
            }
        }
        if (quality > 0)
            return true;
    }
    return false;
}

std::optional<QByteArray> compressedAnswer(const QByteArray& acceptEncoding,
                                           const QByteArray& body) {
    if (body.size() < smallestCompressedAnswer || !acceptsGzip(acceptEncoding))
        return std::nullopt;
    QByteArray packed = gzip(body);
    if (packed.isEmpty())
        return std::nullopt;
    return packed;
}
