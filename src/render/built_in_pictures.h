#pragma once

#include <QString>

class Stage;

// Loads the pictures the room is built from (the empty room, door, window,
// sky scenes, coat rack, clothes, shoes, item sheets and book spines) from
// the data folder. Returns the name of the first missing file, or an empty
// string when all are there.
QString LoadBuiltInPictures(Stage& a);
