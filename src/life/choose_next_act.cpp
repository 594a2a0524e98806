/*
 * Picks Porun's next activity and starts the walk to its place. ChooseNextAct first finishes any
 * book errand in progress. It then repeats rounds in which candidate proposes an act by fixed
 * priorities and chance. apply either accepts it, setting Act_no, ActStep and the destination, or
 * rejects it, restoring the previous act from PrevAct and sometimes lowering his mood.
 */
#include "choose_next_act.h"

#include "alchemy_rules.h"
#include "life/atelier.h"
#include "render/bookshelf.h"
#include "state/activities.h"
#include "state/items.h"
#include "state/mood.h"
#include "walk.h"

using namespace roomplan;

namespace {

enum class Outcome { Walk, ChooseAgain };

int newStories(const GameState& g)
{
    int count = 0;
    for (int n = 1; n <= 3; ++n) {
        const DetourFeed& feed = g.Feeds[size_t(n)];
        // Feeds without an address are skipped; each entry flagged new adds one.
        if (feed.RDF_url.isEmpty())
            continue;
        for (int k = 0; k < feed.RDF_cnt; ++k)
            count += feed.RDF_New_flag[size_t(k)] != 0;
    }
    return count;
}

// Goes to the shelf column of book n, or for the top row to the magic hand.
void headForBook(AtelierCore& a, int book, int atShelf, int handReturning)
{
    const QRect place = ShelfPlace(a.g, book);
    // Books in rows 2 to 4 have tops above 95 and are reached from their column. A top-row book
    // sends him for the magic hand first, with HandReturning saying which way the book goes
    // afterwards.
    if (place.y() > 95) {
        a.life.Destination = {ShelfColumn(place.x()), place::ShelfRow};
        a.g.Act_no = atShelf;
    } else {
        a.life.Destination = place::MagicHand;
        a.g.Act_no = TakeMagicHand;
        a.life.HandReturning = handReturning;
    }
}

// Porun takes up activity `act` and walks to its place.
Outcome walkTo(AtelierCore& a, int act)
{
    a.g.Act_no = act;
    a.life.Destination = FactsOf(act).place;
    a.g.ActStep = 0;
    return Outcome::Walk;
}

// The candidate activity (or choice code) of one round of the choice.
int candidate(Atelier& a)
{
    GameState& g = a.core.g;
    if (g.PicturePending == 1)
        return HangPicture;
    // Rounding rand * 4 gives 0, 1 or 2 five times in eight, so while the window is closed he goes
    // to it that often.
    if (!(g.Wopen != 0 || roundHalfEven(a.core.Rand() * 4) + 1 > 3))
        return AtWindow;
    // At night, with the lantern owned and unlit, he lights it if a Nature unit is in stock.
    // Without one his mood drops and the choice goes on.
    if (g.Daytime == 0 && g.Item_cnt[item::Lantern] == 1 && g.Light == 0) {
        if (g.Sozai_cnt[material::Nature] > 0)
            return ChooseLightLantern;
        LowerMood(g);
    }
    if (g.Daytime == 1 && g.Item_cnt[item::Lantern] == 1 && g.Light == 1)
        return ChoosePutOutLantern;
    const DateTime now = a.core.Now();
    const int news = newStories(g);
    const int h = roundHalfEven(a.core.Rand() * 9);
    // A seasonal item hanging in the window from another month is taken down before anything
    // below.
    if (SeasonalInfo(g.Resent_SItem).hangsInWindow && now.month() != g.Resent_SItem)
        return RemoveSeasonalItem;
    if (g.Food_cnt > 4 && hoursCrossed(g.Act_end[CoolDownSlot(Meal)], now) > 2)
        return Meal;
    // h below 4, about 3.5 times in 9, allows the outing and reading options that follow.
    const bool out = h < 4;
    if (out && news == 0 && daysCrossed(g.Act_end[CoolDownSlot(LeaveRoom)], now) > 2)
        return LeaveRoom;
    // A bad mood sends him out and sets the mood to one above the bad threshold.
    if (out && g.Porun_temp <= kBadMood) {
        g.Porun_temp = kBadMood + 1; // a walk outside cheers him up
        return LeaveRoom;
    }
    // Rounding rand gives 0 or 1 with about even odds, choosing between the two reading acts.
    if (out && g.ShelfReadCount < g.ShelfCount && !ActIs(g.Act_no, Reading) && g.Act_no != ReturnBook)
        return ReadBookA + roundHalfEven(a.core.Rand());
    const int m = roundHalfEven(a.core.Rand() * 9);
    // m of 4 or more (about 5.5 times in 9), having just stored materials, or nothing craftable
    // gives a random act; otherwise the act is alchemy.
    if (m >= 4 || g.Act_no == StoreMaterials || !CanCraft(g, now))
        return LieOnBed + roundHalfEven(a.core.Rand() * (Bath - LieOnBed)); // any of the first eighteen
    return Alchemy;
}

// Applies candidate c: either sets the walk to its place or asks for
// another round.
Outcome apply(Stage& a, int c)
{
    GameState& g = a.core.g;
    LifeState& life = a.core.life;
    const DateTime now = a.core.Now();
    for (;;) {
        // The same act twice, or two restful acts in a row, are rejected; only reading may repeat.
        if (c == g.Act_no && !ActIs(c, Reading))
            return Outcome::ChooseAgain;
        if (ActIs(c, Restful) && ActIs(g.Act_no, Restful))
            return Outcome::ChooseAgain;
        // PrevAct keeps the act being left so that refuse can put it back.
        life.PrevAct = g.Act_no;
        g.Act_no = c;
        const auto refuse = [&](bool lack) {
            if (lack)
                LowerMood(g);
            g.Act_no = life.PrevAct;
            return Outcome::ChooseAgain;
        };
        switch (c) {
        case LieOnBed: case NapOnBed: case LazeOnBed: case BedsidePastime: case AtWindow: case RemoveSeasonalItem:
            walkTo(a.core, c);
            LoadWalkSprites(a);
            return Outcome::Walk;
        case ReadBookA: case ReadBookB: {
            if (g.ShelfReadCount >= g.ShelfCount)
                return refuse(true);
            const int book = g.ShelfReadCount + 1;
            // When the next unread book is on the top row and there is no magic hand, the
            // candidate becomes alchemy and the loop applies that instead.
            if (ShelfPlace(g, book).y() < 96 && g.Item_cnt[item::MagicHand] == 0) {
                g.Act_no = life.PrevAct;
                c = Alchemy;
                continue;
            }
            // ResumeReadAct is read back by ChooseNextAct once the book is in hand.
            life.ResumeReadAct = c;
            g.Book_idx = book;
            headForBook(a.core, book, TakeBook, 0);
            g.ActStep = 0;
            return Outcome::Walk;
        }
        case SleepInBed:
        case Bath:
            // Sleep and the bath need an hour since the last one ended. With clothes already off
            // he goes straight there; otherwise he undresses first, and UndressForBath tells
            // UndressOrDress where to go after.
            if (minutesCrossed(g.Act_end[CoolDownSlot(c)], now) <= 59)
                return refuse(false);
            if (a.room.ClothesOff == 1)
                return walkTo(a.core, c);
            life.UndressForBath = c == Bath ? 1 : 0;
            return walkTo(a.core, Undress);
        case Alchemy:
            if (!CanCraft(g, now))
                return refuse(true);
            return walkTo(a.core, FetchMaterials);
        case Meal:
            // Meals keep the same hour-long gap; with four or fewer food units his mood drops and
            // another round follows.
            if (minutesCrossed(g.Act_end[CoolDownSlot(Meal)], now) < 59)
                return refuse(false);
            if (g.Food_cnt <= 4) {
                LowerMood(g);
                return Outcome::ChooseAgain;
            }
            return walkTo(a.core, Cook);
        case LeaveRoom:
            return walkTo(a.core, ChangeOutdoors);
        case ChooseLightLantern:
            return walkTo(a.core, LightLantern);
        case ChoosePutOutLantern:
            return walkTo(a.core, PutOutLantern);
        case HangPicture:
            return walkTo(a.core, HangPicture);
        default: // the errands and changes of clothes are never chosen by themselves
            return refuse(false);
        }
    }
}

} // namespace

int ShelfColumn(int x)
{
    if (x < 140)
        return 160;
    if (x >= 380)
        return 440;
    // Columns step 40 apart from 200: x = 215 gives 200 + 75 / 40 * 40 = 240, and x = 379 gives
    // 400.
    return 200 + (x - 140) / 40 * 40;
}

void ChooseNextAct(Atelier& a)
{
    GameState& g = a.core.g;
    LifeState& life = a.core.life;
    // The activity timer stops and the call command is disabled before the new act is set.
    a.core.runner.stop();
    a.core.screen().setCommandEnabled(Command::Call, false);
    life.LampTouched = 0;
    for (;;) {
        // HandReturning 1 marks this trip as a return, so after a top-row book the hand is hung
        // back and a fresh choice follows.
        if (ActIs(g.Act_no, Reading)) {
            // A book has just been finished: it goes back.
            headForBook(a.core, g.Book_idx, ReturnBook, 1);
            g.ActStep = 0;
            LoadWalkSprites(a.stage);
            break;
        }
        // After TakeBook, or after hanging the hand back on the way out (HandReturning 0), he
        // carries the book to bed and resumes the reading act that was chosen.
        if (g.Act_no == TakeBook || (g.Act_no == ReturnMagicHand && life.HandReturning == 0)) {
            // The book is in hand.
            life.Destination = place::Bed;
            g.Act_no = life.ResumeReadAct;
            g.ActStep = 0;
            LoadWalkSprites(a.stage);
            break;
        }
        // Rounds repeat until apply accepts a candidate.
        if (apply(a.stage, candidate(a)) == Outcome::Walk)
            break;
    }
    StartWalk(a.core);
}
