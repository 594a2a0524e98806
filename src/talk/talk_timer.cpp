#include "talk_timer.h"

#include "conversation.h"
#include "life/atelier.h"
#include "name_entry.h"
#include "small_talk.h"

namespace {

// His own turn: at the menu he talks or parts, while the name is awaited
// he nags now and then.
Task<> idleTurn(Atelier& a)
{
    Timer& timer = *a.core.timers.talk_timer;
    const bool menu = MenuShowing(a);
    if (!menu && a.talk.Phase != TalkPhase::Meeting) {
        timer.stop();
        co_return;
    }
    timer.stop();
    if (menu)
        co_await Talk_idle(a);
    else
        co_await NagForName(a.stage);
    if (a.talk.Phase != TalkPhase::Closed)
        timer.start();
}

} // namespace

void talk_timer_Tick(Atelier& a)
{
    // Idle only while no turn is under way or waits: a period in which the
    // user did something brings no line of his own.
    if (!a.core.sequences.running())
        a.core.sequences.start(idleTurn(a));
}
