#include "platform/virtual_scheduler.h"
#include "state/life_runner.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

const DateTime kStart = DateTime::fromMilliseconds(46'000LL * DateTime::kMsPerDay);

// A runner whose three timers write their letter at each tick: a (act),
// w (walk), o (out).
class LifeRunnerTest : public ::testing::Test {
protected:
    LifeRunnerTest()
    {
        runner.install({letterTimer('a'), letterTimer('w'), letterTimer('o')});
    }

    // The letters of the ticks in the next `ms`.
    std::string ticksFor(int ms)
    {
        ticks.clear();
        clock.runFor(ms);
        return ticks;
    }

    VirtualScheduler clock{kStart};
    std::string ticks;
    LifeRunner runner;

private:
    std::unique_ptr<Timer> letterTimer(char letter)
    {
        return clock.createTimer([this, letter] { ticks += letter; });
    }
};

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
        EXPECT_EQ(ticksFor(5000), "") << c.what << ": nothing runs while they talk";
        runner.release();
        EXPECT_EQ(runner.doing(), c.after) << c.what;
        EXPECT_EQ(ticksFor(1000), c.ticksAfter) << c.what;
        runner.stop();
    }
}

} // namespace
