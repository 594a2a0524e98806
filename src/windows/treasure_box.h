#pragma once

class Atelier;

// The treasure window "ポルンの宝箱", shown modally.
void ShowTreasureBox(Atelier& a);
