/*
 * Supplies the colour, raw-material makeup and small picture of each of the fifteen alchemy
 * material slots. Slots 1 to 4 are raw materials coloured straight from kRaw, while materialParts
 * maps every other slot to a bit set over those four. materialTone averages the matching raw
 * colours into a compound tone, and its base is pulled towards the potion light. drawMaterial
 * paints a distinct shape for each raw slot and one flask shape for every other slot, tinted with
 * that slot's materialTone.
 */
#include "materials.h"

#include "paint_kit.h"

namespace porun::assets {
namespace {

// Index i is raw slot i + 1 and bit 1 << i in materialParts, so this order must match the bit
// order there.
const Tone kRaw[4] = {
    tone::leaf,                                          // nature
    {{190, 206, 226}, {140, 156, 184}, {236, 244, 252}}, // light metal
    {{150, 120, 110}, {112, 86, 80}, {192, 164, 150}},   // heavy metal
    {{196, 148, 96}, {158, 110, 70}, {226, 188, 136}},   // earths
};

// An integer average per channel that truncates. For example, light metal and heavy metal bases
// give ((190+150)/2, (206+120)/2, (226+110)/2) = (170, 163, 168).
QColor mix(const std::vector<QColor>& cs)
{
    int r = 0, g = 0, b = 0;
    for (const QColor& c : cs) {
        r += c.red();
        g += c.green();
        b += c.blue();
    }
    const int n = int(cs.size());
    return QColor(r / n, g / n, b / n);
}

} // namespace

int materialParts(int slot)
{
    // Slots 1 to 4 are single bits, 5 to 10 are the six pairs, 11 to 14 are the four triples and
    // 15 is all four raw materials. Entry 0 is padding, so the slot can index the table directly.
    static const int parts[16] = {0, 1, 2, 4, 8, 1 | 2, 1 | 4, 1 | 8, 2 | 4, 2 | 8, 4 | 8,
                                  2 | 4 | 8, 1 | 4 | 8, 1 | 2 | 4, 1 | 2 | 8, 15};
    // Any slot outside 1..15 has no parts.
    return slot >= 1 && slot <= 15 ? parts[slot] : 0;
}

Tone materialTone(int slot)
{
    // Raw slots keep their own tone exactly and get no violet lift.
    if (slot >= 1 && slot <= 4)
        return kRaw[slot - 1];
    std::vector<QColor> base, shade, light;
    for (int i = 0; i < 4; ++i)
        if (materialParts(slot) & (1 << i)) {
            base.push_back(kRaw[i].base);
            shade.push_back(kRaw[i].shade);
            light.push_back(kRaw[i].light);
        }
    // Compounds glow a little: lift them towards the potion violet.
    base.push_back(tone::potion.light);
    return {mix(base), mix(shade), mix(light)};
}

void drawMaterial(QPainter& p, int slot, QPointF c, double size)
{
    // All shapes are laid out in multiples of r around c, so they reach about r from the centre
    // either way.
    const double r = size / 2;
    const Tone t = materialTone(slot);
    switch (slot) {
    case 1: { // a sprig of herbs
        strokeLine(p, c + QPointF(0, r), c + QPointF(0, -r * 0.6), tone::leaf.shade, std::max(1.0, r * 0.18));
        for (double s : {-1.0, 1.0})
            for (double y : {-0.4, 0.2}) {
                // Each leaf is drawn in its own translated and rotated frame, mirrored left and
                // right by s at two heights; save and restore keep the rotation from leaking into
                // the next leaf.
                p.save();
                p.translate(c + QPointF(s * r * 0.35, y * r));
                p.rotate(s * 40);
                celFill(p, ellipsePath(QPointF(0, 0), r * 0.42, r * 0.22), t, 0.8, 0.8);
                p.restore();
            }
        celFill(p, ellipsePath(c + QPointF(0, -r * 0.75), r * 0.3, r * 0.25), tone::ribbon, 0.6, 0.8);
        return;
    }
    case 2: // a bright ingot
        celFill(p, polygonPath({c + QPointF(-r, r * 0.5), c + QPointF(r, r * 0.5), c + QPointF(r * 0.6, -r * 0.3),
                                c + QPointF(-r * 0.6, -r * 0.3)}),
                t, r * 0.2, 0.9);
        return;
    case 3: // a lump of dark ore
        celFill(p, polygonPath({c + QPointF(-r, r * 0.6), c + QPointF(-r * 0.7, -r * 0.4), c + QPointF(0, -r * 0.8),
                                c + QPointF(r * 0.8, -r * 0.3), c + QPointF(r, r * 0.6)}),
                t, r * 0.25, 0.9);
        fillPath(p, ellipsePath(c + QPointF(-r * 0.2, 0), r * 0.15, r * 0.15), tone::brass.light);
        return;
    case 4: // a clod of earth
        celFill(p, ellipsePath(c + QPointF(0, r * 0.15), r, r * 0.7), t, r * 0.25, 0.9);
        fillPath(p, ellipsePath(c + QPointF(r * 0.3, 0), r * 0.18, r * 0.12), t.shade);
        return;
    // Every slot other than 1 to 4 lands here, so all compounds share this shape and differ only
    // by tint.
    default: { // a compound: a stoppered flask, one dot per ingredient
        // The order matters: the neck goes first so the round body overlaps its base, then the
        // highlight, and the stopper last on top of the neck.
        celFill(p, roundRectPath(QRectF(c.x() - r * 0.28, c.y() - r, r * 0.56, r * 0.6), r * 0.1), tone::glass, 0.6, 0.8);
        celFill(p, ellipsePath(c + QPointF(0, r * 0.25), r * 0.78, r * 0.72), t, r * 0.25, 0.9);
        fillPath(p, ellipsePath(c + QPointF(-r * 0.3, 0), r * 0.18, r * 0.18), ink::white);
        celFill(p, roundRectPath(QRectF(c.x() - r * 0.32, c.y() - r * 1.1, r * 0.64, r * 0.28), r * 0.08), tone::woodPale, 0.4, 0.7);
        return;
    }
    }
}

} // namespace porun::assets
