/*
 * Supplies the shared drawing helpers: path builders, fill and stroke calls that save and restore
 * the painter around their own pen, brush and clip, cel shading, and keying steps that turn an
 * antialiased drawing into hard-edged pixels against the key colour. A figure drawn on blankCanvas
 * with a painter from beginSmooth can be passed to keyed. withoutKey turns a keyed picture back
 * into ARGB with the key transparent, and opaque flattens a finished scene so none of its pixels
 * equals the key. stackFrames joins frames into one vertical sheet, and Grain yields a repeatable
 * number sequence from its seed.
 */
#include "paint_kit.h"

#include "catalog.h"

#include <QtMath>

namespace porun::assets {

QColor keyColor()
{
    // QColor::fromRgb(QRgb) ignores the alpha byte, so the returned colour is opaque.
    return QColor::fromRgb(kKeyRgb);
}

QImage blankCanvas(int w, int h)
{
    // Filled transparent so every pixel left unpainted has alpha 0 and becomes the key colour in
    // keyed.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void beginSmooth(QPainter& p, QPaintDevice* device)
{
    // The hints are set after begin because begin resets the painter's settings.
    p.begin(device);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

namespace {

QRgb offKey(QRgb c)
{
    // Only the RGB bits are compared. A key-coloured pixel at any alpha is replaced by one fixed
    // opaque colour; every other pixel keeps its RGB with alpha forced to 255.
    return (c & 0xFFFFFFu) == kKeyRgb ? qRgb(255, 1, 128) : (c | 0xFF000000u);
}

} // namespace

QImage keyed(const QImage& canvas)
{
    // Non-premultiplied ARGB32 gives edge pixels their true colour instead of one darkened by
    // partial alpha.
    const QImage src = canvas.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    const QRgb key = 0xFF000000u | kKeyRgb;
    // The cut-off is half coverage: alpha 128 keeps the figure's colour made opaque, alpha 127
    // becomes the key.
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x)
            o[x] = qAlpha(in[x]) >= 128 ? offKey(in[x]) : key;
    }
    return out;
}

QImage withoutKey(const QImage& picture)
{
    // A pixel whose RGB equals the key becomes fully transparent (0) whatever its alpha; all
    // others are left as they are.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if ((row[x] & 0xFFFFFFu) == kKeyRgb)
                row[x] = 0;
    }
    return out;
}

QImage opaque(const QImage& picture)
{
    // Converting to RGB32 already makes every pixel opaque; the loop then only moves key-coloured
    // pixels off the key.
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = offKey(row[x]);
    }
    return out;
}

void celFillBare(QPainter& p, const QPainterPath& shape, const Tone& t, double shadow)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(t.base);
    p.drawPath(shape);
    if (shadow > 0) {
        // With shadow 0 or less only the flat base is drawn. Intersecting the clip keeps both
        // bands inside the shape's antialiased edge.
        p.setClipPath(shape, Qt::IntersectClip);
        p.setBrush(t.shade);
        // The shape minus itself shifted up-left by shadow leaves a rim of that width along the
        // lower and right edges.
        p.drawPath(shape.subtracted(shape.translated(-shadow, -shadow)));
        p.setBrush(t.light);
        // The light band is the shape minus itself shifted down-right by l, an upper-left rim,
        // then minus itself shifted down by 2.5*l, which keeps only what lies within 2.5*l of the
        // top. For shadow 2, l = max(0.8, 0.9) = 0.9; for shadow 1, l is held at 0.8.
        const double l = std::max(0.8, shadow * 0.45);
        p.drawPath(shape.subtracted(shape.translated(l, l)).subtracted(shape.translated(0, l * 2.5)));
    }
    p.restore();
}

void celFill(QPainter& p, const QPainterPath& shape, const Tone& t, double shadow, double outline)
{
    // The outline is stroked after the fill so it lies over the shaded edges.
    celFillBare(p, shape, t, shadow);
    if (outline > 0)
        strokePath(p, shape, ink::line, outline);
}

void strokeLine(QPainter& p, QPointF a, QPointF b, const QColor& c, double width)
{
    p.save();
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
    p.restore();
}

void strokePath(QPainter& p, const QPainterPath& path, const QColor& c, double width)
{
    p.save();
    // No brush, so an open path is only stroked, never filled.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

void fillPath(QPainter& p, const QPainterPath& path, const QColor& c)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
    p.restore();
}

QPainterPath ellipsePath(QPointF centre, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath roundRectPath(const QRectF& r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath taperPath(QPointF a, QPointF b, double wa, double wb)
{
    const QPointF d = b - a;
    // n is the unit normal of a to b. The 0.001 floor avoids dividing by zero when a equals b; n
    // is then zero and only the end circles remain. For a=(0,0), b=(10,0), wa=4, wb=2: n=(0,1),
    // corners (0,2), (10,1), (10,-1), (0,-2).
    const double len = std::max(0.001, std::hypot(d.x(), d.y()));
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath path;
    path.moveTo(a + n * (wa / 2));
    path.lineTo(b + n * (wb / 2));
    path.lineTo(b - n * (wb / 2));
    path.lineTo(a - n * (wa / 2));
    path.closeSubpath();
    path.addEllipse(a, wa / 2, wa / 2);
    path.addEllipse(b, wb / 2, wb / 2);
    // simplified merges the quad and both circles into one outline, so a stroke around it shows no
    // inner edges.
    return path.simplified();
}

QPainterPath capsulePath(QPointF a, QPointF b, double w)
{
    return taperPath(a, b, w, w);
}

QImage stackFrames(const std::vector<QImage>& frames)
{
    if (frames.empty())
        return {};
    const int w = frames.front().width();
    const int h = frames.front().height();
    // Sheet size comes from the first frame: three 50x70 frames give a 50x210 sheet with frame 2
    // at y 140.
    QImage sheet(w, h * int(frames.size()), QImage::Format_RGB32);
    QPainter p(&sheet);
    // Source mode copies each frame's pixels as they are instead of blending them over the sheet.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (size_t i = 0; i < frames.size(); ++i)
        p.drawImage(0, int(i) * h, frames[i]);
    return sheet;
}

unsigned Grain::next()
{
    // Three shift-xor steps on the state; a state of zero stays zero.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Grain::unit()
{
    // Keeps the low 24 bits and divides by 2^24, so the result lies in [0, 1): 0xFFFFFF gives
    // 16777215/16777216.
    return (next() & 0xFFFFFFu) / double(0x1000000);
}

} // namespace porun::assets
