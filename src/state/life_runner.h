#pragma once

#include "platform/occasion.h"
#include "platform/scheduler.h"

#include <functional>
#include <memory>

// What Porun does: one thing at a time.
enum class Doing {
    Idle,    // nothing is due: a step that waits will say what comes next
    Acting,  // the activity's steps
    Walking, // the steps of a walk to the activity's place
    Out,     // the ticks of an outing, until he comes home
    Talking, // the user talks with him: what ran before waits for the end
};

// Runs Porun's life as one sequence at a time: an activity step, a walk step
// or a tick while he is out, each the tick of the one timer of his life, so
// that no two of them ever run beside each other. A change of what he does
// made while a sequence waits takes effect when that sequence has ended. A
// conversation holds him: nothing runs, and what his life asks for while
// the talk goes on (a step that was under way when the user called, say) is
// what resumes at its end.
class LifeRunner {
public:
    LifeRunner() = default;
    LifeRunner(const LifeRunner&) = delete;
    LifeRunner& operator=(const LifeRunner&) = delete;

    // The sequence of one tick of each kind.
    struct Ticks {
        std::function<Task<>()> act;
        std::function<Task<>()> walk;
        std::function<Task<>()> out;
    };
    // Creates the timer of his life, disabled; set once by whoever runs the
    // program.
    void install(Scheduler& scheduler, Ticks ticks);
    // Drops the timer: the sequence under way is cancelled where it waits.
    void uninstall() { timer_.reset(); }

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
    // Holds him, and goes on once the sequence of his that is under way, if
    // any, has ended: a conversation opens on a still room.
    Task<> holdWhenStill();
    // Whether a sequence of his is under way (it may wait).
    bool busy() const { return busy_; }

    // The room was composed anew: the activity's next step draws its pose
    // again first. Asked while he does anything else, nothing is drawn.
    void askRedraw();
    // The same, and the step runs at once unless a sequence of his runs (a
    // step that waits draws the pose at its next step).
    void redrawNow();
    // Whether a redraw was asked since the last step took it; takes it.
    bool takeRedraw();

    // The interval of what runs, or would run after the talk; 0 when idle.
    int interval() const;
    // Runs the activity's step at once, as its timer would, unless a
    // sequence of his runs.
    void stepNow();

private:
    Task<> tick();
    Task<> run(std::function<Task<>()>& sequence);
    void change(Doing next, int ms);

    std::unique_ptr<Timer> timer_;
    Ticks ticks_;
    Doing doing_ = Doing::Idle;
    bool held_ = false;
    bool redrawAsked_ = false;
    bool stepAsked_ = false; // the next tick is an activity step, whatever he does
    bool busy_ = false;
    Occasion sequenceOver_;
};
