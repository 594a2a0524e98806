#include "talk_gate.h"

#include "life/atelier.h"
#include "talk_phase.h"

bool TalkInputAccepted(const Atelier& a) { return !a.stage.balloon.MessageBusy && a.talk.Turns == 0; }

bool CallAccepted(const Atelier& a)
{
    return a.talk.Phase == TalkPhase::Closed && TalkInputAccepted(a) && a.core.g.First_flag == 1
        && a.core.life.StepsRunning == 0;
}

bool RoomClickAccepted(const Atelier& a) { return a.talk.Phase == TalkPhase::Closed && TalkInputAccepted(a); }

bool TouchAccepted(const Atelier& a) { return ShowsOf(a.talk.Phase).takesTouches && TalkInputAccepted(a); }

TalkTurn::TalkTurn(Atelier& a) : a_(a) { ++a_.talk.Turns; }

TalkTurn::~TalkTurn() { --a_.talk.Turns; }
