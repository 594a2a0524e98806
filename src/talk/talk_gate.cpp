#include "talk_gate.h"

#include "app/atelier.h"
#include "app/form1.h"
#include "app/surface_view.h"

bool TalkInputAccepted(const Atelier& a) { return !a.balloon.MessageBusy && a.talk.Turns == 0; }

bool CallAccepted(const Atelier& a)
{
    return !a.talk.Open && TalkInputAccepted(a) && a.g.First_flag == 1 && a.life.StepsRunning == 0;
}

bool RoomClickAccepted(const Atelier& a)
{
    return !a.talk.Open && a.form->main_porun->isHidden() && TalkInputAccepted(a);
}

TalkTurn::TalkTurn(Atelier& a) : a_(a) { ++a_.talk.Turns; }

TalkTurn::~TalkTurn() { --a_.talk.Turns; }
