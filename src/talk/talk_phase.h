#pragma once

#include "talk_state.h"

class Atelier;

// The conversation's panel (the question menu, the teaching box with its OK
// and emotion buttons, the news talk's two buttons) shows the phase and
// nothing else: it is set here alone, whenever the phase changes.

// Which questions of the menu show.
enum class MenuLayout {
    Hidden,
    Whole,           // all but the withdrawn ones
    WithoutTeaching, // ... and without "言葉を教える", "外出中の話を聞く" and "話を終わる"
    WithoutNews,     // ... and without "外出中の話を聞く"
};

// What a phase shows on the panel and which input it takes.
struct PhaseShows {
    TalkPhase phase;
    MenuLayout menu;
    bool menuTakesInput; // the questions
    bool takesTouches;   // clicks on the close-up
    bool phraseBox;      // the teaching box and its OK
    bool emotions;       // the five emotion buttons
    bool storyPage;      // "詳細を見る"
    bool nextStory;      // "次の話を聞く"
};

const PhaseShows& ShowsOf(TalkPhase phase);

// Moves the conversation to `phase` and shows it on the panel.
void EnterPhase(Atelier& a, TalkPhase phase);
// Leaves `question` out of the menu for the rest of the conversation.
void WithdrawQuestion(Atelier& a, Question question);
// Sets the panel as the phase shows it; the teaching's OK takes input while
// the box holds text.
void ShowTalkPanel(Atelier& a);
