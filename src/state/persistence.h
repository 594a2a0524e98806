#pragma once

#include "platform/safe_file.h"

#include <QStringList>
#include <vector>

class AtelierCore;

// What became of a save; not set when all went well.
struct SaveOutcome {
    // Nothing of the save replaced its file: the last good save stays. A
    // save whose backup cannot be made is not made.
    safefile::Outcome notSaved;
};

// The save-format version the save writes under "Save_format", so that a
// later format can tell an older save and migrate it.
inline constexpr int kSaveFormat = 1;

// Places the main window where the last run left it, or in the middle of
// the screen; keeps the place in WinL and WinT.
void PlaceMainWindow(AtelierCore& a);
// Reads the whole game state from the settings store and the data files;
// creates those made when missing (data_files.h). Places the main window.
// Returns a line for the user for every file it did not read or could not
// create (empty when all went well).
QStringList LoadGameState(AtelierCore& a);
// A data file written together with the save, by its name in the data-file
// table (data_files.h).
struct SavedWith {
    QString name;
    QByteArray bytes;
};

// Writes the whole game state: the settings section and the book file (and
// `alsoWritten`), each whole and verified, replaced as one batch that a kill
// at any moment leaves all old or all new; the previous save is first kept
// as the backup. With keepActivity 0 (shutdown) the file holds no transitional
// activity: Act_no above 10, other than the bath, is stored as 0. The running
// state is not changed.
SaveOutcome SaveGameState(AtelierCore& a, int keepActivity, const std::vector<SavedWith>& alsoWritten = {});
// Deletes the saved state: the settings section, the data files the reset
// deletes (data_files.h) and the backup. Nothing is deleted when the
// settings cannot be written.
safefile::Outcome ResetGameState(AtelierCore& a);
// The status window's reset button: asks, and on Yes resets and, once the
// user has read that it is done, ends the program.
void cmd_Init_Click(AtelierCore& a);
