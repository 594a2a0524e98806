#pragma once

#include "state/items.h"
#include "state/room_plan.h"

#include <QPointF>
#include <QRect>

// Where things are in the 780 × 600 room. The places the game draws its layers
// at come from the game's own plan, so the empty room and every opaque picture
// laid over it agree on them; the rest shapes the painting only.
namespace porun::assets::plan {

constexpr QRect room = roomplan::room;
constexpr int floorLine = 350;          // the back wall meets the floor
constexpr int wallCornerX = 96;         // the left wall meets the back wall
constexpr QPointF vanishing{390, -330}; // floor boards and the left wall run towards it

constexpr QRect shelf = roomplan::shelf;  // books stand inside it
constexpr int boards[4] = {262, 204, 146, 88};
constexpr QRect shelfBody{98, 24, 344, 336}; // the whole bookcase
constexpr int compartmentFloor = 346;        // items 1 to 6 stand on it

constexpr QRect table{232, 498, 160, 54};  // the top surface
constexpr QRect place{250, 398, 70, 150};  // work and meal place
constexpr QRect lantern = ItemInfo(item::Lantern).place;
constexpr QRect frame = ItemInfo(item::PictureFrame).place;
constexpr QRect windowHole = roomplan::windowHole;
constexpr QRect door = roomplan::door;
constexpr QRect coatRack = roomplan::coatRack;
constexpr QRect diary = roomplan::diary;
constexpr QRect bed{516, 210, 254, 380};   // frame, posts and legs
constexpr QRect mattress{524, 290, 238, 250};
constexpr QRectF turnedSheet{520, 326, 246, 16}; // the sheet turned down over the quilt
constexpr QRect shoes = roomplan::shoes;
constexpr QRect clothes = roomplan::clothes;
constexpr QRect cabinet{446, 268, 66, 84};

// The left wall's floor line passes through these two points.
constexpr QPointF leftWallBack{96, 350};
constexpr QPointF leftWallFront{22, 556};

// The y of the left wall's floor line at x.
constexpr double leftFloorY(double x)
{
    return leftWallBack.y() + (leftWallBack.x() - x) * (leftWallFront.y() - leftWallBack.y()) /
                                  (leftWallBack.x() - leftWallFront.x());
}

} // namespace porun::assets::plan
