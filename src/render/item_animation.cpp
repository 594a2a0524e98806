#include "item_animation.h"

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

void StartItemAnimation(Stage& a, int item)
{
    a.itemAnimation = {item, 0};
    a.core.timers.item_timer->setInterval(10);
    a.core.timers.item_timer->start();
}

void item_timer_Tick(Stage& a)
{
    ItemAnimation& anim = a.itemAnimation;
    Timer& timer = *a.core.timers.item_timer;
    const Animation* animation = animationOf(anim.AnimItem);
    const int step = anim.AnimStep++;
    if (!animation) {
        timer.stop();
    } else if (step == 0) {
        PlaySoundAsync(a.core, QString::fromLatin1(animation->sound));
        DrawRoomItem(a, anim.AnimItem, 1, 1);
        timer.setInterval(animation->stepMs);
    } else if (step <= int(animation->frames.size())) {
        DrawRoomItem(a, anim.AnimItem, animation->frames[size_t(step - 1)], 1);
    } else {
        DrawRoomItem(a, anim.AnimItem, 0, 1);
        timer.stop();
    }
}
