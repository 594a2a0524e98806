#pragma once

#include "platform/date_time.h"
#include "platform/scheduler.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class Atelier;
class AtelierProgram;
class Form1;
class VirtualScheduler;

// One action of a user script: a JSON object per line with "do" and,
// optionally, "t" (virtual local time "YYYY-MM-DDTHH:MM:SS"):
//   {"do":"call"}                          press "ポルンを呼ぶ"
//   {"do":"question","index":0}           press cmd_Question(index), 0 to 6
//   {"do":"touch","x":560,"y":240}        click the close-up at room pixels
//   {"do":"teach","text":"…","emotion":1} teach a phrase (1 the first emotion)
//   {"do":"rdf","answer":0}               press cmd_RDF(answer) in the news talk
//   {"do":"end"}                          press "話を終わる"
struct ScriptAction {
    enum class Kind { Call, Question, Touch, Teach, Rdf, End };
    Kind kind = Kind::Call;
    std::optional<DateTime> at;
    int index = 0;   // question index, rdf answer, or emotion (0-based)
    int x = 0, y = 0;
    QString text;
    int lineNumber = 0;
};

// Reads a script; on a malformed line `problem` names it and the list is empty.
std::vector<ScriptAction> ReadScript(const QString& path, QString* problem);

// The user at the desk, following a script on the virtual clock: each action
// waits for its time, then for Porun to wait on input and its control to be
// enabled (at most one virtual day).
class ScriptedUser {
public:
    ScriptedUser(AtelierProgram& program, VirtualScheduler& clock, std::vector<ScriptAction> actions);

    bool done() const { return next_ >= actions_.size(); }
    // Why the script could not go on; empty while it can.
    const QString& stuck() const { return stuck_; }

private:
    void tick();
    bool tryAction(const ScriptAction& action);
    bool teach(const ScriptAction& action);

    Atelier& a_;
    Form1& f_;
    VirtualScheduler& clock_;
    std::vector<ScriptAction> actions_;
    size_t next_ = 0;
    int teachStage_ = 0;
    DateTime waitingSince_;
    bool waiting_ = false;
    QString stuck_;
    std::unique_ptr<Timer> timer_;
};
