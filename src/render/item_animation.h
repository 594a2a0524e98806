#pragma once

class Stage;

// The short animations of the four toys on the shelf (the dolls of Porun
// and of Mim, the tank, the vacuum), played on `item_timer` when the user
// clicks one of them, each with its sound.
struct ItemAnimation {
    int AnimItem = 0; // the item being animated: 2, 3, 5 or 6
    int AnimStep = 0; // its step counter
};

// Starts the animation of toy `item`; its first frame and sound come 10 ms
// later. The room's click handler calls it for an owned toy, and not while
// an animation plays (`item_timer` running).
void StartItemAnimation(Stage& a, int item);
// One step of the animation: the first shows frame 1 and plays the sound,
// the following ones show the toy's frames, the last shows frame 0 and stops
// the timer.
void item_timer_Tick(Stage& a);
