#pragma once

class Stage;

// 0 morning (7 to 9), 1 day (10 to 16), 2 evening (17, 18), 3 night (19 to 6).
int TimeBand(int hour);

// Follows the clock and the weather in the view out of the window, and turns
// the room to night or day when the scene says so; the activity then draws
// its pose again on the room composed anew. The timer ticks and the start-up
// run it; drawing only shows the scene it set.
void UpdateScene(Stage& a);
