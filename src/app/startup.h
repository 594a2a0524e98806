#pragma once

class Atelier;

// Everything between the main window's creation and the first frame: the
// folders checked, the state loaded, the time away applied, the room drawn,
// and Porun either out or back at what he was doing. Returns false when the
// program cannot run (a message box has told the user why).
bool StartUp(Atelier& a);
