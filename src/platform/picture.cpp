#include "picture.h"

#include "safe_file.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <functional>

namespace picture {

namespace {

// Decoding is the costly part of loading, and the game loads the same few
// pictures again and again: a file unchanged since it was last read gives
// the picture decoded then.
struct Decoded {
    QDateTime modified;
    qint64 size = 0;
    QImage image;
};

QHash<QString, Decoded>& decodedFiles()
{
    static QHash<QString, Decoded> files;
    return files;
}

// Formats known by their first bytes, read by their own reader without
// asking the others: bitmaps, the game's own pictures, and PNG.
struct Signature {
    QByteArrayView bytes;
    const char* format;
};
constexpr Signature kSignatures[] = {{"BM", "bmp"}, {"\x89PNG\r\n\x1a\n", "png"}};
constexpr qsizetype kLongestSignature =
    std::ranges::max(kSignatures, {}, [](const Signature& s) { return s.bytes.size(); }).bytes.size();

// The reader's format for the file's first bytes; empty when they are none
// of the known signatures.
QByteArray formatBySignature(QFile& file)
{
    const QByteArray head = file.peek(kLongestSignature);
    for (const Signature& signature : kSignatures)
        if (head.startsWith(signature.bytes))
            return signature.format;
    return {};
}

// Only a regular file of a sane size is read: a pipe or a device in a
// picture's place would hang the game or eat its memory.
bool readable(const QFileInfo& file) { return file.isFile() && file.size() <= safefile::kReadCap; }

// A reader of the picture file, its header judged by `admit` before
// anything is decoded; decoded to `size` when it is valid.
QImage readPicture(const QString& path, QSize size, const std::function<bool(QImageReader&)>& admit)
{
    QFile file(path);
    if (!readable(QFileInfo(path)) || !file.open(QIODevice::ReadOnly))
        return QImage();
    // A bitmap or a PNG goes straight to Qt's reader for it; the plugins for
    // the other formats are loaded only for a picture of another kind. The
    // game's own pictures are 24-bit bitmaps, which the reader decodes into a
    // 32-bit surface at once: the conversion below is then no copy.
    const QByteArray format = formatBySignature(file);
    QImageReader reader(&file, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    if (admit && !admit(reader))
        return QImage();
    if (size.isValid())
        reader.setScaledSize(size);
    const QImage read = reader.read();
    return read.isNull() ? QImage() : read.convertToFormat(QImage::Format_RGB32);
}

// The most memory decoding a picture from elsewhere may take, in MiB: a
// 32-bit picture of 1920 x 1080 pixels. A format decoded straight to a
// smaller size (JPEG) needs only about that size.
constexpr int kMostForeignDecodeMiB = 8;

// Whether the header names a picture of a size within kMostForeignPixels.
bool claimsForeignPicture(QImageReader& reader)
{
    const QSize claimed = reader.size();
    return reader.canRead() && claimed.isValid() && qint64(claimed.width()) * claimed.height() <= kMostForeignPixels;
}

} // namespace

QImage load(const QString& path)
{
    const QFileInfo file(path);
    if (!readable(file))
        return QImage();
    auto& decoded = decodedFiles();
    const auto known = decoded.constFind(path);
    if (known != decoded.cend() && known->modified == file.lastModified() && known->size == file.size())
        return known->image;
    const QImage image = decode(path);
    decoded.insert(path, {file.lastModified(), file.size(), image});
    return image;
}

QImage decode(const QString& path) { return readPicture(path, QSize(), nullptr); }

QImage decodeForeign(const QString& path, QSize size)
{
    return readPicture(path, size, [size](QImageReader& reader) {
        // By the header: a decoder that decodes straight to the size asked
        // (JPEG) needs about that; any other decodes the whole picture,
        // which is then scaled as 32-bit pixels.
        const QSize decoded = reader.supportsOption(QImageIOHandler::ScaledSize) ? size : reader.size();
        constexpr qint64 kBytesPerPixel = 4;
        constexpr qint64 kMiB = 1024 * 1024;
        // And the decoder itself refuses to allocate more, should the header
        // have lied.
        reader.setAllocationLimit(kMostForeignDecodeMiB);
        return claimsForeignPicture(reader) &&
               qint64(decoded.width()) * decoded.height() * kBytesPerPixel <= kMostForeignDecodeMiB * kMiB;
    });
}

bool isForeignPicture(const QString& path)
{
    bool claims = false;
    readPicture(path, QSize(), [&claims](QImageReader& reader) {
        claims = claimsForeignPicture(reader);
        return false;
    });
    return claims;
}

bool saveBitmap(const QImage& image, const QString& path)
{
    // A picture decoded from the old file must not outlive it, even when the
    // new one has the same size and time stamp.
    decodedFiles().remove(path);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "BMP") && !safefile::write(path, bytes);
}

QImage surface(int width, int height, QRgb fill)
{
    QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void copyRect(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h)
{
    // Clip against the source, then the target, moving both origins alike.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({w, src.width() - sx, dst.width() - dx});
    h = std::min({h, src.height() - sy, dst.height() - dy});
    if (w <= 0 || h <= 0)
        return;
    const QImage& source = src; // read without detaching a shared source
    for (int row = 0; row < h; ++row) {
        const uchar* from = source.constScanLine(sy + row) + sx * 4;
        uchar* to = dst.scanLine(dy + row) + dx * 4;
        std::memmove(to, from, size_t(w) * 4);
    }
}

} // namespace picture
