/*
 * Builds one review image from painted pictures. Each picture first gets a tile whose size follows
 * from its frame size, a zoom for small pictures and how many frames fit per row. The tiles are
 * then packed onto shelves across a fixed sheet width, and the sheet's height comes from that
 * packing. Last, each tile gets a line with its name and size, and its frames are drawn with key
 * pixels shown as a checkerboard.
 */
#include "contact_sheet.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace porun::assets {
namespace {

constexpr int kSheetWidth = 1800;
constexpr int kGap = 10;
constexpr int kLabel = 16;
constexpr int kFrameLabel = 11; // the frame's number above each frame of a strip

// Key pixels become a light checkerboard so the figure's outline is visible.
QImage showKey(const QImage& frame)
{
    // Converting to RGB32 gives a fixed 32-bit pixel to walk by scanLine; the mask drops the top
    // byte, so only the RGB part is compared with kKeyRgb. The squares are 4 px: x = 5, y = 2
    // gives 1 + 0, odd, so the lighter grey.
    QImage out = frame.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] & 0xFFFFFFu) == kKeyRgb)
                row[x] = ((x / 4 + y / 4) % 2) ? qRgb(236, 236, 240) : qRgb(206, 206, 214);
    }
    return out;
}

// Tiny pictures are enlarged so they can be judged at all.
int zoomFor(const AssetSpec& s)
{
    // Examples: a 16 × 16 icon is shown at 4×, a 32 × 24 one at 2×, and a 45 × 80 figure at 1×.
    const int longest = std::max(s.width, s.frameHeight);
    if (longest <= 16)
        return 4;
    if (longest <= 40)
        return 2;
    return 1;
}

struct Tile {
    const PaintedPicture* picture;
    int zoom;
    int framesPerRow;
    QSize size; // including the label
};

int frameLabelHeight(const AssetSpec& s)
{
    return s.frames > 1 ? kFrameLabel : 0;
}

Tile layoutTile(const PaintedPicture& pp)
{
    const AssetSpec& s = *pp.entry;
    const int zoom = zoomFor(s);
    const int fw = s.width * zoom, fh = s.frameHeight * zoom + frameLabelHeight(s);
    // As many cells (frame width plus 4 px spacing) as fit in the sheet less its margins, at least
    // one and at most the frame count: a 90 px frame gives 1780 / 94 = 18 per row. The row count
    // rounds up, the trailing 4 px is dropped, and a tile is never narrower than 150.
    const int perRow = std::clamp((kSheetWidth - 2 * kGap) / (fw + 4), 1, s.frames);
    const int rows = (s.frames + perRow - 1) / perRow;
    const int w = std::max(perRow * (fw + 4) - 4, 150);
    return {&pp, zoom, perRow, QSize(w, rows * (fh + 4) - 4 + kLabel)};
}

} // namespace

QImage contactSheet(const std::vector<PaintedPicture>& pictures)
{
    std::vector<Tile> tiles;
    for (const PaintedPicture& pp : pictures)
        tiles.push_back(layoutTile(pp));

    // Shelf packing: left to right, a new shelf when the row is full.
    std::vector<QPoint> places;
    int x = kGap, y = kGap, shelf = 0;
    for (const Tile& t : tiles) {
        // A tile that would cross the right margin starts a new shelf, placed below the tallest
        // tile of the shelf before it.
        if (x + t.size.width() > kSheetWidth - kGap) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        places.push_back({x, y});
        x += t.size.width() + kGap;
        shelf = std::max(shelf, t.size.height());
    }
    // The height is only known once the last shelf is placed, which is why the packing runs before
    // any drawing.
    QImage sheet(kSheetWidth, y + shelf + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(250, 246, 238));
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    QFont small = font;
    small.setPixelSize(9);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Tile& t = tiles[i];
        const AssetSpec& s = *t.picture->entry;
        const QPoint at = places[i];
        p.setFont(font);
        p.setPen(QColor(70, 50, 50));
        const QString frames = s.frames > 1 ? QStringLiteral(" ×%1").arg(s.frames) : QString();
        p.drawText(at + QPoint(0, 11), QStringLiteral("%1  %2×%3%4")
                                           .arg(QString::fromStdString(s.name))
                                           .arg(s.width)
                                           .arg(s.frameHeight)
                                           .arg(frames));
        const QImage shown = showKey(t.picture->image);
        const int label = frameLabelHeight(s);
        p.setFont(small);
        for (int f = 0; f < s.frames; ++f) {
            // Frames are cut from the unzoomed strip, which stacks them at frameHeight steps;
            // drawImage then scales each one into its zoomed target.
            const QImage frame = shown.copy(0, f * s.frameHeight, s.width, s.frameHeight);
            const int col = f % t.framesPerRow, row = f / t.framesPerRow;
            // Downwards: past the name line, then one step per row of zoomed frame height plus the
            // frame label plus 4 px of spacing, then past this frame's own label.
            const QRect target(at.x() + col * (s.width * t.zoom + 4),
                               at.y() + kLabel + row * (s.frameHeight * t.zoom + label + 4) + label, s.width * t.zoom,
                               s.frameHeight * t.zoom);
            if (label)
                p.drawText(target.topLeft() + QPoint(0, -2), QString::number(f));
            p.drawImage(target, frame);
        }
    }
    return sheet;
}

} // namespace porun::assets
