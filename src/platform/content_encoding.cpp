#include "content_encoding.h"

#include <limits>
#include <zlib.h>

namespace {

using Status = DecodedContent::Status;

// zlib's window bits for each wrapper of deflate data.
constexpr int kZlibWrapped = 15;
constexpr int kGzipWrapped = 16 + 15;
constexpr int kBare = -15;

// How much is inflated at a time, so that a body inflating far past the
// bound stops within one piece of it.
constexpr qsizetype kPiece = 64 * 1024;

// A zlib header: deflate, and the check bits that make the first two bytes
// a multiple of 31.
bool startsZlibStream(const QByteArray& body)
{
    return body.size() >= 2 && (uchar(body[0]) & 0x0F) == Z_DEFLATED &&
           ((uint(uchar(body[0])) << 8) | uchar(body[1])) % 31 == 0;
}

DecodedContent inflated(const QByteArray& body, int windowBits, qint64 maxBytes)
{
    if (body.size() > qsizetype(std::numeric_limits<uInt>::max()))
        return {};
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.constData()));
    stream.avail_in = uInt(body.size());
    QByteArray out;
    int result = Z_OK;
    // Each round makes progress or ends: zlib answers Z_BUF_ERROR when it
    // can make none, as when the body stops before the stream's end.
    while (result == Z_OK && out.size() <= maxBytes) {
        const qsizetype had = out.size();
        out.resize(had + kPiece);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + had);
        stream.avail_out = uInt(kPiece);
        result = inflate(&stream, Z_NO_FLUSH);
        out.resize(had + kPiece - qsizetype(stream.avail_out));
    }
    const bool ended = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (out.size() > maxBytes)
        return {Status::TooLarge, {}};
    if (!ended)
        return {};
    return {Status::Whole, out};
}

} // namespace

DecodedContent decodeContent(const QByteArray& body, const QByteArray& encoding, qint64 maxBytes)
{
    const QByteArray name = encoding.trimmed().toLower();
    if (name.isEmpty() || name == "identity") {
        if (body.size() > maxBytes)
            return {Status::TooLarge, {}};
        return {Status::Whole, body};
    }
    if (name == "gzip" || name == "x-gzip")
        return inflated(body, kGzipWrapped, maxBytes);
    if (name == "deflate")
        return inflated(body, startsZlibStream(body) ? kZlibWrapped : kBare, maxBytes);
    return {};
}
