/*
 * Drives one repeating timer; each tick runs the sequence that the current Doing selects. change()
 * sets the kind and the interval. hold() and release() pause the timer for a conversation. run()
 * marks busy_ around a sequence and signals sequenceOver_ when it ends, which is what
 * holdWhenStill waits for.
 */
#include "life_runner.h"

#include <utility>

namespace {

// A task that ends at once, for ticks with nothing due.
Task<> nothingDue() { co_return; }

} // namespace

void LifeRunner::install(Scheduler& scheduler, Ticks ticks)
{
    ticks_ = std::move(ticks);
    timer_ = scheduler.createSequenceTimer([this] { return tick(); });
}

Task<> LifeRunner::tick()
{
    // A step asked by stepNow runs as an activity step once, whatever the kind; the exchange
    // clears the request as it is read.
    const Doing what = std::exchange(stepAsked_, false) ? Doing::Acting : doing_;
    switch (what) {
    case Doing::Acting: return run(ticks_.act);
    case Doing::Walking: return run(ticks_.walk);
    case Doing::Out: return run(ticks_.out);
    // doing_ is never set to Talking, since change only receives the kinds passed by act, walk,
    // beOut and stop.
    case Doing::Idle:
    case Doing::Talking: break;
    }
    return nothingDue();
}

Task<> LifeRunner::run(std::function<Task<>()>& sequence)
{
    busy_ = true;
    co_await sequence();
    busy_ = false;
    // Wakes holdWhenStill if it waits for this sequence.
    sequenceOver_.happen();
}

void LifeRunner::change(Doing next, int ms)
{
    // Changing the interval starts the count afresh; another kind of tick
    // drops the one that was due.
    if (next != doing_)
        timer_->stop();
    doing_ = next;
    if (next == Doing::Idle) {
        timer_->stop();
        return;
    }
    timer_->setInterval(ms);
    // While held, the new kind and interval are stored and start on release.
    if (!held_)
        timer_->start();
}

void LifeRunner::act(int ms) { change(Doing::Acting, ms); }

void LifeRunner::setActInterval(int ms)
{
    // Ignored for walks and outings, which keep their own pace.
    if (doing_ == Doing::Acting)
        timer_->setInterval(ms);
}

void LifeRunner::walk(int ms) { change(Doing::Walking, ms); }

void LifeRunner::beOut(int ms) { change(Doing::Out, ms); }

void LifeRunner::stop() { change(Doing::Idle, 0); }

void LifeRunner::hold()
{
    if (held_)
        return;
    held_ = true;
    timer_->stop();
}

void LifeRunner::release()
{
    if (!held_)
        return;
    held_ = false;
    // Restarts only when something is due.
    if (doing_ != Doing::Idle)
        timer_->start();
}

Task<> LifeRunner::holdWhenStill()
{
    hold();
    // With no sequence under way, the hold takes effect without waiting.
    if (busy_)
        co_await sequenceOver_.wait();
}

void LifeRunner::askRedraw()
{
    // doing() reports Talking while held, so a redraw asked during a conversation is dropped.
    if (doing() != Doing::Acting)
        return;
    redrawAsked_ = true;
}

void LifeRunner::redrawNow()
{
    askRedraw();
    // The flag is set only while acting and not held, so only then does the timer tick at once.
    if (redrawAsked_)
        timer_->tickNow();
}

bool LifeRunner::takeRedraw() { return std::exchange(redrawAsked_, false); }

// Reads doing_ rather than doing(), so while held it gives the interval that resumes afterwards.
int LifeRunner::interval() const { return doing_ == Doing::Idle ? 0 : timer_->interval(); }

void LifeRunner::stepNow()
{
    stepAsked_ = true;
    timer_->tickNow();
    // Cleared after tickNow, so the request lasts for that one call.
    stepAsked_ = false;
}
