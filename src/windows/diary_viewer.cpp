#include "diary_viewer.h"

// The diary's pages come with the diary viewer; until then opening it shows
// nothing.
void ShowDiaryViewer(Atelier&) {}
