#pragma once

class Atelier;

// The tick of talk_timer, every eight seconds while Porun waits on the
// user: his own turn, when no other turn is under way or waits. At the idle
// question menu he talks or parts, while the name is awaited he nags now
// and then; otherwise the timer stops.
void talk_timer_Tick(Atelier& a);
