#pragma once

#include <functional>

class Atelier;
class Form1;

// Puts the main window on the screen at once, in the place and the size
// (normal or small) the last run left it; StartUp then draws the room into
// it. Until then it shows black. Needs none of the window's controls.
void ShowMainWindow(Atelier& a, Form1& window);

// Everything between the main window's creation and the first frame: the
// folders checked, the state loaded, the time away applied, the room drawn,
// and Porun either out or back at what he was doing. A message box about the
// state read holds the rest back until the user has closed it. `over(true)`
// runs once it is over; `over(false)` when the program cannot run, once the
// user has closed the box that told why. Once it is over, a stop request
// ends the program with the whole save.
void StartUp(Atelier& a, std::function<void(bool started)> over);
