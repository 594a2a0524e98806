#include "alchemy.h"

#include "activity.h"
#include "alchemy_rules.h"
#include "life/atelier.h"
#include "state/atelier_watcher.h"
#include "state/timing.h"
#include "pastime_rules.h"
#include "platform/picture.h"
#include "render/compositor.h"
#include "render/room_items.h"
#include "state/items.h"
#include "table_place.h"

// A visit to the work table: Porun sits down, thinks, lays the ingredients on
// the table, casts over them and shows what came out; one cycle after another
// until an item is made, nothing more can be made, or he has had enough.

namespace {

// The pictures of a visit, by sprite slot.
enum Slot : int {
    kSitting = 0,       // "act9a": at the table, hands down
    kHandsUp = 1,       // "act9b"
    kThinking = 2,      // "act9c"
    kCastA = 3,         // "act9d" to "act9f": the casting, in three frames
    kCastB = 4,
    kCastC = 5,
    kFlash = 6,         // "act9g"
    kProud = 7,         // "act9h": over a new compound
    kIngredients = 8,   // "act9_item": frame r for recipe r
    kCompounds = 9,     // "act9_result": frame r for compound recipe r
    kItems = 10,        // "act9_result2": frame i - 1 for item i
    kSeated = 11,       // "eat1a": the upper body, sitting down or getting up
    kSeasonals = 12,    // "act9_result3": frame m - 1 for the item of month m
};
constexpr const char* kPictures[] = {"act9a", "act9b", "act9c", "act9d", "act9e", "act9f", "act9g",
                                     "act9h", "act9_item", "act9_result", "act9_result2", "eat1a", "act9_result3"};

// The ingredients lie on the lower part of the place.
constexpr QRect kTableTop{250, 502, 70, 46};

enum Step : int {
    kSitDown = 0, kSeat = 1, kChoose = 2, kReach = 3, kLayOut = 4, kLook = 5, kCast1 = 6, kCast2 = 7,
    kCast3 = 8, kBurst = 9, kResult = 10, kNext = 11, kStandUp = 12, kRise = 13, kLeave = 14,
};

constexpr int kEnoughDraws = 49;   // Round(Rand x 49) + 1 > 39 ends a visit that could go on
constexpr int kEnoughAbove = 39;

void next(Atelier& a, int step, int ms) { NextPastimeStep(a.core, step, ms); }

// The place with Porun sitting and `overlay` laid over him.
void sittingWith(Atelier& a, int overlay)
{
    BeginTableFrame(a.stage);
    TableOpaque(a, kSitting);
    TableOver(a, overlay);
    ShowTableFrame(a.stage);
}

void sitting(Atelier& a)
{
    BeginTableFrame(a.stage);
    TableOpaque(a, kSitting);
    ShowTableFrame(a.stage);
}

void ingredientsWith(Atelier& a, int overlay)
{
    BeginTableFrame(a.stage);
    TableStripFrame(a, kIngredients, a.core.life.CraftRecipe, kTableTop);
    TableOver(a, overlay);
    ShowTableFrame(a.stage);
}

void upperBody(Atelier& a)
{
    BeginTableFrame(a.stage, kUpperBodyRows);
    TableOpaque(a, kSeated, kUpperBodyRows);
    ShowTableFrame(a.stage, kUpperBodyRows);
}

void showResult(Atelier& a, int month)
{
    const int recipe = a.core.life.CraftRecipe;
    BeginTableFrame(a.stage);
    if (recipe == kSeasonalRecipe) {
        TableStripFrame(a, kSeasonals, month - 1, kTablePlace);
    } else if (recipe >= kFirstItemRecipe) {
        TableStripFrame(a, kItems, recipe - kFirstItemRecipe, kTablePlace);
    } else {
        TableStripFrame(a, kCompounds, recipe, kTableTop);
        TableOver(a, kProud);
    }
    ShowTableFrame(a.stage);
}

bool anythingPending(const LifeState& life)
{
    for (const int pending : life.PendingItems)
        if (pending != 0)
            return true;
    return life.PendingSeasonal != 0;
}

// A new lantern goes straight to its place; a new seasonal item of the room
// is set up at once, one for the window waits for its own errand.
void settleNewThings(Stage& a)
{
    GameState& g = a.core.g;
    LifeState& life = a.core.life;
    if (life.PendingItems[item::Lantern] != 0) {
        life.PendingItems[item::Lantern] = 0;
        DrawRoomItem(a, item::Lantern, g.Light, 1);
    }
    const int month = life.PendingSeasonal;
    if (month == 0)
        return;
    DrawSeasonItem(a, -7, 0);
    if (SeasonalInfo(month).hangsInWindow) {
        DrawSeasonItem(a, -1, 1);
        return;
    }
    life.PendingSeasonal = 0;
    g.Resent_SItem = month;
    a.room.sitem = picture::load(a.core.assetPath(QString::fromLatin1(SeasonalInfo(month).picture)));
    DrawSeasonItem(a, month, 1);
}

// After a cycle: whether the visit ends.
bool visitEnds(Stage& a)
{
    if (anythingPending(a.core.life)) {
        settleNewThings(a);
        return true;
    }
    if (!CanCraft(a.core.g, a.core.Now()))
        return true;
    return roundHalfEven(a.core.Rand() * kEnoughDraws) + 1 > kEnoughAbove;
}

// The choice of the cycle; false when nothing can be made.
bool chooseCraft(Atelier& a)
{
    const Craft craft = ChooseCraft(a.core.g, a.core.Now().month(), [&a] { return a.core.Rand(); });
    if (!craft.made())
        return false;
    a.core.life.CraftKind = craft.kind;
    a.core.life.CraftRecipe = craft.recipe;
    return true;
}

} // namespace

Task<> activities::Alchemy(Atelier& a, int, bool redraw)
{
    GameState& g = a.core.g;
    a.core.runner.stop();
    if (redraw)
        upperBody(a);
    switch (g.ActStep) {
    case kSitDown:
        EraseSprite(a.stage);
        for (int slot = 0; slot < int(std::size(kPictures)); ++slot)
            LoadSprite(a.stage, slot, QString::fromLatin1(kPictures[slot]));
        upperBody(a);
        g.Act_start = a.core.Now();
        next(a, kSeat, 1000);
        break;
    case kSeat:
        sittingWith(a, kHandsUp);
        next(a, kChoose, 1000);
        break;
    case kChoose:
        sittingWith(a, kThinking);
        if (chooseCraft(a))
            next(a, kReach, 1000 * (1 + roundHalfEven(a.core.Rand() * 2)));
        else
            next(a, kStandUp, 100);
        break;
    case kReach:
        sitting(a);
        next(a, kLayOut, 500);
        break;
    case kLayOut:
        ingredientsWith(a, kHandsUp);
        next(a, kLook, 500);
        break;
    case kLook:
        BeginTableFrame(a.stage);
        TableOpaque(a, kSitting);
        TableStripFrame(a, kIngredients, a.core.life.CraftRecipe, kTableTop);
        ShowTableFrame(a.stage);
        next(a, kCast1, 1000);
        break;
    case kCast1:
        ingredientsWith(a, kCastA);
        next(a, kCast2, 200);
        break;
    case kCast2:
        ingredientsWith(a, kCastB);
        co_await PlaySoundWait(a.core, QStringLiteral("alchemy1"));
        next(a, kCast3, 500);
        break;
    case kCast3:
        ingredientsWith(a, kCastC);
        next(a, kBurst, 200);
        break;
    case kBurst:
        BeginTableFrame(a.stage);
        TableOpaque(a, kFlash);
        ShowTableFrame(a.stage);
        co_await PlaySoundWait(a.core, QStringLiteral("alchemy2"));
        next(a, kResult, 100);
        break;
    case kResult: {
        const int month = a.core.Now().month();
        showResult(a, month);
        ApplyRecipe(g, a.core.life, a.core.life.CraftRecipe, month);
        if (a.core.watcher)
            a.core.watcher->crafted(a.core.life.CraftRecipe);
        next(a, kNext, 2000);
        break;
    }
    case kNext:
        sitting(a);
        next(a, visitEnds(a.stage) ? kStandUp : kChoose, 1000);
        break;
    case kStandUp:
        sittingWith(a, kHandsUp);
        next(a, kRise, 1000);
        break;
    case kRise:
        BeginTableFrame(a.stage);
        TableBackground(a);
        TableOpaque(a, kSeated, kUpperBodyRows);
        ShowTableFrame(a.stage);
        next(a, kLeave, 1000);
        break;
    case kLeave:
        if (g.Porun_level < kMaxLevel)
            ++g.Porun_level;
        LeaveTable(a, StoreMaterials);
        break;
    default:
        break;
    }
}
