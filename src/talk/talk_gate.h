#pragma once

#include "platform/task.h"

class Atelier;
class Stage;

// The gates for input while Porun talks. Every input of the conversation,
// the room and the command buttons, and his own lines at the menu, are
// turns in the atelier's one list of sequences (`AtelierCore::sequences`):
// each begins once the one before has ended, and then asks here whether it
// still applies.

// Whether "ポルンを呼ぶ" may open a conversation now: none is open and the
// first meeting is over.
bool CallAccepted(const Atelier& a);
// Whether a click on the room may act: not while a conversation or the
// first meeting is on screen.
bool RoomClickAccepted(const Atelier& a);
// Whether a click on Porun's close-up is answered now: at the question menu
// or while he waits for the user's name.
bool TouchAccepted(const Atelier& a);

// Goes on once the line being typed outside the turns (the greeting of the
// first meeting), if any, is over.
Task<> LineOver(Stage& a);
