#include "main_timers.h"

#include "life/atelier.h"
#include "life/activity.h"
#include "life/lantern.h"
#include "life/outing.h"
#include "life/walk.h"
#include "main_window.h"
#include "render/closeup.h"
#include "render/item_animation.h"
#include "render/wind_chime.h"
#include "talk/news_talk.h"
#include "talk/talk_timer.h"

namespace {

// A timer of `a` running `tick` on it; the ticks of the lower modules take
// the part of the atelier they work on.
template <typename Part>
std::unique_ptr<Timer> timer(Atelier& a, int interval, void (*tick)(Part&))
{
    auto t = a.os.scheduler.createTimer(tick ? std::function<void()>([&a, tick] { tick(a); }) : std::function<void()>());
    t->setInterval(interval);
    return t;
}

// A timer whose tick is a sequence that may wait: the timer is held until
// the sequence ends.
template <typename Part>
std::unique_ptr<Timer> timer(Atelier& a, int interval, Task<> (*tick)(Part&))
{
    auto t = a.os.scheduler.createSequenceTimer([&a, tick] { return tick(a); });
    t->setInterval(interval);
    return t;
}

constexpr int kAutosaveMs = 10 * 60 * 1000;

// The autosave tells the user of a failed save once, not every ten minutes.
void autosave_timer_Tick(Atelier& a) { Autosave(a, Audience::UserOnce); }

} // namespace

void CreateTimers(Atelier& a)
{
    MainTimers& t = a.timers;
    // The runner gives Porun's timers their intervals as it starts them.
    a.runner.install({timer(a, 0, act_timer_Tick), timer(a, 0, move_timer_Tick), timer(a, 0, out_timer_Tick)});
    t.Light_timer = timer(a, 60000, Light_timer_Tick);
    t.small_timer = timer(a, 500, UpdateSmallView);
    t.talk_timer = timer(a, 8000, talk_timer_Tick);
    t.rdf_timer = timer(a, 1000, rdf_timer_Tick);
    t.wink_timer = timer(a, 1000, wink_timer_Tick);
    t.item_timer = timer(a, 10, item_timer_Tick);
    t.fu_timer = timer(a, 5000, fu_timer_Tick);
    t.autosave_timer = timer(a, kAutosaveMs, autosave_timer_Tick);
}
