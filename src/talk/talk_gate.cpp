/*
 * Answers whether each kind of input may act, by reading the talk phase (and, for calls, the
 * first-meeting flag) before a turn does anything. LineOver waits on the balloon's signal only
 * while a line is still being typed.
 */
#include "talk_gate.h"

#include "life/atelier.h"
#include "talk_phase.h"

bool CallAccepted(const Atelier& a) { return a.talk.Phase == TalkPhase::Closed && a.core.g.First_flag == 1; }

bool RoomClickAccepted(const Atelier& a) { return a.talk.Phase == TalkPhase::Closed; }

bool TouchAccepted(const Atelier& a) { return ShowsOf(a.talk.Phase).takesTouches; }

Task<> LineOver(Stage& a)
{
    if (a.balloon.MessageBusy)
        co_await a.balloon.lineOver.wait();
}
