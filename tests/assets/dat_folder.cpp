/*
 * Test helpers for reading the generated data folder. Pictures load as RGB32 so their pixel values
 * compare uniformly, and the colour checks ignore alpha.
 */
#include "dat_folder.h"

#include <QDir>

namespace dat {

QString path(const char* name)
{
    return QDir(QStringLiteral(PORUN_DAT_DIR)).filePath(QString::fromLatin1(name));
}

QImage picture(const char* name)
{
    QImage img(path(name));
    return img.isNull() ? img : img.convertToFormat(QImage::Format_RGB32);
}

QImage frame(const QImage& sheet, int h, int f)
{
    // Takes a full-width strip of h rows starting at row h*f; for h=76 and f=1 that is rows 76 to
    // 151.
    return sheet.copy(0, h * f, sheet.width(), h);
}

bool isKey(QRgb c)
{
    return (c & 0xFFFFFFu) == 0xFF0080u;
}

int keyCount(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += isKey(image.pixel(x, y));
    return n;
}

double borderMatch(const QImage& image, const QImage& room, QPoint at)
{
    int same = 0, total = 0;
    auto check = [&](int x, int y) {
        if (!room.rect().contains(at.x() + x, at.y() + y))
            return;
        ++total;
        same += (image.pixel(x, y) & 0xFFFFFFu) == (room.pixel(at.x() + x, at.y() + y) & 0xFFFFFFu);
    };
    // The top and bottom rows include the corners, so the side columns skip them; a 4x3 image
    // gives 10 edge pixels.
    for (int x = 0; x < image.width(); ++x) {
        check(x, 0);
        check(x, image.height() - 1);
    }
    for (int y = 1; y < image.height() - 1; ++y) {
        check(0, y);
        check(image.width() - 1, y);
    }
    return total ? double(same) / total : 0.0;
}

} // namespace dat
