#pragma once

class Atelier;

// The diary window, shown modally.
void ShowDiaryViewer(Atelier& a);
