#include "platform/http_get.h"
#include "platform/task.h"
#include "platform/virtual_http_client.h"
#include "platform/virtual_scheduler.h"
#include "platform/delay.h"
#include "platform/occasion.h"
#include "platform/sequences.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

const DateTime kStart = DateTime::fromMilliseconds(46'000LL * DateTime::kMsPerDay);

// Writes down the moments at which a sequence goes on, as "name@ms".
class Moments {
public:
    explicit Moments(VirtualScheduler& clock) : clock_(clock) {}
    void note(const std::string& name)
    {
        log += name + "@" + std::to_string(clock_.preciseNow().milliseconds() - kStart.milliseconds()) + " ";
    }
    std::string log;

private:
    VirtualScheduler& clock_;
};

Task<void> waitsInTurn(VirtualScheduler& clock, Moments& moments, std::string name, std::vector<int> waits)
{
    for (const int ms : waits) {
        co_await Delay(clock, ms);
        moments.note(name);
    }
}

// Sequences go on at their moments, between the timers' ticks; at one moment
// whatever was armed first goes first, and a wait of nothing goes on at once.
TEST(Task, SequencesGoOnInTheOrderOfTheirMomentsAmongTheTimers)
{
    VirtualScheduler clock(kStart);
    Moments moments(clock);
    const auto timer = clock.createTimer([&] { moments.note("t"); });
    timer->setInterval(250);
    timer->start();
    const Job a(waitsInTurn(clock, moments, "a", {300, 300}));
    const Job b(waitsInTurn(clock, moments, "b", {100, 150, 0, 250}));
    EXPECT_TRUE(a.running());
    EXPECT_EQ(moments.log, "");
    clock.runFor(600);
    EXPECT_EQ(moments.log, "b@100 t@250 b@250 b@250 a@300 t@500 b@500 a@600 ");
    EXPECT_FALSE(a.running());
    EXPECT_FALSE(b.running());
}

// Sequences started while one runs begin in the order they came, each once
// the one before has ended; one that never waits lets the next begin at
// once, and clearing the list cancels the one under way and those not begun.
TEST(Task, SequencesStartedFromHandlersRunOneAfterTheOther)
{
    VirtualScheduler clock(kStart);
    Moments moments(clock);
    Sequences sequences;
    sequences.start(waitsInTurn(clock, moments, "a", {100, 100}));
    sequences.start(waitsInTurn(clock, moments, "b", {}));
    sequences.start(waitsInTurn(clock, moments, "c", {50}));
    sequences.start(waitsInTurn(clock, moments, "d", {10}));
    clock.runFor(255);
    EXPECT_EQ(moments.log, "a@100 a@200 c@250 ");
    EXPECT_TRUE(sequences.running());
    sequences.start(waitsInTurn(clock, moments, "e", {0}));
    sequences.clear();
    EXPECT_FALSE(sequences.running());
    clock.runFor(1000);
    EXPECT_EQ(moments.log, "a@100 a@200 c@250 ") << "d and e cancelled";
}

Task<void> waitsFor(Occasion& occasion, Moments& moments, std::string name, int times)
{
    for (int i = 0; i < times; ++i) {
        co_await occasion.wait();
        moments.note(name);
    }
}

// Each time the occasion happens, those waiting then go on, in the order
// they began to wait; one that waits again waits for the next time, and one
// dropped while it waits is forgotten.
TEST(Task, AnOccasionResumesThoseThatWaitedForIt)
{
    VirtualScheduler clock(kStart);
    Moments moments(clock);
    Occasion occasion;
    const Job twice(waitsFor(occasion, moments, "t", 2));
    const Job once(waitsFor(occasion, moments, "o", 1));
    auto dropped = std::make_unique<Job>(waitsFor(occasion, moments, "x", 1));
    dropped.reset();
    occasion.happen();
    EXPECT_EQ(moments.log, "t@0 o@0 ");
    EXPECT_TRUE(twice.running());
    occasion.happen();
    EXPECT_EQ(moments.log, "t@0 o@0 t@0 ");
    EXPECT_FALSE(twice.running());
}

Task<int> countedAfter(VirtualScheduler& clock, int ms, int value)
{
    co_await Delay(clock, ms);
    co_return value;
}

Task<int> sumOfTwo(VirtualScheduler& clock, Moments& moments, int ms)
{
    const int first = co_await countedAfter(clock, ms, 3);
    moments.note("first");
    const int second = co_await countedAfter(clock, ms, 4);
    moments.note("second");
    co_return first + second;
}

Task<void> keepSum(VirtualScheduler& clock, Moments& moments, int ms, int& sum)
{
    sum = co_await sumOfTwo(clock, moments, ms);
    moments.note("sum");
}

TEST(Task, ATaskAwaitsATaskAndTakesItsValue)
{
    const struct {
        int ms;
        const char* log;
        bool endsAtOnce;
    } cases[] = {
        {100, "first@100 second@200 sum@200 ", false},
        {0, "first@0 second@0 sum@0 ", true}, // never suspends: done within the start
    };
    for (const auto& c : cases) {
        VirtualScheduler clock(kStart);
        Moments moments(clock);
        int sum = 0;
        int told = 0;
        const Job job(keepSum(clock, moments, c.ms, sum), [&] { ++told; });
        EXPECT_EQ(job.running(), !c.endsAtOnce) << c.ms;
        EXPECT_EQ(told, c.endsAtOnce ? 1 : 0) << c.ms;
        clock.runFor(1000);
        EXPECT_EQ(moments.log, c.log) << c.ms;
        EXPECT_EQ(sum, 7) << c.ms;
        EXPECT_EQ(told, 1) << c.ms;
    }
}

// Counts the frames of sequences that are alive.
struct Alive {
    explicit Alive(int& count) : count(count) { ++count; }
    ~Alive() { --count; }
    int& count;
};

Task<void> innerWait(VirtualScheduler& clock, int& alive, bool& after)
{
    const Alive here(alive);
    co_await Delay(clock, 1000);
    after = true;
}

Task<void> outerWait(VirtualScheduler& clock, int& alive, bool& after)
{
    const Alive here(alive);
    co_await innerWait(clock, alive, after);
    after = true;
}

// A Job dropped while it waits, deep in a task it awaits, is gone whole: its
// wait no longer falls due, nothing after the wait runs and nobody is told.
TEST(Task, ADroppedJobCancelsItsWait)
{
    VirtualScheduler clock(kStart);
    int alive = 0;
    bool after = false;
    bool told = false;
    auto job = std::make_unique<Job>(outerWait(clock, alive, after), [&] { told = true; });
    clock.runFor(500);
    EXPECT_EQ(alive, 2);
    DateTime due;
    ASSERT_TRUE(clock.nextDue(&due));
    EXPECT_EQ(due, kStart.addMilliseconds(1000));

    job.reset();
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(clock.nextDue(&due));
    clock.runFor(2000);
    EXPECT_FALSE(after);
    EXPECT_FALSE(told);
}

TEST(Task, TheEndMayDropItsOwnJob)
{
    VirtualScheduler clock(kStart);
    int alive = 0;
    bool after = false;
    std::unique_ptr<Job> job;
    job = std::make_unique<Job>(innerWait(clock, alive, after), [&] { job.reset(); });
    clock.runFor(1000);
    EXPECT_TRUE(after);
    EXPECT_EQ(job, nullptr);
    EXPECT_EQ(alive, 0);
}

const QString kAddress = QStringLiteral("http://pages.test/");

Task<void> keepResponse(HttpClient& http, Scheduler& clock, int timeoutMs, HttpResponse& response, Moments& moments)
{
    HttpRequest request;
    request.url = kAddress;
    request.timeoutMs = timeoutMs;
    response = co_await HttpGet(http, clock, request);
    moments.note("answer");
}

// A GET is awaited up to its answer or its time-out; an answer known at once
// is taken without suspending, and the time-out cancels the request, whose
// answer then never comes.
TEST(Task, AGetWaitsForItsAnswerOrItsTimeOut)
{
    const struct {
        int delayMs;
        int timeoutMs;
        const char* log;
        HttpResponse::Error error;
    } cases[] = {
        {0, 1000, "answer@0 ", HttpResponse::Error::None},
        {800, 1000, "answer@800 ", HttpResponse::Error::None},
        {1000, 1000, "answer@1000 ", HttpResponse::Error::None}, // the answer was asked for first
        {5000, 1000, "answer@1000 ", HttpResponse::Error::TimedOut},
    };
    for (const auto& c : cases) {
        VirtualScheduler clock(kStart);
        VirtualHttpClient http(&clock);
        http.answers[kAddress] = HttpResponse::answer(200, "page");
        http.answerDelayMs = c.delayMs;
        Moments moments(clock);
        HttpResponse response;
        const Job job(keepResponse(http, clock, c.timeoutMs, response, moments));
        EXPECT_EQ(job.running(), c.delayMs > 0) << c.delayMs;
        clock.runFor(10'000);
        EXPECT_EQ(moments.log, c.log) << c.delayMs;
        EXPECT_EQ(response.error, c.error) << c.delayMs;
        EXPECT_EQ(response.body, c.error == HttpResponse::Error::None ? "page" : "") << c.delayMs;
        DateTime due;
        EXPECT_FALSE(clock.nextDue(&due)) << c.delayMs;
    }
}

TEST(Task, ADroppedGetIsCancelled)
{
    VirtualScheduler clock(kStart);
    VirtualHttpClient http(&clock);
    http.answers[kAddress] = HttpResponse::answer(200, "page");
    http.answerDelayMs = 800;
    Moments moments(clock);
    HttpResponse response;
    auto job = std::make_unique<Job>(keepResponse(http, clock, 1000, response, moments));
    clock.runFor(400);
    job.reset();
    DateTime due;
    EXPECT_FALSE(clock.nextDue(&due));
    clock.runFor(10'000);
    EXPECT_EQ(moments.log, "");
}

} // namespace
