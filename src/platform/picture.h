#pragma once

#include <QImage>
#include <QString>

// Off-screen pictures are 32-bit surfaces (QImage::Format_RGB32). Picture
// files are recognised by their content (bitmap, GIF, JPEG, icon, PNG), since
// the game's own files carry no extension.
namespace picture {

// The picture as a 32-bit surface, or a null image when the file is missing,
// not a regular file, larger than safefile::kReadCap or not a picture.
// Pictures loaded again and again come from a store of those decoded before.
QImage load(const QString& path);
// The same, decoded afresh and not stored: for a picture loaded once and
// then drawn into, which would otherwise be held twice.
QImage decode(const QString& path);

// The most pixels a file from elsewhere may claim for it to be decoded: a
// 24-megapixel photograph. A small file may claim any size in its header.
inline constexpr qint64 kMostForeignPixels = 6000 * 4000;
// A picture file from elsewhere (the user's own), judged by its header
// before anything is decoded and then decoded straight to `size`, not
// stored: a null image when it is no picture, claims no size or more than
// kMostForeignPixels.
QImage decodeForeign(const QString& path, QSize size);
// Whether such a file claims to be a picture within kMostForeignPixels, by
// its header alone.
bool isForeignPicture(const QString& path);
// Writes a bitmap file whole and verified (safe_file.h); false when it could
// not be written, and the old file is then left as it was.
bool saveBitmap(const QImage& image, const QString& path);
// A blank surface of the given size.
QImage surface(int width, int height, QRgb fill = 0xFF000000);
// Opaque copy of (sx, sy, w, h) of src to (dx, dy) of dst, clipped to both.
void copyRect(QImage& dst, int dx, int dy, const QImage& src, int sx, int sy, int w, int h);

} // namespace picture
