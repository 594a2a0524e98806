#include "talk_timer.h"

#include "life/atelier.h"
#include "name_entry.h"
#include "render/balloon.h"

void talk_timer_Tick(Atelier& a)
{
    if (a.g.First_flag == 0) {
        if (a.balloon.MessageBusy)
            return;
        a.timers.talk_timer->stop();
        NagForName(a);
        a.timers.talk_timer->start();
        return;
    }
    a.timers.talk_timer->stop();
}
