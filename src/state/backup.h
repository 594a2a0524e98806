#pragma once

#include "platform/safe_file.h"

#include <QStringList>

class AtelierCore;

// The previous complete save, kept in the data folder's "backup" folder: the
// settings section (as an INI file of its own, so it moves with the program
// folder) and the data files backed up (data_files.h).
namespace backup {

// Stages the save that is about to be replaced: the settings section as the
// store last wrote it and the data files as they stand, each a file of its
// own. The batch fails when the backup folder cannot hold them.
void stage(const AtelierCore& a, safefile::Batch& batch);
// At start-up: the settings section or a data file that is missing, empty or
// unreadable comes back from the backup when the backup of it is whole.
// Returns a line for the user for each.
QStringList restore(AtelierCore& a);
// Deletes the backup (the reset).
void remove(const AtelierCore& a);

} // namespace backup
