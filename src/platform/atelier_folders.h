#pragma once

#include <QString>

// Where one atelier lives: the folder that holds its data folder "dat/" with
// the files the game writes, and its framed picture `pic.bmp` (the folder
// also names its settings section), and the folder its pictures and sounds
// are read from.
struct AtelierFolders {
    QString atelier;  // no trailing "/"
    QString assets;   // the pictures and sounds, with a trailing "/"

    // A program folder that holds its own atelier, pictures and sounds in
    // its data folder (the build folder, or a program folder of install.sh).
    static AtelierFolders inProgramFolder(const QString& programFolder);
};

// The atelier of the program in `programFolder`. A program folder with its
// own data folder keeps its atelier there, as it always has. A program
// installed for the whole system (a folder without one) keeps each user's
// atelier in "porun-atelier" of `userDataFolder` (the user's data folder:
// $XDG_DATA_HOME, else ~/.local/share) and reads the pictures and sounds
// from the installation's share folder.
AtelierFolders atelierFoldersFor(const QString& programFolder, const QString& userDataFolder);
