#include "talk_timer.h"

#include "conversation.h"
#include "life/atelier.h"
#include "name_entry.h"
#include "render/balloon.h"
#include "small_talk.h"
#include "talk_gate.h"

Task<> talk_timer_Tick(Atelier& a)
{
    Timer& timer = *a.core.timers.talk_timer;
    const bool menu = MenuShowing(a);
    if (!menu && a.talk.Phase != TalkPhase::Meeting) {
        timer.stop();
        co_return;
    }
    if (!TalkInputAccepted(a))
        co_return; // a line is being typed: the next chance comes a period later
    const TalkTurn turn(a);
    timer.stop();
    if (menu)
        co_await Talk_idle(a);
    else
        co_await NagForName(a.stage);
    if (a.talk.Phase != TalkPhase::Closed)
        timer.start();
}
