#pragma once

// The main window's variables of a conversation (and of the first meeting,
// which is held like one).
struct TalkState {
    // act_timer and move_timer as they were when the conversation began;
    // they are set so again when it ends.
    bool SavedActTimer = false;
    bool SavedMoveTimer = false;
};
