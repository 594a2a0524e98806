#pragma once

class Atelier;

// The one gate for input while Porun talks. His lines are typed with pauses
// in which clicks and ticks run; every input of the room, the command
// buttons and the conversation asks here first, so that no second
// conversation opens, no activity starts under one and no handler of the
// conversation runs inside another.

// Whether a handler of the conversation may start now: no line is being
// typed and no other handler is under way.
bool TalkInputAccepted(const Atelier& a);
// Whether "ポルンを呼ぶ" may open a conversation now: none is open, the
// first meeting is over, and no activity step is in the middle of its
// sequence.
bool CallAccepted(const Atelier& a);
// Whether a click on the room may act: not while a conversation or the
// first meeting is on screen.
bool RoomClickAccepted(const Atelier& a);
// Whether a click on Porun's close-up is answered now: at the question menu
// or while he waits for the user's name.
bool TouchAccepted(const Atelier& a);

// Marks a handler of the conversation as running for its lifetime.
class TalkTurn {
public:
    explicit TalkTurn(Atelier& a);
    ~TalkTurn();
    TalkTurn(const TalkTurn&) = delete;
    TalkTurn& operator=(const TalkTurn&) = delete;

private:
    Atelier& a_;
};
