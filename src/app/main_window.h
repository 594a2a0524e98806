#pragma once

class Atelier;

// "終了": stops the room timers and shuts down.
void cmd_End_Click(Atelier& a);
// The normal end, however it is triggered: save with the transitional
// activities reset, then end the program.
void Shutdown(Atelier& a);
// Writes what the shutdown would write, without changing the running state.
void Autosave(Atelier& a);

// "縮小化" / "元に戻す": switches small mode.
void cmd_Small_Click(Atelier& a);
// Moves the room inside the small window so that Porun's part shows.
void UpdateSmallView(Atelier& a);
