#pragma once

#include "render/stage.h"
#include "talk/talk_state.h"

// One running program as Porun's life and the conversation see it: the
// stage and the state of a conversation.
class Atelier : public Stage {
public:
    using Stage::Stage;

    TalkState talk;
};
