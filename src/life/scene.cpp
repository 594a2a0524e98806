/*
 * Holds the scene index to the clock, as a time band 0 to 3 plus four times a weather level, and
 * now and then moves the weather a level. The room turns to day or night only when the scene moves
 * past AppliedScene, while the activity follows daylight and Porun is not walking.
 */
#include "scene.h"

#include "render/compositor.h"
#include "render/stage.h"
#include "state/activities.h"

int TimeBand(int hour)
{
    if (hour >= 7 && hour <= 9)
        return 0;
    if (hour >= 10 && hour <= 16)
        return 1;
    if (hour == 17 || hour == 18)
        return 2;
    return 3;
}

namespace {

// One try at changing the weather of scene s; returns the new scene.
int changeWeather(AtelierCore& a, int s, bool wet)
{
    // Levels 0 to 3 can only rise, 4 to 7 can rise or fall, and 8 and above can only fall; each
    // move is four.
    if (s <= 3) {
        const int g = roundHalfEven(a.Rand() * 9);
        return (wet && g < 6) || (!wet && g == 0) ? s + 4 : s;
    }
    if (s <= 7) {
        const int h = roundHalfEven(a.Rand() * 14);
        if (h == 0)
            return s - 4;
        return (wet && h <= 10) || (!wet && h == 1) ? s + 4 : s;
    }
    return roundHalfEven(a.Rand() * 9) == 0 ? s - 4 : s;
}

bool switchesDayAndNight(const AtelierCore& a)
{
    return ActIs(a.g.Act_no, FollowsDaylight) && a.runner.doing() != Doing::Walking;
}

} // namespace

void UpdateScene(Stage& a)
{
    LifeState& life = a.core.life;
    const DateTime now = a.core.Now();
    // The band follows the clock while the weather level kept in SceneIndex stays, so SceneIndex 5
    // at hour 20 gives 3 + 4 = 7.
    int s = TimeBand(now.hour()) + 4 * (life.SceneIndex / 4);
    if (hoursCrossed(life.WeatherSince, now) > 1) {
        const bool wet = now.month() == 6 || now.month() == 9;
        const bool tryChange = wet ? roundHalfEven(a.core.Rand() * 2) == 0 : roundHalfEven(a.core.Rand() * 5) == 0;
        if (tryChange) {
            const int changed = changeWeather(a.core, s, wet);
            if (changed != s) {
                s = changed;
                life.WeatherSince = now;
            }
        }
    }
    life.SceneIndex = s;
    if (switchesDayAndNight(a.core)) {
        // An AppliedScene of -1 means none has been applied yet, so that pass only records the
        // scene and draws nothing.
        if (life.AppliedScene != -1 && s != life.AppliedScene) {
            const int daytime = s % 4 != 3 ? 1 : 0;
            if (daytime != a.core.g.Daytime) {
                a.core.g.Daytime = daytime;
                RedrawRoom(a);
                a.core.runner.askRedraw();
            }
        }
        life.AppliedScene = s;
    }
}
