#pragma once

class Atelier;

// Looks, on coming home, for a treasure or a picture not found before.
void TreasureSearch(Atelier& a);
// The treasure window "ポルンの宝箱", shown modally.
void ShowTreasureBox(Atelier& a);
