#include "main_timers.h"

#include "life/atelier.h"
#include "life/activity.h"
#include "life/lantern.h"
#include "life/outing.h"
#include "life/walk.h"
#include "main_window.h"
#include "render/closeup.h"
#include "render/wind_chime.h"
#include "talk/news_talk.h"
#include "talk/talk_timer.h"

namespace {

// A timer running `tick` on `part`, the part of the atelier it works on.
template <typename Part>
std::unique_ptr<Timer> timer(Scheduler& scheduler, Part& part, int interval, void (*tick)(Part&))
{
    auto t = scheduler.createTimer([&part, tick] { tick(part); });
    t->setInterval(interval);
    return t;
}

// A timer whose tick is a sequence that may wait: the timer is held until
// the sequence ends.
template <typename Part>
std::unique_ptr<Timer> timer(Scheduler& scheduler, Part& part, int interval, Task<> (*tick)(Part&))
{
    auto t = scheduler.createSequenceTimer([&part, tick] { return tick(part); });
    t->setInterval(interval);
    return t;
}

constexpr int kAutosaveMs = 10 * 60 * 1000;

// The autosave tells the user of a failed save once, not every ten minutes.
void autosave_timer_Tick(Atelier& a) { Autosave(a, Audience::UserOnce); }

} // namespace

void CreateTimers(Atelier& a)
{
    Scheduler& s = a.core.os.scheduler;
    MainTimers& t = a.core.timers;
    // The runner gives Porun's timers their intervals as it starts them.
    a.core.runner.install(s,
        {[&a] { return act_timer_Tick(a); }, [&a] { return move_timer_Tick(a); }, [&a] { return out_timer_Tick(a); }});
    t.Light_timer = timer(s, a.stage, 60000, Light_timer_Tick);
    t.small_timer = timer(s, a.core, 500, UpdateSmallView);
    t.talk_timer = timer(s, a, 8000, talk_timer_Tick);
    t.rdf_timer = timer(s, a, 1000, rdf_timer_Tick);
    t.wink_timer = timer(s, a.stage, 1000, wink_timer_Tick);
    t.fu_timer = timer(s, a.stage, 5000, fu_timer_Tick);
    t.autosave_timer = timer(s, a, kAutosaveMs, autosave_timer_Tick);
}
