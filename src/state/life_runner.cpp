#include "life_runner.h"

void LifeRunner::install(Timers timers) { timers_ = std::move(timers); }

Timer* LifeRunner::timerOf(Doing doing) const
{
    switch (doing) {
    case Doing::Acting: return timers_.act.get();
    case Doing::Walking: return timers_.walk.get();
    case Doing::Out: return timers_.out.get();
    case Doing::Idle:
    case Doing::Talking: break;
    }
    return nullptr;
}

void LifeRunner::change(Doing next, int ms)
{
    if (next != doing_)
        if (Timer* before = timerOf(doing_))
            before->stop();
    doing_ = next;
    if (Timer* timer = timerOf(next)) {
        timer->setInterval(ms);
        if (!held_)
            timer->start();
    }
}

void LifeRunner::act(int ms) { change(Doing::Acting, ms); }

void LifeRunner::setActInterval(int ms)
{
    if (doing_ == Doing::Acting)
        timers_.act->setInterval(ms);
}

void LifeRunner::walk(int ms) { change(Doing::Walking, ms); }

void LifeRunner::beOut(int ms) { change(Doing::Out, ms); }

void LifeRunner::stop() { change(Doing::Idle, 0); }

void LifeRunner::hold()
{
    if (held_)
        return;
    held_ = true;
    if (Timer* timer = timerOf(doing_))
        timer->stop();
}

void LifeRunner::release()
{
    if (!held_)
        return;
    held_ = false;
    if (Timer* timer = timerOf(doing_))
        timer->start();
}

int LifeRunner::interval() const
{
    const Timer* timer = timerOf(doing_);
    return timer ? timer->interval() : 0;
}

void LifeRunner::stepNow() { timers_.act->tickNow(); }
