#include "choose_next_act.h"

#include "alchemy_rules.h"
#include "life/atelier.h"
#include "render/bookshelf.h"
#include "walk.h"

namespace {

enum class Outcome { Walk, ChooseAgain };

void lowerMood(GameState& g)
{
    if (g.Porun_temp > 0)
        --g.Porun_temp;
}

int newStories(const GameState& g)
{
    int count = 0;
    for (int n = 1; n <= 3; ++n) {
        const DetourFeed& feed = g.Feeds[size_t(n)];
        if (feed.RDF_url.isEmpty())
            continue;
        for (int k = 0; k < feed.RDF_cnt; ++k)
            count += feed.RDF_New_flag[size_t(k)] != 0;
    }
    return count;
}

// Goes to the shelf column of book n, or for the top row to the magic hand.
void headForBook(Atelier& a, int book, int atShelf, int handReturning)
{
    const QRect place = ShelfPlace(a.g, book);
    if (place.y() > 95) {
        a.life.Destination = {ShelfColumn(place.x()), 370};
        a.g.Act_no = atShelf;
    } else {
        a.life.Destination = {160, 370};
        a.g.Act_no = 21;
        a.life.HandReturning = handReturning;
    }
}

// The candidate activity (or choice code) of one round of the choice.
int candidate(Atelier& a)
{
    GameState& g = a.g;
    if (g.PicturePending == 1)
        return 35;
    if (!(g.Wopen != 0 || roundHalfEven(a.Rand() * 4) + 1 > 3))
        return 7;
    if (g.Daytime == 0 && g.Item_cnt[7] == 1 && g.Light == 0) {
        if (g.Sozai_cnt[1] > 0)
            return 32;
        lowerMood(g);
    }
    if (g.Daytime == 1 && g.Item_cnt[7] == 1 && g.Light == 1)
        return 33;
    const DateTime now = a.Now();
    const int news = newStories(g);
    const int h = roundHalfEven(a.Rand() * 9);
    if ((g.Resent_SItem == 6 || g.Resent_SItem == 8) && now.month() != g.Resent_SItem)
        return 37;
    if (g.Food_cnt > 4 && hoursCrossed(g.Act_end[10], now) > 2)
        return 10;
    const bool out = h < 4;
    if (out && news == 0 && daysCrossed(g.Act_end[15], now) > 2)
        return 15;
    if (out && g.Porun_temp <= 4) {
        g.Porun_temp = 5;
        return 15;
    }
    if (out && g.ShelfReadCount < g.ShelfCount && g.Act_no != 3 && g.Act_no != 4 && g.Act_no != 12)
        return 3 + roundHalfEven(a.Rand());
    const int m = roundHalfEven(a.Rand() * 9);
    if (m >= 4 || g.Act_no == 24 || !CanCraft(g, now))
        return roundHalfEven(a.Rand() * 17) + 1;
    return 9;
}

// Applies candidate c: either sets the walk to its place or asks for
// another round.
Outcome apply(Atelier& a, int c)
{
    GameState& g = a.g;
    LifeState& life = a.life;
    const DateTime now = a.Now();
    for (;;) {
        if (c == g.Act_no && c != 3 && c != 4)
            return Outcome::ChooseAgain;
        const auto restful = [](int act) { return act == 1 || act == 2 || act == 5; };
        if (restful(c) && restful(g.Act_no))
            return Outcome::ChooseAgain;
        life.PrevAct = g.Act_no;
        g.Act_no = c;
        const auto refuse = [&](bool lack) {
            if (lack)
                lowerMood(g);
            g.Act_no = life.PrevAct;
            return Outcome::ChooseAgain;
        };
        switch (c) {
        case 1: case 2: case 5: case 6: case 7: case 37:
            life.Destination = {480, 410};
            g.ActStep = 0;
            LoadWalkSprites(a);
            return Outcome::Walk;
        case 3: case 4: {
            if (g.ShelfReadCount >= g.ShelfCount)
                return refuse(true);
            const int book = g.ShelfReadCount + 1;
            if (ShelfPlace(g, book).y() < 96 && g.Item_cnt[1] == 0) {
                g.Act_no = life.PrevAct;
                c = 9;
                continue;
            }
            life.ResumeReadAct = c;
            g.Book_idx = book;
            headForBook(a, book, 11, 0);
            g.ActStep = 0;
            return Outcome::Walk;
        }
        case 8:
        case 18:
            if (minutesCrossed(g.Act_end[size_t(c)], now) <= 59)
                return refuse(false);
            if (a.room.ClothesOff == 1) {
                life.Destination = c == 8 ? QPoint(480, 410) : QPoint(480, 890);
            } else {
                life.Destination = {480, 610};
                g.Act_no = 16;
                life.UndressForBath = c == 18 ? 1 : 0;
            }
            g.ActStep = 0;
            return Outcome::Walk;
        case 9:
            if (!CanCraft(g, now))
                return refuse(true);
            life.Destination = {480, 890};
            g.Act_no = 23;
            g.ActStep = 0;
            return Outcome::Walk;
        case 10:
            if (minutesCrossed(g.Act_end[10], now) < 59)
                return refuse(false);
            if (g.Food_cnt <= 4) {
                lowerMood(g);
                return Outcome::ChooseAgain;
            }
            life.Destination = {480, 890};
            g.Act_no = 26;
            g.ActStep = 0;
            return Outcome::Walk;
        case 15:
            life.Destination = {80, 650};
            g.Act_no = 14;
            g.ActStep = 0;
            return Outcome::Walk;
        case 32: case 33:
            life.Destination = {480, 610};
            g.Act_no = c - 2;
            g.ActStep = 0;
            return Outcome::Walk;
        case 35:
            life.Destination = {480, 370};
            g.ActStep = 0;
            return Outcome::Walk;
        default: // 11 to 14, 16 and 17 are never chosen by themselves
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
    return 200 + (x - 140) / 40 * 40;
}

void ChooseNextAct(Atelier& a)
{
    GameState& g = a.g;
    LifeState& life = a.life;
    a.timers.act_timer->stop();
    a.screen().setCommandEnabled(Command::Call, false);
    life.LampTouched = 0;
    for (;;) {
        if (g.Act_no == 3 || g.Act_no == 4) {
            // A book has just been finished: it goes back.
            headForBook(a, g.Book_idx, 12, 1);
            g.ActStep = 0;
            LoadWalkSprites(a);
            break;
        }
        if (g.Act_no == 11 || (g.Act_no == 22 && life.HandReturning == 0)) {
            // The book is in hand.
            life.Destination = {480, 410};
            g.Act_no = life.ResumeReadAct;
            g.ActStep = 0;
            LoadWalkSprites(a);
            break;
        }
        if (apply(a, candidate(a)) == Outcome::Walk)
            break;
    }
    StartWalk(a);
}
