#pragma once

#include <QByteArray>

// The content encodings a request asks for and decodeContent reads.
inline constexpr char kAcceptedEncodings[] = "gzip, deflate";

// A body as its content encoding leaves it.
struct DecodedContent {
    enum class Status {
        Whole,    // decoded to the end of its stream, within the bound
        TooLarge, // decodes to more than the bound; nothing of it is kept
        Broken,   // an encoding not asked for, or a stream that is damaged or stops before its end
    };
    Status status = Status::Broken;
    QByteArray bytes; // empty unless whole
};

// The body sent under the Content-Encoding `encoding`, decoded to at most
// `maxBytes`: without an encoding, or with "identity", as it is; "gzip" (or
// "x-gzip") and "deflate" (the zlib format, or the bare deflate data that
// some servers send under that name) inflated, and whole only when the
// stream ends, its checksum and length holding, exactly where the body ends.
DecodedContent decodeContent(const QByteArray& body, const QByteArray& encoding, qint64 maxBytes);
