/*
 * Plays the toy animations as coroutines on the core scheduler. A table gives each toy its sound,
 * step time and frame sequence. PlayItemAnimation walks that table and refreshes the screen after
 * every frame.
 */
#include "item_animation.h"

#include "platform/delay.h"
#include "stage.h"
#include "state/timing.h"
#include "room_items.h"
#include "state/items.h"

#include <QString>
#include <vector>

namespace {

struct Animation {
    int item;
    const char* sound;
    int stepMs;              // pause between the frames
    std::vector<int> frames; // shown after frame 1, before frame 0 ends it
};

// The Porun doll shows frame 1, then 2, 0, 1, 0, 2 at 100 ms apart, then 0. The tank shows frame 1
// and returns to 0 after 500 ms.
const Animation kAnimations[] = {
    {item::PorunDoll, "fporun", 100, {2, 0, 1, 0, 2}},
    {item::MimDoll, "mim", 100, {2, 1, 2, 1}},
    {item::ToyTank, "bang", 500, {}},
    {item::ToyVacuum, "wind", 100, {2, 1, 2}},
};

const Animation* animationOf(int item)
{
    for (const Animation& animation : kAnimations)
        if (animation.item == item)
            return &animation;
    return nullptr;
}

} // namespace

Task<> PlayItemAnimation(Stage& a, int item)
{
    const Animation* animation = animationOf(item);
    // An item without an entry returns before any delay, sound or drawing.
    if (!animation)
        co_return;
    Scheduler& scheduler = a.core.os.scheduler;
    co_await Delay(scheduler, 10);
    // The sound starts without waiting, so it plays alongside the frames.
    PlaySoundAsync(a.core, QString::fromLatin1(animation->sound));
    DrawRoomItem(a, item, 1, 1);
    for (int frame : animation->frames) {
        co_await Delay(scheduler, animation->stepMs);
        DrawRoomItem(a, item, frame, 1);
    }
    co_await Delay(scheduler, animation->stepMs);
    DrawRoomItem(a, item, 0, 1);
}
