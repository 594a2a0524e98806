#pragma once

class Atelier;

// "本の調達": saves the game first, so that nothing is lost should the page
// load go wrong, then shows the book procurement window; when it closes on a
// full shelf, the button is disabled.
void cmd_supply1_Click(Atelier& a);
