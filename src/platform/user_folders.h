#pragma once

#include <QString>

// The user's own runtime folder: XDG_RUNTIME_DIR when it names a folder (no
// other user can place files there), else the user's configuration folder.
// For locks, sockets and scratch files of the running game.
QString userRuntimeFolder();
