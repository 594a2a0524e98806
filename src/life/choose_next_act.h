#pragma once

class Atelier;

// Picks what Porun does next, by the hour, the window, the lantern, the
// stocks, the cool-downs since Act_end and chance, and sends him walking to
// its place.
void ChooseNextAct(Atelier& a);

// The walking column in front of a shelf book whose left edge is at x.
int ShelfColumn(int x);
