#pragma once

#include <string>
#include <vector>

// What the game expects of each picture, written down from the game's
// design independently of the generator: size of one frame, how many frames
// are stacked (at least), and whether the background is the key colour.
// ViewWhenOpen: frame 0 opaque (shut), frame 1 key-coloured where the view
// outside shows (open).
enum class Ground { Opaque, Key, ViewWhenOpen };

struct Expected {
    std::string name;
    int width;
    int frameHeight;
    int frames;
    Ground ground;
    bool atLeast = false; // frames is a minimum: the game indexes up to frames - 1
};

const std::vector<Expected>& expectedPictures();
