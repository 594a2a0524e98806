/*
 * Stops the runner, swaps the walking figure for pose `pose`, then waits five pause units.
 */
#include "turn_to.h"

#include "life/atelier.h"
#include "render/compositor.h"
#include "state/timing.h"

Task<> TurnTo(Atelier& a, int pose)
{
    a.core.runner.stop();
    EraseSprite(a.stage);
    DrawSprite(a.stage, pose, 0, 0);
    co_await Pause(a.core, 5);
}
