#pragma once

#include "state/persistence.h"

#include <QString>
#include <functional>

class Atelier;

// Who can be told about a save that failed.
enum class Audience {
    User,     // at the window: a message box
    UserOnce, // at the window, but a problem just shown is not shown again (the autosave)
    Log,      // no window may be shown (a stop signal, the session's end): the
              // log, and a message for the next start
};

// Tells the user, in one message that names the place and the reason, when
// the save did not happen or its backup could not be kept; `then` runs once
// the user has closed that message, or at once when none is shown.
void ReportSave(Atelier& a, const SaveOutcome& outcome, Audience audience, std::function<void()> then = {});
// Tells of a stop request that came while the game was too busy to save: on
// standard error, and in a message for the next start. Reads nothing but the
// atelier's folders, so it may run on another thread.
void ReportStopWithoutSave(const Atelier& a);
// The message an earlier run left for this start, cleared as it is taken;
// empty when there is none. Takes the room for the next one.
QString TakeNoticeOfLastRun(Atelier& a);
