#pragma once

#include "platform/safe_file.h"

#include <QString>

// The entry that starts the game with the user's desktop session: the file
// porun-atelier.desktop in the user's autostart folder
// ($XDG_CONFIG_HOME/autostart, else ~/.config/autostart).
namespace autostart {

QString entryPath();
bool isOn();
// Writes the entry (atomically, checked) to start `program`, an absolute path.
safefile::Outcome switchOn(const QString& program);
// Removes the entry; none when there was none.
safefile::Outcome switchOff();

// The entry's text for `program`.
QByteArray entryText(const QString& program);

} // namespace autostart
