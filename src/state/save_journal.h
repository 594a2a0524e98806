#pragma once

#include "platform/batch_journal.h"

#include <QString>
#include <vector>

class AtelierCore;

// The journal of a save (safe_file.h, batch_journal.h), in the data folder:
// the atelier's own settings section and the data files of the save, each by
// its name in the data-file table (data_files.h). Completing it writes only
// those files, and only this atelier's section, merged into the settings
// file as it is then, so that a save cut short never takes back what another
// atelier sharing the settings file saved meanwhile.
namespace savejournal {

// The record of a save: its settings section as an INI text of its own
// (SettingsStore::sectionText) and its data files by their names.
QByteArray record(const QByteArray& sectionText, const std::vector<safefile::journal::Entry>& files);

// At start-up, before the settings are read: the journal a save cut short
// left is completed and removed. A journal that is damaged, or names anything
// but the atelier's own section and files, writes nothing and is removed; a
// folder or other special file in its place is moved aside, so that saves can
// put their journal there again. Returns a line for the user about any of
// these, or about a file the journal could not be completed into (it then
// stays for the next start); empty when there was nothing to say. Uses only
// the folders of `a`, whose settings are not read yet.
QString complete(const AtelierCore& a);

} // namespace savejournal
