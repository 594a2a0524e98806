#include "conversation.h"

#include "activity_kinds.h"
#include "life/atelier.h"
#include "dress_requests.h"
#include "news_talk.h"
#include "render/balloon.h"
#include "render/closeup.h"
#include "state/atelier_watcher.h"
#include "state/mood.h"
#include "state/day_counts.h"
#include "small_talk.h"
#include "status_report.h"
#include "talk_gate.h"
#include "talk_phase.h"
#include "word_file.h"
#include "word_teaching.h"

#include <algorithm>

namespace {

// The close-up faces from what Porun was doing when called.
void setFacesFromActivity(AtelierCore& a)
{
    GameState& g = a.g;
    // In his night clothes (asleep, dressing after the bath, in the bath)
    // he wears no coat.
    if (FactsOf(g.Act_no).walkSet == WalkSet::Night) {
        g.Outfit = 1;
    } else {
        g.Outfit = 0;
        g.Hairstyle = 0;
        g.EyeFace = g.MouthFace = g.Porun_temp > 4 ? 1 : 3;
    }
    g.Hairstyle = g.Act_no == Bath ? 1 : 0;
    if (IsDozing(g)) {
        const int n = floorInt(a.Rand() * 10) + 1;
        if (n < (g.Porun_love > 9 ? 4 : 8))
            LowerMood(g);
        g.EyeFace = g.Porun_temp > 4 ? 4 : roundHalfEven(4 + floorInt(a.Rand() * 2) + 1);
        g.Outfit = g.Act_no == SleepInBed ? 1 : 0;
        g.MouthFace = 3;
    } else if (g.Act_no == Bath) {
        const int limit = g.Porun_love > 30 ? 4 : g.Porun_love <= 20 ? 8 : 6;
        if (limit > floorInt(a.Rand() * 10) + 1)
            LowerMood(g, 2);
        g.MouthFace = 3;
    } else {
        g.MouthFace = g.Porun_temp > 9 ? 1 : 3;
    }
}

// The dress requests his dress answers already are not offered.
void withdrawDressAnswered(Atelier& a)
{
    std::bitset<kQuestionCount>& withdrawn = a.talk.Withdrawn;
    withdrawn.reset();
    if (a.core.g.Outfit == 1)
        withdrawn.set(AskCoat);
    if (a.core.g.Act_no == Bath)
        for (int i : {AskCoat, AskBraid, AskHairstyle})
            withdrawn.set(size_t(i));
}

} // namespace

bool MenuShowing(const Atelier& a) { return ShowsOf(a.talk.Phase).menu == MenuLayout::Whole; }

bool MenuEnabled(const Atelier& a) { return ShowsOf(a.talk.Phase).menuTakesInput; }

Task<> cmd_call_Click(Atelier& a)
{
    if (!CallAccepted(a))
        co_return;
    MainTimers& t = a.core.timers;
    t.talk_timer->stop();
    // A step under way (a pause, a page turned to its sound) ends first.
    co_await a.core.runner.holdWhenStill();
    a.core.screen().setCommandButtonsVisible(false);
    CountForDiary(a.core.g, 0);
    setFacesFromActivity(a.core);
    OpenCloseup(a.stage);
    ShowBalloon(a.stage, true);
    withdrawDressAnswered(a);
    EnterPhase(a, TalkPhase::Speaking); // the menu takes nothing before his first reaction is over
    a.core.g.WordList = ReadWordFile(a.core.dataPath(QStringLiteral("word")));
    co_await Talk_first(a);
    EnterPhase(a, TalkPhase::Menu);
    t.talk_timer->start();
}

Task<> cmd_Question_Click(Atelier& a, int index)
{
    if (!MenuEnabled(a))
        co_return;
    EnterPhase(a, TalkPhase::Speaking);
    a.core.g.EyeFace = 1;
    Draw_Porun(a.stage, 0);
    Draw_Porun_Cheek(a.stage, false);
    switch (index) {
    case AskNews: co_await StatusReport(a); break;
    case AskCoat: case AskBraid: case AskHairstyle: co_await DressRequest(a, index); break;
    case TeachWord: co_await StartTeaching(a); break;
    case AskOuting: co_await StartNewsTalk(a); break;
    case EndTalk: Talk_end(a); co_return;
    default: break;
    }
    // Teaching and the news talk go on in phases of their own.
    if (a.talk.Phase == TalkPhase::Speaking)
        EnterPhase(a, TalkPhase::Menu);
}

void Talk_end(Atelier& a)
{
    MainTimers& t = a.core.timers;
    t.talk_timer->stop();
    WriteWordFile(a.core.dataPath(QStringLiteral("word")), a.core.g.WordList);
    EnterPhase(a, TalkPhase::Closed);
    ShowBalloon(a.stage, false);
    HideCloseup(a.stage);
    a.core.screen().setCommandButtonsVisible(true);
    a.core.runner.release();
    if (a.core.watcher)
        a.core.watcher->talkEnded();
}
