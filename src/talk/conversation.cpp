#include "conversation.h"

#include "activity_kinds.h"
#include "life/atelier.h"
#include "state/talk_panel.h"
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
#include "word_file.h"
#include "word_teaching.h"

#include <algorithm>

namespace {

TalkPanel& controls(Atelier& a) { return a.screen().talkPanel(); }

// The close-up faces from what Porun was doing when called.
void setFacesFromActivity(Atelier& a)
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

void showMenu(Atelier& a)
{
    TalkPanel& c = controls(a);
    for (PanelControl* b : c.cmd_Question)
        b->show();
    if (a.g.Outfit == 1)
        c.cmd_Question[AskCoat]->hide();
    if (a.g.Act_no == Bath)
        for (int i : {AskCoat, AskBraid, AskHairstyle})
            c.cmd_Question[size_t(i)]->hide();
}

} // namespace

bool MenuShowing(const Atelier& a) { return !a.screen().talkPanel().cmd_Question[AskOuting]->isHidden(); }

bool MenuEnabled(const Atelier& a) { return a.screen().talkPanel().cmd_Question[AskOuting]->isEnabled(); }

void Menu_enable(Atelier& a, bool enabled)
{
    for (PanelControl* b : controls(a).cmd_Question)
        b->setEnabled(enabled);
}

void cmd_call_Click(Atelier& a)
{
    if (!CallAccepted(a))
        return;
    const TalkTurn turn(a);
    MainTimers& t = a.timers;
    t.talk_timer->stop();
    a.talk.SavedActTimer = t.act_timer->isEnabled();
    a.talk.SavedMoveTimer = t.move_timer->isEnabled();
    t.act_timer->stop();
    t.move_timer->stop();
    a.talk.Open = true;
    a.screen().setCommandButtonsVisible(false);
    CountForDiary(a.g, 0);
    setFacesFromActivity(a);
    OpenCloseup(a);
    ShowBalloon(a, true);
    Menu_enable(a, false); // not before his first reaction is over
    showMenu(a);
    a.os.scheduler.runPendingEvents();
    a.g.WordList = ReadWordFile(a.dataPath(QStringLiteral("word")));
    Talk_first(a);
    Menu_enable(a, true);
    t.talk_timer->start();
}

void cmd_Question_Click(Atelier& a, int index)
{
    if (!a.talk.Open || !TalkInputAccepted(a))
        return;
    const TalkTurn turn(a);
    Menu_enable(a, false);
    a.g.EyeFace = 1;
    Draw_Porun(a, 0);
    Draw_Porun_Cheek(a, false);
    switch (index) {
    case AskNews: StatusReport(a); break;
    case AskCoat: case AskBraid: case AskHairstyle: DressRequest(a, index); break;
    case TeachWord: StartTeaching(a); break;
    case AskOuting: StartNewsTalk(a); break;
    case EndTalk: Talk_end(a); return;
    default: break;
    }
    if (index != TeachWord && !a.timers.rdf_timer->isEnabled())
        Menu_enable(a, true);
}

void Talk_end(Atelier& a)
{
    MainTimers& t = a.timers;
    t.talk_timer->stop();
    WriteWordFile(a.dataPath(QStringLiteral("word")), a.g.WordList);
    TalkPanel& c = controls(a);
    for (PanelControl* b : c.cmd_Question)
        b->hide();
    ShowBalloon(a, false);
    HideCloseup(a);
    a.screen().setCommandButtonsVisible(true);
    t.act_timer->setEnabled(a.talk.SavedActTimer);
    t.move_timer->setEnabled(a.talk.SavedMoveTimer);
    a.talk.Open = false;
    if (a.watcher)
        a.watcher->talkEnded();
}
