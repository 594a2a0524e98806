#pragma once

class Atelier;

// Loads the walking pictures that suit what Porun wears for Act_no: outdoor
// clothes, night clothes or indoor clothes.
void LoadWalkSprites(Atelier& a);
