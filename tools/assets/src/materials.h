#pragma once

#include "palette.h"

#include <QPainter>

// The fifteen alchemy materials: four raw ones supplied by the user and the
// compounds made of two, three or all four of them.
namespace porun::assets {

// The raw materials (slots 1 to 4) a material slot is made of, as bits 1..4.
int materialParts(int slot);

// A material's colour: its own for the raw ones, a blend for compounds.
Tone materialTone(int slot);

// A small picture of the material centred at c, about `size` pixels across.
void drawMaterial(QPainter& p, int slot, QPointF c, double size);

} // namespace porun::assets
