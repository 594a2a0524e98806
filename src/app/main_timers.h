#pragma once

class Atelier;

// Creates the main window's timers, all disabled, each wired to its tick.
void CreateTimers(Atelier& a);
