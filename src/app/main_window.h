#pragma once

#include "save_report.h"

class Atelier;
class AtelierCore;

// "終了": stops the room timers and shuts down.
void cmd_End_Click(Atelier& a);
// The normal end, however it is triggered: save with the transitional
// activities left out, tell `audience` when the save failed (the last good
// save then stays), then, once the user has closed that message, end the
// program.
void Shutdown(Atelier& a, Audience audience);
// Writes what the shutdown would write; the running state stays as it is.
void Autosave(Atelier& a, Audience audience);

// "縮小化" / "元に戻す": switches small mode.
void cmd_Small_Click(AtelierCore& a);
// Moves the room inside the small window so that Porun's part shows.
void UpdateSmallView(AtelierCore& a);
