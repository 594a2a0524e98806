#pragma once

#include <QPoint>
#include <QRect>

// Where things are in the 780 x 600 room. The game draws its layers at these
// places and the picture generator paints the empty room and every picture
// laid over it to fit them; both include this header.
namespace roomplan {

constexpr QRect room{0, 0, 780, 600};
constexpr QRect shelf{107, 38, 326, 224};     // books stand inside it
constexpr QRect coatRack{0, 518, 63, 82};
constexpr QRect door{20, 186, 45, 370};       // one frame; the sheet holds closed above open
constexpr QRect windowHole{530, 118, 94, 76}; // the view out and the shutters
constexpr QRect windowItem{558, 118, 16, 32}; // a seasonal item hung in the window
constexpr QRect bambooPlace{154, 516, 45, 74}; // the seasonal item of July
constexpr QRect floorItemPlace{187, 529, 51, 48}; // the other seasonal items
constexpr QRect shoes{460, 394, 46, 50};
constexpr QRect clothes{347, 552, 80, 49};    // clothes left on the floor
constexpr QRect diary{717, 572, 25, 12};
constexpr QRect framedPicture{450, 123, 70, 70}; // the user's picture inside the frame
constexpr QPoint sleepingPicture{480, 228};   // the sleeping pictures' top left corner

// Grid points of the walk where Porun stands for his activities. The points
// from y = 610 down lie below the visible room: the dressing place, and the
// bathroom, kitchen and storeroom further down.
namespace place {
constexpr int GridStep = 40;      // between neighbouring grid points
constexpr QPoint Bed{480, 410};
constexpr QPoint Table{320, 490};
constexpr QPoint BelowFrame{480, 370};
constexpr QPoint MagicHand{160, 370};
constexpr int ShelfRow = 370; // y of every shelf column
constexpr QPoint CoatRack{80, 650};
constexpr QPoint Door{80, 490};
constexpr QPoint Dressing{480, 610};
constexpr QPoint BackRooms{480, 890};
constexpr QPoint Entrance{60, 490};   // just inside the door, where he appears
constexpr QPoint MidRoom{320, 450};   // where he stands after a start-up that resumes nothing
constexpr int StairsTop = 490;        // the back rooms' way leaves the room here, at x 480
} // namespace place

} // namespace roomplan
