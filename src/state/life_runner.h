#pragma once

#include "platform/scheduler.h"

#include <memory>

// What Porun's timers are doing: one thing at a time.
enum class Doing {
    Idle,    // nothing is due: a step that waits will say what comes next
    Acting,  // the activity's steps
    Walking, // the steps of a walk to the activity's place
    Out,     // the ticks of an outing, until he comes home
    Talking, // the user talks with him: what ran before waits for the end
};

// Runs Porun's life on three timers: the activity steps, the walk steps and
// the ticks while he is out. Each change of what he does stops what ran
// before, so no two of them ever run at once. A conversation holds him: what
// ran stops, and what his life asks for while the talk goes on (a step that
// was under way when the user called, say) is what resumes at its end.
class LifeRunner {
public:
    struct Timers {
        std::unique_ptr<Timer> act;
        std::unique_ptr<Timer> walk;
        std::unique_ptr<Timer> out;
    };
    // The timers, disabled, each wired to its tick; set once by whoever runs
    // the program.
    void install(Timers timers);

    // What runs now; Talking while a conversation holds him.
    Doing doing() const { return held_ ? Doing::Talking : doing_; }
    // What runs now, or once the conversation that holds him is over.
    Doing afterTalk() const { return doing_; }

    // The next activity step after `ms`.
    void act(int ms);
    // The activity's next step after `ms` instead, when its steps run.
    void setActInterval(int ms);
    // The next walk step after `ms`.
    void walk(int ms);
    // Out of the room: the outing ticks every `ms`.
    void beOut(int ms);
    // Nothing due until a waiting step says what comes next.
    void stop();

    // The conversation's hold and its end.
    void hold();
    void release();

    // The interval of the timer that runs, or would run after the talk;
    // 0 when idle.
    int interval() const;
    // Runs the activity's step at once, as its timer would.
    void stepNow();

private:
    Timer* timerOf(Doing doing) const;
    void change(Doing next, int ms);

    Timers timers_;
    Doing doing_ = Doing::Idle;
    bool held_ = false;
};
