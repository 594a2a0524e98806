#pragma once

class Atelier;

// "本の調達": shows the book procurement window (which saves the game before
// a page loads); when it closes on a full shelf, the button is disabled.
void cmd_supply1_Click(Atelier& a);
