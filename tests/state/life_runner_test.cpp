/*
 * Checks LifeRunner, which runs a tick for whatever he is doing (acting, walking, out, idle or
 * talking) on a virtual clock, by having each tick write a letter into one shared string. The
 * fixture installs three tick coroutines on the VirtualScheduler. Each test changes the runner,
 * advances the clock with ticksFor, and compares the letters written. The act tick can also take a
 * pending redraw, hand him to a walk and await a Delay, so the tests can see what the runner does
 * while a step is still suspended.
 */
#include "platform/delay.h"
#include "platform/virtual_scheduler.h"
#include "state/life_runner.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Forty-six thousand days of milliseconds, so each run starts at the same whole-day moment.
const DateTime kStart = DateTime::fromMilliseconds(46'000LL * DateTime::kMsPerDay);

// A runner whose ticks write their letter: a (act), w (walk), o (out); an
// act tick writes A when it was asked to redraw. The next act tick waits
// `nextStepWaitsMs` after its letter (handing him to a walk first when
// `nextStepWalks`), then writes a dot.
class LifeRunnerTest : public ::testing::Test {
protected:
    LifeRunnerTest()
    {
        // The ticks are given in act, walk, out order, which is why acting, walking and being out
        // write a, w and o; each lambda makes a new Task for each tick.
        runner.install(clock, {[this] { return actTick(); }, [this] { return letterTick('w'); },
                                  [this] { return letterTick('o'); }});
    }

    // The letters of the ticks in the next `ms`.
    std::string ticksFor(int ms)
    {
        // Cleared first so the result holds only this window's letters.
        ticks.clear();
        clock.runFor(ms);
        return ticks;
    }

    VirtualScheduler clock{kStart};
    std::string ticks;
    LifeRunner runner;

    // One-shot settings for the next act tick: it takes both with std::exchange, so the tick after
    // it neither waits nor walks again.
    int nextStepWaitsMs = 0;
    bool nextStepWalks = false;

private:
    Task<> letterTick(char letter)
    {
        ticks += letter;
        co_return;
    }
    Task<> actTick()
    {
        ticks += runner.takeRedraw() ? 'A' : 'a';
        const int waitMs = std::exchange(nextStepWaitsMs, 0);
        if (waitMs == 0)
            co_return;
        // The walk is asked while this step still runs; AChangeMadeWhileAStepWaitsComesAfterIt
        // expects no w before this step's dot.
        if (std::exchange(nextStepWalks, false))
            runner.walk(100);
        co_await Delay(clock, waitMs);
        ticks += '.';
    }
};

// The cases run in order on one runner, each starting from what the case before left. act(250)
// ticks every 250 ms, so 1000 ms gives four a's; setActInterval(200) then gives five; beOut(1000)
// gives one o, and setActInterval(10) while out still leaves one o.
TEST_F(LifeRunnerTest, EachChangeStopsWhatRanBefore)
{
    struct Case {
        const char* what;
        std::function<void(LifeRunner&)> change;
        Doing doing;
        std::string ticksIn1000ms;
    };
    const std::vector<Case> cases{
        {"act", [](LifeRunner& r) { r.act(250); }, Doing::Acting, "aaaa"},
        {"walk from acting", [](LifeRunner& r) { r.walk(500); }, Doing::Walking, "ww"},
        {"act from walking", [](LifeRunner& r) { r.act(500); }, Doing::Acting, "aa"},
        {"the next step sooner", [](LifeRunner& r) { r.setActInterval(200); }, Doing::Acting, "aaaaa"},
        {"out from acting", [](LifeRunner& r) { r.beOut(1000); }, Doing::Out, "o"},
        {"no step interval while out", [](LifeRunner& r) { r.setActInterval(10); }, Doing::Out, "o"},
        {"walk from out", [](LifeRunner& r) { r.walk(250); }, Doing::Walking, "wwww"},
        {"stop", [](LifeRunner& r) { r.stop(); }, Doing::Idle, ""},
        {"out from idle", [](LifeRunner& r) { r.beOut(500); }, Doing::Out, "oo"},
        {"act from out", [](LifeRunner& r) { r.act(1000); }, Doing::Acting, "a"},
    };
    for (const Case& c : cases) {
        c.change(runner);
        EXPECT_EQ(runner.doing(), c.doing) << c.what;
        EXPECT_EQ(ticksFor(1000), c.ticksIn1000ms) << c.what;
    }
}

TEST_F(LifeRunnerTest, ATalkHoldsHimAndWhatWasAskedMeanwhileResumesAfter)
{
    struct Case {
        const char* what;
        std::function<void(LifeRunner&)> before, duringTalk;
        Doing after;
        std::string ticksAfter; // in the 1000 ms after the talk
    };
    const std::vector<Case> cases{
        {"acting resumes", [](LifeRunner& r) { r.act(500); }, [](LifeRunner&) {}, Doing::Acting, "aa"},
        {"walking resumes", [](LifeRunner& r) { r.walk(250); }, [](LifeRunner&) {}, Doing::Walking, "wwww"},
        {"a step that ends meanwhile hands on to a walk", [](LifeRunner& r) { r.stop(); },
         [](LifeRunner& r) { r.walk(500); }, Doing::Walking, "ww"},
        {"a walk that arrives meanwhile starts the activity", [](LifeRunner& r) { r.walk(100); },
         [](LifeRunner& r) { r.act(500); }, Doing::Acting, "aa"},
        {"stopped meanwhile stays idle", [](LifeRunner& r) { r.act(100); }, [](LifeRunner& r) { r.stop(); },
         Doing::Idle, ""},
    };
    for (const Case& c : cases) {
        c.before(runner);
        runner.hold();
        c.duringTalk(runner);
        EXPECT_EQ(runner.doing(), Doing::Talking) << c.what;
        EXPECT_EQ(runner.afterTalk(), c.after) << c.what;
        // Five seconds under hold() write no letter, whatever was set before or during the talk.
        EXPECT_EQ(ticksFor(5000), "") << c.what << ": nothing runs while they talk";
        runner.release();
        EXPECT_EQ(runner.doing(), c.after) << c.what;
        EXPECT_EQ(ticksFor(1000), c.ticksAfter) << c.what;
        runner.stop();
    }
}

TEST_F(LifeRunnerTest, AChangeMadeWhileAStepWaitsComesAfterIt)
{
    // A step that hands him to a walk at once and then waits 300 ms.
    nextStepWaitsMs = 300;
    nextStepWalks = true;
    runner.act(100);
    EXPECT_EQ(ticksFor(1000), "a.wwwwwww") << "no walk step beside the waiting step";
}

TEST_F(LifeRunnerTest, ARedrawIsDrawnByTheStepThatRunsNextAndNeverBesideOne)
{
    struct Case {
        const char* what;
        std::function<void(LifeRunner&)> ask;
        std::string ticksAtOnce, ticksIn1000ms;
    };
    const std::vector<Case> cases{
        {"now, when no step runs", [](LifeRunner& r) { r.redrawNow(); }, "A", "aa"},
        {"asked, for the next step", [](LifeRunner& r) { r.askRedraw(); }, "", "Aa"},
        {"now, while a step waits", [this](LifeRunner& r) {
             // stepNow runs an act tick at once (the a of ticksAtOnce), which then waits 100 ms;
             // the redraw asked meanwhile starts no second step and shows as A after the dot.
             nextStepWaitsMs = 100;
             r.stepNow();
             r.redrawNow();
         }, "a", ".Aa"},
        {"not while walking", [](LifeRunner& r) { r.walk(500); r.redrawNow(); r.act(500); }, "", "aa"},
    };
    for (const Case& c : cases) {
        // Cleared by hand because ticksAtOnce is compared before any ticksFor call clears the
        // string.
        ticks.clear();
        runner.act(500);
        c.ask(runner);
        EXPECT_EQ(ticks, c.ticksAtOnce) << c.what;
        EXPECT_EQ(ticksFor(1000), c.ticksIn1000ms) << c.what;
        runner.stop();
    }
}

} // namespace
