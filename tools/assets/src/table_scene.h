#pragma once

#include "chibi.h"
#include "scene_kit.h"

#include <QRect>

// Porun seated behind the table, where he works and eats. The pictures of
// the place are 70 × 150; his upper body fills the top 106 rows, the table
// top below it holds the food, the materials or what he made.
namespace porun::assets::table {

constexpr QRect place{250, 398, 70, 150};
constexpr QRect upper{250, 398, 70, 106};
constexpr QRect itemStrip{250, 502, 70, 46}; // materials and results
constexpr QRect foodStrip{250, 504, 70, 44}; // the plate
constexpr QRect seat{282, 446, 6, 4};        // his mouth while he chews
constexpr int tableTop = 499;

// Porun seated at the table in `pose` (indoor clothes, legs hidden); what he
// holds is drawn by `held` in room coordinates, over the table's edge.
void drawSeated(QPainter& p, ChibiPose pose, const RoomDrawing& held = {});

// Seated, arms at rest, dressed as the wardrobe has him in `picture`.
ChibiPose seatedPose(std::string_view picture);

// An overlay drawn with the key colour over the place: his upper body is
// repainted whole, and on the table only `onTable` shows.
QImage overlay(Studio& s, const RoomDrawing& figure, const RoomDrawing& onTable);

} // namespace porun::assets::table
