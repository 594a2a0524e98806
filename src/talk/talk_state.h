#pragma once

// The main window's variables of a conversation (and of the first meeting,
// which is held like one).
struct TalkState {
    // act_timer and move_timer as they were when the conversation began;
    // they are set so again when it ends.
    bool SavedActTimer = false;
    bool SavedMoveTimer = false;
    // A conversation is on screen, from the call to Talk_end.
    bool Open = false;
    // Handlers of the conversation now running (a line's pauses let other
    // input in; the gate turns it away while this is above 0).
    int Turns = 0;
    // The news talk: the detour being told (1 to 3), the slot being told and
    // the number of items to tell.
    int NewsFeed = 0;
    int NewsIndex = 0;
    int NewsCount = 0;
};
