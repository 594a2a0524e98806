#pragma once

#include <bitset>

// The question buttons of the menu, by index.
enum Question : int { AskNews = 0, AskCoat = 1, AskBraid = 2, TeachWord = 3, AskOuting = 4, EndTalk = 5, AskHairstyle = 6 };
inline constexpr int kQuestionCount = 7;

// Where a conversation (or the first meeting, which is held like one)
// stands. Every input of the conversation asks the phase whether it is
// taken, and the panel shows the phase (talk_phase.h).
enum class TalkPhase : int {
    Closed,          // no conversation: the room goes on
    Meeting,         // the first meeting: the close-up without the menu, until the name is given
    Speaking,        // he speaks (his first reaction, an answer, his parting); the menu waits
    Menu,            // the question menu takes a question, the close-up a touch
    Teaching,        // a phrase is taught and he speaks
    TypingPhrase,    // the teaching box waits for the phrase
    ChoosingEmotion, // the emotion buttons wait for how the phrase is said
    News,            // he introduces the stories of a detour, or closes them
    TellingStory,    // he tells one story
    StoryTold,       // the next story or the story's page is asked for
};
inline constexpr int kTalkPhaseCount = 10;

// The state of a conversation (and of the first meeting): its phase, the
// questions it offers, and the news talk under way.
struct TalkState {
    TalkPhase Phase = TalkPhase::Closed;
    // The questions left out of the menu in this conversation: the dress
    // requests that his dress already answers.
    std::bitset<kQuestionCount> Withdrawn;
    // The news talk: the detour being told (1 to 3), the slot being told and
    // the number of items to tell.
    int NewsFeed = 0;
    int NewsIndex = 0;
    int NewsCount = 0;

    // A conversation is on screen (the first meeting is not one).
    bool isOpen() const { return Phase != TalkPhase::Closed && Phase != TalkPhase::Meeting; }
};
