#pragma once

#include <QRect>
#include <array>

// The nine things Porun crafts, in the order of Item_cnt(1 to 9), and the
// fifteen materials of Sozai_cnt(1 to 15).
namespace item {
enum Item : int {
    MagicHand = 1, // fetches books from the top shelf row
    PorunDoll,
    MimDoll,
    TreasureBox,
    ToyTank,
    ToyVacuum,
    Lantern,
    PictureFrame,
    CatCushion,
};
inline constexpr int kFirst = MagicHand;
inline constexpr int kLast = CatCushion;
} // namespace item

namespace material {
// Slots 1 to 4 are supplied; every other one is made from one unit each of
// the raw materials it names.
enum Material : int {
    Nature = 1,  // "自然", also the lantern's oil
    LightMetal,  // "軽金属"
    HeavyMetal,  // "重金属"
    Earth,       // "土類"
    PairA,       // 1 + 2
    PairB,       // 1 + 3
    PairC,       // 1 + 4
    PairD,       // 2 + 3
    PairE,       // 2 + 4
    PairF,       // 3 + 4
    TripleA,     // 2 + 3 + 4
    TripleB,     // 1 + 3 + 4
    TripleC,     // 1 + 2 + 3
    TripleD,     // 1 + 2 + 4
    Quad,        // 1 + 2 + 3 + 4
};
inline constexpr int kFirstRaw = Nature, kLastRaw = Earth;
inline constexpr int kFirstPair = PairA, kLastPair = PairF;
inline constexpr int kFirstTriple = TripleA, kLastTriple = TripleD;
inline constexpr int kLast = Quad;
} // namespace material

// What making an item asks: Porun_level at least `level`, and at least so
// many units of the pair compounds together, of the triples together and of
// the compound of all four.
struct ItemRecipe {
    int level = 0;
    int pairs = 0;
    int triples = 0;
    int fours = 0;
};

struct ItemFacts {
    const char* picture = ""; // its sheet in the data folder: frames stacked vertically
    QRect place;              // where it stands in the room; one frame of the sheet
    int frames = 1;
    bool keyed = false;       // drawn transparently over what lies under it, else copied opaque
    QRect click;              // a click inside shows or uses it
    ItemRecipe recipe;
};

namespace itemfacts {
// clang-format off
constexpr std::array<ItemFacts, item::kLast + 1> kTable = {{
    {},
    {"item1", {118, 272, 18, 72}, 1, false, {},                                        {0, 2, 0, 0}},
    {"item2", {148, 294, 36, 50}, 3, false, {QPoint(148, 294), QPoint(184, 344)},     {60, 10, 5, 0}},
    {"item3", {198, 280, 36, 66}, 3, false, {QPoint(198, 280), QPoint(234, 346)},     {90, 20, 20, 0}},
    {"item4", {252, 294, 57, 50}, 2, false, {QPoint(252, 294), QPoint(309, 344)},     {30, 20, 0, 0}},
    {"item5", {308, 308, 66, 33}, 2, false, {QPoint(308, 308), QPoint(374, 341)},     {120, 10, 30, 2}},
    {"item6", {382, 284, 36, 56}, 3, false, {QPoint(382, 284), QPoint(418, 340)},     {180, 50, 50, 10}},
    {"item7", {340, 506, 30, 45}, 2, false, {QPoint(340, 506), QPoint(370, 551)},     {150, 30, 30, 5}},
    {"item8", {445, 118, 80, 80}, 1, false, {QPoint(445, 118), QPoint(525, 198)},     {0, 10, 0, 0}},
    {"item9", {658, 353, 65, 84}, 1, true,  {QPoint(658, 353), QPoint(723, 437)},     {0, 0, 0, 30}},
}};
// clang-format on
} // namespace itemfacts

constexpr bool IsItem(int i) { return i >= item::kFirst && i <= item::kLast; }

// The facts of item 1 to 9 (an empty entry for any other number).
constexpr const ItemFacts& ItemInfo(int i) { return itemfacts::kTable[IsItem(i) ? size_t(i) : 0]; }
