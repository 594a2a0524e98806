#pragma once

#include "platform/task.h"

class Atelier;
class AtelierCore;
class Stage;

// The name prompt of the first meeting: the box `txt_Name` (at most ten
// characters) and its button `cmd_NameOK`.

// Shows the box, empty, with the focus in it (the window keeps OK disabled
// while the box is empty, and Enter presses it), and starts the nagging.
void ShowNamePrompt(AtelierCore& a);
// The name is taken: Porun repeats it, the prompt and the close-up go, and
// the first meeting is done (First_flag 1).
Task<> cmd_NameOK_Click(Atelier& a);
// While the name is awaited, Porun now and then asks after it.
Task<> NagForName(Stage& a);
