#pragma once

#include "palette.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

// Small drawing helpers shared by every painter: cel-shaded fills with an
// outline, and the conversion of an antialiased drawing into a picture with
// hard edges against the key colour.
namespace porun::assets {

QColor keyColor();

// A transparent ARGB canvas to draw a figure on before keying.
QImage blankCanvas(int w, int h);

// A painter with antialiasing on.
void beginSmooth(QPainter& p, QPaintDevice* device);

// Every pixel that is at least half covered keeps its own colour (fully
// opaque), every other pixel becomes the key colour. A figure pixel that
// happens to equal the key colour is nudged off it.
QImage keyed(const QImage& canvas);

// A keyed picture as ARGB with the key colour transparent, for drawing a
// sprite into another picture.
QImage withoutKey(const QImage& picture);

// Flattens to RGB and nudges any pixel equal to the key colour off it.
QImage opaque(const QImage& picture);

// Fills a shape with its tone, a shadow on the side away from the light
// (down-right by `shadow` pixels) and a thin light edge, then outlines it.
void celFill(QPainter& p, const QPainterPath& shape, const Tone& t, double shadow = 2.0,
             double outline = 1.0);

// The same without the outline (for parts drawn inside an outlined shape).
void celFillBare(QPainter& p, const QPainterPath& shape, const Tone& t, double shadow = 2.0);

void strokeLine(QPainter& p, QPointF a, QPointF b, const QColor& c, double width);
void strokePath(QPainter& p, const QPainterPath& path, const QColor& c, double width);
void fillPath(QPainter& p, const QPainterPath& path, const QColor& c);

QPainterPath ellipsePath(QPointF centre, double rx, double ry);
QPainterPath roundRectPath(const QRectF& r, double radius);
QPainterPath polygonPath(std::initializer_list<QPointF> points);
// A tube with rounded ends from a to b, width w.
QPainterPath capsulePath(QPointF a, QPointF b, double w);
// A tube that narrows from width wa at a to wb at b.
QPainterPath taperPath(QPointF a, QPointF b, double wa, double wb);

// Stacks frames of equal size vertically into one sheet.
QImage stackFrames(const std::vector<QImage>& frames);

// A deterministic pseudo-random generator for textures (grain, stars).
class Grain {
public:
    explicit Grain(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
    unsigned next();
    double unit(); // in [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    unsigned state_;
};

} // namespace porun::assets
