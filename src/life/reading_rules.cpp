/*
 * Maps a book's genre to reading limits, held-book frames and draw ranges through pure switches.
 * ApplyBookGenre is the only function here that changes GameState.
 */
#include "reading_rules.h"

#include "platform/random_source.h"
#include "state/game_state.h"
#include "state/mood.h"

namespace {

constexpr int kCookTop = 9;
constexpr int kLevelTop = 1000;

void raiseLevel(GameState& g, int by)
{
    // The cap is checked before adding, so the level can pass 1000 by one step; for example, 999 +
    // 6 gives 1005.
    if (g.Porun_level < kLevelTop)
        g.Porun_level += by;
}

} // namespace

int ReadingLimitMinutes(int genre)
{
    switch (genre) {
    case 1: return 3;
    case 2: return 5;
    // Genres 3 to 6 give 6, 8, 10 and 12 minutes.
    default: return 2 * genre;
    }
}

int HeldBookFrame(int variant, int genre)
{
    if (variant == 1)
        return 2 * genre - 2;
    switch (genre) {
    case 1: return 0;
    case 2: return 2;
    case 3: return 4;
    // Sitting up, genres 4 and above share frame 6.
    default: return 6;
    }
}

int FavouriteDrawRange(int genre)
{
    switch (genre) {
    case 1: return 3;
    case 3: return 10;
    default: return 5;
    }
}

int LegDrawRange(int genre)
{
    switch (genre) {
    case 1: case 2: return 4;
    case 4: return 99;
    default: return 19;
    }
}

void ApplyBookGenre(GameState& g, int genre, const std::function<double()>& rand)
{
    switch (genre) {
    case 1:
        RaiseMood(g);
        break;
    case 2:
        if (g.Porun_cook < kCookTop)
            ++g.Porun_cook;
        raiseLevel(g, 1);
        break;
    case 3: {
        // d is 0 to 2, so the level rises by 2 to 4.
        const int d = roundHalfEven(rand() * 2);
        raiseLevel(g, d + 2);
        LowerMood(g);
        break;
    }
    case 5: case 6:
        raiseLevel(g, genre);
        break;
    default:
        break;
    }
}
