/*
 * Keeps one table row per talk phase, saying which menu layout, buttons and inputs that phase
 * shows. ShowTalkPanel sets every panel control from the current phase's row plus the withdrawn
 * questions. EnterPhase and WithdrawQuestion change the state and redraw at once, so the panel
 * cannot drift from the phase.
 */
#include "talk_phase.h"

#include "life/atelier.h"
#include "state/talk_panel.h"

#include <algorithm>

namespace {

using enum TalkPhase;
using enum MenuLayout;

// Rows are indexed by the phase's number, so ShowsOf is a plain array lookup; the check below
// keeps that lookup valid.
constexpr PhaseShows kShows[] = {
    // phase, menu, menu takes input, touches, phrase box, emotions, story page, next story
    {Closed, Hidden, false, false, false, false, false, false},
    {Meeting, Hidden, false, true, false, false, false, false},
    {Speaking, Whole, false, false, false, false, false, false},
    {Menu, Whole, true, true, false, false, false, false},
    {Teaching, WithoutTeaching, false, false, false, false, false, false},
    {TypingPhrase, WithoutTeaching, false, false, true, false, false, false},
    {ChoosingEmotion, WithoutTeaching, false, false, false, true, false, false},
    {News, WithoutNews, false, false, false, false, false, false},
    {TellingStory, WithoutNews, false, false, false, false, true, false},
    {StoryTold, WithoutNews, false, false, false, false, true, true},
};

// Fails the build if a row is out of place or a phase has no row, since either would make ShowsOf
// return the wrong row.
constexpr bool eachAtItsPhase()
{
    for (int i = 0; i < int(std::size(kShows)); ++i)
        if (int(kShows[i].phase) != i)
            return false;
    return std::size(kShows) == kTalkPhaseCount;
}
static_assert(eachAtItsPhase(), "each phase stands at its number");

// The questions the WithoutTeaching layout hides. It leaves, for example, AskNews, AskCoat,
// AskBraid and AskHairstyle.
constexpr Question kTeachingHides[] = {TeachWord, AskOuting, EndTalk};

// Whether `question` shows in `layout` with the questions `withdrawn`.
bool QuestionShown(MenuLayout layout, Question question, std::bitset<kQuestionCount> withdrawn)
{
    switch (layout) {
    case Hidden: return false;
    case WithoutTeaching:
        if (std::ranges::find(kTeachingHides, question) != std::end(kTeachingHides))
            return false;
        break;
    case WithoutNews:
        if (question == AskOuting)
            return false;
        break;
    case Whole: break;
    }
    // The withdrawn set is checked only after the layout allows the question. For example,
    // WithoutTeaching with AskCoat withdrawn shows only AskNews, AskBraid and AskHairstyle.
    return !withdrawn[size_t(question)];
}

} // namespace

const PhaseShows& ShowsOf(TalkPhase phase) { return kShows[int(phase)]; }

void ShowTalkPanel(Atelier& a)
{
    const PhaseShows& s = ShowsOf(a.talk.Phase);
    TalkPanel& p = a.core.screen().talkPanel();
    for (int i = 0; i < kQuestionCount; ++i) {
        p.cmd_Question[size_t(i)]->setVisible(QuestionShown(s.menu, Question(i), a.talk.Withdrawn));
        // Visible questions still ignore clicks outside the Menu phase, so the menu stays in view
        // while he speaks.
        p.cmd_Question[size_t(i)]->setEnabled(s.menuTakesInput);
    }
    p.txt_Talk->setVisible(s.phraseBox);
    p.cmd_TalkOK->setVisible(s.phraseBox);
    // Enabled by the box's text rather than the phase, so the button stays greyed until something
    // is typed. txt_Talk_Change redraws it on every edit.
    p.cmd_TalkOK->setEnabled(!p.txt_Talk->toPlainText().isEmpty());
    for (PanelControl* b : p.cmd_Word)
        b->setVisible(s.emotions);
    // Index 0 is the next-story button and index 1 is the story-page button. StoryTold shows both,
    // and TellingStory shows only the page.
    p.cmd_RDF[0]->setVisible(s.nextStory);
    p.cmd_RDF[1]->setVisible(s.storyPage);
}

void EnterPhase(Atelier& a, TalkPhase phase)
{
    a.talk.Phase = phase;
    ShowTalkPanel(a);
}

void WithdrawQuestion(Atelier& a, Question question)
{
    a.talk.Withdrawn.set(size_t(question));
    ShowTalkPanel(a);
}
