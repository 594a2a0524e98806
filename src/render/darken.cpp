#include "darken.h"

#include "stage.h"

#include <array>

namespace {

using ByteTable = std::array<uchar, 256>;

constexpr ByteTable makeTable(int delta)
{
    ByteTable t{};
    for (int b = 0; b < 256; ++b) {
        const int v = b + delta;
        t[size_t(b)] = uchar(v < 0 ? 0 : v > 255 ? 255 : v);
    }
    return t;
}

constexpr ByteTable kDarken = makeTable(-50);  // b < 51 -> 0, else b - 50
constexpr ByteTable kLighten = makeTable(50);  // b > 205 -> 255, else b + 50

// Applies the table to the colour bytes of each pixel; the fourth byte of a
// 32-bit RGB surface is fixed at 255 and carries no colour.
void applyTable(QImage& image, int x, int y, int w, int h, const ByteTable& table)
{
    const QRect r = QRect(x, y, w, h).intersected(image.rect());
    if (r.isEmpty())
        return;
    for (int row = r.top(); row <= r.bottom(); ++row) {
        QRgb* p = reinterpret_cast<QRgb*>(image.scanLine(row)) + r.left();
        for (int i = 0; i < r.width(); ++i) {
            const QRgb v = p[i];
            p[i] = 0xFF000000u | uint(table[qRed(v)]) << 16 | uint(table[qGreen(v)]) << 8 | table[qBlue(v)];
        }
    }
}

} // namespace

bool RoomDark(const Stage& a) { return a.core.g.Daytime == 0 && a.core.g.Light == 0; }

void darkenPixels(QImage& image, int x, int y, int w, int h) { applyTable(image, x, y, w, h, kDarken); }

void lightenPixels(QImage& image, int x, int y, int w, int h) { applyTable(image, x, y, w, h, kLighten); }

void DarkenRect(Stage& a, int x, int y, int w, int h)
{
    if (RoomDark(a))
        darkenPixels(a.room.work, x, y, w, h);
}

void LightenRect(Stage& a, int x, int y, int w, int h)
{
    if (RoomDark(a))
        lightenPixels(a.room.work, x, y, w, h);
}
