#pragma once

class Stage;

// One tick of `fu_timer` (every 5 s while the August wind chime hangs in
// the window): with the window open, the chime rings one time in 30.
void fu_timer_Tick(Stage& a);
