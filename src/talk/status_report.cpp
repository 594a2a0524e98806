/*
 * Builds Porun's answer to "近況を聞く". StatusReport runs its steps in a fixed order: a complaint or
 * thank-you, which ends the report if one is said, then the lit-room welcome, food, books,
 * materials, the next item, the last crafted item and the seasonal item. Several steps clear the
 * counter or name they report (LightOff_cnt, Diary_view, KindnessCount, Last_book, and Resent_Item
 * once all items are made), so each piece of news is told once; Talk_SItem records the seasonal
 * item already told.
 */
#include "status_report.h"

#include "life/atelier.h"
#include "life/alchemy_rules.h"
#include "state/items.h"
#include "render/closeup.h"
#include "status_lines.h"

using namespace statuslines;

namespace {

// Food_cnt below this brings the food warning.
constexpr int kFoodLow = 5;

// What an item needs before he can make it: a level, and the material
// groups (pairs, triples, the last compound) below which he lacks materials.
struct ItemNeeds {
    int item;
    int level;
    // Compared with the SozaiSum of groups 1, 2 and 3 in NextItemShortage; 0 is always met.
    int pairs, triples, last; // 0: not needed
};

// In the order he thinks of them.
constexpr ItemNeeds kItemNeeds[] = {
    {item::MagicHand, 0, 2, 0, 0},     {item::PictureFrame, 0, 10, 0, 0}, {item::CatCushion, 0, 0, 0, 30},
    {item::TreasureBox, 30, 20, 0, 0}, {item::PorunDoll, 60, 10, 5, 0},   {item::MimDoll, 90, 20, 20, 0},
    {item::ToyTank, 120, 10, 30, 2},   {item::Lantern, 150, 30, 30, 5},   {item::ToyVacuum, 180, 50, 50, 10},
};

bool allCrafted(const GameState& g)
{
    // True only when every item from kFirst to kLast has a count of exactly 1.
    for (int i = item::kFirst; i <= item::kLast; ++i)
        if (g.Item_cnt[size_t(i)] != 1)
            return false;
    return true;
}

Task<> say(Atelier& a, const Line& line) { co_await SayLine(a.stage, line, 0); }

Task<> tellBooks(Atelier& a)
{
    GameState& g = a.core.g;
    if (g.ShelfCount == 0)
        co_await say(a, kShelfEmpty);
    else if (g.ShelfCount == g.ShelfReadCount)
        co_await say(a, g.Full_flag == 1 ? Line{Eye::Keep, Mouth::Smile, NoRedraw, Blush::Off, kShelfFull.text} : kAllBooksRead);
    else if (g.Full_flag == 1 && g.ShelfReadCount > 0)
        co_await say(a, kShelfFull);
    else
        co_await SayLine(a.stage, kBooksReadFace,
            QStringLiteral("今までに読んだ本は") + QString::number(g.Book_total) + QStringLiteral("冊だよ"), 0);
    // Last_book is cleared at the end, so the latest book is named in one report only.
    if (g.Last_book.isEmpty())
        co_return;
    co_await SayLine(a.stage, kLastBookFace, QStringLiteral("最近読んだ本は「") + g.Last_book + QStringLiteral("」だよ"), 0);
    if (g.Last_book == g.Favorite_book)
        co_await say(a, kFavouriteToo);
    g.Last_book.clear();
}

Task<> tellItems(Atelier& a, bool all)
{
    const GameState& g = a.core.g;
    // When all items are made, kAllCrafted replaces the shortage report.
    if (all) {
        co_await SayAll(a.stage, kAllCrafted, 0);
        co_return;
    }
    switch (NextItemShortage(g)) {
    case ItemShortage::Both: co_await say(a, kShortOfBoth); break;
    case ItemShortage::Study: co_await say(a, kShortOfStudy); break;
    case ItemShortage::Materials: co_await say(a, kShortOfItemMaterials); break;
    case ItemShortage::None: co_await say(a, kNewItemSoon); break;
    }
}

Task<> tellLastItem(Atelier& a, bool all)
{
    GameState& g = a.core.g;
    if (IsItem(g.Resent_Item)) {
        const ItemKind& kind = ItemInfo(g.Resent_Item);
        co_await SayLine(a.stage, kRestingFace,
            QStringLiteral("最近練成したアイテムは") + QString::fromUtf16(kind.talkName) + QStringLiteral("だよ"), 0);
        co_await SayAll(a.stage, kind.talk.all(), 0);
        // With all items made, the last item is told once and then forgotten; if there is no last
        // item, nothing is said here, since kAllCrafted has already been said.
        if (all)
            g.Resent_Item = 0;
    } else if (!all) {
        co_await say(a, kNothingCraftedYet);
    }
}

Task<> tellSeasonalItem(Stage& a)
{
    GameState& g = a.core.g;
    // Skipped when there is no seasonal item or it has been told already.
    if (g.Resent_SItem <= 0 || g.Resent_SItem == g.Talk_SItem)
        co_return;
    if (IsSeasonalItem(g.Resent_SItem)) {
        const SeasonalKind& kind = SeasonalInfo(g.Resent_SItem);
        const QString name = QString::fromUtf16(kind.talkName);
        co_await SayLine(a, Line{}, QStringLiteral("最近練成した季節のアイテムは") + name + (kind.trailing ? QStringLiteral("・・・") : QStringLiteral("だぜ")), 0);
        co_await SayAll(a, kind.talk.all(), 0);
    }
    // Recorded even when the number is not a seasonal item, so it is not looked at again.
    g.Talk_SItem = g.Resent_SItem;
}

// A complaint or a thank-you that ends the report; true when one was said.
Task<bool> complaintOrThanks(Atelier& a)
{
    GameState& g = a.core.g;
    if (g.LightOff_cnt != 0) {
        co_await say(a, kLightComplaint);
        g.LightOff_cnt = 0;
        co_return true;
    }
    if (g.Diary_view != 0) {
        co_await say(a, kDiaryReproach);
        g.Diary_view = 0;
        co_return true;
    }
    // The counter is cleared whether or not the draw leads to thanks; roundHalfEven(Rand() * 2) >
    // 0 holds for three quarters of a uniform draw.
    if (g.KindnessCount[0] != 0) {
        g.KindnessCount[0] = 0;
        if (roundHalfEven(a.core.Rand() * 2) > 0) {
            co_await SayAll(a.stage, kThanksForDarkness, 0);
            co_return true;
        }
    }
    co_return false;
}

} // namespace

ItemShortage NextItemShortage(const GameState& g)
{
    // Index 0 is a placeholder, so groups[1] to groups[3] match the group numbers passed to
    // SozaiSum.
    const int groups[] = {0, SozaiSum(g, 1), SozaiSum(g, 2), SozaiSum(g, 3)};
    bool study = false, materials = false;
    for (const ItemNeeds& n : kItemNeeds) {
        // Items already made need nothing.
        if (g.Item_cnt[size_t(n.item)] == 1)
            continue;
        // A missing level marks study and skips the material check for that item.
        if (g.Porun_level < n.level) {
            study = true;
            continue;
        }
        // Example: with only MagicHand left, level 0 and a group 1 sum of 1, 1 < 2 gives
        // Materials.
        if (groups[1] < n.pairs || groups[2] < n.triples || groups[3] < n.last)
            materials = true;
    }
    if (study && materials)
        return ItemShortage::Both;
    if (study)
        return ItemShortage::Study;
    return materials ? ItemShortage::Materials : ItemShortage::None;
}

Task<> StatusReport(Atelier& a)
{
    GameState& g = a.core.g;
    if (co_await complaintOrThanks(a))
        co_return;
    // Same chance as the thanks, and the counter is cleared either way; unlike the thanks, the
    // report goes on after this line.
    if (g.KindnessCount[1] != 0) {
        g.KindnessCount[1] = 0;
        if (roundHalfEven(a.core.Rand() * 2) > 0)
            co_await say(a, kLitRoomWelcome);
    }
    if (g.Food_cnt < kFoodLow)
        co_await say(a, kShortOfFood);
    g.EyeFace = 1;
    Draw_Porun(a.stage, Open);
    co_await tellBooks(a);
    // This materials note is separate from the item shortage said next, so both can be said in one
    // report.
    if (!CanCraft(g, a.core.Now()))
        co_await say(a, kShortOfMaterials);
    const bool all = allCrafted(g);
    co_await tellItems(a, all);
    co_await tellLastItem(a, all);
    PutOnFace(a.stage, kRestingFace);
    co_await tellSeasonalItem(a.stage);
    g.EyeFace = 1;
    Draw_Porun(a.stage, Open);
}
