#pragma once

class AtelierCore;

// Reads the whole game state from the settings store and the data folder;
// creates the data files a new atelier needs. Places the main window.
void LoadGameState(AtelierCore& a);
// Writes the whole game state. With keepActivity 0 (shutdown) a transitional
// activity is not kept: Act_no above 10, other than the bath, becomes 0.
// Returns false when the settings store or the book file could not be written.
bool SaveGameState(AtelierCore& a, int keepActivity);
// Deletes the saved state: the settings section and the atelier's own files.
void ResetGameState(AtelierCore& a);
// The status window's reset button: asks, resets and ends the program.
void cmd_Init_Click(AtelierCore& a);
